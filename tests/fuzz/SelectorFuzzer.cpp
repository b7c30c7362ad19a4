/*
 * Builds a selector from the input text and holds its answers against each other: the ids ascend
 * and are listed, and each combination reported missing is one that the selector matches. The
 * check functions then run with the same text on a small fixed database; they only have to return,
 * since their report is not examined.
 */
#include <algorithm>
#include <functional>

#include "presets/validation/PresetSelector.h"
#include "presets/validation/SelectorChecks.h"
#include "support/Text.h"
#include "tests/fuzz/Exercise.h"

namespace {

// Main presets and sub-presets, a sub-preset without a main one, and the highest bit; no two with the same ids.
CVeltoAudioPresetSet MakeDatabase() {
    constexpr PresetKey kKeys[] = {{0, 0, 0}, {0, 0, 1}, {0, 0, 4}, {0, 1, 0}, {1, 2, 3}, {-1, -1, 32}};
    CVeltoAudioPresetSet database;
    uint32_t id = 0;
    for (const PresetKey& key : kKeys) {
        CVeltoAudioPreset preset;
        preset.SetModes(key.outputMode, key.soundMode);
        // Sub-type n sets bit n - 1: 1 gives a mask of 1, 4 gives 8 and 32 the highest bit. 0 must
        // not reach the shift.
        preset.SetSubTypeMask(key.subType == 0 ? 0 : 1u << (key.subType - 1));
        // The increment also numbers the preset for the two parameters below; the flags run 1, 0,
        // 1, 0, 1, 0.
        preset.SetFlags(++id % 2);
        preset.AppendParameter(27, id);
        preset.AppendParameter(id, 1);
        database.AddPresetCopy(preset);
    }
    return database;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = AsText({data, size});
    const CPresetSelector selector(text);
    CVeltoAudioPresetSet database = MakeDatabase();

    IdList ids;
    selector.GetParamIds(ids);
    // Looks for an id that is not below its successor, which rules out duplicates too.
    Require(std::ranges::adjacent_find(ids, std::greater_equal()) == ids.end(), "the ids ascend");
    Require(std::ranges::all_of(ids, [&](int32_t id) { return selector.ListsParamId(id); }), "the ids are listed");

    std::vector<PresetKey> missing;
    selector.FindMissingCombinations(database, missing);
    for (const PresetKey& key : missing) {
        Require(selector.Matches(key.outputMode, key.soundMode, key.subType), "what is missing was asked for");
    }

    std::string report;
    const bool variant = size % 2 != 0;
    CheckPresetNames(database, report, text, "Name");
    CheckDefaultFlags(database, report, text, variant);
    CheckParamValue(database, report, text, variant, 27, 1);
    CheckParamValueForDefault(database, report, text, 1, variant, size % 3 == 0);
    CheckParamsMatchFirstPreset(database, report, text, variant);
    CheckParamsAgainstMainPreset(database, report, text, 1);
    return 0;
}
