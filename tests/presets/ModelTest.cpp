/*
 * Fixes the rules of the preset model in memory, without files or blobs. A preset is a list of
 * parameters and chunks, and its tests settle what duplicates, positions and equality mean. A set
 * finds, overlays, adds and removes presets by their modes and subtype mask. Expected results are
 * mostly compared as parameter lists or as the text that Describe makes of a set.
 */
#include "tests/presets/Samples.h"

namespace {

// Takes the preset by value and returns the changed copy, so it can be used inside a MakeSet list.
CVeltoAudioPreset WithPriority(CVeltoAudioPreset preset, uint8_t priority) {
    preset.SetPriority(priority);
    return preset;
}

CVeltoAudioPreset AsDefault(CVeltoAudioPreset preset) {
    preset.SetFlags(CVeltoAudioPreset::kDefaultFlag);
    return preset;
}

TEST(Preset, LookupsTakeTheFirstDuplicateAndSortingTheLast) {
    CVeltoAudioPreset preset = MakePreset(0, 0, 0, {{7, 1}, {3, 2}, {7, 3}});
    // Changes the first 7, giving 7=4, 3=2, 7=3. A lookup then finds 4, while sorting keeps the
    // last duplicate, 3.
    preset.SetParameter(7, 4);
    double value = -1;
    int index = -1;
    EXPECT_FALSE(preset.FindParameter(8, value, &index));
    EXPECT_EQ(std::pair(value, index), std::pair(-1.0, -1));
    EXPECT_TRUE(preset.FindParameter(7, value, &index));
    EXPECT_EQ(std::pair(value, index), std::pair(4.0, 0));

    CVeltoAudioPreset sorted = preset;
    sorted.SortParameters();
    EXPECT_EQ(ParametersOf(sorted), (Parameters{{3, 2}, {7, 3}}));

    // Removes both entries for id 7, so a second call finds nothing and index 1 no longer exists.
    EXPECT_TRUE(preset.RemoveParameter(7));
    EXPECT_FALSE(preset.RemoveParameter(7));
    EXPECT_FALSE(preset.RemoveParameterAt(1));
    EXPECT_EQ(ParametersOf(preset), (Parameters{{3, 2}}));
}

TEST(Preset, ChunksAreSetByIdAndReadByPosition) {
    CVeltoAudioPreset preset;
    preset.SetChunk(9, {1});
    preset.SetChunk(0, {2, 3});
    // Id 9 exists already, so its bytes are replaced and it keeps position 0; id 0 stays at
    // position 1 until the removal below moves it up.
    preset.SetChunk(9, {4, 5, 6});
    Bytes bytes;
    EXPECT_TRUE(preset.GetChunkAt(0, bytes));
    EXPECT_EQ(bytes, (Bytes{4, 5, 6}));
    for (const int outside : {-1, 2}) {
        EXPECT_FALSE(preset.GetChunkAt(outside, bytes));
        EXPECT_EQ(preset.GetChunkSizeAt(outside), 0u);
        EXPECT_FALSE(preset.RemoveChunkAt(outside));
    }
    EXPECT_TRUE(preset.RemoveChunkAt(0));
    EXPECT_EQ(preset.FindChunkIndex(0), 0);
    EXPECT_EQ(preset.GetChunkSizeAt(0), 2u);
    EXPECT_FALSE(preset.IsEmpty());
}

TEST(Preset, EqualityAndClearingConcernTheContentNotThePlace) {
    CVeltoAudioPreset preset = MakePreset(1, 2, 4, {{5, 1}}, "Rock");
    // Modes, mask and name differ here and do not count; parameters and chunks do. Clear drops the
    // name too but keeps the modes.
    EXPECT_EQ(preset, MakePreset(0, 0, 0, {{5, 1}}));
    EXPECT_NE(preset, MakePreset(1, 2, 4, {{5, 2}}, "Rock"));
    preset.SetChunk(0, {1});
    EXPECT_NE(preset, MakePreset(1, 2, 4, {{5, 1}}, "Rock"));
    preset.Clear();
    EXPECT_EQ(Describe(MakeSet({preset})), Texts{"(1,2)"});
}

// A preset applies when its modes match and its mask is not 0 and lies within the one asked for:
// with 6, masks 2, 4 and 6 do, and 3 does not, because of bit 1. The presets without a raised
// priority append, so id 5 stands twice, 1 before 2. The one with priority 1 overwrites 6 in place
// and appends 7.
TEST(PresetSet, SubPresetsOverlayByPriorityAgainstTheTarget) {
    const CVeltoAudioPresetSet set = MakeSet({
        MakePreset(0, 1, 0, {{1, 0}}),
        MakePreset(0, 1, 2, {{5, 1}, {6, 1}}),
        MakePreset(0, 1, 4, {{5, 2}}),
        WithPriority(MakePreset(0, 1, 6, {{6, 3}, {7, 3}}), 1),
        MakePreset(0, 1, 3, {{8, 0}}),
        MakePreset(1, 1, 2, {{9, 0}}),
    });
    CVeltoAudioPreset overlay;
    set.ApplySubPresets(overlay, 0, 1, 0);
    EXPECT_TRUE(overlay.IsEmpty());
    set.ApplySubPresets(overlay, 0, 1, 6);
    EXPECT_EQ(ParametersOf(overlay), (Parameters{{5, 1}, {6, 3}, {5, 2}, {7, 3}}));
}

TEST(PresetSet, QueriesGoByModesMaskAndOrder) {
    CVeltoAudioPresetSet set = MakeSet({AsDefault(MakePreset(0, 1, 2)), MakePreset(0, 1, 0), MakePreset(0, 1, 0),
                                        AsDefault(MakePreset(0, 1, 4)), MakePreset(0, 1, 8), MakePreset(3, 2, 2)});
    // Six presets are present, but none has content, and that is what counts as empty.
    EXPECT_TRUE(set.IsEmpty());
    EXPECT_EQ(set.FindPresetIndex(set.FindPreset(0, 1, 0)), 1);
    EXPECT_EQ(set.FindPreset(0, 2, 0), nullptr);
    EXPECT_EQ(set.DefaultSubTypeMask(0, 1), 6u);
    EXPECT_EQ(set.DefaultSubTypeMask(3, 2), 0u);

    CVeltoAudioPreset* found[2] = {};
    // The result counts every match, masks 2, 4 and 8, even though the array has room for only the
    // first two.
    EXPECT_EQ(set.CollectPresetsOfSubTypes(0, 1, 14, found), 3);
    EXPECT_THAT(found, testing::ElementsAre(set.GetPreset(0), set.GetPreset(3)));

    std::map<int, std::set<int>> modes{{3, {0}}};
    // Adds to the map it is given: output 3 keeps its 0 and gains 2.
    set.CollectSoundModesByOutput(modes);
    EXPECT_EQ(modes, (std::map<int, std::set<int>>{{0, {1}}, {3, {0, 2}}}));

    EXPECT_FALSE(set.RemovePresetAt(-1));
    EXPECT_FALSE(set.RemovePresetAt(6));
    EXPECT_TRUE(set.RemovePresetAt(0));
    // Goes by modes alone: the preset found has mask 2, and the removal moved it from index 5 to
    // 4.
    EXPECT_EQ(set.FindOrAddPreset("", 3, 2), set.GetPreset(4));
}

// The name loses the folder and the last extension, but a leading dot is not an extension, and 259
// characters is the limit. The source is kept whole.
TEST(PresetSet, ANewPresetIsNamedAfterItsFile) {
    const std::pair<std::string, std::string> cases[] = {
        {"C:\\x\\My.Preset.bin", "My.Preset"},
        {"C:\\dir.old\\file", "file"},
        {"C:\\x\\.cfg", ".cfg"},
        {"", ""},
        {std::string(300, 'a'), std::string(259, 'a')},
    };
    for (const auto& [source, name] : cases) {
        CVeltoAudioPresetSet set;
        const CVeltoAudioPreset* preset = set.FindOrAddPreset(source, 1, 2);
        EXPECT_EQ(preset->GetName(), name);
        EXPECT_EQ(preset->GetSource(), source);
    }
}

TEST(PresetSet, AssignmentAppendsAndTheSourceNameOutlastsEverything) {
    CVeltoAudioPresetSet other = MakeSet({MakePreset(0, 0, 0, {{1, 1}})});
    other.Header().version[0] = 9;
    other.SetVersion(1, 2, 3);
    CVeltoAudioPresetSet set("mine");
    set = other;
    EXPECT_EQ(set, other);
    set = other;
    EXPECT_NE(set, other);
    // Appending a set to itself must copy just the two presets it began with, making four.
    set.AppendPresetCopies(set);
    EXPECT_EQ(Describe(set), Texts(4, "(0,0) 1=1"));
    // SetVersion fills the last three numbers and leaves the first, set to 9 above.
    EXPECT_THAT(set.Header().version, testing::ElementsAre(9, 1, 2, 3));

    set.Clear();
    EXPECT_EQ(set.GetPresetCount(), 0);
    EXPECT_EQ(set.Header(), PresetSetHeader{});
    EXPECT_EQ(set.GetSourceName(), "mine");
}

}  // namespace
