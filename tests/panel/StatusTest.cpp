/*
 * Changes the scripted audio endpoint under an open panel and checks what the panel makes of it:
 * the overlay with its reason, the disabled controls and the active switch. The usual step is to
 * alter the endpoint, call Tick and read the labels. Further tests cover the timer of a hidden
 * window and products that open with OpenPlain and show their status differently.
 */
#include "tests/support/PanelFixture.h"

using namespace testing;

namespace {

constexpr char kSixChannels[] =
    "VeltoAudio supports stereo output only\r\nThe system is currently configured to 6 channels";

using EndpointStatus = PanelFixture;

TEST_F(EndpointStatus, TheOverlayAlwaysGivesThePresentReason) {
    Open();
    speakers.SetEnhancementsDisabled(true);
    Tick();
    EXPECT_TRUE(ShowsOverlay());
    EXPECT_EQ(Label("DisableText"), "Audio enhancement for this device is disabled");
    EXPECT_EQ(Algorithm().GetParam(PARAM_LABEL_NOT_ACTIVE).GetLabelString(),
              "Audio enhancement for this device is disabled");
    // Neither the wheel nor a click may get through to the effect while the overlay is up.
    host->Wheel(Centre("Bass"), 1);
    Click("Movies");
    EXPECT_THAT(Messages(), IsEmpty());

    // One reason gives way to another without a supported state between them, so the text itself
    // has to be renewed.
    speakers.SetEnhancementsDisabled(false);
    speakers.SetFormat(6, 48000, 16);
    Tick();
    EXPECT_EQ(Label("DisableText"), kSixChannels);
    speakers.SetFormat(2, 192000, 24);
    Tick();
    EXPECT_FALSE(ShowsOverlay());
    EXPECT_FALSE(IsDisabled(PARAM_VELTO_BASS_INTENSITY));
}

TEST_F(EndpointStatus, StrictRatesAreAnOptionOfTheMachine) {
    Configure("VeltoAudioOptions", 1);
    // The rate that the test above accepts is refused once the option is set.
    speakers.SetFormat(2, 192000, 24);
    Open("ORRD");
    EXPECT_THAT(Label("DisableText"), EndsWith("configured to 192kHz and 2 channels"));
}

TEST_F(EndpointStatus, ADeviceThatComesBackEnablesThePanelAgain) {
    Open();
    // An empty format property stands for a device that has gone.
    speakers.SetProperty(kDeviceFormatProperty, {});
    Tick();
    host->SetState(PARAM_LABEL_SPEAKERS, 0);
    EXPECT_TRUE(ShowsOverlay());
    speakers.SetFormat(2, 48000, 16);
    Tick();
    EXPECT_FALSE(ShowsOverlay());
}

TEST_F(EndpointStatus, NothingIsRefreshedOrPaintedWhileNothingChanges) {
    Open();
    // This paints what opening left over, so that the checks below see only what the tick causes.
    host->Idle();
    Tick();
    for (uint32_t param = 0; param < kNumParams; ++param) {
        EXPECT_EQ(Algorithm().GetParam(param).GetChangeMarker(), 0) << param;
    }
    host->Idle();
    EXPECT_THAT(GUI().GetGM()->GetLastPresented(), IsEmpty());
}

TEST_F(EndpointStatus, TheTimerRestsWhileThePanelIsHidden) {
    Open();
    ShowWindow(host->TopWindow(), SW_HIDE);
    Tick();
    host->Idle();
    EXPECT_FALSE(WaitForTimer());

    // The timer rests, so only showing the window can bring the new reason; no Tick comes before
    // the check.
    speakers.SetFormat(6, 48000, 16);
    ShowWindow(host->TopWindow(), SW_SHOWNOACTIVATE);
    EXPECT_EQ(Label("DisableText"), kSixChannels);
    EXPECT_TRUE(WaitForTimer());
}

TEST_F(EndpointStatus, TheActiveSwitchShowsOffForAsLongAsNothingCanWork) {
    OpenPlain("GNEQ");
    Set(PARAM_VELTOAUDIO_ACTIVE, 1);
    speakers.SetEnhancementsDisabled(true);
    Tick();
    // The switch shows 0 only for the time being. The chosen 1 is kept and comes back with the
    // enhancements.
    EXPECT_EQ(Value(PARAM_VELTOAUDIO_ACTIVE), 0);
    EXPECT_EQ(Label("DisableText"), "Audio enhancement for this device is disabled.\r\n ");
    speakers.SetEnhancementsDisabled(false);
    Tick();
    EXPECT_EQ(Value(PARAM_VELTOAUDIO_ACTIVE), 1);
}

TEST_F(EndpointStatus, TheVolumeProductHasAnEffectOfItsOwn) {
    OpenPlain("GNVP");
    EXPECT_TRUE(StoreKey("VeltoVolumeSD\\General"));
    EXPECT_TRUE(ShowsOverlay());
}

TEST_F(EndpointStatus, ALauncherShowsItsProductAndOpensNothing) {
    audio.Fail(ScriptedCoreAudio::kAnyMethod);
    OpenPlain("GNLV");
    Tick();
    EXPECT_FALSE(audio.Heal());
    EXPECT_FALSE(StoreKey("VeltoVolumeSD"));
    EXPECT_EQ(Algorithm().GetParam(PARAM_LABEL_LAUNCHER_TEXT).GetLabelString(),
              "Tresk VELTOVolume SD delivers studio quality\nsound for an enhanced listening experience.");
    // The extra parentheses keep the macro from taking the commas in the braces as separators of
    // its arguments.
    EXPECT_THAT((std::array{IsDisabled(71), IsDisabled(72), IsDisabled(73)}), ElementsAre(true, false, true));
}

}  // namespace
