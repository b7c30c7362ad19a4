/*
 * Builds the report's lines and labels. AppendReportLine formats its text only for a failed check
 * and hands `ok` back, so a caller can test and report in one call. The prefix and id-list
 * functions make text to go into such lines.
 */
#include "presets/validation/Report.h"

#include <cstdarg>

#include "support/Text.h"

bool AppendReportLine(std::string& report, bool ok, const char* format, ...) {
    constexpr size_t kMaxLineLength = 259;
    if (ok) return true;

    va_list arguments;
    va_start(arguments, format);
    const std::string line = FormatList(format, arguments);
    va_end(arguments);
    // The cut comes before the line end, so a shortened line still ends in "\r\n".
    report.append(line, 0, kMaxLineLength).append("\r\n");
    return false;
}

std::string PresetPrefix(const CVeltoAudioPreset& preset) {
    const int subType = SubTypeIndexOfMask(preset.GetSubTypeMask());
    if (subType == 0) return PresetKeyPrefix({preset.GetOutputMode(), preset.GetSoundMode()});
    // Mask 4 has sub-type number 3 and shows as 2.
    return Format("[%d, %d, %d]", preset.GetOutputMode(), preset.GetSoundMode(), subType - 1);
}

std::string PresetKeyPrefix(const PresetKey& key) {
    if (key.subType == 0) return Format("[%d, %d]", key.outputMode, key.soundMode);
    return Format("[%d, %d, %d]", key.outputMode, key.soundMode, key.subType);
}

std::string FormatIdList(const IdList& ids) {
    if (ids.empty()) return "(none)";
    std::string text;
    for (const int32_t id : ids) text += (text.empty() ? "(" : ", ") + std::to_string(id);
    return text + ")";
}

const char* DefaultProductName() { return "VeltoVoicePro"; }
