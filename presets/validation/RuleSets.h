#pragma once

// Each rule set checks a whole database of one product and returns the report: a line ending in "\r\n" for each failed
// check, and nothing when all passed. Every check runs whatever the earlier ones found, so one defect may cause several
// lines. The parameters of some presets may be sorted afterwards. One thread at a time, as ParamDisplayName demands.

#include <string>

#include "presets/VeltoAudioPresetSet.h"

// Five main presets on three outputs.
std::string ValidateAudio3Presets(CVeltoAudioPresetSet& database);
// Four sound modes on seven outputs.
std::string ValidateAudio3FourModes(CVeltoAudioPresetSet& database);
// Five sound modes on seven outputs; the two modes in the name hold the same parameters.
std::string ValidateAudio3Modes45(CVeltoAudioPresetSet& database);
std::string ValidateAudio3Modes34(CVeltoAudioPresetSet& database);
// Five sound modes with six sub-presets each on seven outputs.
std::string ValidateAudio4Presets(CVeltoAudioPresetSet& database);

// What the rule sets for seven outputs have in common.
std::string CheckAudio3Outputs(CVeltoAudioPresetSet& database, int soundModeCount, int subTypeCount);

// Private Chat, Conference Call and Noisy Background.
std::string ValidateVoicePresets10(CVeltoAudioPresetSet& database);
// Video, Music and Voice.
std::string ValidateVoiceMediaPresets(CVeltoAudioPresetSet& database);
