/*
 * Registers sets of default presets and checks what ends up in three places: the defaults, the
 * user's key for each pair of output and sound mode, and the live parameters that the effect
 * follows. A live value comes from the active pair: its sub-preset of the current type wins, then
 * the user's change, then the pair's default. Most tests register SmallSet first, then change,
 * switch or revert, and compare the live values as one string. Some add an effect in another
 * process or a server in this one to see which messages go out.
 */
#include "Shared/MyAPO.h"
#include "standins/effect/EffectServer.h"
#include "support/Security.h"
#include "tests/Shared/EffectFixture.h"
#include "tests/support/MakePreset.h"
#include "tests/support/TempFolder.h"

namespace {

// Mask 0 is the pair's own preset; another mask is a sub-preset, laid over it while the pair's
// type equals that mask. The reference points into the set, and callers are done with it before
// they add the next preset.
CVeltoAudioPreset& Add(CVeltoAudioPresetSet& set, ModePair modes, unsigned mask, bool isDefault,
                       const Parameters& values) {
    const std::string name = Format("Name %d,%d,%u", modes.output, modes.sound, mask);
    CVeltoAudioPreset& preset =
        *set.GetPreset(set.AddPresetCopy(MakePreset(modes.output, modes.sound, mask, values, name)));
    preset.SetFlags(isDefault);
    return preset;
}

// Output 0 has the sound modes 0 and 1, of which 1 is the default and has a default sub-preset. Output 2 has only 3.
CVeltoAudioPresetSet SmallSet() {
    // With output 0 and sound mode 1, the default type 2 gives 11, 20 and 62 for the parameters 4,
    // 5 and 6. Type 4 gives 11, 54 and 31, and type 0 the plain 11, 20 and 31.
    CVeltoAudioPresetSet set;
    set.Header().outputModes = {{2, "Headphones"}};
    Add(set, {0, 0}, 0, false, {{4, 10}, {5, 20}, {6, 30}});
    Add(set, {0, 1}, 0, true, {{4, 11}, {5, 20}, {6, 31}}).SetChunk(0, {0xAB});
    Add(set, {0, 1}, 2, true, {{6, 62}});
    Add(set, {0, 1}, 4, false, {{5, 54}});
    Add(set, {2, 3}, 0, true, {{4, 13}});
    return set;
}

std::string BlobOf(const CVeltoAudioPresetSet& set) {
    std::vector<uint8_t> blob;
    EXPECT_TRUE(set.WriteSectionedBlob(blob));
    return std::string(AsText(blob));
}

class Presets : public EffectTest {
protected:
    bool Register(const CVeltoAudioPresetSet& set, const char* name = nullptr) {
        const std::string blob = BlobOf(set);
        return TreskFX_Preset_RegisterMem(fx, blob.data(), blob.size(), name, 0);
    }
    std::optional<double> Get(unsigned id, int output = kActiveMode, int sound = kActiveMode) {
        double value = 0;
        return TreskFX_Preset_GetParameter(fx, id, &value, output, sound) ? std::optional(value) : std::nullopt;
    }
    // The parameters 4, 5 and 6 that the effect follows.
    static std::string Live() {
        // -1 marks a parameter that the store lacks; no preset here has that value.
        const auto at = [](unsigned id) { return StoredParameter(kGeneral, id).value_or(-1); };
        return Format("%g %g %g", at(4), at(5), at(6));
    }
    static std::string Active() {
        return Stored(kGeneral, "ActiveOutputMode") + ", " + Stored(kGeneral, "ActiveSoundMode");
    }

    const UniqueEffect owner = OpenEffect();
    const TRESKFX fx = owner.get();
};

TEST_F(Presets, ARegistrationSeedsTheKeysAndAppliesTheDefaultSoundMode) {
    // With nothing registered there is no pair to change, so both calls are refused and leave no
    // key behind.
    EXPECT_FALSE(TreskFX_Preset_SetParameter(fx, 4, 1, 0, 0));
    EXPECT_FALSE(TreskFX_Preset_SetType(fx, 0, 0, 1));
    EXPECT_FALSE(StoreKey(UserKey(0, 0)));

    ASSERT_TRUE(SmallSet().SaveDefaultToEffect(kProductAudio));
    EXPECT_TRUE(Stored(kDefaults, "DefaultPreset").starts_with("binary 42504156"));
    EXPECT_TRUE(StoreKey(UserKey(2, 3)));
    // A type is written only where the pair has a default sub-preset: mask 2 for (0,1), none for
    // (0,0).
    EXPECT_EQ(Stored(UserKey(0, 0), "Type"), "none");
    EXPECT_EQ(Stored(UserKey(0, 1), "Type"), "dword 2");
    EXPECT_EQ(Stored(kGeneral, "SoundModeOnOutput2"), "dword 3");
    // Only the sound mode is written. While no active output is stored, output 0 is in force, as
    // the live values of (0,1) show.
    EXPECT_EQ(Active(), "none, dword 1");
    EXPECT_EQ(Live(), "11 20 62");
    EXPECT_EQ(Stored(kGeneral, "Chunk0"), "binary ab");
    // Reading a pair's parameter gives its own 31, not the 62 that the sub-preset puts live.
    EXPECT_EQ(Get(6), 31);

    ASSERT_TRUE(SmallSet().SaveDefaultToEffect(kProductVoice));
    EXPECT_NE(Stored("VeltoVoice\\Presets\\Default", "DefaultPreset"), "none");
}

TEST_F(Presets, ARegistrationDiscardsTheChangesOfItsOwnPairsOnly) {
    CVeltoAudioPresetSet set = SmallSet();
    Add(set, {-1, -1}, 0, false, {{4, 0}});
    ASSERT_TRUE(Register(set));
    TreskFX_Preset_SetActive(fx, 5, 5);
    TreskFX_Preset_SetParameter(fx, 4, 55, 5, 5);
    TreskFX_Preset_SetParameter(fx, 4, 99, 0, 0);

    EXPECT_FALSE(TreskFX_Preset_RegisterMem(fx, "BPAVjunk", 8, "Bad", 0));
    EXPECT_FALSE(TreskFX_Preset_RegisterMem(fx, nullptr, 8, "Bad", 0));
    // Together with the 13 characters of DefaultPreset this name would come to 260.
    EXPECT_FALSE(Register(set, std::string(247, 'n').c_str()));
    EXPECT_FALSE(TreskFX_Preset_SaveDefault(fx, "no such file"));
    // A refused registration leaves no value among the defaults and does not touch the user's 99.
    EXPECT_EQ(ValueNames(StoreKey(kDefaults).get()).size(), 1u);
    EXPECT_EQ(Get(4, 0, 0), 99);

    const TempFolder folder;
    const std::string path = (folder / "more.bin").string();
    CVeltoAudioPresetSet more;
    Add(more, {3, 0}, 0, false, {{4, 30}});
    ASSERT_TRUE(more.SaveShortBlobFile(path.c_str()));
    EXPECT_TRUE(TreskFX_Preset_RegisterFile(fx, path.c_str(), "More", 0));
    EXPECT_TRUE(Stored(kDefaults, "DefaultPresetMore").starts_with("binary 53565654"));
    EXPECT_EQ(Get(4, 3, 0), 30);
    // The file lists only (3,0), yet its registration also discards the 99 of (0,0), a pair of the
    // set registered earlier. The 55 of (5,5) stays, because neither set lists that pair.
    EXPECT_EQ(Get(4, 0, 0), 10);
    EXPECT_EQ(Get(4, 5, 5), 55);

    // Another endpoint is set up from what is registered.
    EXPECT_TRUE(
        TreskFX_Preset_RegisterFile(OpenEffect("APORenderGFX;1").get(), nullptr, nullptr, kReuseRegisteredPresets));
    EXPECT_EQ(Stored("VeltoAudio\\Endpoint1\\Presets\\Mode 0,1,0", "Type"), "dword 2");
    EXPECT_EQ(StoredParameter("VeltoAudio\\Endpoint1", 4), 11);
}

TEST_F(Presets, DefaultsLoadLateAndPastEmptyDamagedAndForeignValues) {
    int outputs = 0, sounds = 0;
    EXPECT_TRUE(TreskFX_Preset_GetCount(fx, &outputs, &sounds));
    EXPECT_EQ(std::pair(outputs, sounds), std::pair(1, 1));
    ASSERT_TRUE(TreskFX_Preset_SetActive(fx, 2, 3));

    CVeltoAudioPresetSet foreign;
    Add(foreign, {9, 9}, 0, false, {{4, 1}});
    // Of these four values only the last can be read and has the active pair (2,3). The handle
    // found nothing on its first look and has to look again.
    Store(kDefaults, "DefaultPreset", "");
    Store(kDefaults, "DefaultPresetA", "damaged");
    Store(kDefaults, "defaultpresetB", BlobOf(foreign));
    Store(kDefaults, "DefaultPresetC", BlobOf(SmallSet()));
    EXPECT_TRUE(TreskFX_Preset_GetCount(fx, &outputs, &sounds));
    // The counts are the highest mode number plus one: output 2 gives 3 and sound mode 3 gives 4.
    // The foreign set would have given 10 and 10.
    EXPECT_EQ(std::pair(outputs, sounds), std::pair(3, 4));
    EXPECT_EQ(Get(4), 13);
}

TEST_F(Presets, AChangeGoesLiveOnlyForTheActivePairAndPastNoSubPreset) {
    ASSERT_TRUE(Register(SmallSet()));
    TakeSignals();
    EXPECT_TRUE(TreskFX_Preset_SetParameter(fx, 4, 1.5, 0, 0));
    // The sub-preset of type 2 overrides parameter 6, so the 7 goes into the user's key while 62
    // stays live, and nothing is signalled.
    EXPECT_TRUE(TreskFX_Preset_SetParameter(fx, 6, 7, kActiveMode, kActiveMode));
    EXPECT_EQ(Stored(UserKey(0, 0), "Param4"), "binary 000000000000f83f");
    EXPECT_EQ(Get(6), 7);
    EXPECT_EQ(Live(), "11 20 62");
    EXPECT_EQ(TakeSignals(), "");

    EXPECT_TRUE(TreskFX_Preset_SetParameter(fx, 5, 8, kActiveMode, kActiveMode));
    EXPECT_EQ(Live(), "11 8 62");
    EXPECT_EQ(TakeSignals(), "Parameter");

    // Type 4 overrides 5 and no longer 6: the user's 8 gives way to 54, and the 7 stored earlier
    // appears.
    EXPECT_TRUE(TreskFX_Preset_SetType(fx, kActiveMode, kActiveMode, 4));
    EXPECT_EQ(Live(), "11 54 7");
    EXPECT_EQ(TakeSignals(), "Parameter Preset");

    // Somebody else switches, and the next change follows.
    TreskFX_Preset_SetActive(OpenEffect().get(), 0, 0);
    // The active pair has to be read anew here, or the 9 would go to (0,1), which must keep its 7.
    EXPECT_TRUE(TreskFX_Preset_SetParameter(fx, 6, 9, kActiveMode, kActiveMode));
    EXPECT_EQ(Live(), "1.5 20 9");
    EXPECT_EQ(Get(6, 0, 1), 7);
    // 65536 cut to 16 bits would be 0 and give the value of output 0, so it has to be refused as
    // it is.
    EXPECT_EQ(Get(6, 65536, 1), std::nullopt);

    unsigned size = 0;
    EXPECT_TRUE(TreskFX_Preset_SetProperty(fx, 3, "ab", 2, kActiveMode, 1));
    EXPECT_EQ(Stored(UserKey(0, 1), "Property3"), "binary 6162");
    // Without a buffer the call succeeds and reports only the size.
    EXPECT_TRUE(TreskFX_Preset_GetProperty(fx, 3, nullptr, 0, &size, 0, 1) && size == 2);
}

TEST_F(Presets, NewDefaultsBringTheirOwnSubPresets) {
    ASSERT_TRUE(Register(SmallSet()));
    // This change makes the handle look up which parameters the sub-preset overrides, before the
    // second set moves the override from 6 to 5.
    EXPECT_TRUE(TreskFX_Preset_SetParameter(fx, 6, 7, kActiveMode, kActiveMode));
    EXPECT_EQ(Live(), "11 20 62");

    CVeltoAudioPresetSet moved;
    Add(moved, {0, 1}, 0, true, {{4, 11}, {5, 20}, {6, 31}});
    Add(moved, {0, 1}, 2, true, {{5, 52}});
    ASSERT_TRUE(Register(moved));
    // Now 6 goes live and 5 is held back by the new 52. With the old overrides it would be the
    // other way round.
    EXPECT_TRUE(TreskFX_Preset_SetParameter(fx, 6, 7, kActiveMode, kActiveMode));
    EXPECT_TRUE(TreskFX_Preset_SetParameter(fx, 5, 8, kActiveMode, kActiveMode));
    EXPECT_EQ(Live(), "11 52 7");
}

// Which parameters the active sub-presets override depends on the active output, sound mode and type, each of which
// can change alone, and from another handle as well as from this one.
TEST_F(Presets, TheSubPresetsInForceFollowTheOutputTheSoundModeAndTheTypeEachAlone) {
    // Neighbouring cases override different parameters: 6 for (0,1) with type 2, 5 with type 4, 4
    // for (0,2) and 5 for (2,1). Overrides kept from the previous step would therefore let a
    // change through or hold one back, and the live string would show it.
    CVeltoAudioPresetSet set;
    Add(set, {0, 1}, 0, true, {{4, 11}, {5, 20}, {6, 31}});
    Add(set, {0, 1}, 2, true, {{6, 62}});
    Add(set, {0, 1}, 4, false, {{5, 54}});
    Add(set, {0, 2}, 0, false, {{4, 12}, {5, 22}, {6, 32}});
    Add(set, {0, 2}, 2, true, {{4, 42}});
    Add(set, {2, 1}, 0, true, {{4, 13}, {5, 23}, {6, 33}});
    Add(set, {2, 1}, 2, true, {{5, 52}});
    ASSERT_TRUE(Register(set));
    for (const ModePair modes : {ModePair{0, 1}, ModePair{0, 2}, ModePair{2, 1}}) {
        ASSERT_EQ(Stored(UserKey(modes.output, modes.sound), "Type"), "dword 2");
    }
    ASSERT_EQ(Live(), "11 20 62");

    const UniqueEffect other = OpenEffect();
    const auto change = [](unsigned id, double value) {
        return [=](TRESKFX on) { return TreskFX_Preset_SetParameter(on, id, value, kActiveMode, kActiveMode); };
    };
    const auto activate = [](int output, int sound) {
        return [=](TRESKFX on) { return TreskFX_Preset_SetActive(on, output, sound); };
    };
    const struct {
        const char* what;
        bool byOther;
        std::function<bool(TRESKFX)> act;
        const char* live;
    } kSteps[] = {
        {"6 under the sub-preset", false, change(6, 7), "11 20 62"},
        {"5 past it", false, change(5, 8), "11 8 62"},
        {"another output, from elsewhere", true, activate(2, 1), "13 52 33"},
        {"6 past its sub-preset", false, change(6, 9), "13 52 9"},
        {"5 under it", false, change(5, 1), "13 52 9"},
        {"the first output again, from here", false, activate(0, 1), "11 8 62"},
        {"another sound mode, from elsewhere", true, activate(0, 2), "42 22 32"},
        {"6 past its sub-preset", false, change(6, 4), "42 22 4"},
        {"4 under it", false, change(4, 5), "42 22 4"},
        {"the first sound mode again, from here", false, activate(0, 1), "11 8 62"},
        {"its other type, from elsewhere", true,
         [](TRESKFX on) { return TreskFX_Preset_SetType(on, kActiveMode, kActiveMode, 4); }, "11 54 7"},
        {"6 past the new sub-preset", false, change(6, 3), "11 54 3"},
        {"5 under it", false, change(5, 2), "11 54 3"},
    };
    // Each step builds on the store that the earlier ones left, so their order matters. The 8 set
    // for parameter 5 in the second step, for instance, comes back each time (0,1) does with type
    // 2.
    for (const auto& step : kSteps) {
        SCOPED_TRACE(step.what);
        EXPECT_TRUE(step.act(step.byOther ? other.get() : fx));
        EXPECT_EQ(Live(), step.live);
    }
}

TEST_F(Presets, ChoosingTheActivePair) {
    ASSERT_TRUE(Register(SmallSet()));
    struct Step {
        int output, sound;
        bool result;
        const char *active, *live;
    };
    // A preset sets only the parameters it lists: (2,3) has just 4, so 20 and 30 stay from the
    // step before. A refused step changes nothing. With kNoMode in one place only that place is
    // written, and the 0 beside it is ignored.
    constexpr Step kSteps[] = {
        {0, 0, true, "dword 0, dword 0", "10 20 30"},
        {2, kActiveMode, true, "dword 2, dword 3", "13 20 30"},  // The output's default sound mode.
        {0, kActiveMode, true, "dword 0, dword 0", "10 20 30"},  // The one last chosen there.
        {kActiveMode, 1, true, "dword 0, dword 1", "11 20 62"},
        {7, kActiveMode, true, "dword 7, dword 1", "11 20 62"},  // None was ever chosen there.
        {-3, 0, false, "dword 7, dword 1", "11 20 62"},
        {kNoMode, 0, true, "dword -2, dword 1", "11 20 62"},
        {0, kNoMode, true, "dword -2, dword -2", "11 20 62"},
    };
    for (const Step& step : kSteps) {
        SCOPED_TRACE(Format("%d, %d", step.output, step.sound));
        EXPECT_EQ(TreskFX_Preset_SetActive(fx, step.output, step.sound), step.result);
        EXPECT_EQ(Active(), step.active);
        EXPECT_EQ(Live(), step.live);
    }
    // With no mode active, asking for the active pair finds no preset.
    EXPECT_EQ(Get(4), std::nullopt);

    int sound = -1;
    // A sound mode can be chosen for an output without touching the active pair, but only if the
    // set has such a pair.
    EXPECT_FALSE(TreskFX_Preset_SetSoundMode(fx, 2, 0));
    EXPECT_TRUE(TreskFX_Preset_SetSoundMode(fx, 0, 0));
    EXPECT_TRUE(TreskFX_Preset_GetSoundMode(fx, &sound, 0) && sound == 0);
    EXPECT_EQ(Active(), "dword -2, dword -2");

    // A key without a type gets the default one, and one with a type keeps it.
    RegDeleteValueA(StoreKey(UserKey(0, 1)).get(), "Type");
    TreskFX_Preset_SetActive(fx, 0, 1);
    EXPECT_EQ(Stored(UserKey(0, 1), "Type"), "dword 2");
    // Type 0 is a choice like any other and not a missing type, so the switch keeps it and 6 shows
    // the plain 31.
    TreskFX_Preset_SetType(fx, 0, 1, 0);
    TreskFX_Preset_SetActive(fx, 0, 1);
    EXPECT_EQ(Live(), "11 20 31");
}

TEST_F(Presets, ASwitchSendsOnlyWhatChanged) {
    ASSERT_TRUE(Register(SmallSet()));
    // This chunk of 2049 bytes belongs to the pair about to become active, but the switch does not
    // take it over: the live chunk is still ab afterwards.
    Store(UserKey(0, 0), "Chunk0", std::string(2049, 'x'));
    ScriptedEffect effect;
    // The live values go from 11, 20, 62 to 10, 20, 30. Parameter 5 is the same in both, so two
    // entries go out, 16 + 2 * 16 = 48 bytes, with 10 as 00002440 and 30 as 00003e40.
    EXPECT_EQ(effect.Takes(48, [&] { return TreskFX_Preset_SetActive(fx, 0, 0); }),
              "03000000 00000000 02000000 00000000 04000000 00000000 00000000 00002440 "
              "06000000 00000000 00000000 00003e40");
    EXPECT_EQ(Stored(kGeneral, "Chunk0"), "binary ab");

    EXPECT_TRUE(TreskFX_Preset_SetActive(fx, kActiveMode, kActiveMode));
    EXPECT_FALSE(effect.HasPendingMessage());
}

TEST_F(Presets, ASwitchOfMoreValuesThanAMessageHoldsSendsThemAll) {
    CVeltoAudioPresetSet set;
    // The value of each parameter is the number of the sound mode, so a switch between the two
    // changes every one of them.
    for (const int sound : {0, 1}) {
        CVeltoAudioPreset& large = Add(set, {1, sound}, 0, false, {});
        for (unsigned id = 0; id < 1300; ++id) large.AppendParameter(id, sound);
    }
    ASSERT_TRUE(Register(set));

    std::vector<std::string> heard;
    InOneOfFiveTries([&] {
        heard.clear();
        // Goes back to sound mode 0 before the server exists, so that each try has the full set of
        // changes to send and none of this switch is heard.
        TreskFX_Preset_SetActive(fx, 1, 0);
        {
            // The inner scope ends the server before the messages are counted.
            const CEffectServer server("TRVAAPO", [&](const EffectMessage& message) {
                heard.push_back(Format("%zu from %u", message.parameters.size(), message.parameters.at(0).id));
            });
            EXPECT_TRUE(TreskFX_Preset_SetActive(fx, 1, 1));
        }
        return heard.size() == 3;
    });
    // The ids 966 to 999 and those beyond 1254 are no preset's.
    EXPECT_THAT(heard, testing::ElementsAre("511 from 0", "511 from 511", "199 from 1056"));
}

TEST_F(Presets, ARevertEmptiesTheKeyOrSaysThatItCouldNot) {
    ASSERT_TRUE(Register(SmallSet()));
    TreskFX_Preset_SetParameter(fx, 4, 1, 0, 1);
    TreskFX_Preset_SetType(fx, 0, 1, 4);
    TreskFX_Preset_SetActive(fx, 0, 0);
    // Nested keys have to go as well, though a registry key that has subkeys cannot be deleted in
    // one plain call.
    Store(UserKey(0, 1) + "\\Inner\\Deeper", "Value", "x");

    // It is the output's default sound mode, and so it becomes the active one.
    EXPECT_TRUE(TreskFX_Preset_RevertToDefault(fx, 0, 1));
    // The type is back at the default 2 and not the 4 set above, which is why 62 is live again.
    EXPECT_THAT(ValueNames(StoreKey(UserKey(0, 1)).get()), testing::ElementsAre("Type"));
    EXPECT_FALSE(StoreKey(UserKey(0, 1) + "\\Inner"));
    EXPECT_EQ(Active(), "dword 0, dword 1");
    EXPECT_EQ(Live(), "11 20 62");
    EXPECT_FALSE(TreskFX_Preset_RevertToDefault(fx, 4, 4));

    // A subkey with an empty access list cannot be removed, and the revert must report that
    // instead of claiming success.
    const UniqueKey locked = StoreKey(UserKey(0, 1) + "\\Locked", true);
    SecurityAttributes nobody("D:P"), everybody("D:P(A;;KA;;;WD)");
    RegSetKeySecurity(locked.get(), DACL_SECURITY_INFORMATION, nobody.get()->lpSecurityDescriptor);
    EXPECT_FALSE(TreskFX_Preset_RevertToDefault(fx, 0, 1));
    // Gives the rights back through the handle opened earlier; otherwise the key could not be
    // deleted later either.
    RegSetKeySecurity(locked.get(), DACL_SECURITY_INFORMATION, everybody.get()->lpSecurityDescriptor);
}

TEST_F(Presets, TheDefaultsAnswerForNamesValuesAndTypes) {
    ASSERT_TRUE(Register(SmallSet()));
    TreskFX_Preset_SetParameter(fx, 4, 1, 0, 1);
    double value = 0;
    unsigned type = 0;
    // The default stays 11 although the user's key now says 1.
    EXPECT_TRUE(TreskFX_Preset_GetDefaultParameter(fx, 4, &value, kActiveMode, kActiveMode) && value == 11);
    EXPECT_TRUE(TreskFX_Preset_GetDefaultType(fx, kActiveMode, kActiveMode, &type) && type == 2);
    EXPECT_FALSE(TreskFX_Preset_GetDefaultType(fx, 0, 0, &type));

    char name[16] = "...............";
    // A name that does not fit is cut and still counts as success: size 3 gives two letters and
    // the zero, and the dot after them shows that nothing was written beyond.
    EXPECT_TRUE(TreskFX_Preset_GetName(fx, name, 3, 0, 0, 0));
    EXPECT_EQ(std::string(name, 4), std::string("Na\0.", 4));
    EXPECT_TRUE(TreskFX_Preset_GetName(fx, name, 16, kActiveMode, kActiveMode, 4));
    EXPECT_STREQ(name, "Name 0,1,4");
    // The mask has to match a preset exactly; 6 is not read as 2 and 4 together.
    EXPECT_FALSE(TreskFX_Preset_GetName(fx, name, 16, 0, 1, 6));
    EXPECT_FALSE(TreskFX_Preset_GetName(fx, name, -1, 0, 0, 0));
    EXPECT_FALSE(TreskFX_Preset_GetName(fx, nullptr, 16, 0, 0, 0));

    wchar_t wideName[8];
    // The size counts characters, not bytes: 8 leaves room for 7 and the terminating zero.
    EXPECT_TRUE(TreskFX_Preset_GetNameW(fx, wideName, 8, 2, 3, 0));
    EXPECT_STREQ(wideName, L"Name 2,");
    EXPECT_FALSE(TreskFX_Preset_GetOutputName(fx, name, 16, 0));
    EXPECT_TRUE(TreskFX_Preset_GetOutputName(fx, name, 16, 2));
    EXPECT_STREQ(name, "Headphones");
}

}  // namespace
