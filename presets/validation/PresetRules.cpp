/*
 * Checks the presets of a database and appends the findings to the caller's report, which is the
 * only result. Some checks look up presets by output mode, sound mode and sub-type mask, and
 * others take presets the caller has already found. The latter do nothing when given a null
 * preset.
 */
#include "presets/validation/PresetRules.h"

#include <map>
#include <tuple>

#include "presets/ParamMap.h"
#include "presets/validation/Report.h"
#include "presets/validation/RuleTerms.h"

void CheckSubPresetExists(const CVeltoAudioPresetSet& database, int output, int sound, int k, std::string& report) {
    // The range test must come first, as shifting by a negative count or by 32 and more is
    // undefined. A k of 3 looks for mask 8.
    const bool exists = k >= 0 && k < kSubTypeBits && database.FindPreset(output, sound, 1u << k);
    AppendReportLine(report, exists, "[%d, %d, %d] Sub-preset does not exist", output, sound, k);
}

void CheckPresetAndSubPresets(const CVeltoAudioPresetSet& database, int output, int sound, int subTypeCount,
                              std::string& report) {
    // Mask 0 stands for the main preset. A subTypeCount of 6 then adds the checks for k from 0 to
    // 5.
    AppendReportLine(report, database.FindPreset(output, sound, 0), "[%d, %d] Preset does not exist", output, sound);
    for (int k = 0; k < subTypeCount; ++k) CheckSubPresetExists(database, output, sound, k, report);
}

void CheckDuplicatePresets(const CVeltoAudioPresetSet& database, std::string& report) {
    // The map is ordered, so the lines come out by output, sound and mask, whatever the order of
    // the presets.
    std::map<std::tuple<int, int, uint32_t>, int> counts;
    for (const auto& preset : database.Presets()) {
        ++counts[{preset->GetOutputMode(), preset->GetSoundMode(), preset->GetSubTypeMask()}];
    }
    for (const auto& [key, count] : counts) {
        // This line alone shows the mask itself.
        const auto [output, sound, mask] = key;
        AppendReportLine(report, count == 1, "[%d, %d, %d] has %d presets for the same output/sound/type combination",
                         output, sound, mask, count);
    }
}

void CheckParameter(const CVeltoAudioPreset* preset, uint32_t id, std::string& report, bool checkPresence,
                    bool checkValue, double expected, bool mustExist, int scale) {
    if (!preset) return;
    const std::optional<double> value = ValueOf(*preset, id);
    // Works both ways: a parameter that must exist is reported when missing, and one that must not
    // when present.
    if (checkPresence && value.has_value() != mustExist) {
        AppendReportLine(report, false,
                         mustExist ? "%s Parameter %s (param %d) does not exist"
                                   : "%s Parameter %s (param %d) exist and should be removed",
                         PresetPrefix(*preset).c_str(), ParamDisplayName(id).c_str(), id);
    }
    // A missing parameter gets no line about its value, and one that should be removed can still
    // get one.
    if (checkValue && value && !ValuesAgree(*value, expected, scale)) {
        AppendReportLine(report, false, "%s Parameter \"%s\" (param %d) value must be %g",
                         PresetPrefix(*preset).c_str(), ParamDisplayName(id).c_str(), id, expected);
    }
}

// Looks in one direction and compares ids only, not values.
void CheckParamsContained(const CVeltoAudioPreset* a, const CVeltoAudioPreset* b, std::string& report) {
    if (!a || !b) return;
    for (const uint32_t id : a->ParameterIds()) {
        if (ValueOf(*b, id)) continue;
        AppendReportLine(report, false,
                         "%s Parameter \"%s\" (param %d) exist in preset \"%s\" but not exist in preset %s \"%s\"",
                         PresetPrefix(*a).c_str(), ParamDisplayName(id).c_str(), id, a->GetName().c_str(),
                         PresetPrefix(*b).c_str(), b->GetName().c_str());
    }
}

// With ids 1 and 2 in a, and 2 and 3 in b, the first call reports 1 and the second 3.
void CheckSameParamIds(const CVeltoAudioPreset* a, const CVeltoAudioPreset* b, std::string& report) {
    CheckParamsContained(a, b, report);
    CheckParamsContained(b, a, report);
}
