/*
 * Checks the header, the completeness, the names, the default flags and the mode counts of a
 * preset database. Most checks build a Selection from a selector text, loop over its presets or
 * groups, and pass each condition to AppendReportLine, whose result they gather with &= so that
 * one finding does not hide the next. CheckDatabaseStructure instead walks the whole database and
 * compares its tallies with the expected counts for a product type.
 */
#include "presets/validation/SelectorChecks.h"

#include <map>
#include <set>

#include "presets/Comparisons.h"
#include "presets/validation/ExpectedCounts.h"
#include "presets/validation/Report.h"
#include "presets/validation/RuleTerms.h"
#include "presets/validation/Selection.h"

bool CheckVoiceProductType(CVeltoAudioPresetSet& database, std::string& report) {
    return AppendReportLine(report, database.Header().productId == kVoiceProductId, "Product Type should be \"%s\"",
                            DefaultProductName());
}

bool CheckVersionOne(CVeltoAudioPresetSet& database, std::string& report, int minorVersion) {
    // Joining the two results with &= rather than && lets a wrong major and a wrong minor version
    // both reach the report. kAnyMinorVersion is -1, which no uint8_t version can equal, so it has
    // to be tested for separately.
    bool ok = AppendReportLine(report, MajorVersion(database) == 1, "Product Major version should be %d", 1);
    ok &= AppendReportLine(report, minorVersion == kAnyMinorVersion || MinorVersion(database) == minorVersion,
                           "Product Minor version should be %d", minorVersion);
    return ok;
}

bool CheckPresetsExist(CVeltoAudioPresetSet& database, std::string& report) {
    std::vector<PresetKey> missing;
    // Asks for 2 outputs x 3 sound modes x 4 sub-types, which is 24 presets; sub-types 4 and 5 are
    // not demanded here.
    CPresetSelector("0-1|0-2|0-3").FindMissingCombinations(database, missing);
    for (const PresetKey& key : missing)
        AppendReportLine(report, false, "%s Preset does not exists", PresetKeyPrefix(key).c_str());
    return missing.empty();
}

bool CheckPresetNames(CVeltoAudioPresetSet& database, std::string& report, std::string_view selector,
                      const std::string& name) {
    bool ok = true;
    // Binding the loop to the data member keeps the temporary Selection alive until the loop ends.
    // An accessor returning a reference would not do so before C++23.
    for (const CVeltoAudioPreset* preset : Selection(database, selector).presets) {
        ok &=
            AppendReportLine(report, IsEqualString(preset->GetName(), name),
                             "%s Preset name mismatch, should be \"%s\"", PresetPrefix(*preset).c_str(), name.c_str());
    }
    return ok;
}

bool CheckDefaultFlags(CVeltoAudioPresetSet& database, std::string& report, std::string_view selector,
                       bool mustBeDefault) {
    bool ok = true;
    for (const CVeltoAudioPreset* preset : Selection(database, selector).presets) {
        ok &= AppendReportLine(
            report, preset->IsDefault() == mustBeDefault,
            mustBeDefault ? "%s Preset must be set to default" : "%s Preset must NOT be set to default",
            PresetPrefix(*preset).c_str());
    }
    return ok;
}

bool CheckOneDefaultPerOutput(CVeltoAudioPresetSet& database, std::string& report) {
    std::map<int, int> defaultCounts;
    for (const auto& [modes, group] : Selection(database, "*|*|0").Groups(GroupKey::kMask)) {
        // Adding 0 still creates the entry, so an output whose main presets are all non-default
        // reaches CheckDefaultCount with 0 and is reported. The selector picks only sub-type 0,
        // which is why main is set in these groups.
        defaultCounts[modes.first] += group.main->IsDefault() ? 1 : 0;
    }
    bool ok = true;
    for (const auto& [output, count] : defaultCounts) ok &= CheckDefaultCount(report, output, count);
    return ok;
}

bool CheckDefaultCount(std::string& report, int output, int defaultCount) {
    // A count of 1 adds nothing; 0 and 2 get different texts. Both texts must keep the same single
    // %d, as they share one argument.
    return AppendReportLine(report, defaultCount == 1,
                            defaultCount == 0 ? "[%d, x] Default flag was not defined to any of the sound modes"
                                              : "[%d, x] Default flag was defined to more than one sound mode",
                            output);
}

bool CheckDatabaseStructure(CVeltoAudioPresetSet& database, std::string& report, uint32_t productType, bool extended,
                            bool checkOutputCount, bool variant) {
    // The tallies hold only what occurs. A mode pair without sub-presets has no entry in subTypes,
    // and an output without a default main preset has none in defaultSoundModes, so neither gets a
    // line from the loops below.
    std::map<int, std::set<int>> soundModes;
    database.CollectSoundModesByOutput(soundModes);
    std::map<int, int> defaultSoundModes;
    std::map<std::pair<int, int>, std::set<uint32_t>> subTypes;
    for (const auto& preset : database.Presets()) {
        if (preset->GetSubTypeMask() != 0) {
            subTypes[{preset->GetOutputMode(), preset->GetSoundMode()}].insert(preset->GetSubTypeMask());
        } else if (preset->IsDefault()) {
            // Keeps the first default main preset of an output and ignores later ones; a surplus
            // default is the business of CheckOneDefaultPerOutput.
            defaultSoundModes.try_emplace(preset->GetOutputMode(), preset->GetSoundMode());
        }
    }

    const int wantedOutputs = ExpectedOutputModeCount(productType, extended);
    const int wantedSounds = ExpectedSoundModeCount(productType, extended);
    const int wantedDefault = ExpectedDefaultSoundMode(productType, extended, variant);
    const int wantedSubTypes = ExpectedSubTypeCount(productType, extended, variant);

    const int outputCount = static_cast<int>(soundModes.size());
    bool ok = AppendReportLine(report, !checkOutputCount || outputCount == wantedOutputs,
                               "Input preset file contains (%d) Output Modes. It should be (%d).", outputCount,
                               wantedOutputs);
    for (const auto& [output, sounds] : soundModes) {
        const int count = static_cast<int>(sounds.size());
        ok &=
            AppendReportLine(report, count == wantedSounds, "Output Mode (%d) has (%d) Sound Modes. It should be (%d).",
                             output, count, wantedSounds);
    }
    for (const auto& [output, sound] : defaultSoundModes) {
        // Although the text says WARNING, a mismatch makes the result false like the other
        // findings.
        ok &=
            AppendReportLine(report, sound == wantedDefault,
                             "WARNING : Sound Mode (%d) is default Sound Mode for Output Mode (%d). It should be (%d).",
                             sound, output, wantedDefault);
    }
    for (const auto& [modes, masks] : subTypes) {
        const int count = static_cast<int>(masks.size());
        ok &= AppendReportLine(report, count == wantedSubTypes,
                               "[%d, %d] preset has (%d) number of Sub Types. It should be (%d).", modes.first,
                               modes.second, count, wantedSubTypes);
    }
    return ok;
}
