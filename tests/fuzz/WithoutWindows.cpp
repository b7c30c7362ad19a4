// The calls that lead from the portable code into Windows, as they end when Windows has nothing to offer.

#include "presets/ClipboardFormats.h"
#include "presets/VeltoAudioPresetSet.h"
#include "support/Trace.h"

void RegisterPresetClipboardFormats() {}

// No line is written: there is no debugger output to take it.
std::atomic<int> TraceLevel = -1;
void WriteTrace(int, const char*, int, const char*, const char*, ...) {}

bool CVeltoAudioPresetSet::ReadPresetXml(std::string_view, std::string_view) { return false; }
