#include <gmock/gmock.h>

#include <cstring>

#include "Shared/MeterIPC.h"
#include "presets/VeltoAudioPresetSet.h"
#include "support/RegistryHelpers.h"
#include "support/Text.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EffectStore.h"
#include "tests/support/RunningEffect.h"
#include "tests/support/ScriptedCoreAudio.h"

namespace {

using testing::HasSubstr;
using testing::Optional;
using testing::StartsWith;

UniqueEffect OpenEndpoint(const std::string& endpoint) { return OpenEffect(("APORenderGFX;" + endpoint).c_str()); }

std::string Where(const PreparedEndpoint& endpoint) {
    return Format("%s %d,%d", endpoint.channelName.c_str(), endpoint.output, endpoint.sound);
}

class StandIn : public testing::Test {
protected:
    PrivateRegistry registry;
};

TEST_F(StandIn, StartsWithMusicAndLaterKeepsWhatTheUserChose) {
    EXPECT_EQ(Where(PrepareEndpoint()), "TRVAAPO 0,1");
    // Each of these handles closes at the end of its statement, so what is found later must have
    // come from the store.
    TreskFX_Preset_SetActive(OpenEffect().get(), 0, 2);
    TreskFX_Preset_SetParameter(OpenEffect().get(), 4, 99, 0, 2);
    TreskFX_Preset_SetType(OpenEffect().get(), 0, 2, 1);
    TreskFX_SetParameter(OpenEffect().get(), 7, 98);
    // Takes away one preset so that the next PrepareEndpoint has to put it back; the type 32 + 8
    // read for mode 6,3 below shows that it did.
    DeleteRegTree(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tresk Audio\\VeltoAudio\\Presets\\User\\Mode 6,3,0");

    EXPECT_EQ(Where(PrepareEndpoint()), "TRVAAPO 0,2");
    EXPECT_EQ(StoredParameter(kGeneral, 7), 98);
    EXPECT_EQ(Where(PrepareEndpoint({}, 3)), "TRVAAPO 3,1");
    EXPECT_THROW(PrepareEndpoint({}, 7), std::runtime_error);
    // The refused output 7 has left the active modes as they were.
    EXPECT_EQ(Where(PrepareEndpoint()), "TRVAAPO 3,1");
    // Output 0 comes back with sound mode 2, not 1: the sound mode is remembered for each output.
    EXPECT_EQ(Where(PrepareEndpoint({}, 0)), "TRVAAPO 0,2");

    const UniqueEffect fx = OpenEffect();
    double value = 0;
    unsigned type = 0;
    EXPECT_TRUE(TreskFX_GetParameter(fx.get(), 4, &value) && value == 99);
    EXPECT_TRUE(TreskFX_Preset_GetType(fx.get(), 0, 2, &type) && type == 1);
    EXPECT_TRUE(TreskFX_Preset_GetType(fx.get(), 6, 3, &type) && type == 32 + 8);

    // With no mode active, the next start chooses 0,1 again, as in an empty store.
    TreskFX_Preset_SetActive(fx.get(), kNoMode, kNoMode);
    EXPECT_EQ(Where(PrepareEndpoint()), "TRVAAPO 0,1");
}

TEST_F(StandIn, LeavesRegisteredDefaultsAloneAndGivesEachEndpointItsOwnKeys) {
    // Has to be saved before PrepareEndpoint runs, since the test is about defaults that are
    // already there. Its only preset is 0,0, which is why both endpoints start with that and not
    // with 0,1.
    CVeltoAudioPresetSet own;
    own.FindOrAddPreset("Own", 0, 0)->SetParameter(4, 7);
    ASSERT_TRUE(own.SaveDefaultToEffect(kProductAudio));

    ScriptedCoreAudio audio;
    const std::string first = audio.AddEndpoint().Id(), second = audio.AddEndpoint().Id();
    EXPECT_EQ(Where(PrepareEndpoint(first)), "TRVAAPO 0,0");
    EXPECT_EQ(Where(PrepareEndpoint(second)), "TRVAAPO;1 0,0");
    double value = 0;
    EXPECT_TRUE(TreskFX_Preset_GetParameter(OpenEndpoint(second).get(), 4, &value, kActiveMode, kActiveMode) &&
                value == 7);
}

TEST_F(StandIn, EveryTypeOfThePanelChangesTheSettingsAndCanBeUndone) {
    RunningEffect effect(registry);
    const UniqueEffect fx = OpenEffect();
    CVeltoAudioPreset before, after;
    before.ReadFromEffect(fx.get());

    constexpr unsigned kOnWithoutLeveller = 4;
    const std::pair<unsigned, const char*> kTypes[] = {
        {1, "parameters 6=0 9=0 13=0 20=0 21=0 150=0"},
        {2 + 4, "parameters 14=0 15=-80 16=0 17=-140 19=1"},
        {8, "parameters 153=1"},
        {16, "parameters 27=-10 153=1"},
    };
    for (const auto& [type, message] : kTypes) {
        // Exactly one message may come of this, however many parameters the type changes.
        TreskFX_Preset_SetType(fx.get(), kActiveMode, kActiveMode, type);
        EXPECT_THAT(effect.TakeMessages(), testing::ElementsAre(message));
        TreskFX_Preset_SetType(fx.get(), kActiveMode, kActiveMode, kOnWithoutLeveller);
        // Throws away what the way back to type 4 has sent, or the next round would find more than
        // its one message.
        effect.TakeMessages();
        after.ReadFromEffect(fx.get());
        EXPECT_TRUE(after == before) << type;
    }
}

TEST(EffectMessage, IsReadOnlyAsFarAsTheAreaReaches) {
    // The words are the type, one that is 0 in every case, the id or count, and the size. The
    // header takes 16 of the area's 48 bytes and leaves 32, so two parameters or a chunk of 32
    // bytes just fit. The huge numbers would pass a check done in 32 bits: 0xFFFFFFF8 + 16 wraps
    // round to 8, and 0x10000000 records of 16 bytes to 0.
    const std::pair<std::array<uint32_t, 4>, const char*> kCases[] = {
        {{1, 0, 7, 0}, "parameter 7=0"},
        {{3, 0, 2, 0}, "parameters 0=0 0=0"},
        {{3, 0, 3, 0}, "refused: type 3, id or count 3, size 0"},
        {{3, 0, 0x10000000, 0}, "refused: type 3, id or count 268435456, size 0"},
        {{5, 0, 1, 32}, "chunk 1: 32 bytes"},
        {{5, 0, 1, 33}, "refused: type 5, id or count 1, size 33"},
        {{5, 0, 1, 0xFFFFFFF8}, "refused: type 5, id or count 1, size 4294967288"},
        {{2, 0, 0, 0}, "refused: type 2, id or count 0, size 0"},
    };
    for (const auto& [header, line] : kCases) {
        uint8_t area[48] = {};
        std::memcpy(area, header.data(), sizeof header);
        EXPECT_EQ(DescribeMessage(DecodeMessage(area)), line);
    }
}

// The program cannot be given a private registry. It gets an endpoint of its own, and a store that it made is removed.
class EffectProgram : public testing::Test {
protected:
    static constexpr char kProgram[] = "VeltoAudioEffect.exe";
    static constexpr char kStore[] = "SOFTWARE\\Tresk Audio\\VeltoAudio";
    static constexpr char kEndpoint[] = "SOFTWARE\\Tresk Audio\\VeltoAudio\\Endpoint77";

    EffectProgram() { DeleteRegTree(HKEY_LOCAL_MACHINE, kEndpoint); }
    // A store that was there before the test keeps everything but the test's own endpoint.
    ~EffectProgram() override { DeleteRegTree(HKEY_LOCAL_MACHINE, hadStore ? kEndpoint : kStore); }

    // Initialised before the constructor's body and before any program starts, so it tells of the
    // store as the test found it.
    const bool hadStore = OpenKey(HKEY_LOCAL_MACHINE, kStore, KEY_READ) != nullptr;
};

TEST_F(EffectProgram, ServesPrintsMovesTheMetersAndEndsCleanly) {
    for (const DWORD ending : {CTRL_C_EVENT, CTRL_CLOSE_EVENT}) {
        ChildProcess effect(kProgram, "--endpoint 77 --output 5");
        // Waiting for this line makes sure that the effect is serving before a client connects.
        ASSERT_THAT(effect.ReadLine(), Optional(StartsWith("ready: channel TRVAAPO;77, output mode 5, sound mode 1")));
        const UniqueEffect fx = OpenEndpoint("77");
        EXPECT_TRUE(TreskFX_Preset_SetParameter(fx.get(), 3, -12.5, kActiveMode, kActiveMode));
        EXPECT_EQ(effect.ReadLine(), "parameter 3=-12.5");

        // A second program on a served channel fails when it has nothing to change. With an output
        // mode it succeeds, and the first program prints the new parameters.
        EXPECT_EQ(ChildProcess(kProgram, "--endpoint 77").WaitForExit(), 1u);
        EXPECT_EQ(ChildProcess(kProgram, "--endpoint 77 --output 6").WaitForExit(), 0u);
        EXPECT_THAT(effect.ReadLine(), Optional(StartsWith("parameters 0=1 3=0 5=60")));

        CMeterIPC meters;
        ASSERT_TRUE(meters.Open());
        const auto level = [&](int slot) {
            // No level looks like -1, so a read that delivers nothing fails the range check below.
            float value = -1;
            meters.GetMeterValue(slot, value);
            return value;
        };
        for (const int slot : {2, 3}) {
            const float first = level(slot);
            EXPECT_TRUE(first > 0 && first < 1);
            // Waits up to 3000 times 10 ms, about half a minute, and stops as soon as the level
            // moves.
            for (int tries = 0; level(slot) == first && tries < 3000; ++tries) Sleep(10);
            EXPECT_NE(level(slot), first);
        }

        effect.Interrupt(ending);
        EXPECT_EQ(effect.ReadLine(), "stopped");
        EXPECT_EQ(effect.WaitForExit(), 0u);
        // The client and the meters were opened while the effect ran and are still open, so they
        // show what its end leaves behind: no connection, and a level of 0.
        EXPECT_FALSE(TreskFX_IsConnectionActive(fx.get()));
        EXPECT_EQ(level(2), 0);
    }
}

TEST_F(EffectProgram, ExplainsItselfAndNamesAWrongArgument) {
    // Help ends with 0 and a wrong argument with 2. A number must be whole to its last character,
    // so 1x is refused and not read as 1.
    const std::tuple<const char*, const char*, DWORD> kCases[] = {
        {"--help", "Usage: VeltoAudioEffect", 0},
        {"--what", "VeltoAudioEffect: --what is not an option; --help lists them", 2},
        {"77", "VeltoAudioEffect: 77 is not an option; --help lists them", 2},
        {"--output", "VeltoAudioEffect: --output wants a value", 2},
        {"--output abc", "VeltoAudioEffect: --output wants a whole number of 0 or more, not abc", 2},
        {"--output 1x", "VeltoAudioEffect: --output wants a whole number of 0 or more, not 1x", 2},
        {"--output -1", "VeltoAudioEffect: --output wants a whole number of 0 or more, not -1", 2},
        // The least output is taken, so the next mistake is the one named.
        {"--output 0 --what", "VeltoAudioEffect: --what is not an option; --help lists them", 2},
        {"--endpoint 77 --endpoint", "VeltoAudioEffect: --endpoint wants a value", 2},
    };
    for (const auto& [arguments, message, exitCode] : kCases) {
        ChildProcess effect(kProgram, arguments);
        EXPECT_THAT(effect.ReadLine(), Optional(StartsWith(message))) << arguments;
        EXPECT_EQ(effect.WaitForExit(), exitCode) << arguments;
    }
}

}  // namespace
