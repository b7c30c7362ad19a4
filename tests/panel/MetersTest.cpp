/*
 * Checks the panel's level meters and its system volume slider against a simulated endpoint,
 * speakers. Meter levels travel through shared memory: a test publishes them, and polling the
 * host's meter callbacks shows what the panel makes of them after volume, mute and channel format.
 * Volume changes travel both ways, and those from outside reach the slider in two steps, first the
 * notification and then an idle call of the host. Tests that change the format call Tick before
 * they look at the result.
 */
#include <cmath>

#include "Shared/MeterIPC.h"
#include "tests/support/PanelFixture.h"

#include <commctrl.h>

using namespace testing;

namespace {

class Meters : public PanelFixture {
protected:
    // Slots 2 and 3 of the shared memory come back from Poll as meters 0 and 1. A failed
    // ASSERT_TRUE leaves only this helper, not the test that called it.
    void Publish(float left, float right) {
        ASSERT_TRUE(memory.Open());
        memory.SetMeterValue(2, left);
        memory.SetMeterValue(3, right);
    }
    // The read from the DSP comes first, as in a host's meter cycle; the two values are then
    // fetched one by one. The clip state is required by the call but not examined.
    std::vector<double> Poll() {
        host->tp.MetersReadFromDSP(&host->instance);
        std::vector<double> levels(2);
        long clip;
        for (int meter : {0, 1}) host->tp.MetersGetValue(&host->instance, meter, &levels[meter], &clip);
        return levels;
    }

    // Once opened, it keeps the named memory alive between calls of Publish, until Close or the
    // end of the test.
    CMeterIPC memory;
};

TEST_F(Meters, ShowWhatIsHeard) {
    Open();
    speakers.SetVolume(0.5);
    Publish(0.8, 3);
    // The volume is applied before the limit: 0.8 * 0.5 = 0.4, while 3 * 0.5 = 1.5 is cut to 1.
    // Limiting first would give 0.5 for the right channel.
    EXPECT_THAT(Poll(), ElementsAre(DoubleNear(0.4, 1e-5), 1));
    // The parameter is in decibels: 20 * log10(0.4) is about -7.96.
    EXPECT_NEAR(Value(PARAM_VU_OUT_L), -8, 0.1);
    Publish(NAN, INFINITY);
    // Infinity counts as no level at all and is not cut to 1 as the 3 above was.
    EXPECT_THAT(Poll(), Each(0));

    Publish(0.5, 0.5);
    EXPECT_THAT(Poll(), Each(Gt(0)));
    speakers.SetMuted(true);
    EXPECT_THAT(Poll(), Each(0));
    // Sound is switched on again first, so that the silence below can come only from the six
    // channels.
    speakers.SetMuted(false);
    speakers.SetFormat(6, 48000, 16);
    Tick();
    EXPECT_THAT(Poll(), Each(0));
}

TEST_F(Meters, FallSilentWhenNoLevelFollowsAReset) {
    Open();
    Publish(0.5, 0.25);
    host->tp.MetersResetClip(&host->instance, 0);
    EXPECT_THAT(Poll(), ElementsAre(0.5, 0.25));
    EXPECT_THAT(Poll(), ElementsAre(0.5, 0.25));
    // Two polls in a row repeat the last level; only this pause without a new Publish makes it
    // lapse.
    Sleep(650);
    EXPECT_THAT(Poll(), Each(0));
}

TEST_F(Meters, AreOpenedLateButNeitherOpenedNorReadWhileHidden) {
    // An object of another kind under its name keeps the memory from being opened.
    UniqueHandle obstacle(CreateEventA(nullptr, FALSE, FALSE, "Global\\Meter_VeltoAudioGFX"));
    // The temporary handle is closed at once, so asking does not itself keep the memory alive.
    const auto exists = [] {
        return UniqueHandle(OpenFileMappingA(FILE_MAP_READ, FALSE, "Global\\Meter_VeltoAudioGFX")) != nullptr;
    };
    Open();
    // The event has to outlast Open, so that the first attempt fails, and be gone before the idle
    // calls, so that a later one can succeed.
    obstacle.reset();
    ShowWindow(host->TopWindow(), SW_HIDE);
    // The wait precedes the hidden idle call; the visible one succeeds without another, so hiding
    // alone made the difference.
    Sleep(550);
    host->Idle();
    EXPECT_FALSE(exists());
    ShowWindow(host->TopWindow(), SW_SHOWNOACTIVATE);
    host->Idle();
    EXPECT_TRUE(exists());

    Publish(0.5, 0.5);
    ShowWindow(host->TopWindow(), SW_HIDE);
    EXPECT_THAT(Poll(), Each(0));

    // The fixture's own mapping would otherwise make exists() true whatever the panel does.
    memory.Close();
    Open("ORRD");
    host->Idle();
    EXPECT_FALSE(exists());
}

using SystemVolume = PanelFixture;

TEST_F(SystemVolume, IsSetAndFollowedAsTheEditionSays) {
    const struct {
        const char* edition;
        bool sets, follows;
    } editions[] = {{"GNEQ", false, false}, {"GNSV", true, false}, {"GNMT", true, true}, {"ORRA", true, false}};
    for (const auto& [edition, sets, follows] : editions) {
        SCOPED_TRACE(edition);
        // The previous pass left the volume at 0.25.
        speakers.SetVolume(0.75);
        OpenPlain(edition);
        EXPECT_EQ(Value(PARAM_SYSTEM_VOLUME), sets ? 75 : 0);
        Set(PARAM_SYSTEM_VOLUME, 50);
        EXPECT_EQ(speakers.Volume(), sets ? 0.5 : 0.75);

        // Delivered on the service's own thread, the change waits there for the host's next idle call.
        speakers.SetVolume(0.25);
        audio.AwaitNotifications();
        EXPECT_EQ(Value(PARAM_SYSTEM_VOLUME), 50);
        host->Idle();
        EXPECT_EQ(Value(PARAM_SYSTEM_VOLUME), follows ? 25 : 50);
    }
}

// The texts of this thread's tooltips, each of which has one tool.
std::vector<std::wstring> Tooltips(bool visibleOnly) {
    std::vector<std::wstring> texts;
    for (HWND tip = nullptr; (tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr));) {
        // The search covers the whole desktop, where other programs have tooltips too.
        if (GetWindowThreadProcessId(tip, nullptr) != GetCurrentThreadId()) continue;
        wchar_t text[MAX_PATH] = {};
        TTTOOLINFOW tool{};
        // This size leaves out the structure's last field, which the older common controls do not
        // accept.
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.lpszText = text;
        SendMessageW(tip, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool));
        if (!visibleOnly || IsWindowVisible(tip)) texts.push_back(text);
    }
    return texts;
}

TEST_F(SystemVolume, ItsSliderShowsATipAndIsLeftAloneWhileHeld) {
    speakers.SetVolume(0.5);
    OpenPlain("GNMT");
    const TPPoint thumb = Centre("Volume");
    host->MouseDown(thumb);
    EXPECT_THAT(Tooltips(true), ElementsAre(L"50"));
    // Far above the slider, the drag ends at the maximum instead of overshooting.
    host->MouseMove({thumb.h, -500});
    EXPECT_THAT(Tooltips(true), ElementsAre(L"100"));
    speakers.SetVolume(0.25);
    audio.AwaitNotifications();
    host->Idle();
    EXPECT_EQ(Value(PARAM_SYSTEM_VOLUME), 100);

    host->MouseUp({thumb.h, -500});
    EXPECT_THAT(Tooltips(true), IsEmpty());
    speakers.SetVolume(0.125);
    audio.AwaitNotifications();
    host->Idle();
    // The tolerance admits 12 as well as 13 for a volume of 12.5 percent.
    EXPECT_NEAR(Value(PARAM_SYSTEM_VOLUME), 12.5, 0.5);
}

TEST_F(SystemVolume, WithTheListenerAnUnsupportedEndpointGetsATooltip) {
    speakers.SetVolume(0.5);
    speakers.SetFormat(6, 48000, 16);
    OpenPlain("GNMT");
    EXPECT_THAT(Tooltips(false), ElementsAre(L"VELTOAudio supports stereo output only."));
    EXPECT_EQ(Label("DisableText"), "");
    // While the format is unsupported the slider stands at 100, although the endpoint is at 0.5;
    // the real volume returns with stereo.
    EXPECT_EQ(Value(PARAM_SYSTEM_VOLUME), 100);

    speakers.SetFormat(2, 48000, 16);
    Tick();
    EXPECT_THAT(Tooltips(false), IsEmpty());
    EXPECT_EQ(Value(PARAM_SYSTEM_VOLUME), 50);
}

}  // namespace
