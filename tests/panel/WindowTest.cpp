/*
 * Checks the panel as a window inside its host: requests to close and minimise, staying on top,
 * dragging by the top band, repainting, mouse gestures, launching and cleaning up. A second
 * fixture checks the labels by edition and language. Requests and automation calls pile up in the
 * host until a test takes them, and the panel passes window requests on at idle time, so the idle
 * calls decide what a test sees. Some tests redirect registry roots for the whole process and have
 * to undo that before others run.
 */
#include "framework/core/PresetsManager.h"
#include "framework/gui/Popup.h"
#include "panel/CodecPanelLauncher.h"
#include "support/Paths.h"
#include "tests/support/PanelFixture.h"
#include "tests/support/TestWindow.h"
#include "tests/support/ThreadLanguage.h"

using namespace testing;

namespace {

// Dragging takes both windows: the inner one lets the point through as HTTRANSPARENT, and the
// top-level one then claims it as HTCAPTION. That is why HitTest returns the two answers as a
// pair.
class PanelWindow : public PanelFixture {
protected:
    // What the GUI's window and the top-level one answer. The host's windows lie at the screen's corner.
    std::pair<LRESULT, LRESULT> HitTest(TPPoint point) {
        // WM_NCHITTEST expects screen coordinates. With the windows at the corner a point of the
        // panel can be passed unchanged.
        const auto ask = [&](HWND window) {
            return SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(point.h, point.v));
        };
        return {ask(host->Window()), ask(host->TopWindow())};
    }
    // A window starts with the procedure of its class, so a different one shows that somebody has
    // put himself in between.
    static bool IsSubclassed(HWND window) {
        return GetWindowLongPtrW(window, GWLP_WNDPROC) != LONG_PTR(GetClassLongPtrW(window, GCLP_WNDPROC));
    }
};

TEST_F(PanelWindow, TheLastRequestIsPostedOnceAtIdleTime) {
    speakers.SetFormat(6, 48000, 16);
    Open();
    Click("hide");
    PumpMessages();
    EXPECT_THAT(host->TakeWindowRequests(), ElementsAre(0x32E0));

    // The host's own Click does not idle, so both requests wait together and the later one
    // replaces the earlier.
    host->Click(Centre("hide"));
    host->Click(Centre("Close Window"));
    PumpMessages();
    EXPECT_THAT(host->TakeWindowRequests(), IsEmpty());
    // Three calls instead of one show that the request is posted once and not at every idle time.
    for (int call = 0; call < 3; ++call) host->Idle();
    EXPECT_THAT(host->TakeWindowRequests(), ElementsAre(WM_CLOSE));
}

TEST_F(PanelWindow, AlwaysOnTopIsTheTopLevelWindows) {
    Open();
    for (const bool onTop : {true, false}) {
        Set(PARAM_ALWAYS_ON_TOP, onTop);
        EXPECT_EQ((GetWindowLongW(host->TopWindow(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0, onTop);
    }
}

TEST_F(PanelWindow, OnlyOneOfTheLaunchButtonsCallsOnTheCodecsRunningPanel) {
    const UniqueWindow codecPanel = MakeTestWindow({900, 0, 910, 10});
    // The title is what marks this window as the codec's running panel.
    SetWindowTextA(codecPanel.get(), "Solvane HD Audio CPL for Vista");
    // Registering the same name again gives the same number, so the test can look for exactly the
    // message that the panel posts.
    const UINT number = RegisterWindowMessageA(kCodecPanelMessageName);
    OpenPlain("GNLA");
    MSG message;
    Set(PARAM_LAUNCH_VELTOAUDIO_KALTORA_STANDALONE, 1);
    // The window belongs to this thread, so a posted message would already be in its queue. Only
    // the second button may cause one.
    EXPECT_FALSE(PeekMessageA(&message, codecPanel.get(), number, number, PM_REMOVE));
    Set(PARAM_LAUNCH_VELTOAUDIO_IN_DREL_GUI, 1);
    EXPECT_TRUE(PeekMessageA(&message, codecPanel.get(), number, number, PM_REMOVE));
}

TEST_F(PanelWindow, TheBandDragsTheWindowExceptOnControls) {
    const HeldMouseButton button;
    speakers.SetFormat(6, 48000, 16);
    // Each row holds a layout, the height of its band in pixels and the value that the collapse
    // button keeps.
    const std::tuple<const char*, int16_t, double> layouts[] = {{"ORRA", 22, 0}, {"ORRP", 32, 1}, {"ORRE", 74, 1}};
    for (const auto& [layout, band, collapsed] : layouts) {
        SCOPED_TRACE(layout);
        Open(layout);
        // The layout alone decides the button's value, and the band survives the press.
        Set(PARAM_COLLAPSE, !collapsed);
        host->Idle();
        EXPECT_EQ(Value(PARAM_COLLAPSE), collapsed);

        // The last row inside the band drags the window, and the first one below it does not.
        EXPECT_THAT(HitTest({3, int16_t(band - 1)}), Pair(HTTRANSPARENT, HTCAPTION));
        EXPECT_THAT(HitTest({3, band}), Pair(HTCLIENT, HTTRANSPARENT));
        EXPECT_THAT(HitTest({3, 200}), Pair(HTCLIENT, HTTRANSPARENT)) << "the overlay is no control here";
        // Over a control both windows answer HTCLIENT, so a press reaches the control although it
        // lies in the band.
        EXPECT_THAT(HitTest(Centre("Close Window")), Pair(HTCLIENT, HTCLIENT));
    }
}

// A host's frame may be a pop-up that its main window owns: what the panel asks of its own window must not reach that.
TEST_F(PanelWindow, AnOwnedFrameIsTheWindowThatIsClosedMinimisedRaisedAndDragged) {
    OpenWith({.ownedFrame = true});
    const HWND owner = host->OwnerWindow();
    const auto isTopmost = [](HWND window) { return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; };
    // Walks down the window order from the upper window. The end of the list without a match means
    // that the lower one is not beneath it.
    const auto isAbove = [](HWND upper, HWND lower) {
        for (HWND window = upper; window; window = GetWindow(window, GW_HWNDNEXT)) {
            if (window == lower) return true;
        }
        return false;
    };
    // Wine leaves an owned window topmost once it was, so it is the owner's place that shows who was asked to go off.
    const UniqueWindow bystander = MakeTestWindow({900, 0, 910, 10});
    for (const bool onTop : {true, false}) {
        Set(PARAM_ALWAYS_ON_TOP, onTop);
        if (onTop) {
            EXPECT_TRUE(isTopmost(host->TopWindow()));
        }
        EXPECT_FALSE(isTopmost(owner)) << onTop;
        EXPECT_TRUE(isAbove(bystander.get(), owner)) << onTop;
    }

    // Each request gets an idle call of its own, because a waiting request would be replaced by
    // the next.
    for (const uint32_t request : {PARAM_MINIMIZE, PARAM_CLOSE}) {
        Set(request, 1);
        host->Idle();
        PumpMessages();
    }
    EXPECT_THAT(host->TakeWindowRequests(), ElementsAre(0x32E0, WM_CLOSE));
    // The frame received both requests above, and its owner must have received none.
    EXPECT_THAT(host->TakeOwnerRequests(), IsEmpty());

    const HeldMouseButton button;
    EXPECT_THAT(HitTest({3, 21}), Pair(HTTRANSPARENT, HTCAPTION));
    EXPECT_THAT(HitTest({3, 22}), Pair(HTCLIENT, HTTRANSPARENT));
    EXPECT_FALSE(IsSubclassed(owner));
}

// A drag repaints only around what changed: the curve before and after, the marker and its readouts.
TEST_F(PanelWindow, EachStepOfAMarkerDragLeavesWhatAWholeRepaintShows) {
    const auto picture = [&] {
        const TURect<short> view = GUI().GetDrawableRect();
        std::vector<TCRGBAColor> pixels;
        for (short y = view.top; y < view.bottom; ++y) {
            for (short x = view.left; x < view.right; ++x) pixels.push_back(GUI().GetGM()->GetPixel({x, y}));
        }
        return pixels;
    };
    // Small and large steps on a slant, then sideways for the width of the band, and far beyond the plot.
    const struct {
        int h, v;
        uint32_t modifiers;
    } moves[] = {{3, -2, 0},
                 {4, -4, 0},
                 {9, -7, 0},
                 {40, -30, 0},
                 {-25, 60, 0},
                 {1, 0, 0},
                 {0, 1, 0},
                 {30, 0, TP_MODIFIER_ALT},
                 {-60, 0, TP_MODIFIER_ALT},
                 {-400, -500, 0},
                 {200, 200, 0}};
    for (const char* layout : {"ORRA", "ORRO"}) {
        SCOPED_TRACE(layout);
        Open(layout);
        host->Idle();
        TPPoint pointer = Centre("Band 5 Marker");
        host->MouseDown(pointer);
        std::vector<TCRGBAColor> before = picture();
        size_t changes = 0;
        for (const auto& [h, v, modifiers] : moves) {
            SCOPED_TRACE(testing::Message() << h << ", " << v);
            // The moves add up, so each step starts where the last one ended, even far outside the
            // plot.
            pointer = {int16_t(pointer.h + h), int16_t(pointer.v + v)};
            host->MouseMove(pointer, modifiers);
            host->Idle();
            const std::vector<TCRGBAColor> stepped = picture();
            changes += stepped != before;
            // This marks the whole view for painting. If the partial repaint of the step before
            // had left anything stale, the two pictures would differ.
            GUI().SetRefresh();
            host->Idle();
            EXPECT_TRUE(picture() == stepped);
            before = stepped;
        }
        // At least ten of the eleven steps must alter the picture, or the comparison above would
        // prove little. One may be too small to show.
        EXPECT_GE(changes, std::size(moves) - 1);
        host->MouseUp(pointer);
    }
}

// As when the view button swaps the layout while the marker is held.
TEST_F(PanelWindow, AGUIDeletedInADragEndsTheGestureOfEveryParameterThatItTouched) {
    Open();
    const uint32_t frequency = BandParam(4, PARAM_BAND_1_FREQ), gain = BandParam(4, PARAM_BAND_1_GAIN);
    const auto [h, v] = Centre("Band 5 Marker");
    host->MouseDown({h, v});
    host->MouseMove({int16_t(h + 20), int16_t(v - 20)});
    // Leaves out the value changes, so that only the beginning and the end of a gesture remain.
    const auto opcodesOf = [](const std::vector<AutomationCall>& calls, uint32_t param) {
        std::vector<long> opcodes;
        for (const AutomationCall& call : calls) {
            if (call.parameter == param && call.opcode != TP_PARAMETER_VALUE) opcodes.push_back(call.opcode);
        }
        return opcodes;
    };
    const std::vector<AutomationCall> dragged = host->TakeAutomation();
    for (const uint32_t param : {frequency, gain}) {
        // After the press and the move both parameters have been touched and neither released.
        EXPECT_THAT(opcodesOf(dragged, param), ElementsAre(TP_PARAMETER_TOUCHED)) << param;
    }

    // Opening the GUI again deletes the one that holds the drag. The button comes up only
    // afterwards, and that must not add a second release.
    host->OpenGUI();
    host->MouseUp({h, v});
    const std::vector<AutomationCall> ended = host->TakeAutomation();
    for (const uint32_t param : {frequency, gain}) {
        EXPECT_THAT(opcodesOf(ended, param), ElementsAre(TP_PARAMETER_RELEASED)) << param;
    }
}

TEST_F(PanelWindow, TheRightButtonIsIgnoredAndALinkShowsAHand) {
    Open();
    host->MouseDown(Centre("Movies"));
    // The event goes directly to the plug-in's callback, because it needs button states of its
    // own.
    TPEvent rightUp{};
    rightUp.where = Centre("Movies");
    rightUp.buttons[TP_BUTTON_LEFT] = rightUp.buttons[TP_BUTTON_RIGHT] = 1;
    host->tp.DoMouseUp(&host->instance, &rightUp);
    // The right button's release did not complete the press on Movies, so the mode is unchanged
    // until the left one is released.
    EXPECT_THAT(LitModes(), ElementsAre(PARAM_SOUND_MODE_MUSIC));
    host->MouseUp(Centre("Movies"));
    EXPECT_THAT(LitModes(), ElementsAre(PARAM_SOUND_MODE_MOVIES));

    host->MouseMove(Centre("logo"));
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_HAND));
    host->MouseMove({300, 10});
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW));
}

TEST_F(PanelWindow, TheLogoOpensTheWebPageInTheRegisteredBrowser) {
    char browser[MAX_PATH] = "";
    // Without the helper program the wait at the end could only run into its time limit, so the
    // test stops here.
    ASSERT_TRUE(FindCompanionFile(browser, "launched_program.exe"));
    // The launched program signals this event by its name. It has to exist before the click, or an
    // early signal would be lost.
    const UniqueHandle started(CreateEventA(nullptr, FALSE, FALSE, "VeltoLaunchedProgramStarted"));
    const UniqueKey classes = StoreKey("Classes", true);
    // The percent sign is doubled for Format, so the stored command ends in %1, which the system
    // replaces with the address to open.
    SetText(CreateKey(classes.get(), "https\\shell\\open\\command", KEY_WRITE).get(), "",
            Format("\"%s\" %%1", browser).c_str());
    Open();
    // The redirection applies to the whole process, so it surrounds the click alone and is taken
    // back right after it.
    RegOverridePredefKey(HKEY_CLASSES_ROOT, classes.get());
    Click("logo");
    RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
    EXPECT_EQ(WaitForSingleObject(started.get(), 60000), WAIT_OBJECT_0);
}

TEST_F(PanelWindow, TheSaveMenuOffersNoDefaultPreset) {
    Open();
    const UniqueMenu native(CreatePopupMenu());
    CMenuDescription menu(native.get());
    Algorithm().GetPresetsManager()->SaveMenu_PrepareMenu(menu);
    // The description must have an entry for each item of the native menu, so that neither holds
    // one that the other lacks.
    EXPECT_THAT(menu.GetMenuItems(), AllOf(Contains(Field(&CMenuItem::type, kMenuItemSaveToNewFile)),
                                           Each(Field(&CMenuItem::type, Ne(kMenuItemSaveAsDefaultPreset))),
                                           SizeIs(GetMenuItemCount(native.get()))));
}

TEST_F(PanelWindow, ASecondGUIComesToLifeButASecondActivationDoesNothing) {
    OpenPlain("GNMT");
    host->OpenGUI();
    // The second GUI must not register another callback with the audio system.
    EXPECT_EQ(audio.RegisteredCallbacks(), 1);

    Open();
    // The odd style serves as a mark: an activation that ran again would clear it, as the new GUI
    // does below.
    SetWindowLongW(host->Window(), GWL_EXSTYLE, WS_EX_LAYOUTRTL);
    host->tp.ActivateWindow(&host->instance);
    EXPECT_EQ(GetWindowLongW(host->Window(), GWL_EXSTYLE), WS_EX_LAYOUTRTL);

    host->tp.CreateGUI(&host->instance);
    EXPECT_FALSE(IsSubclassed(host->Window()) || IsSubclassed(host->TopWindow()));
    // KillTimer fails when there is no such timer, so it tells whether the panel has stopped its
    // own. The timer's id is the algorithm's address.
    EXPECT_FALSE(KillTimer(host->TopWindow(), reinterpret_cast<UINT_PTR>(host->instance.algorithm)));
    // The status changes while there is no GUI. The new one has to show it from the start, without
    // a Tick.
    speakers.SetEnhancementsDisabled(true);
    host->OpenGUI();
    EXPECT_EQ(GetWindowLongW(host->Window(), GWL_EXSTYLE), 0);
    EXPECT_EQ(Label("Music"), "Music\nMode");
    EXPECT_EQ(Label("DisableText"), "Audio enhancement for this device is disabled");
    speakers.SetEnhancementsDisabled(false);
    Tick();
    EXPECT_FALSE(ShowsOverlay());
    const HeldMouseButton button;
    EXPECT_THAT(HitTest({300, 10}), Pair(HTTRANSPARENT, HTCAPTION));
}

TEST_F(PanelWindow, NothingIsLeftBehindWhicheverGoesFirst) {
    const auto countWindows = [] {
        int count = 0;
        // The raised count is also the return value. It is never zero, so the enumeration goes on
        // to the end.
        const WNDENUMPROC add = [](HWND, LPARAM sum) WINAPI -> BOOL { return ++*reinterpret_cast<int*>(sum); };
        EnumThreadWindows(GetCurrentThreadId(), add, reinterpret_cast<LPARAM>(&count));
        return count;
    };
    // The effect goes first, so that any named object still found at the end would be the panels'
    // own.
    effect.reset();
    speakers.SetFormat(6, 48000, 16);
    // The system adds windows of its own to a thread's first.
    const UniqueWindow bystander = MakeTestWindow({900, 0, 910, 10});
    const int windows = countWindows();

    // The first round deletes the plug-ins while their windows still stand, the second destroys
    // the windows before that.
    for (const bool windowFirst : {false, true}) {
        PluginHost other;
        other.OpenGUI();
        OpenPlain("GNMT");
        for (PluginHost* panel : {&other, &*host}) {
            const auto timer = reinterpret_cast<UINT_PTR>(panel->instance.algorithm);
            if (windowFirst) DestroyWindow(panel->TopWindow());
            // In the second round the window is already gone, so the request to close finds no
            // window and has to be harmless.
            panel->SetState(PARAM_CLOSE, 1);
            panel->Idle();
            panel->tp.DeleteInstance(&panel->instance);
            EXPECT_FALSE(KillTimer(panel->TopWindow(), timer));
        }
        EXPECT_FALSE(IsSubclassed(other.Window()) || IsSubclassed(other.TopWindow()));
        // In the first round the top-level windows of both hosts are still there, hence the two
        // above the starting count.
        EXPECT_EQ(countWindows(), windows + (windowFirst ? 0 : 2));
        EXPECT_EQ(audio.OutstandingReferences(), 0);
        // A semaphore can take a name only when no other object has it.
        for (const char* name : {"Meter_VeltoAudioGFX", "PresetChangeNotification0", "TRVAAPO_Ready"}) {
            EXPECT_TRUE(UniqueHandle(CreateSemaphoreA(nullptr, 0, 1, Format("Global\\%s", name).c_str()))) << name;
        }
        host.reset();
    }
}

constexpr LANGID kGerman = 1031, kFrench = 1036, kJapanese = 1041;

class Labels : public PanelFixture {
protected:
    void ExpectEnglishAdvancedLabels() {
        const std::pair<const char*, const char*> labels[] = {
            {"Recording", "Recording\nMode"}, {"Internal Speakers", "SPEAKERS"},
            {"Stereo Caption", "INTENSITY"},  {"Knee", "KNEE TYPE"},
            {"Master Caption", "ON/STANDBY"}, {"Reset", "Reset"}};
        for (const auto& [control, text] : labels) EXPECT_EQ(Label(control), text);

        std::vector<std::string> items;
        // The menu's entries and the text in the value field are checked separately, since either
        // could be left untranslated.
        auto& span = static_cast<CPopup_X&>(Control("Stereo Span"));
        for (const auto& item : span.getMenuData().GetRootMenu().getSubMenuItemVec()) items.push_back(item->GetText());
        EXPECT_THAT(items, ElementsAre("NARROW", "NORMAL", "WIDE"));
        EXPECT_EQ(span.GetValueWinText(0), "WIDE");
    }
    // 0 is no choice.
    void ChooseLanguage(DWORD language) {
        const UniqueKey user = StoreKey("User", true);
        SetDWord(CreateKey(user.get(), "Software\\Tresk Audio\\VeltoAudioQnO\\General", KEY_WRITE).get(), "LangID",
                 language);
        RegOverridePredefKey(HKEY_CURRENT_USER, user.get());
    }
    // The redirection would otherwise outlive the test and lead later ones to the private key.
    void TearDown() override { RegOverridePredefKey(HKEY_CURRENT_USER, nullptr); }
};

TEST_F(Labels, ComeFromTheStringTableAsTheEditionChooses) {
    Open("ORRB");
    EXPECT_EQ(Label("Recording"), "RECORDING");
    EXPECT_EQ(Label("Master"), "OFF");
    Open();
    ExpectEnglishAdvancedLabels();
}

TEST_F(Labels, OfTheFullEditionAreEnglishWhateverTheThreadSpeaks) {
    for (const LANGID language : {kGerman, kFrench, kJapanese}) {
        SCOPED_TRACE(language);
        const ThreadLanguage thread(language);
        Open();
        ExpectEnglishAdvancedLabels();
        speakers.SetEnhancementsDisabled(true);
        Tick();
        EXPECT_EQ(Label("DisableText"), "Audio enhancement for this device is disabled");
        // The next round opens its panel on the same endpoint and expects the ordinary labels
        // again.
        speakers.SetEnhancementsDisabled(false);
    }
}

TEST_F(Labels, AnOptionBringsTheEffectsModeNamesAndTheAlternativeButtons) {
    Open("ORRD");
    // Two sets of buttons exist, one with fixed labels and one with names from the effect. One of
    // the two is disabled, and the option swaps them.
    EXPECT_TRUE(Control("Gaming By Name").IsDisabled());
    EXPECT_FALSE(Control("Gaming").IsDisabled());

    Configure("VeltoAudioOptions", 8);
    Open("ORRD");
    // This builds the controls anew.
    host->tp.InitGUI(&host->instance);
    EXPECT_TRUE(Control("Gaming").IsDisabled());
    EXPECT_FALSE(Control("Gaming By Name").IsDisabled());
    EXPECT_EQ(Label("Gaming By Name"), "Voice");
    EXPECT_EQ(Label("Music By Name"), "Music");

    // Without the defaults there is nothing left to take the mode's name from, so the button shows
    // a placeholder.
    RegDeleteTreeA(StoreKey(kDefaults).get(), nullptr);
    Open("ORRD");
    EXPECT_EQ(Label("Music By Name"), "<None>");
}

// Without a choice of its own, the user's language is the thread's.
TEST_F(Labels, TheLocalisedEditionSpeaksTheUsersLanguageWhateverTheThreadSpeaks) {
    // A chosen language wins over the thread's, as when a German thread with Japanese chosen shows
    // the Japanese text. With 0 the thread's language decides.
    const struct {
        LANGID thread;
        DWORD chosen;
        const char* reset;
    } kCases[] = {
        {kGerman, 0, "Zurücksetzen"},          {kGerman, kJapanese, "リセット"}, {kFrench, kGerman, "Zurücksetzen"},
        {kJapanese, kFrench, "Réinitialiser"}, {kJapanese, 0, "リセット"},
    };
    for (const auto& [language, chosen, reset] : kCases) {
        SCOPED_TRACE(testing::Message() << language << " choosing " << chosen);
        const ThreadLanguage thread(language);
        ChooseLanguage(chosen);
        OpenPlain("GNEQ");
        // This edition stays English under the same choice, so the difference below comes from the
        // edition and not from the settings.
        EXPECT_EQ(Label("Reset"), "RESET");
        OpenPlain("GNLB");
        EXPECT_EQ(Label("Reset"), reset);
    }
}

}  // namespace
