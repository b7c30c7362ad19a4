/*
 * Checks how a selector text is read and what it then selects. Bars split it into output, sound
 * mode, sub-preset and parameter ids; the first three fields pick presets or name the combinations
 * that a database lacks, and the ids are asked for separately. Several result containers already
 * hold entries before the call, so the selector has to replace them. The list helpers at the end
 * append instead.
 */
#include "presets/validation/PresetSelector.h"

#include <gmock/gmock.h>

#include "tests/presets/validation/TestDatabase.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(PresetSelector, ReadsAFieldAsFarAsItMakesSense) {
    // Ids come out sorted and without repeats. Reading stops at an item that makes no sense and
    // keeps what came before; a reversed range such as 5-3 is merely empty, and reading goes on.
    const std::pair<std::string, IdList> cases[] = {
        {"153, 27 ,\t+5", {5, 27, 153}},
        {"4-6,1-2,5,2-4", {1, 2, 3, 4, 5, 6}},
        {"3,5,2-6", {2, 3, 4, 5, 6}},
        {"-4--3", {-4, -3}},
        {"1-9-3", {1, 2, 3}},
        {"5-3,8", {8}},
        {"8,5-", {8}},
        {"8,1 2,3", {8}},
        {"1x2,3", {2, 3}},
        {"1-7x3", {1, 2, 3}},
        {"8,,9", {8}},
        {"8,+-9", {8}},
        {"8, *", {8}},
        {"*", {-2}},
        {"8|9", {8}},
        {"", {}},
        {"2147483646-2147483647", {INT32_MAX - 1, INT32_MAX}},
        {"99999999999999999999999,-99999999999999999999999", {INT32_MIN, INT32_MAX}},
    };
    IdList ids = {99};
    for (const auto& [field, expected] : cases) {
        CPresetSelector("*|*|*|" + field).GetParamIds(ids);
        EXPECT_EQ(ids, expected) << field;
    }
}

TEST(PresetSelector, PicksPresetsInDatabaseOrder) {
    TestDatabase database;
    database.Add(1, 0, 0, {}, false, "a");
    database.Add(0, 1, 16, {}, false, "b");
    database.Add(0, 0, 0, {}, false, "c");
    database.Add(0, 2, 6, {}, false, "d");
    database.Add(1, 1, 4, {}, false, "e");
    database.Add(0, 0, 0x80000000, {}, false, "f");
    // Sub-presets count from 1 by highest mask bit, and 0 is the main preset: 3-5 picks mask 6 as
    // 3 and mask 16 as 5. An empty field, or a blank before the star, selects nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"*|*|*", "abcdef"}, {"*|*|0", "ac"},  {"0|*|3-5", "bd"},          {"*|1|*|27", "be"}, {"*|*|0, 3|153", "acde"},
        {"*|*|32", "f"},     {"-2|0|0", "ac"}, {"1-2147483647|*|*", "ae"}, {"*|*", ""},        {"||0", ""},
        {"*| *|0", ""},
    };
    std::vector<CVeltoAudioPreset*> presets;
    for (const auto& [text, expected] : cases) {
        CPresetSelector(text).FilterPresets(database, presets);
        std::string names;
        for (const CVeltoAudioPreset* preset : presets) names += preset->GetName();
        EXPECT_EQ(names, expected) << text;
    }
}

std::vector<PresetKey> Missing(const TestDatabase& database, const char* text) {
    std::vector<PresetKey> missing = {{9, 9, 9}};
    CPresetSelector(text).FindMissingCombinations(database, missing);
    return missing;
}

TEST(PresetSelector, ACombinationNeedsItsExactMask) {
    TestDatabase database;
    for (const uint32_t mask : {0u, 1u, 6u, 0x80000000u}) database.Add(0, 0, mask);
    database.Add(1, 0, 4);
    // Sub-preset 3 means exactly mask 4 here; mask 6 does not stand in for it.
    EXPECT_THAT(Missing(database, "1,0|0|3,0"), ElementsAre(PresetKey{0, 0, 3}, PresetKey{1, 0, 0}));
    EXPECT_THAT(Missing(database, "0|0|-1,32-33"), ElementsAre(PresetKey{0, 0, -1}, PresetKey{0, 0, 33}));
    for (const char* text : {"*|7|7", "7|*|7", "7|7|*"}) EXPECT_THAT(Missing(database, text), IsEmpty()) << text;
}

TEST(PresetSelector, HugeRangesGiveBoundedLists) {
    TestDatabase database;
    database.Add(0, 0, 0);
    // The combination (0, 0, 0) exists, so the 4096 entries run from 1 to 4096: the limit counts
    // missing combinations, not those tried.
    const std::vector<PresetKey> missing = Missing(database, "0-2147483647|0|0");
    ASSERT_EQ(missing.size(), 4096u);
    EXPECT_EQ(missing.back(), (PresetKey{4096, 0, 0}));
    EXPECT_EQ(Missing(database, "0-2147483647|0-2147483647|0-2147483647").size(), 4096u);
    EXPECT_THAT(Missing(database, "0-2147483647|0-2147483647|"), IsEmpty());

    const CPresetSelector selector("*|*|*|-2147483648-2147483647");
    IdList ids;
    selector.GetParamIds(ids);
    EXPECT_EQ(ids.size(), 4096u);
    // The limit shortens the list handed out, not the answer to whether an id is listed.
    EXPECT_TRUE(selector.ListsParamId(INT32_MAX));
}

TEST(IdLists, AppendInOrderAndKeepRepetitions) {
    const IdList ids = {27, 27, 5};
    IdList out = {1};
    IntersectIdLists(ids.begin(), ids.end(), out, {27});
    SubtractIdLists(ids.begin(), ids.end(), out, {27});
    EXPECT_THAT(out, ElementsAre(1, 27, 27, 5));
}

}  // namespace
