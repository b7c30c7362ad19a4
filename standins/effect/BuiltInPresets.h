#pragma once

#include "presets/VeltoAudioPresetSet.h"

// Default presets for seven output modes by five sound modes, each with its six sub-presets. They pass
// ValidateAudio4Presets, and hold a value within the panel's scale for everything that the panel shows.
CVeltoAudioPresetSet MakeBuiltInPresets();
