/*
 * Drives CAudioProperties against a scripted Core Audio whose endpoints can change format, vanish
 * or fail on demand. A test typically alters an endpoint, lets the watcher refresh and then
 * compares the format or id it reports. The watcher holds on to its endpoint between refreshes, so
 * tests reset it before they expect another one to be picked. Notifications take a second path,
 * from the scripted endpoints through the watcher to a mock listener, and have to be awaited
 * before they are judged.
 */
#include "audio/AudioProperties.h"

#include <gmock/gmock.h>

#include "support/Encoding.h"
#include "tests/support/PrivateRegistry.h"
#include "tests/support/ScriptedCoreAudio.h"

namespace {

using testing::StrEq;

// FindSpeakerEndpoint looks at this property: in the test below, endpoints carrying 16 are
// candidates and one carrying 17 is not.
constexpr PROPERTYKEY kDriverMark = {{0xa4a2c5a8, 0xd979, 0x4939, {0xb4, 0xd5, 0xaa, 0x85, 0xd6, 0xf0, 0x81, 0x62}}, 0};

struct Listener : CPropChangeEvent {
    MOCK_METHOD(void, OnEndpointPropertyChanged, (), (override));
    MOCK_METHOD(void, OnEndpointStateChanged, (const wchar_t*, DWORD), (override));
};

class Watcher : public testing::Test {
protected:
    // Reads the snapshot without refreshing it, so it shows 0 until a refresh has succeeded.
    DWORD Rate() const { return watcher.GetFormatSnapshot().Format.nSamplesPerSec; }

    // The order matters: the speakers come from the scripted audio, and members are destroyed in
    // reverse, so the watcher lets go of its endpoint while the audio still exists.
    ScriptedCoreAudio audio;
    PrivateRegistry registry;
    ScriptedEndpoint& speakers = audio.AddEndpoint();
    CAudioProperties watcher;
};

// A refresh returns true when the format changed, so the second one returns false. The new default
// at 96000 is ignored and the speakers' 44100 is followed until the reset.
TEST_F(Watcher, ReportsEachFormatChangeOnceAndKeepsItsEndpointUntilReset) {
    EXPECT_TRUE(watcher.RefreshEndpointFormat());
    EXPECT_FALSE(watcher.RefreshEndpointFormat());

    ScriptedEndpoint& headphones = audio.AddEndpoint();
    headphones.SetFormat(2, 96000, 24);
    headphones.MakeDefault();
    speakers.SetFormat(2, 44100, 16);
    EXPECT_EQ(watcher.GetDeviceFormat().Format.nSamplesPerSec, 44100u);

    watcher.ResetEndpointProperties();
    EXPECT_EQ(watcher.GetFormatSnapshot(), DeviceFormat());
    EXPECT_EQ(audio.OutstandingReferences(), 0);
    EXPECT_TRUE(watcher.RefreshEndpointFormat());
    EXPECT_EQ(Rate(), 96000u);
}

TEST_F(Watcher, FollowsOnlyTheEndpointWithItsId) {
    ScriptedEndpoint& other = audio.AddEndpoint();
    other.SetFormat(2, 88200, 16);
    watcher.SetEndpointId(other.Id());
    EXPECT_TRUE(watcher.RefreshEndpointFormat());
    EXPECT_EQ(Rate(), 88200u);

    // With an id set, a vanished endpoint is not replaced by the default speakers, although those
    // are still there.
    other.Remove();
    watcher.ResetEndpointProperties();
    EXPECT_FALSE(watcher.RefreshEndpointFormat());
    EXPECT_FALSE(watcher.IsFormatSupported(5, false));

    // 259 characters are the longest id accepted. One more leaves the id empty, neither cut short
    // nor as it was before.
    watcher.SetEndpointId(std::string(259, 'x'));
    EXPECT_EQ(watcher.GetEndpointId().size(), 259u);
    watcher.SetEndpointId(std::string(260, 'x'));
    EXPECT_EQ(watcher.GetEndpointId(), "");
}

TEST_F(Watcher, TakesFortyBytesOfABlobAndNothingElse) {
    const auto snapshot = [&] {
        const auto* const bytes = reinterpret_cast<const BYTE*>(&watcher.GetDeviceFormat());
        return std::vector<BYTE>(bytes, bytes + 40);
    };
    speakers.SetProperty(kDeviceFormatProperty, std::vector<BYTE>(64, 7));
    EXPECT_EQ(snapshot(), std::vector<BYTE>(40, 7));

    // The 18 bytes must be followed by zeros, not by the sevens left from the longer blob. A value
    // that is no blob, below, changes nothing.
    std::vector<BYTE> shorter(18, 7);
    speakers.SetProperty(kDeviceFormatProperty, shorter);
    shorter.resize(40);
    EXPECT_EQ(snapshot(), shorter);

    speakers.SetProperty(kDeviceFormatProperty, L"48 kHz");
    EXPECT_FALSE(watcher.RefreshEndpointFormat());
    EXPECT_EQ(snapshot(), shorter);
}

TEST_F(Watcher, JudgesFormatsByClassAndStrictness) {
    // Strictness matters in class 3, where 192000 passes when lax but 176400 fails when strict.
    // Other rows mark the edges: 32000 passes and 31999 fails, 96000 passes in class 2 and 96001
    // fails, eight channels pass in class 5 and nine fail.
    const struct {
        WORD channels;
        DWORD rate;
        WORD bits;
        int formatClass;
        bool strict, supported;
    } cases[] = {
        {2, 32000, 8, 2, false, true},   {2, 31999, 16, 5, false, false},  {1, 96000, 32, 2, true, true},
        {2, 96001, 16, 2, false, false}, {2, 192000, 24, 3, false, true},  {2, 176400, 24, 3, true, false},
        {2, 192000, 24, 4, true, true},  {2, 192001, 24, 5, false, false}, {3, 48000, 16, 4, false, false},
        {8, 48000, 16, 5, false, true},  {9, 48000, 16, 5, false, false},  {2, 48000, 20, 3, false, false},
    };
    for (const auto& c : cases) {
        speakers.SetFormat(c.channels, c.rate, c.bits);
        watcher.RefreshEndpointFormat();
        EXPECT_EQ(watcher.IsFormatSupported(c.formatClass, c.strict), c.supported) << "case " << &c - cases;
    }
}

TEST_F(Watcher, SeesEnhancementsSwitchedOffWithoutARefresh) {
    for (ScriptedEndpoint* endpoint : {&speakers, &audio.AddEndpoint(eCapture)}) {
        watcher.ResetEndpointProperties();
        watcher.SetEndpointId(endpoint->Id());
        watcher.RefreshEndpointFormat();
        EXPECT_FALSE(watcher.IsEnhancementDisabled());
        for (const bool disabled : {true, false, true}) {
            endpoint->SetEnhancementsDisabled(disabled);
            // No refresh comes between the switch and the question, so the setting has to be read
            // anew each time, in both directions.
            EXPECT_EQ(watcher.IsFormatSupported(3, false), !disabled);
            EXPECT_EQ(watcher.IsEnhancementDisabled(), disabled);
        }
    }
}

TEST_F(Watcher, CountsEnhancementsAsOnWithoutTheEndpointsGuid) {
    speakers.SetEnhancementsDisabled(true);
    // The GUID is overwritten with a number after the enhancements were switched off. The setting
    // can then no longer be found, and the answer falls back to "not disabled".
    speakers.SetProperty(kEndpointGuidProperty, DWORD{7});
    EXPECT_TRUE(watcher.RefreshEndpointFormat());
    EXPECT_FALSE(watcher.IsEnhancementDisabled());
}

TEST_F(Watcher, RecoversFromAFailureAtAnyStep) {
    for (const char* method : {"CreateInstance", "GetDefaultAudioEndpoint", "OpenPropertyStore", "GetValue"}) {
        SCOPED_TRACE(method);
        // Without the reset, the endpoint kept from the previous round would spare the watcher the
        // very calls that are meant to fail.
        watcher.ResetEndpointProperties();
        audio.Fail(method);
        EXPECT_FALSE(watcher.RefreshEndpointFormat());
        EXPECT_EQ(Rate(), 0u);
        audio.Heal();
        EXPECT_TRUE(watcher.RefreshEndpointFormat());
    }
}

TEST_F(Watcher, ForwardsEveryEndpointsNotificationsUntilReset) {
    ScriptedEndpoint& other = audio.AddEndpoint();
    // A strict mock fails on any call not expected, so the first listener proves that registering
    // the second one replaced it.
    testing::StrictMock<Listener> replaced, listener;
    audio.FailOnce("RegisterEndpointNotificationCallback");
    EXPECT_FALSE(watcher.RegisterEndpointNotifications(&replaced));
    EXPECT_EQ(watcher.OnPropertyValueChanged(L"", {}), S_OK);
    ASSERT_TRUE(watcher.RegisterEndpointNotifications(&replaced));
    ASSERT_TRUE(watcher.RegisterEndpointNotifications(&listener));

    // Exactly one call of each kind is expected, so the change of default and the removal must not
    // be forwarded as either.
    EXPECT_CALL(listener, OnEndpointPropertyChanged());
    EXPECT_CALL(listener, OnEndpointStateChanged(StrEq(ToWide(other.Id())), DEVICE_STATE_UNPLUGGED));
    speakers.SetFormat(2, 44100, 16);
    other.MakeDefault();
    other.Unplug();
    other.Remove();
    // Notifications may arrive late; the reset below would otherwise end the registration before
    // they do.
    audio.AwaitNotifications();

    watcher.ResetEndpointProperties();
    EXPECT_EQ(audio.RegisteredCallbacks(), 0);
    EXPECT_FALSE(watcher.UnregisterEndpointNotifications());
    // A count of 1 after AddRef means that registering left no reference behind.
    EXPECT_EQ(watcher.AddRef(), 1u);
}

TEST_F(Watcher, LeavesNoRegistrationBehind) {
    Listener listener;
    // The temporary is destroyed at the end of this statement, so its destructor must have
    // unregistered the callback by the next line.
    EXPECT_TRUE(CAudioProperties().RegisterEndpointNotifications(&listener));
    EXPECT_EQ(audio.RegisteredCallbacks(), 0);
}

TEST_F(Watcher, AnswersOnlyItsOwnInterfaces) {
    void* object = nullptr;
    EXPECT_EQ(watcher.QueryInterface(__uuidof(IMMNotificationClient), &object), S_OK);
    EXPECT_EQ(object, &watcher);
    EXPECT_EQ(watcher.QueryInterface(__uuidof(IMMDevice), &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    // Gives back the reference taken by the successful query. Reaching 0 must not delete the
    // watcher, which is a member of the fixture.
    EXPECT_EQ(watcher.Release(), 0u);
}

TEST_F(Watcher, FindsTheLastMarkedActiveSpeakers) {
    // With true a given id is kept; with false the search runs regardless and clears the id when
    // it finds nothing.
    watcher.SetEndpointId("{given}");
    watcher.FindSpeakerEndpoint(true);
    EXPECT_EQ(watcher.GetEndpointId(), "{given}");
    watcher.FindSpeakerEndpoint(false);
    EXPECT_EQ(watcher.GetEndpointId(), "");

    const auto addMarked = [&](DWORD mark) -> ScriptedEndpoint& {
        ScriptedEndpoint& endpoint = audio.AddEndpoint();
        endpoint.SetProperty(kDriverMark, mark);
        return endpoint;
    };
    const ScriptedEndpoint& first = addMarked(16);
    addMarked(17);
    const ScriptedEndpoint& last = addMarked(16);
    addMarked(16).Unplug();
    addMarked(16).SetProperty(kFormFactorProperty, DWORD{Headphones});
    watcher.FindSpeakerEndpoint(false);
    EXPECT_EQ(watcher.GetEndpointId(), last.Id());

    for (const char* method : {"Item", "OpenPropertyStore"}) {
        // An endpoint that can't be read is passed over without ending the search: with the last
        // match lost, the first one is found.
        audio.FailOnce(method, 2);
        watcher.FindSpeakerEndpoint(false);
        EXPECT_EQ(watcher.GetEndpointId(), first.Id()) << method;
    }
}

TEST_F(Watcher, ReadsAFormFactor) {
    const std::wstring id = ToWide(speakers.Id());
    UINT formFactor = 99;
    EXPECT_EQ(watcher.GetEndpointFormFactor(L"", formFactor), S_FALSE);
    EXPECT_EQ(watcher.GetEndpointFormFactor(L"{gone}", formFactor), S_FALSE);
    audio.FailOnce("OpenPropertyStore");
    EXPECT_EQ(watcher.GetEndpointFormFactor(id, formFactor), E_FAIL);
    EXPECT_EQ(formFactor, 99u);

    // The bits above the low word are dropped, so 0x10003 gives 3. A text in place of a number
    // still succeeds and gives 0, whereas the failures above left the 99 alone.
    speakers.SetProperty(kFormFactorProperty, DWORD{0x10003});
    EXPECT_EQ(watcher.GetEndpointFormFactor(id, formFactor), S_OK);
    EXPECT_EQ(formFactor, 3u);
    speakers.SetProperty(kFormFactorProperty, L"speakers");
    EXPECT_EQ(watcher.GetEndpointFormFactor(id, formFactor), S_OK);
    EXPECT_EQ(formFactor, 0u);
}

}  // namespace
