// Where each effect and endpoint keeps its settings, and how they are read back.

#include "Shared/EndpointNumbering.h"
#include "Shared/VeltoAudioRegistryPreset.h"
#include "presets/VeltoAudioPresetSet.h"
#include "support/Security.h"
#include "tests/Shared/EffectFixture.h"
#include "tests/support/ScriptedCoreAudio.h"

namespace {

using testing::ElementsAre;
using SettingsStore = EffectTest;

// As an uninstaller or a clean-up tool does, behind the back of every open handle.
void DeleteWholeStore() { ASSERT_EQ(RegDeleteTreeA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tresk Audio"), ERROR_SUCCESS); }

// An empty result means the read failed, so a stored 0 and a value that can't be read stay
// distinct in the comparisons below.
std::optional<double> ParameterOf(TRESKFX fx, unsigned id) {
    double value = 0;
    return TreskFX_GetParameter(fx, id, &value) ? std::optional(value) : std::nullopt;
}

std::optional<double> PresetParameterOf(TRESKFX fx, unsigned id, int output, int sound) {
    double value = 0;
    return TreskFX_Preset_GetParameter(fx, id, &value, output, sound) ? std::optional(value) : std::nullopt;
}

// A plain TEST that makes a private registry in every round, because several rows share their
// keys: the first two both use VeltoAudio\General, and Property9 left by one would satisfy the
// check of the other. The registry is declared before the effect and so outlives it.
TEST(EffectKinds, HaveTheirOwnKeysChannelsAndEvents) {
    struct Case {
        const char *name, *channel;
        int kind;
        const char *settings, *presets;
    };
    // The number after the semicolon is made of the leading digits, so "3rd" gives 3 and "x" gives
    // none, which leaves the plain channel. Case does not matter, as "apocapturelfx" shows. For
    // the capture kinds 1 and 3 the keys carry no endpoint number: "apocapturelfx;2" has its own
    // channel but uses VeltoAudio\Capture. A null column means that the effect has no such key and
    // that the call writing to it must fail.
    constexpr Case kCases[] = {
        {nullptr, "TRVAAPO", 0, "VeltoAudio\\General", "VeltoAudio\\Presets\\User"},
        {"APORenderGFX;x", "TRVAAPO", 0, "VeltoAudio\\General", "VeltoAudio\\Presets\\User"},
        {"APORenderGFX;3rd", "TRVAAPO;3", 0, "VeltoAudio\\Endpoint3", "VeltoAudio\\Endpoint3\\Presets"},
        {"APORenderGFX;9", "TRVAAPO;9", 0, "VeltoAudio\\Endpoint9", "VeltoAudio\\Endpoint9\\Presets"},
        {"apocapturelfx;2", "TRVAAPOCAPTURE;2", 1, "VeltoAudio\\Capture", nullptr},
        {"APOVSDRenderGFX;0", "TRVVSDAPO", 2, "VeltoVolumeSD\\General", "VeltoVolumeSD\\Presets\\User"},
        {"APOVSDCaptureLFX", "TRVVSDAPOCAPTURE", 3, "VeltoVolumeSD\\Capture", nullptr},
        {"APOVVCAPTURELFX", "TRVVAPOCAPTURE", 4, "VeltoVoice\\General", "VeltoVoice\\Presets\\User"},
        {"APOVVCaptureLFX;12", "TRVVAPOCAPTURE;12", 4, "VeltoVoice\\Endpoint12", "VeltoVoice\\Endpoint12\\Presets"},
        {"APOCustom", "Mine", 10, nullptr, nullptr},
    };
    // Opening, unlike creating, fails for a name nobody holds, so a handle here proves that the
    // effect made the event.
    const auto exists = [](const std::string& name) {
        return UniqueHandle(OpenEventA(SYNCHRONIZE, FALSE, name.c_str()));
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.channel);
        const PrivateRegistry registry;
        // Every row passes "Mine", yet it becomes the channel of "APOCustom" alone; the built-in
        // names keep their own.
        const UniqueEffect fx = OpenEffect(c.name, 0, "Mine");
        EXPECT_TRUE(exists(Format("Global\\%s_Discovery_Client", c.channel)));
        EXPECT_TRUE(exists(Format("Global\\PresetChangeNotification%d", c.kind)));

        EXPECT_EQ(TreskFX_SetProperty(fx.get(), 9, "\x12", 1), c.settings != nullptr);
        EXPECT_EQ(TreskFX_Preset_SetActive(fx.get(), 1, 2), c.presets != nullptr);
        // The null test has to come first: it keeps a null column from reaching Stored as a key
        // name. The pair 1, 2 set above must appear in the key name "Mode 1,2,0".
        EXPECT_TRUE(!c.settings || Stored(c.settings, "Property9") == "binary 12");
        EXPECT_TRUE(!c.presets || StoreKey(Format("%s\\Mode 1,2,0", c.presets)));
    }
    // A null name opens the general effect, as the first row shows, but an empty one is refused,
    // and so are a shortened name, a trailing blank and a missing name before the semicolon.
    for (const char* name : {"", "APORender", "APORenderGFX ", ";APORenderGFX"}) EXPECT_FALSE(OpenEffect(name)) << name;
}

// Number 0 is written as the bare channel "C", number 1 as "C;1". The numbers live in the general
// key as EndpointID0, EndpointID1 and so on, which is how a later call finds them again.
TEST_F(SettingsStore, NumbersEndpointsAndReusesTheNumberOfOneThatVanished) {
    ScriptedCoreAudio audio;
    ScriptedEndpoint &first = audio.AddEndpoint(), &second = audio.AddEndpoint(), &third = audio.AddEndpoint();
    const UniqueKey general = StoreKey(kGeneral, true);
    const auto channelOf = [&](const std::string& id) { return RegisterEndpointId("C;" + id, general.get()); };

    EXPECT_EQ(channelOf(first.Id()), "C");
    EXPECT_EQ(channelOf(second.Id()), "C;1");
    // The same id in capitals must find number 1 and not be given number 2. _strupr changes its
    // argument in place, hence the copy; the stored text checked below keeps the spelling of the
    // first registration.
    std::string shouted = second.Id();
    EXPECT_EQ(channelOf(_strupr(shouted.data())), "C;1");
    EXPECT_EQ(Stored(kGeneral, "EndpointID0"), "text " + first.Id());
    EXPECT_EQ(Stored(kGeneral, "EndpointID1"), "text " + second.Id());

    // The id in the effect's name leads to the number registered above, so the value lands in
    // Endpoint1.
    TreskFX_SetParameter(OpenEffect(("APORenderGFX;" + second.Id()).c_str()).get(), 4, 1);
    EXPECT_EQ(StoredParameter("VeltoAudio\\Endpoint1", 4), 1);

    // Without Core Audio nobody counts as vanished.
    first.Remove();
    // The first endpoint is gone, but its number 0 can't be handed out as long as Core Audio gives
    // no answer, so the third gets the next unused number, 2.
    audio.Fail("CreateInstance");
    EXPECT_EQ(channelOf(third.Id()), "C;2");
    audio.Heal();
    // A number is not permanent: the second endpoint held 1, but the slot of the vanished first
    // comes earlier and is taken over, so its channel becomes the bare "C" and EndpointID0 is
    // rewritten.
    EXPECT_EQ(channelOf(second.Id()), "C");
    EXPECT_EQ(Stored(kGeneral, "EndpointID0"), "text " + second.Id());

    // Without a key there is nothing to look up or store, so even the third endpoint, registered
    // as 2, gets number 0.
    EXPECT_EQ(RegisterEndpointId("C;" + third.Id(), nullptr), "C");
}

// The characters "/" and ":" stand directly before "0" and after "9" in ASCII, so those two rows
// catch a digit range that is one too wide. Reading stops at the first character that is no digit:
// "09x" is 9 and "12;3" is 12.
TEST_F(SettingsStore, AnEndpointTextOfDigitsIsItsNumber) {
    const struct {
        const char* text;
        unsigned number;
        const char* channel;
    } kCases[] = {
        {"C", 0, "C"},       {"C;", 0, "C"},   {"C;0", 0, "C"},  {"C;1", 1, "C;1"}, {"C;9", 9, "C;9"},
        {"C;09x", 9, "C;9"}, {"C;/1", 0, "C"}, {"C;:1", 0, "C"}, {"C;x1", 0, "C"},  {"C;12;3", 12, "C;12"},
    };
    const UniqueKey general = StoreKey(kGeneral, true);
    for (const auto& c : kCases) {
        // No row expects 99, so a call that leaves the number unset is noticed.
        unsigned number = 99;
        EXPECT_EQ(RegisterEndpointId(c.text, general.get(), &number), c.channel) << c.text;
        EXPECT_EQ(number, c.number) << c.text;
    }
    // A text that is already a number must not be registered as an endpoint id.
    EXPECT_THAT(ValueNames(general.get()), testing::IsEmpty());
}

TEST_F(SettingsStore, AKeyDeletedWhileOpenIsMadeAgainByTheNextWriteAndFollowedByReads) {
    const UniqueEffect fx = OpenEffect();
    ASSERT_TRUE(TreskFX_Preset_SetActive(fx.get(), 0, 1));
    DeleteWholeStore();

    // The return values differ although all four writes reach the store, as the checks below show.
    // SetParameter and SetChunk report false because no effect took the message, so false from
    // them does not mean that nothing was stored.
    EXPECT_FALSE(TreskFX_SetParameter(fx.get(), 4, 41));  // No effect runs.
    EXPECT_TRUE(TreskFX_Preset_SetParameter(fx.get(), 7, 20, kActiveMode, kActiveMode));
    EXPECT_FALSE(TreskFX_SetChunk(fx.get(), 3, "\xab", 1));
    EXPECT_TRUE(TreskFX_SetProperty(fx.get(), 9, "\x12", 1));
    EXPECT_EQ(StoredParameter(kGeneral, 4), 41);
    // A change made through kActiveMode goes to two places, the general key and the key of the
    // active preset, here mode 0, 1.
    EXPECT_EQ(StoredParameter(kGeneral, 7), 20);
    EXPECT_EQ(StoredParameter(UserKey(0, 1), 7), 20);
    EXPECT_EQ(Stored(kGeneral, "Chunk3"), "binary ab");
    EXPECT_EQ(Stored(kGeneral, "Property9"), "binary 12");

    // A second panel shows what the first one shows.
    const UniqueEffect second = OpenEffect();
    EXPECT_EQ(ParameterOf(second.get(), 4), 41);
    EXPECT_EQ(PresetParameterOf(second.get(), 7, 0, 1), 20);

    // The reader of a deleted key finds what another party stored in its successor.
    DeleteWholeStore();
    // The handles of fx still refer to the deleted keys, on which Windows fails every query, so
    // the reads must find the new keys by path. 5 and 6 differ from the earlier 41 and 20, which
    // would expose a remembered value.
    StoreParameter(kGeneral, 4, 5);
    StoreParameter(UserKey(0, 1), 7, 6);
    EXPECT_EQ(ParameterOf(fx.get(), 4), 5);
    EXPECT_EQ(PresetParameterOf(fx.get(), 7, 0, 1), 6);

    // Emptying a deleted key, as a revert does, empties the key that stands there now.
    CVeltoAudioRegistryPreset key;
    // The key has to exist first, since it is opened without create.
    Store("Key", "Param1", "x");
    ASSERT_TRUE(key.Open("SOFTWARE\\Tresk Audio\\Key", false));
    DeleteWholeStore();
    // The new key gets a subkey, so DeleteKey has to clear a whole tree under the path and not
    // just values, while "Key" itself must still be there afterwards.
    Store("Key\\Inner", "Param2", "y");
    EXPECT_TRUE(key.DeleteKey());
    EXPECT_THAT(WholeStore("Key"), testing::IsEmpty());
    EXPECT_TRUE(StoreKey("Key"));
}

// The key of a mode that was only read is opened without create, yet a write must still make it again.
TEST_F(SettingsStore, APresetKeyThatWasOnlyReadIsMadeAgainByTheNextWriteOnceDeleted) {
    // The bytes of Param8 are the double 20, 0x4034000000000000, lowest byte first.
    const struct {
        const char* name;
        std::function<bool(TRESKFX)> write;
        const char* valueName;
        const char* stored;
    } kWrites[] = {
        {"a value", [](TRESKFX fx) { return TreskFX_Preset_SetParameter(fx, 8, 20, 0, 2); }, "Param8",
         "binary 0000000000003440"},
        {"the type", [](TRESKFX fx) { return TreskFX_Preset_SetType(fx, 0, 2, 5); }, "Type", "dword 5"},
        {"a property", [](TRESKFX fx) { return TreskFX_Preset_SetProperty(fx, 9, "\x12", 1, 0, 2); }, "Property9",
         "binary 12"},
    };
    for (const auto& write : kWrites) {
        SCOPED_TRACE(write.name);
        // With this value in place the key exists, so the read below opens it and leaves the
        // effect holding a handle that the deletion then makes useless.
        StoreParameter(UserKey(0, 2), 7, 6);
        const UniqueEffect fx = OpenEffect();
        ASSERT_EQ(PresetParameterOf(fx.get(), 7, 0, 2), 6);
        DeleteWholeStore();

        EXPECT_TRUE(write.write(fx.get()));
        EXPECT_EQ(Stored(UserKey(0, 2), write.valueName), write.stored);
        // The key made again holds just what was written: the 6 read before the deletion must not
        // return from memory.
        EXPECT_EQ(PresetParameterOf(fx.get(), 7, 0, 2), std::nullopt);
        DeleteWholeStore();
    }
}

// Without the active pair, a panel opened later would show and change another preset than the open ones do.
TEST_F(SettingsStore, AKeyDeletedWhileOpenGetsTheActivePairBackFromWhoeverUsesItNext) {
    const struct {
        const char* name;
        std::function<void(TRESKFX)> use;
    } kUses[] = {
        {"a change of the active preset",
         [](TRESKFX fx) { TreskFX_Preset_SetParameter(fx, 7, 20, kActiveMode, kActiveMode); }},
        {"a change of a value alone", [](TRESKFX fx) { TreskFX_SetParameter(fx, 7, 20); }},
        {"a look at the active pair", [](TRESKFX fx) { TreskFX_Preset_GetActive(fx, nullptr, nullptr); }},
    };
    for (const auto& use : kUses) {
        SCOPED_TRACE(use.name);
        const UniqueEffect fx = OpenEffect();
        ASSERT_TRUE(TreskFX_Preset_SetActive(fx.get(), 2, 3));
        DeleteWholeStore();

        // Even a look that passes null for both results has to write the pair 2, 3 back, because
        // the effect still knows it and the store no longer does.
        use.use(fx.get());
        EXPECT_EQ(Stored(kGeneral, "ActiveOutputMode"), "dword 2");
        EXPECT_EQ(Stored(kGeneral, "ActiveSoundMode"), "dword 3");
        // A newly opened effect has the store as its source, so it shows whether the pair was
        // really restored. -9 is no expected mode and reveals a result left unset.
        int output = -9, sound = -9;
        EXPECT_TRUE(TreskFX_Preset_GetActive(OpenEffect().get(), &output, &sound));
        EXPECT_EQ(std::pair(output, sound), std::pair(2, 3));
    }

    // What another party stored in the new key in the meantime stays.
    const UniqueEffect fx = OpenEffect();
    ASSERT_TRUE(TreskFX_Preset_SetActive(fx.get(), 2, 3));
    DeleteWholeStore();
    // The pair is completed value by value: the missing output mode is filled in with 2, while the
    // sound mode 4 found there wins over the remembered 3. The store ends with 2, 4, a pair that
    // neither party set as a whole.
    SetDWord(StoreKey(kGeneral, true).get(), "ActiveSoundMode", 4);
    TreskFX_SetParameter(fx.get(), 7, 20);
    EXPECT_EQ(Stored(kGeneral, "ActiveOutputMode"), "dword 2");
    EXPECT_EQ(Stored(kGeneral, "ActiveSoundMode"), "dword 4");
}

TEST_F(SettingsStore, AKeyThatRefusedAccessAtTheStartIsUsedOnceItAllowsIt) {
    ScriptedEffect effect("TRVAAPO", 8192, &registry);
    // This handle must be opened before access is refused. Windows checks rights on opening, so it
    // keeps the rights it has and can lift the refusal later.
    const UniqueKey general = StoreKey(kGeneral, true);
    StoreParameter(kGeneral, 4, 1);
    // Entries are checked in order, so the denial for everyone takes effect although the entry
    // after it allows everyone full access. The P keeps inherited entries out.
    SecurityAttributes refusing("D:P(D;;0x2001b;;;WD)(A;;KA;;;WD)"), allowing("D:P(A;;KA;;;WD)");
    ASSERT_EQ(RegSetKeySecurity(general.get(), DACL_SECURITY_INFORMATION, refusing.get()->lpSecurityDescriptor),
              ERROR_SUCCESS);
    // Opening the effect succeeds in spite of the refusal; it is the read that fails, although the
    // value 1 is stored.
    const UniqueEffect fx = OpenEffect();
    EXPECT_EQ(ParameterOf(fx.get(), 4), std::nullopt);

    ASSERT_EQ(RegSetKeySecurity(general.get(), DACL_SECURITY_INFORMATION, allowing.get()->lpSecurityDescriptor),
              ERROR_SUCCESS);
    // The same effect reads the value now, so a refusal at the start must not be remembered: the
    // key is tried again when it is next used.
    EXPECT_EQ(ParameterOf(fx.get(), 4), 1);
    // The effect finds the value stored when the message reaches it.
    EXPECT_EQ(effect.Takes(
                  12, [&] { return TreskFX_SetParameter(fx.get(), 4, 41); }, "VeltoAudio\\General Param4"),
              "01000000 00000000 04000000, stored 0000000000804440");
    // The bytes stored above are the double 41, 0x4044800000000000, lowest byte first. A second
    // effect reading 41 confirms that it reached the common store.
    EXPECT_EQ(ParameterOf(OpenEffect().get(), 4), 41);
}

// The scripted effect reads the store before it acknowledges the message. If the value were sent
// first, it could find "none", because the deletion removed the key together with its values.
TEST_F(SettingsStore, AValueIsStoredBeforeItIsSentAlsoToAKeyDeletedWhileOpen) {
    ScriptedEffect effect("TRVAAPO", 8192, &registry);
    const UniqueEffect fx = OpenEffect();
    ASSERT_TRUE(TreskFX_Preset_SetActive(fx.get(), 0, 1));
    DeleteWholeStore();

    EXPECT_EQ(effect.Takes(
                  12, [&] { return TreskFX_Preset_SetParameter(fx.get(), 4, 41, kActiveMode, kActiveMode); },
                  "VeltoAudio\\General Param4"),
              "01000000 00000000 04000000, stored 0000000000804440");
    // The active preset's own key was deleted too, and must be made again with the same value.
    EXPECT_EQ(StoredParameter(UserKey(0, 1), 4), 41);
}

// The stored values have 7, 8, 9 and 0 bytes, and number 5 is missing altogether. The literal for
// Param2 needs its explicit length because it begins with zero bytes; it is the double 3.
TEST_F(SettingsStore, TakesOnlyEightBytesForAParameter) {
    const UniqueEffect fx = OpenEffect();
    Store(kGeneral, "Param1", "1234567");
    Store(kGeneral, "Param2", {"\0\0\0\0\0\0\x08\x40", 8});
    Store(kGeneral, "Param3", "123456789");
    Store(kGeneral, "Param4", "");

    const unsigned ids[] = {1, 2, 3, 4, 5};
    double values[] = {-1, -1, -1, -1, -1};
    // One unreadable parameter makes the whole call fail, but the others are still filled in: 3
    // arrives at index 1 and the remaining places keep their -1. A caller can't take false to mean
    // that the array is unchanged.
    EXPECT_FALSE(TreskFX_GetParametersArray(fx.get(), ids, values, 5));
    EXPECT_THAT(values, ElementsAre(-1, 3, -1, -1, -1));
    // Starting at the second id asks for Param2 alone, which succeeds. A count of zero succeeds
    // too, even with null arrays.
    EXPECT_TRUE(TreskFX_GetParametersArray(fx.get(), ids + 1, values, 1));
    EXPECT_TRUE(TreskFX_GetParametersArray(fx.get(), nullptr, nullptr, 0));
}

// "read 3", "failed", or "failed and wrote 3" for a read that changed the caller's value all the same.
template <typename T, typename Read>
std::string Outcome(Read read) {
    // This must differ from the values the tests store: a failed read that wrote 77 would pass for
    // one that wrote nothing.
    constexpr T kUntouched = 77;
    T value = kUntouched;
    if (read(&value)) return Format("read %g", static_cast<double>(value));
    return value == kUntouched ? "failed" : Format("failed and wrote %g", static_cast<double>(value));
}

// A value one byte shorter or longer than its type, in the key that is open and in one that another program deleted
// and made anew behind the open handle's back.
TEST_F(SettingsStore, FailsTheReadOfAValueOfTheWrongSizeAndLeavesTheCallersValueAlone) {
    const double three = 3;
    // Both are views: the first points into the variable above, which must stay alive while the
    // table is used. The second needs its length, or it would end at the first zero byte.
    const std::string_view threeAsDouble(reinterpret_cast<const char*>(&three), sizeof three),
        threeAsDword("\3\0\0\0", 4);
    const struct {
        const char* name;
        std::string key;
        const char* valueName;
        std::string_view three;
        std::function<std::string(TRESKFX)> read;
    } kValues[] = {
        {"a value", kGeneral, "Param4", threeAsDouble,
         [](TRESKFX fx) { return Outcome<double>([&](double* value) { return TreskFX_GetParameter(fx, 4, value); }); }},
        {"a preset's value", UserKey(0, 2), "Param4", threeAsDouble,
         [](TRESKFX fx) {
             return Outcome<double>([&](double* value) { return TreskFX_Preset_GetParameter(fx, 4, value, 0, 2); });
         }},
        {"a preset's type", UserKey(0, 2), "Type", threeAsDword,
         [](TRESKFX fx) {
             return Outcome<unsigned>([&](unsigned* type) { return TreskFX_Preset_GetType(fx, 0, 2, type); });
         }},
        {"an output's sound mode", kGeneral, "SoundModeOnOutput0", threeAsDword,
         [](TRESKFX fx) {
             return Outcome<int>([&](int* sound) { return TreskFX_Preset_GetSoundMode(fx, sound, 0); });
         }},
    };
    for (const auto& v : kValues) {
        // A double is tried with 7 and 9 bytes, a dword with 3 and 5. The first four bytes of the
        // long dword still spell 3, so a reader that ignored the size would answer "read 3" and be
        // caught.
        const std::string shorter(v.three.substr(0, v.three.size() - 1)), longer = std::string(v.three) + '\0';
        for (const bool madeAnew : {false, true}) {
            for (const std::string& wrong : {shorter, longer}) {
                SCOPED_TRACE(Format("%s, %u bytes%s", v.name, static_cast<unsigned>(wrong.size()),
                                    madeAnew ? ", made anew" : ""));
                // A good value comes first, so that the effect has opened the key and read from it
                // before the wrong one takes its place.
                Store(v.key, v.valueName, v.three);
                const UniqueEffect fx = OpenEffect();
                ASSERT_EQ(v.read(fx.get()), "read 3");

                if (madeAnew) DeleteWholeStore();
                Store(v.key, v.valueName, wrong);
                EXPECT_EQ(v.read(fx.get()), "failed");
                // The effect above has held its handle since the good value; this one opens the
                // key with the wrong value already in it. Both must refuse.
                EXPECT_EQ(v.read(OpenEffect().get()), "failed");
                DeleteWholeStore();
            }
        }
    }
}

TEST_F(SettingsStore, ReadsChunksAndPropertiesOnlyIntoBuffersThatHoldThem) {
    const UniqueEffect fx = OpenEffect();
    Store(kGeneral, "Chunk2", "abc");
    Store(kGeneral, "Property2", "def");
    Store(kGeneral, "Property3", "");

    char buffer[] = "....";
    // For GetChunk the size is the capacity going in, here one byte short of "abc". For
    // GetProperty the capacity is a separate argument and the size is a result.
    unsigned size = 2;
    EXPECT_FALSE(TreskFX_GetChunk(fx.get(), 2, buffer, &size));
    EXPECT_FALSE(TreskFX_GetProperty(fx.get(), 2, buffer, 2, &size));
    // An empty property counts as a failure even though the buffer has room.
    EXPECT_FALSE(TreskFX_GetProperty(fx.get(), 3, buffer, 4, &size));
    EXPECT_FALSE(TreskFX_GetChunk(fx.get(), 2, nullptr, &size));
    EXPECT_STREQ(buffer, "....");
    // None of the failed calls may touch the size or the buffer, not even to report how much room
    // is needed.
    EXPECT_EQ(size, 2u);

    // A null buffer with capacity 0 asks for the size of a property; GetChunk above refuses a null
    // buffer. The 3 returned here then serves as the exact capacity for the chunk.
    EXPECT_TRUE(TreskFX_GetProperty(fx.get(), 2, nullptr, 0, &size));
    EXPECT_EQ(size, 3u);
    EXPECT_TRUE(TreskFX_GetChunk(fx.get(), 2, buffer, &size));
    // The dot that remains shows that exactly three bytes were written and no terminator was
    // added.
    EXPECT_STREQ(buffer, "abc.");
    EXPECT_TRUE(TreskFX_GetProperty(fx.get(), 2, buffer, 4, nullptr));
    EXPECT_STREQ(buffer, "def.");
}

TEST_F(SettingsStore, AKeyFallsBackOnItsDefaultPreset) {
    // Declared before the key that gets its address, and therefore destroyed after it.
    CVeltoAudioPreset defaults;
    defaults.SetParameter(4, 40);
    defaults.SetChunk(9, {'d', 'e'});
    CVeltoAudioRegistryPreset key;
    ASSERT_TRUE(key.Open("SOFTWARE\\Tresk Audio\\Key", true));
    key.SetDefaultPreset(&defaults);

    double value = 0;
    // The key's own value 1 hides the default 40, which shows through again once the value is
    // deleted below.
    EXPECT_TRUE(key.WriteParameter(4, 1) && key.ReadParameter(4, &value) && value == 1);
    char name[16];
    DWORD nameSize = sizeof name, dataSize = 0;
    EXPECT_TRUE(key.EnumValueName(0, name, nameSize, dataSize));
    EXPECT_EQ(Format("%s %lu", name, dataSize), "Param4 8");
    EXPECT_TRUE(key.DeleteParameter(4) && key.ReadParameter(4, &value) && value == 40);

    // The chunk is found by its position.
    char chunk[3] = {};
    // Position 0 finds the chunk although its id is 9, and asking for 9 fails because there is no
    // tenth chunk. A capacity of 1 is too small for its two bytes.
    unsigned size = 2;
    EXPECT_TRUE(key.ReadChunk(0, chunk, &size));
    EXPECT_STREQ(chunk, "de");
    EXPECT_FALSE(key.ReadChunk(9, chunk, &size));
    size = 1;
    EXPECT_FALSE(key.ReadChunk(0, chunk, &size));
}

TEST_F(SettingsStore, APresetTravelsToTheEffectAndBack) {
    CVeltoAudioPreset preset, readBack;
    // An empty chunk is not enough to write, so the call below must fail.
    preset.SetChunk(0, {});
    EXPECT_FALSE(preset.WriteToEffect(nullptr));
    readBack.SetName("kept");
    // The failed read must clear this parameter, so a failure does not leave the old contents in
    // place. The name survives it, as the last check shows.
    readBack.SetParameter(7, 7);
    EXPECT_FALSE(readBack.ReadFromEffect(nullptr));
    EXPECT_TRUE(readBack.IsEmpty());

    // The ids sit on both sides of each limit: 965 and 966, 999 and 1000, 1254 and 1255. What
    // comes back is 0, 965, 1000 and 1254, in ascending order whatever the order of setting. The
    // added 0.5 ties each value to its id.
    for (const unsigned id : {1255, 1254, 1000, 999, 966, 965, 0}) preset.SetParameter(id, id + 0.5);
    preset.SetChunk(0, {1, 2});
    preset.SetChunk(1, {3});
    EXPECT_TRUE(preset.WriteToEffect(nullptr));
    EXPECT_EQ(Stored(kGeneral, "Chunk1"), "binary 03");

    const UniqueEffect fx = OpenEffect();
    EXPECT_TRUE(readBack.ReadFromEffect(fx.get()));
    EXPECT_THAT(readBack.ParameterIds(), ElementsAre(0, 965, 1000, 1254));
    EXPECT_THAT(readBack.ParameterValues(), ElementsAre(0.5, 965.5, 1000.5, 1254.5));
    // Chunk 1 was stored, as checked above, but reading back yields chunk 0 alone, with the bytes
    // that replaced the empty ones.
    EXPECT_THAT(readBack.Chunks(), ElementsAre(PresetChunk{0, {1, 2}}));
    EXPECT_EQ(readBack.GetName(), "kept");
}

}  // namespace
