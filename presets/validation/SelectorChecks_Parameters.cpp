// The checks of which parameters the presets hold, and with what values.

#include "presets/Comparisons.h"
#include "presets/ParamMap.h"
#include "presets/validation/PresetRules.h"
#include "presets/validation/Report.h"
#include "presets/validation/RuleTerms.h"
#include "presets/validation/Selection.h"
#include "presets/validation/SelectorChecks.h"

namespace {

IdList IdsOf(const CVeltoAudioPreset& preset) {
    return IdList(preset.ParameterIds().begin(), preset.ParameterIds().end());
}

bool ReportMissing(std::string& report, const CVeltoAudioPreset& preset, int32_t id) {
    return AppendReportLine(report, false, "%s Parameter %s (param %d) does not exist.", PresetPrefix(preset).c_str(),
                            ParamDisplayName(id).c_str(), id);
}

// A positive offset means that the sub-preset lies below the main preset. With base -3 and offset
// 9, a value of -12 passes because -12 + 9 = -3; a value of -10 is reported as having to be -12 =
// -3 + (-9), which is why the message prints the offset with its sign turned.
bool CheckOffset(std::string& report, const CVeltoAudioPreset& preset, int32_t id, double value, double base,
                 double offset) {
    if (ValuesAgree(value + offset, base, kSixDecimals)) return true;
    if (offset == 0) {
        return AppendReportLine(report, false, "%s %s (param %d) value (=%g) is different then base value (=%g).",
                                PresetPrefix(preset).c_str(), ParamDisplayName(id).c_str(), id, value, base);
    }
    return AppendReportLine(
        report, false, "%s %s (param %d) value (=%g) should be (%g = base-param-value (%g) + offset (%g) ).",
        PresetPrefix(preset).c_str(), ParamDisplayName(id).c_str(), id, value, base - offset, base, -offset);
}

// Absence is a finding of its own with its own text, so a parameter that is not there is never
// mistaken for one that holds 0. The comparison is exact, without the rounding that CheckOffset
// uses.
bool CheckExactValue(std::string& report, const CVeltoAudioPreset& preset, int32_t id, double wanted) {
    const std::string prefix = PresetPrefix(preset);
    const std::string name = ParamDisplayName(id);
    if (const std::optional<double> value = ValueOf(preset, id)) {
        return AppendReportLine(report, *value == wanted, "%s %s (param %d) value (=%g) should be equal to %g.",
                                prefix.c_str(), name.c_str(), id, *value, wanted);
    }
    return AppendReportLine(report, false,
                            "%s Parameter %s (param %d) does not exist. %s (param %d) must exist with value %g.",
                            prefix.c_str(), name.c_str(), id, name.c_str(), id, wanted);
}

// Works in one direction only: it walks the sub-preset's parameters and looks each up in the main
// preset. A parameter that only the main preset holds is therefore no finding, which lets a
// sub-preset carry a short list.
bool CheckRepeatsMain(std::string& report, const CVeltoAudioPreset& sub, const CVeltoAudioPreset& main) {
    const std::string prefix = PresetPrefix(sub);
    const std::string mainPrefix = PresetPrefix(main);
    bool ok = true;
    uint32_t id = 0;
    double value = 0;
    for (int index = 0; sub.GetParameterAt(index, id, value); ++index) {
        const std::string name = ParamDisplayName(id);
        if (const std::optional<double> base = ValueOf(main, id)) {
            ok &= AppendReportLine(
                report, value == *base,
                "%s (param %d, value = %g) in %s preset must have the same value (%g) as in %s base-preset.",
                name.c_str(), id, value, prefix.c_str(), *base, mainPrefix.c_str());
        } else {
            ok = AppendReportLine(
                report, false, "%s (param %d, value = %g) exists in %s preset but does not exists in %s base-preset.",
                name.c_str(), id, value, prefix.c_str(), mainPrefix.c_str());
        }
    }
    return ok;
}

// The first sub-preset that has parameters sets the list for those after it.
bool CheckSameIdLists(std::string& report, const PresetGroup& group) {
    bool ok = true;
    const CVeltoAudioPreset* reference = nullptr;
    for (const auto& [key, sub] : group.subPresets) {
        // Sorting first keeps a mere difference in storage order from counting as a different
        // list.
        sub->SortParameters();
        // Suppose sub-type 3 is empty, 4 holds 27 and 153, and 5 holds 27. Then 3 is passed over,
        // 4 becomes the reference and 5 is reported. An empty sub-preset that comes after the
        // reference is reported too.
        if (!reference && sub->GetParameterCount() > 0) reference = sub;
        if (!reference || !IdListsDiffer(sub->ParameterIds(), reference->ParameterIds())) continue;
        ok = AppendReportLine(
            report, false,
            "%s preset contains %s parameters while %s preset contains %s parameters. Their parameters MUST match.",
            PresetPrefix(*reference).c_str(), FormatIdList(IdsOf(*reference)).c_str(), PresetPrefix(*sub).c_str(),
            FormatIdList(IdsOf(*sub)).c_str());
    }
    return ok;
}

// The last default among the sub-presets, or null.
const CVeltoAudioPreset* DefaultSubPreset(const PresetGroup& group) {
    const CVeltoAudioPreset* found = nullptr;
    for (const auto& [key, sub] : group.subPresets) {
        if (sub->IsDefault()) found = sub;
    }
    return found;
}

// Picks the preset whose value counts, or null when the rule does not apply to this pair of modes.
// With useMainPreset the main preset is the target if the presence of a default sub-preset is the
// opposite of whenNoDefault. Without it the default sub-preset comes first, then a default main
// preset, and whenNoDefault rules out both. Only selected presets are in the group, so a selector
// without sub-type 0 can never yield the main preset.
const CVeltoAudioPreset* TargetForDefault(const PresetGroup& group, bool useMainPreset, bool whenNoDefault) {
    const CVeltoAudioPreset* defaultSub = DefaultSubPreset(group);
    if (useMainPreset) return whenNoDefault == !defaultSub ? group.main : nullptr;
    if (whenNoDefault) return nullptr;
    if (defaultSub) return defaultSub;
    return group.main && group.main->IsDefault() ? group.main : nullptr;
}

struct ParamList {
    std::vector<uint32_t> ids;
    std::vector<double> values;
};

// Splits a preset's parameters by the selector's id list: onlyListed keeps the ids on the list,
// otherwise those not on it. For a list of 153 and a preset holding 27 and 153, that gives 153 or
// 27. The ids and values stay parallel, in the order of the preset.
ParamList ComparedParams(const CVeltoAudioPreset& preset, const CPresetSelector& selector, bool onlyListed) {
    ParamList list;
    uint32_t id = 0;
    double value = 0;
    for (int index = 0; preset.GetParameterAt(index, id, value); ++index) {
        if (selector.ListsParamId(static_cast<int32_t>(id)) != onlyListed) continue;
        list.ids.push_back(id);
        list.values.push_back(value);
    }
    return list;
}

}  // namespace

bool CheckParamValue(CVeltoAudioPresetSet& database, std::string& report, std::string_view selector, bool mustExist,
                     uint32_t id, double value) {
    // One row is enough to reuse CheckParamValues. The value is checked in either case; mustExist
    // only decides whether absence counts as a finding.
    const ParamCheck rows[] = {{mustExist, true, id, value}};
    return CheckParamValues(database, report, selector, rows);
}

bool CheckParamValues(CVeltoAudioPresetSet& database, std::string& report, std::string_view selector,
                      std::span<const ParamCheck> rows) {
    // Presets form the outer loop, so the findings about one preset stand together in the report,
    // in the order of the rows.
    for (const CVeltoAudioPreset* preset : Selection(database, selector).presets) {
        for (const ParamCheck& row : rows)
            CheckParameter(preset, row.id, report, row.checkPresence, row.checkValue, row.value, true, kExact);
    }
    return true;
}

bool CheckParamCountThree(CVeltoAudioPresetSet& database, std::string& report) {
    constexpr int kCount = 3;
    bool ok = true;
    // Covers output 0 only. A preset with 2 parameters is reported just like one with 4, and a
    // sub-type that does not exist is not reported here.
    for (const CVeltoAudioPreset* preset : Selection(database, "0|*|3-5").presets) {
        ok &= AppendReportLine(
            report, preset->GetParameterCount() == kCount,
            "%s Preset does not contain %d number of parameters. It must contain exactly %d number of parameters.",
            PresetPrefix(*preset).c_str(), kCount, kCount);
    }
    return ok;
}

bool CheckMainParamAtLeast(CVeltoAudioPresetSet& database, std::string& report, double threshold) {
    // Sub-type 4 decides whether the rule applies and sub-type 0 supplies the value, so the
    // selector has to name both; without 0, main would be null and the loop would skip every pair.
    const Selection selection(database, "*|*|0,4|17");
    bool ok = true;
    for (const auto& [modes, group] : selection.Groups(GroupKey::kMask)) {
        if (!group.main || !DefaultSubPreset(group)) continue;
        for (const int32_t id : selection.paramIds) {
            const std::optional<double> value = ValueOf(*group.main, id);
            if (!value) {
                ok = ReportMissing(report, *group.main, id);
            } else if (*value < threshold) {
                ok = AppendReportLine(report, false, "%s %s (param %d) value (=%g) should be equal or greater than %g.",
                                      PresetPrefix(*group.main).c_str(), ParamDisplayName(id).c_str(), id, *value,
                                      threshold);
            }
        }
    }
    return ok;
}

// The selector does two jobs: its sub-types limit which presets can be the default that is looked
// for, and its ids are the parameters to test. For "*|*|3|1063", a pair of modes whose sub-type 3
// is not default has no target and is skipped, whatever its other sub-types are.
bool CheckParamValueForDefault(CVeltoAudioPresetSet& database, std::string& report, std::string_view selector,
                               double value, bool useMainPreset, bool whenNoDefault) {
    const Selection selection(database, selector);
    bool ok = true;
    for (const auto& [modes, group] : selection.Groups(GroupKey::kMask)) {
        const CVeltoAudioPreset* target = TargetForDefault(group, useMainPreset, whenNoDefault);
        if (!target) continue;
        for (const int32_t id : selection.paramIds) ok &= CheckExactValue(report, *target, id, value);
    }
    return ok;
}

bool CheckParamsMatchFirstPreset(CVeltoAudioPresetSet& database, std::string& report, std::string_view selector,
                                 bool onlyListed) {
    const Selection selection(database, selector);
    if (selection.presets.empty()) return true;
    // ComparedParams lists parameters by position, so the presets are sorted before the first list
    // is taken; otherwise equal parameters stored in another order could look different.
    for (CVeltoAudioPreset* preset : selection.presets) preset->SortParameters();

    const CVeltoAudioPreset& first = *selection.presets.front();
    const ParamList base = ComparedParams(first, selection.selector, onlyListed);
    bool ok = true;
    // The first selected preset is the yardstick and is left out of the loop. The others are
    // compared with it and not with each other, so if the first is the odd one out, the rest are
    // reported. A single selected preset has nothing to disagree with.
    for (const CVeltoAudioPreset* preset : std::span(selection.presets).subspan(1)) {
        const ParamList own = ComparedParams(*preset, selection.selector, onlyListed);
        if (IdListsDiffer(own.ids, base.ids) || ValueListsDiffer(own.values, base.values)) {
            ok = AppendReportLine(report, false, "%s parameters and their values do not match with %s.",
                                  PresetPrefix(*preset).c_str(), PresetPrefix(first).c_str());
        }
    }
    return ok;
}

bool CheckParamsAgainstMainPreset(CVeltoAudioPresetSet& database, std::string& report, std::string_view selector,
                                  double offset) {
    const Selection selection(database, selector);
    bool ok = true;
    for (const auto& [modes, group] : selection.Groups(GroupKey::kMask)) {
        for (const int32_t id : selection.paramIds) {
            // A parameter missing from the main preset is reported once for the pair of modes,
            // before its sub-presets are looked at. The loop below then skips the comparison
            // quietly instead of repeating the finding for each sub-preset.
            if (group.main && !ValueOf(*group.main, id)) ok = ReportMissing(report, *group.main, id);
        }
        for (const auto& [key, sub] : group.subPresets) {
            // The sub-preset is sorted before its values are read, so for an id held twice the
            // value that sorting keeps is the one compared.
            sub->SortParameters();
            for (const int32_t id : selection.paramIds) {
                const std::optional<double> value = ValueOf(*sub, id);
                double base = 0;
                if (!value) {
                    ok = ReportMissing(report, *sub, id);
                } else if (group.main && group.main->FindParameter(id, base)) {
                    ok &= CheckOffset(report, *sub, id, *value, base, offset);
                }
            }
        }
        // Last, because of an id held twice the first value is the base and sorting keeps the other.
        if (group.main) group.main->SortParameters();
    }
    return ok;
}

bool CheckRequiredParams(CVeltoAudioPresetSet& database, std::string& report) {
    // Having no sub-type 0 in the selector keeps main null here; only the sub-presets are
    // examined.
    const Selection selection(database, "*|*|3-5|27, 153");
    const IdList& required = selection.paramIds;
    bool ok = true;
    for (const auto& [modes, group] : selection.Groups(GroupKey::kSubTypeNumber)) {
        for (const auto& [key, sub] : group.subPresets) {
            sub->SortParameters();
            IdList held, missing;
            // Finds what is lacking in two steps: first the required ids that the preset holds,
            // then the required ids without those. For a sub-preset with 9 and 27, held is 27 and
            // missing is 153. Parameters beyond the required ones do no harm.
            IntersectIdLists(sub->ParameterIds().begin(), sub->ParameterIds().end(), held, required);
            SubtractIdLists(required.begin(), required.end(), missing, held);
            ok &= AppendReportLine(report, missing.empty(), "%s preset MUST contain %s parameters.",
                                   PresetPrefix(*sub).c_str(), FormatIdList(missing).c_str());
        }
    }
    return ok;
}

bool CheckSubPresetParamLists(CVeltoAudioPresetSet& database, std::string& report, int paramCount) {
    bool ok = true;
    // The Selection is gone once the groups are built, which is fine because the groups are
    // returned by value and point to presets of the database, not into the Selection.
    for (const auto& [modes, group] : Selection(database, "*|*|3-5").Groups(GroupKey::kSubTypeNumber)) {
        // kSameParamIds is -1, which is no possible count, so it can share the argument with real
        // counts. In this mode the sub-presets of one pair of modes are compared among themselves,
        // never with those of another pair.
        if (paramCount == kSameParamIds) {
            ok &= CheckSameIdLists(report, group);
            continue;
        }
        for (const auto& [key, sub] : group.subPresets) {
            ok &= AppendReportLine(
                report, sub->GetParameterCount() == paramCount,
                "%s preset contains %d number of parameters. While it must contain exactly %d number of parameters.",
                PresetPrefix(*sub).c_str(), sub->GetParameterCount(), paramCount);
        }
    }
    return ok;
}

bool CheckDefaultSubPresetsMatchMain(CVeltoAudioPresetSet& database, std::string& report) {
    bool ok = true;
    for (const auto& [modes, group] : Selection(database, "*|*|0, 3-5").Groups(GroupKey::kSubTypeNumber)) {
        if (!group.main) continue;
        // Sorted before any value is read, unlike in CheckParamsAgainstMainPreset, so here the
        // base for an id held twice is the value that sorting keeps.
        group.main->SortParameters();
        for (const auto& [key, sub] : group.subPresets) {
            // Sub-presets that are not default may differ from the main preset, so they are passed
            // over and also stay unsorted.
            if (!sub->IsDefault()) continue;
            sub->SortParameters();
            ok &= CheckRepeatsMain(report, *sub, *group.main);
        }
    }
    return ok;
}

bool CheckDefaultWhenMainParamZero(CVeltoAudioPresetSet& database, std::string& report) {
    const Selection selection(database, "*|*|0, 3|153");
    // Taking the front is valid because the selector text names a parameter id. Keep exactly one
    // there, as further ids would be ignored.
    const int32_t id = selection.paramIds.front();
    bool ok = true;
    for (const auto& [modes, group] : selection.Groups(GroupKey::kSubTypeNumber)) {
        if (!group.main) continue;
        group.main->SortParameters();
        // An empty optional is unequal to 0.0, so a main preset without the parameter is skipped
        // just like one that holds another value; only a stored 0 goes on to the loop.
        if (ValueOf(*group.main, id) != 0.0) continue;
        // The selector leaves sub-type 3 as the one to test. If the pair of modes has no such
        // preset the loop has nothing to run over, and its absence is left to CheckPresetsExist.
        for (const auto& [key, sub] : group.subPresets) {
            ok &= AppendReportLine(
                report, sub->IsDefault(), "%s preset MUST be set to default as %s base-preset has %s (param %d) = 0.",
                PresetPrefix(*sub).c_str(), PresetPrefix(*group.main).c_str(), ParamDisplayName(id).c_str(), id);
        }
    }
    return ok;
}
