#pragma once

// A report is a text with one line for each failed check. The wording of the lines is a fixed output format,
// slips of grammar included.

#include <string>

#include "presets/VeltoAudioPreset.h"
#include "presets/validation/IdLists.h"
#include "presets/validation/PresetKey.h"

// Unless `ok`, appends the formatted line, cut to 259 characters, and "\r\n". Returns `ok`.
[[gnu::format(printf, 3, 4)]] bool AppendReportLine(std::string& report, bool ok, const char* format, ...);

// "[output, sound]" for a main preset; a sub-preset adds the position of its mask's highest bit.
std::string PresetPrefix(const CVeltoAudioPreset& preset);
// The same with the key's sub-type number as it stands, which is one more than that position.
std::string PresetKeyPrefix(const PresetKey& key);

// "(27, 153)", or "(none)".
std::string FormatIdList(const IdList& ids);

const char* DefaultProductName();
