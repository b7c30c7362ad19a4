// The two calls that lead from the portable code into Windows, as they end when Windows has nothing to offer.

#include "presets/ClipboardFormats.h"
#include "presets/VeltoAudioPresetSet.h"

void RegisterPresetClipboardFormats() {}

bool CVeltoAudioPresetSet::ReadPresetXml(std::string_view, std::string_view) { return false; }
