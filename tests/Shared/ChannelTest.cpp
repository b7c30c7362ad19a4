// What reaches an effect in another process, and what happens when that effect misbehaves.

#include <numeric>

#include "Shared/InterProcessComm.h"
#include "Shared/MeterIPC.h"
#include "support/Security.h"
#include "tests/Shared/EffectFixture.h"
#include "tests/support/AccessList.h"

namespace {

using testing::ElementsAre;
using Channel = EffectTest;

// How long a write takes that no effect acknowledges.
ULONGLONG MillisecondsToFail(TRESKFX fx, unsigned id, double value) {
    const ULONGLONG start = GetTickCount64();
    EXPECT_FALSE(TreskFX_SetParameter(fx, id, value));
    return GetTickCount64() - start;
}

// The expected hex is the message in memory order, so numbers are little-endian: a 32-bit kind (1
// for a parameter, 3 for an array, 5 for a chunk), a zero word, then the body. Signals are taken
// after each kind, so that a check covers that kind alone: a chunk raises none, a parameter its
// own, an array both.
TEST_F(Channel, CarriesEachKindOfMessageByteForByte) {
    ScriptedEffect effect;
    const UniqueEffect fx = OpenEffect();
    EXPECT_TRUE(TreskFX_IsConnectionActive(fx.get()));

    // The chunk goes first, so that the later messages show whether their padding is cleared.
    const std::string chunk(33, '\xee');
    EXPECT_EQ(effect.Takes(20, [&] { return TreskFX_SetChunk(fx.get(), 7, chunk.data(), chunk.size()); }),
              "05000000 00000000 07000000 21000000 eeeeeeee");
    EXPECT_EQ(Stored(kGeneral, "Chunk7"), "binary " + std::string(66, 'e'));
    EXPECT_EQ(TakeSignals(), "");

    // 258 is 0x102 and reads 02010000; 1.5 is 0x3ff8000000000000. Offsets 12 to 15 held the
    // chunk's length and 24 to 31 its data, so zeros there mean that nothing of the older message
    // is left.
    EXPECT_EQ(effect.Takes(32, [&] { return TreskFX_SetParameter(fx.get(), 258, 1.5); }),
              "01000000 00000000 02010000 00000000 00000000 0000f83f 00000000 00000000");
    EXPECT_EQ(Stored(kGeneral, "Param258"), "binary 000000000000f83f");
    EXPECT_EQ(TakeSignals(), "Parameter");

    const unsigned ids[] = {4, 1000};
    const double values[] = {-2, 0.1};
    // An entry takes 16 bytes, the id, 4 of padding and the double, so two entries after the
    // 16-byte header make 48.
    EXPECT_EQ(effect.Takes(48, [&] { return TreskFX_SetParametersArray(fx.get(), ids, values, 2); }),
              "03000000 00000000 02000000 00000000 04000000 00000000 00000000 000000c0 "
              "e8030000 00000000 9a999999 9999b93f");
    EXPECT_EQ(Stored(kGeneral, "Param1000"), "binary 9a9999999999b93f");
    EXPECT_EQ(TakeSignals(), "Parameter Preset");
}

TEST_F(Channel, StoresWithoutAnEffectAndReachesOneThatStartsLate) {
    const UniqueEffect fx = OpenEffect();
    EXPECT_FALSE(TreskFX_IsConnectionActive(fx.get()));
    // A write that nobody acknowledges returns false, yet its value is stored and signalled. With
    // no effect present it has to fail sooner than it may with a silent one, which is allowed 550
    // ms below.
    EXPECT_TRUE(InOneOfFiveTries([&] { return MillisecondsToFail(fx.get(), 4, 10) < 250; }));
    EXPECT_EQ(StoredParameter(kGeneral, 4), 10);
    EXPECT_EQ(TakeSignals(), "Parameter");

    ScriptedEffect effect;
    EXPECT_FALSE(effect.HasPendingMessage());
    EXPECT_EQ(effect.Takes(12, [&] { return TreskFX_SetParameter(fx.get(), 5, 20); }), "01000000 00000000 05000000");
}

TEST_F(Channel, GivesUpOnASilentEffectAndIsNotFooledByItsLateAnswer) {
    ScriptedEffect effect;
    const UniqueEffect fx = OpenEffect();
    EXPECT_TRUE(InOneOfFiveTries([&] { return MillisecondsToFail(fx.get(), 4, 10) < 550; }));
    EXPECT_TRUE(TreskFX_IsConnectionActive(fx.get()));

    // The message is still there for an effect that was only slow.
    effect.WriteLine("take 12");
    EXPECT_EQ(effect.ReadLine(), "01000000 00000000 04000000");

    // The late take acknowledged the message for parameter 4. If that answer still counted, this
    // send would succeed at once, so it has to fail and last at least 275 ms. A lower bound needs
    // no retries, since a busy machine only makes the wait longer.
    EXPECT_GE(MillisecondsToFail(fx.get(), 5, 20), 275u);
    EXPECT_EQ(StoredParameter(kGeneral, 4), 10);
    EXPECT_EQ(StoredParameter(kGeneral, 5), 20);
}

TEST_F(Channel, AnEffectThatWasKilledComesBackToAnEmptyMailbox) {
    // The send either finds out by its own time-out, or knows from another party's look at the channel.
    for (const bool knownToBeGone : {false, true}) {
        SCOPED_TRACE(knownToBeGone);
        ScriptedEffect first;
        const UniqueEffect fx = OpenEffect();
        // The effect is silent, so this message is still in the mailbox when the process dies. It
        // is what the second effect must not find.
        EXPECT_FALSE(TreskFX_SetParameter(fx.get(), 4, 9));
        first.Kill();
        if (knownToBeGone) OpenEffect();
        EXPECT_FALSE(TreskFX_SetParameter(fx.get(), 4, 10));
        EXPECT_FALSE(TreskFX_IsConnectionActive(fx.get()));
        EXPECT_EQ(StoredParameter(kGeneral, 4), 10);

        ScriptedEffect second;
        EXPECT_FALSE(second.HasPendingMessage());
        EXPECT_EQ(second.Takes(12, [&] { return TreskFX_SetParameter(fx.get(), 5, 20); }),
                  "01000000 00000000 05000000");
    }
}

// Array and chunk both have a 16-byte header. In 8192 bytes that leaves room for 511 entries of 16
// bytes or a chunk of 8176 (0x1ff0); in 4096 bytes, for 255 entries or 4080. With one entry or
// byte more, the whole is stored and no part of it is sent.
TEST_F(Channel, SendsWhatFitsTheMappingAndOnlyStoresTheRest) {
    struct Case {
        int payloadSize;
        unsigned entries, chunkBytes;
        const char *arrayHeader, *chunkHeader;
    };
    for (const Case& c :
         {Case{8192, 511, 8176, "03000000 00000000 ff010000 00000000", "05000000 00000000 00000000 f01f0000"},
          Case{4096, 255, 4080, "03000000 00000000 ff000000 00000000", "05000000 00000000 00000000 f00f0000"}}) {
        SCOPED_TRACE(c.payloadSize);
        ScriptedEffect first("TRVAAPO", c.payloadSize);
        const UniqueEffect fx = OpenEffect();
        // Without an effect each write opens the channel anew, asking for the larger size.
        first.Kill();
        TreskFX_SetParameter(fx.get(), 4, 1);
        TreskFX_SetParameter(fx.get(), 4, 2);
        ScriptedEffect effect("TRVAAPO", c.payloadSize);

        std::vector<unsigned> ids(c.entries + 1);
        std::iota(ids.begin(), ids.end(), 0);
        const std::vector<double> values(ids.size(), c.payloadSize);
        const std::string chunk(c.chunkBytes + 1, 'x');
        EXPECT_FALSE(TreskFX_SetParametersArray(fx.get(), ids.data(), values.data(), c.entries + 1));
        EXPECT_FALSE(TreskFX_SetChunk(fx.get(), 0, chunk.data(), c.chunkBytes + 1));
        EXPECT_FALSE(effect.HasPendingMessage());
        EXPECT_EQ(StoredParameter(kGeneral, c.entries), c.payloadSize);
        // std::size counts the literal's terminating zero, which makes up for the space after the
        // word: 7 + 2 * 8177 = 16361 characters in the first case.
        EXPECT_EQ(Stored(kGeneral, "Chunk0").size(), std::size("binary") + 2 * chunk.size());

        EXPECT_EQ(effect.Takes(
                      16, [&] { return TreskFX_SetParametersArray(fx.get(), ids.data(), values.data(), c.entries); }),
                  c.arrayHeader);
        EXPECT_EQ(effect.Takes(16, [&] { return TreskFX_SetChunk(fx.get(), 0, chunk.data(), c.chunkBytes); }),
                  c.chunkHeader);
    }
}

TEST_F(Channel, BypassHoldsParameterOneUntilItEnds) {
    const UniqueEffect fx = OpenEffect();
    TreskFX_SetParameter(fx.get(), 1, 0.25);
    EXPECT_TRUE(TreskFX_SetBypassMode(fx.get(), true));
    // The second call must not take the held 1 for the user's value; reading parameter 1 still
    // gives the 0.25 set before the bypass.
    EXPECT_TRUE(TreskFX_SetBypassMode(fx.get(), true));
    double value = 0;
    EXPECT_TRUE(TreskFX_GetParameter(fx.get(), 1, &value));
    EXPECT_EQ(value, 0.25);

    TakeSignals();
    // During the bypass the new value is only remembered, so this succeeds with no effect present.
    EXPECT_TRUE(TreskFX_SetParameter(fx.get(), 1, 0.3));
    EXPECT_EQ(TakeSignals(), "");

    ScriptedEffect effect;
    const unsigned ids[] = {1, 4};
    const double values[] = {0.5, 2};
    // The 32 bytes are the header and the first entry. Parameter 1 goes out as 1.0 (0000f03f) in
    // place of 0.5, which is kept for later.
    EXPECT_EQ(effect.Takes(32, [&] { return TreskFX_SetParametersArray(fx.get(), ids, values, 2); }),
              "03000000 00000000 02000000 00000000 01000000 00000000 00000000 0000f03f");
    EXPECT_EQ(StoredParameter(kGeneral, 1), 1);
    EXPECT_EQ(StoredParameter(kGeneral, 4), 2);

    // The end of the bypass sends the last value asked for, the array's 0.5 (0000e03f), and
    // neither 0.3 nor 0.25.
    EXPECT_EQ(effect.Takes(24, [&] { return TreskFX_SetBypassMode(fx.get(), false); }),
              "01000000 00000000 01000000 00000000 00000000 0000e03f");
    EXPECT_EQ(StoredParameter(kGeneral, 1), 0.5);
}

TEST_F(Channel, AnExclusiveClaimShutsOtherWritersOutWhileItLasts) {
    const UniqueEffect other = OpenEffect();
    UniqueEffect holder = OpenEffect(nullptr, kClaimExclusively);
    TreskFX_SetParameter(holder.get(), 4, 1);
    TakeSignals();

    const unsigned id = 4;
    const double value = 2;
    EXPECT_FALSE(TreskFX_SetParameter(other.get(), id, value));
    EXPECT_FALSE(TreskFX_SetParametersArray(other.get(), &id, &value, 1));
    EXPECT_FALSE(TreskFX_SetChunk(other.get(), 0, "x", 1));
    // The claim does not cover properties, so this succeeds where the three writes before it are
    // refused.
    EXPECT_TRUE(TreskFX_SetProperty(other.get(), 0, "x", 1));
    EXPECT_EQ(StoredParameter(kGeneral, 4), 1);
    EXPECT_EQ(Stored(kGeneral, "Chunk0"), "none");
    EXPECT_EQ(TakeSignals(), "");

    holder.reset();
    TreskFX_SetParameter(other.get(), id, value);
    EXPECT_EQ(StoredParameter(kGeneral, 4), 2);
}

// In the states seen here a client counts 1 and a server 2: 2 is a server alone, 3 is both, and 1
// is a client whose server is not there.
TEST(Mailbox, TheStateFollowsWhoIsPresent) {
    CInterProcessComm client, server;
    ASSERT_TRUE(server.Serve("Presence", 4096));
    EXPECT_EQ(server.GetState(), 2);

    EXPECT_FALSE(client.Open("Presence", 8192, false));
    EXPECT_EQ(client.GetMessageArea().data(), nullptr);
    ASSERT_TRUE(client.Open("Presence", 4096, false));
    EXPECT_EQ(server.GetState(), 3);
    EXPECT_TRUE(InOneOfFiveTries([&] { return client.Send(std::vector<uint8_t>(4096)); }));
    EXPECT_FALSE(client.Send(std::vector<uint8_t>(4097)));

    client.Close();
    EXPECT_EQ(server.GetState(), 2);
    ASSERT_TRUE(client.Open("Presence", 4096, false));
    server.Close();
    EXPECT_EQ(client.GetState(), 1);
}

// The longest object names put 7 characters before the channel's name and 17 after it, as in
// _Discovery_Server. With 236 that makes 260, one more than MAX_PATH allows beside the terminating
// zero; 235 just fits.
TEST(Mailbox, RefusesANameThatIsTooLong) {
    const std::string name(236, 'n');
    CInterProcessComm channel;
    EXPECT_FALSE(channel.Open(name, 4096, false));
    EXPECT_FALSE(UniqueHandle(OpenMutexA(SYNCHRONIZE, FALSE, ("Global\\" + name + "_Sync").c_str())));
    EXPECT_TRUE(channel.Open(name.substr(1), 4096, false));
    EXPECT_EQ(channel.GetState(), 1);
}

TEST_F(Channel, SharedObjectsGrantOnlyWhatTheProtocolNeeds) {
    const UniqueEffect fx = OpenEffect(nullptr, kClaimExclusively);
    CMeterIPC meters;
    ASSERT_TRUE(meters.Open());

    // The system, administrators, LOCAL SERVICE, interactive users, and the owner as such.
    const auto expectRights = [](auto open, const std::string& name, const std::string& all, const std::string& some) {
        const UniqueHandle object(open(READ_CONTROL, FALSE, ("Global\\" + name).c_str()));
        // Windows lets an owner rewrite the access list unless an entry for S-1-3-4 says
        // otherwise; this one leaves the owner only READ_CONTROL, 0x20000.
        EXPECT_THAT(AccessListOf(object.get()),
                    ElementsAre("allow S-1-5-18 " + all, "allow S-1-5-32-544 " + all, "allow S-1-5-19 " + some,
                                "allow S-1-5-4 " + some, "allow S-1-3-4 0x20000"))
            << name;
    };
    for (const char* name : {"TRVAAPO_Ready", "TRVAAPO_Read", "TRVAAPO_Discovery_Client", "TRVAAPO_Exclusive",
                             "PresetChangeNotification0", "ParameterChangeNotification0"}) {
        // The smaller mask is SYNCHRONIZE, READ_CONTROL and EVENT_MODIFY_STATE: enough to wait,
        // set and reset, but not to change the access list.
        expectRights(OpenEventA, name, "0x1f0003", "0x120002");
    }
    expectRights(OpenMutexA, "TRVAAPO_Sync", "0x1f0001", "0x120001");
    expectRights(OpenFileMappingA, "TRVAAPO_Mem", "0xf001f", "0x6");
    expectRights(OpenFileMappingA, "Meter_VeltoAudioGFX", "0xf001f", "0x6");
}

TEST_F(Channel, WorksOnObjectsThatGrantUsNoMore) {
    // As an ordinary user finds them when the effect's service came first.
    SecurityAttributes eventRights("D:(A;;0x120002;;;WD)"), mappingRights("D:(A;;0x6;;;WD)"), noRights("D:");
    const UniqueHandle mapping(
        CreateFileMappingA(INVALID_HANDLE_VALUE, mappingRights.get(), PAGE_READWRITE, 0, 8193, "Global\\Few_Mem"));
    const UniqueHandle ready(CreateEventA(eventRights.get(), TRUE, FALSE, "Global\\Few_Ready"));
    const UniqueHandle read(CreateEventA(eventRights.get(), TRUE, FALSE, "Global\\Few_Read"));
    // An empty access list refuses whoever opens the event later, while the handle from its
    // creation keeps working. The channel has to take that refusal as a sign that the event
    // exists, and so that the effect is there. The same goes for the claim below.
    const UniqueHandle present(CreateEventA(noRights.get(), TRUE, FALSE, "Global\\Few_Discovery_Server"));

    CInterProcessComm channel;
    ASSERT_TRUE(channel.Open("Few", 8192, false));
    EXPECT_TRUE(channel.IsConnected());
    EXPECT_TRUE(channel.IsWriteAllowed());
    const UniqueHandle claim(CreateEventA(noRights.get(), TRUE, TRUE, "Global\\Few_Exclusive"));
    EXPECT_FALSE(channel.IsWriteAllowed());
}

TEST(Meters, ShareTheEffectsMemoryAndStayInsideIt) {
    const UniqueHandle mapping(
        CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 120, "Global\\Meter_VeltoAudioGFX"));
    const UniqueView view(MapViewOfFile(mapping.get(), FILE_MAP_WRITE, 0, 0, 0));
    auto* words = static_cast<uint32_t*>(view.get());
    // Meter i lies in word i + 1, so meter 2 is word 3, and 0x3f000000 is 0.5 as a float. The 120
    // bytes hold 30 words, which makes 28 the last meter.
    words[3] = 0x3f000000;

    CMeterIPC meters;
    float level = 7;
    EXPECT_FALSE(meters.GetMeterValue(2, level));
    ASSERT_TRUE(meters.Open());
    EXPECT_TRUE(meters.GetMeterValue(2, level));
    EXPECT_EQ(level, 0.5f);
    EXPECT_TRUE(meters.SetMeterValue(28, -1));
    EXPECT_EQ(words[29], 0xbf800000);

    // With that shift, -1 would land on word 0 and 29 on word 30, the first one past the 120
    // bytes. Views are mapped in whole pages, so the test can read word 30 to see that it was not
    // written.
    for (const int index : {-1, 29, INT_MIN}) {
        EXPECT_FALSE(meters.GetMeterValue(index, level));
        EXPECT_FALSE(meters.SetMeterValue(index, 1));
    }
    EXPECT_EQ(words[0] | words[30], 0u);
    meters.Close();
    EXPECT_FALSE(meters.GetMeterValue(2, level));

    CMeterIPC first, second;
    EXPECT_FALSE(first.CreateMapping(2));
    EXPECT_TRUE(second.CreateMapping(2));
    EXPECT_TRUE(UniqueHandle(OpenFileMappingA(FILE_MAP_READ, FALSE, "Global\\Meter_VeltoAudioGFX2")));
}

}  // namespace
