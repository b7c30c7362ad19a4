/*
 * Drives knob, slider, popup and graph controls through simulated mouse, wheel and keyboard input
 * in a small GUI. The fixtures derive from SmallTree: a Show call builds the controls from a
 * description, the input helpers act on them, and the tests then read parameter values, pixels and
 * the recorded changes. Positions are window pixels, and most layouts use one pixel per parameter
 * state so that expected values can be worked out by hand. The popup tests open real menus, whose
 * message loop runs inside Press.
 */
#include "framework/gui/Popup.h"
#include "tests/framework/gui/SmallTree.h"
#include "tests/support/ScriptedUser.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using RotationKnob = SmallTree;

TEST_F(RotationKnob, ShowsTheNearestFrameAndRepaintsOnlyWhenThatChanges) {
    // Five frames of 40 by 40 pixels lie one below the other, each filled with its own colour, 100
    // to 104, so a single pixel tells which frame is shown.
    m_resources.Set("PNG", 20, MakePng(40, 200, [](int, int y) { return ColorOf(100 + y / 40); }));
    Show({{"Knob", "RotationKnob", {10, 10}, Uses("LEVEL", "None"), "<Steps>5</Steps><BitmapSequence ResID='20'/>"}});
    // Over the range 0 to 120 the frames lie 30 apart. 16 is past the middle of the first gap and
    // shows frame 1; 74 is just short of 75 and shows frame 2. Values outside the range show the
    // end frames.
    for (const auto& [value, frame] : {std::pair{-9, 0}, {16, 1}, {74, 2}, {120, 4}, {0, 0}, {999, 4}}) {
        SetValue("LEVEL", value);
        EXPECT_EQ(ImageAt({10, 10}), 100 + frame) << value;
        EXPECT_EQ(ImageAt({49, 49}), 100 + frame) << value;
        EXPECT_EQ(Presented(), TURect<short>(10, 10, 50, 50));
    }
    // The last value, 999, already showed frame 4. 110 is nearest to the same frame, so nothing
    // may be repainted.
    SetValue("LEVEL", 110);
    EXPECT_TRUE(Presented().IsEmpty());
}

class Slider : public SmallTree {
protected:
    // A thumb of 11 pixels with a travel of 120, a pixel a state.
    void ShowSlider(bool horizontal) {
        AddImage(20, 11, 11);
        // The long side is the travel plus the thumb, 120 + 11.
        const Point size = horizontal ? Point(131, 21) : Point(21, 131);
        Show({{.name = "Slider",
               .type = "Slider",
               .at = {100, 100},
               .params = Uses("LEVEL", horizontal ? "MouseHorizontal OptionReset" : "MouseVertical OptionReset",
                              TextWin("Value", 300, 100)),
               .details = Rect("ThumbMovementArea", 100, 100, size.h, size.v),
               .bitmaps = Bitmap("Value", 20),
               .size = size}});
    }
};

TEST_F(Slider, TheThumbStaysUnderThePointer) {
    for (const bool horizontal : {true, false}) {
        ShowSlider(horizontal);
        // The middle of the thumb at that value.
        const auto at = [=](int value) { return horizontal ? Point(105 + value, 110) : Point(110, 225 - value); };
        // The thumb stands at 60, so the pointer holds it 3 pixels off its middle. That offset
        // lasts for the whole drag, even past the end of the travel, which is why a pointer at 103
        // later gives 100.
        Press(at(63));
        EXPECT_EQ(Value("LEVEL"), 60) << "a press on the thumb does not move it";
        MoveTo(at(200));
        MoveTo(at(150));
        EXPECT_EQ(Value("LEVEL"), 120);
        MoveTo(at(103));
        Release();
        EXPECT_EQ(Value("LEVEL"), 100);
        // Around its middle at 100 the thumb reaches 5 pixels to each side, so 95 and 105 are
        // covered while 94 and 106 show the background.
        for (const int value : {94, 95, 105, 106}) {
            EXPECT_EQ(ImageAt(at(value)), value == 95 || value == 105 ? 20 : kBase) << value;
        }

        // The thumb is at 100 and far from the pointer, so it is centred on the press. No offset
        // is kept, and moving to 15 gives 15.
        Press(at(10));
        EXPECT_EQ(Value("LEVEL"), 10) << "a press beside it brings it there";
        MoveTo(at(15));
        Release();
        Click({330, 110});
        EXPECT_EQ(Value("LEVEL"), 15) << "but not one on the value";
        // Each drag is one undo step however many moves it has, and the click on the value adds
        // none.
        EXPECT_EQ(m_gui->GetUndoManagerRef()->GetUndoStackSize(), 2u);

        // The result is the reset value, although the place of the click stands for 90.
        DoubleClick(at(90));
        EXPECT_EQ(Value("LEVEL"), 30);
        EXPECT_TRUE(IsUpToDate());
    }
}

class Popup : public SmallTree {
protected:
    static constexpr Point kPopup{30, 30};

    Popup() {
        AddImage(20, 16, 16);
        Show({{"Popup",
               "Popup",
               {10, 10},
               Uses("SHAPE", "PopUp OptionReset", TextWin("Value", 10, 50)),
               "<MenuItemList><MenuItem CIcon='20'> Bell </MenuItem><MenuItem>Shelf</MenuItem><MenuItem>Pass</MenuItem>"
               "</MenuItemList>"},
              {"Button", "Toggle", {110, 10}, Uses("SWITCH", "OnOff")}});
    }

    // The popup is the first control in the Show call, hence index 0. The cast is unchecked, so
    // that order must stay.
    CPopup_X& Control() { return static_cast<CPopup_X&>(*m_gui->GetController(0)); }
    std::string Shown() { return Control().GetParamDataVec()->front().GetValueWin()->GetText(); }

    // Runs once, from the message loop of the next menu.
    static void WhileOpen(std::function<void()> work) {
        // A lambda that is to serve as a Windows timer callback cannot capture anything, so the
        // work waits in a static variable. There is one slot: a second call before the timer fires
        // replaces the first.
        static std::function<void()> pending;
        pending = std::move(work);
        SetTimer(nullptr, 0, USER_TIMER_MINIMUM, [](HWND, UINT, UINT_PTR timer, DWORD) CALLBACK {
            // The timer would otherwise repeat, even while the work itself is handling messages.
            KillTimer(nullptr, timer);
            pending();
        });
    }
};

TEST_F(Popup, ChoosesFromAMenuWithTheCurrentItemChecked) {
    // Each menu that opens takes the next answer. The second one leaves the choice at Pass, as the
    // value of 2 after it shows.
    ScriptedUser user({L"Pass", L"", L"Shelf"});
    EXPECT_EQ(Shown(), "Bell");
    Press(kPopup);
    // The star marks the checked item, which is the value from before the choice.
    EXPECT_THAT(user.LastMenu(), ElementsAre(L"*Bell", L"Shelf", L"Pass"));
    EXPECT_EQ(Shown(), "Pass");
    EXPECT_THAT(m_gestures, ElementsAre("+SHAPE", "-SHAPE")) << "the menu swallows the release";

    Drag(kPopup, 0, 200);
    EXPECT_THAT(user.LastMenu(), ElementsAre(L"Bell", L"Shelf", L"*Pass"));
    EXPECT_EQ(Value("SHAPE"), 2);
    // Stands for the character that a real space key leaves in the queue, where the menu's own
    // loop would pick it up.
    PostMessageW(m_window.handle, WM_CHAR, L' ', 0);
    EXPECT_TRUE(Key(VK_SPACE));
    EXPECT_EQ(Value("SHAPE"), 1) << "the key's own character does not close the menu";

    Wheel(kPopup, -kWheelNotch);
    EXPECT_EQ(Value("SHAPE"), 2) << "down is down the list";
    Key(VK_UP);
    EXPECT_EQ(Value("SHAPE"), 1);
    Key(VK_RIGHT);
    EXPECT_EQ(Value("SHAPE"), 2);
    // With Alt held, the click returns to the first item.
    m_modifiers = kModifierAlt;
    Click(kPopup);
    EXPECT_EQ(Value("SHAPE"), 0);
}

TEST_F(Popup, TheMenuKeepsClearOfItsControlAlsoAtTheFootOfTheScreen) {
    RECT screen{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &screen, 0));
    // The control covers the window's rows 10 to 50. At the top of the screen the menu fits below
    // it; with 60 pixels left there is room for just 10 more rows, so it has to open above.
    for (const LONG top : {screen.top, screen.bottom - 60}) {
        SetWindowPos(m_window.handle, nullptr, 0, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        RECT menu{};
        // Has to be set up before Press, which does not return until the menu has closed.
        WhileOpen([&] {
            // #32768 is the window class that Windows gives to menus.
            GetWindowRect(FindWindowW(L"#32768", nullptr), &menu);
            EndMenu();
        });
        Press(kPopup);
        EXPECT_TRUE(menu.top == top + 50 || menu.bottom == top + 10) << menu.top << " to " << menu.bottom;
    }
}

TEST_F(Popup, ShowsTheItemsThatThePlugInPutsInPlaceOfTheTrees) {
    TCMenuEx menu(&Control().getMenuData());
    Control().ClearPopupItems();
    menu.Append(L"Glocke", 0);
    menu.Append(L"H\u00F6hen", 1);
    // The control takes up the changed items during idle time, so its text is checked after this
    // call.
    Idle();
    EXPECT_EQ(Shown(), "Glocke");
    std::string text;
    EXPECT_EQ(m_gui->TranslateController(0, 1, text), kNoError);
    EXPECT_EQ(text, "H\u00F6hen");
}

TEST_F(Popup, InputIsDroppedWhileTheMenuIsOpenButPaintingGoesOn) {
    WhileOpen([&] {
        Click({130, 30});
        Click(kPopup);
        Key(VK_UP);
        m_gui->System_ExecuteReset();
        // A change from the plug-in's side still goes through and is painted. It is not a user's
        // edit, so m_changes stays empty.
        SetValue("SHAPE", 1);
        EXPECT_EQ(Shown(), "Shelf");
        EXPECT_FALSE(Presented().IsEmpty());
        m_gui->DeactivateWindow();
    });
    Press(kPopup);
    EXPECT_THAT(m_changes, IsEmpty());
    // Input works again once the menu has closed.
    Click({130, 30});
    EXPECT_EQ(Value("SWITCH"), 1);
}

TEST_F(Popup, TheWindowMayGoWhileTheMenuIsOpen) {
    WhileOpen([&] {
        // The control's press handler is still waiting in the menu at this point, so it must not
        // rely on the window when it resumes.
        m_nativeWindow.reset();
        Idle();
        EndMenu();
    });
    Press(kPopup);
    Click(kPopup);
    Click({130, 30});
    // The GUI lives on without its window: the button still switches, and the popup changes
    // nothing.
    EXPECT_THAT(m_changes, ElementsAre("SWITCH"));
}

TEST_F(Popup, ThePlugInMayGoWhileTheMenuIsOpen) {
    WhileOpen([&] {
        // Destroys the GUI while one of its own calls is on the stack. Nothing in that call may
        // touch a member after the menu returns. EndMenu is not called here, so Press comes back
        // only if the menu ends with the GUI.
        m_gui.reset();
        m_algorithm.reset();
    });
    Press(kPopup);
    EXPECT_EQ(m_gui, nullptr);
}

class Graph : public SmallTree {
protected:
    static constexpr TCRGBAColor kCurve{255, 255, 255};
    // The first marker's place at the start. The second lies four pixels to its right.
    static constexpr Point kFirst{200, 150};

    // A pixel a state on both axes.
    void ShowGraph(const std::string& flags = {}) {
        // The images tell the markers apart: 20 is the first one switched on, 21 the same one
        // switched off, and 22 the second.
        for (const int id : {20, 21, 22}) AddImage(id, 11, 11);
        Show({{.name = "Graph",
               .type = "Graph",
               .at = {100, 100},
               .params = Uses("CURVE", "None"),
               .size = {201, 101},
               .more = "<DependentsList><Dependent Class='Marker'>One</Dependent>"
                       "<Dependent Class='Marker'>Two</Dependent></DependentsList>"},
              {"One",
               "Marker",
               {},
               Uses("SWITCH", "OnOff") + Uses("SHAPE", "Primary:MouseDown") + Uses("GAIN", "MouseVertical") +
                   Uses("FREQ", "MouseHorizontal") + Uses("FINE", "Alt:MouseHorizontal"),
               Bitmap("On", 20) + Bitmap("Off", 21),
               "<child_control/>" + flags,
               "",
               "omni",
               {11, 11}},
              {"Two",
               "Marker",
               {},
               Uses("GAIN2", "MouseVertical") + Uses("FREQ2", "MouseHorizontal"),
               Bitmap("On", 22),
               "<child_control/>",
               "",
               "omni",
               {}}});
        Param("CURVE").SetChangeMarker();
        Idle();
    }
};

TEST_F(Graph, AMarkerFollowsThePointerAndTheCurveIsNewAfterOneIdleCall) {
    ShowGraph();
    EXPECT_EQ(At({280, 150}), kCurve);
    Press(kFirst);
    // A marker sits at 100 + FREQ across and 150 - GAIN down, so it goes from 200, 150 to 170, 130
    // and its image covers 165 to 175 and 125 to 135.
    MoveBy(-30, -20);
    EXPECT_EQ(Value("GAIN"), 20);
    EXPECT_EQ(Value("FREQ"), 70);
    EXPECT_EQ(Value("SWITCH"), 1) << "dragging switches it on";
    EXPECT_EQ(ImageAt({165, 125}), 20);
    EXPECT_EQ(ImageAt({175, 135}), 20);
    EXPECT_EQ(At({280, 130}), kCurve);
    EXPECT_EQ(ImageAt({280, 150}), kBase);
    EXPECT_GT(Presented().left, 140) << "the part of the curve that stayed is not repainted";

    // Both values stop at their limits, which puts the marker's middle on the plot's corner at
    // 100, 100.
    MoveBy(-200, -200);
    EXPECT_EQ(ImageAt({95, 95}), 20) << "a marker overhangs the plot";
    EXPECT_EQ(ImageAt({280, 99}), kBase) << "the curve does not";
    MoveTo({120, 190});
    Release();
    EXPECT_EQ(Value("GAIN"), -40);
    EXPECT_EQ(Value("FREQ"), 20);
    EXPECT_TRUE(IsUpToDate());

    // One undo takes back the whole drag: both positions and the switching on.
    Key('Z', kModifierPrimary);
    EXPECT_EQ((std::array{Value("GAIN"), Value("FREQ"), Value("SWITCH")}), (std::array<double, 3>{0, 100, 0}));
    EXPECT_EQ(At({280, 150}), kCurve);
}

TEST_F(Graph, TheNearestMarkerTakesThePointerAndComesToTheTop) {
    ShowGraph();
    EXPECT_EQ(ImageAt({202, 150}), 22);
    // 201 is one pixel from the first marker and three from the second, which lay on top until
    // now.
    Click({201, 150});
    EXPECT_EQ(ImageAt({202, 150}), 21);
    // 202 is equally far from both, so the marker on top, now the first, takes the drag.
    Drag({202, 150}, 0, -10);
    Drag({205, 150}, 0, 10);
    EXPECT_EQ(Value("GAIN"), 10);
    EXPECT_EQ(Value("GAIN2"), -10);
}

TEST_F(Graph, ModifiersAndClicksReachTheMarkersOtherParameters) {
    ShowGraph();
    // A movement this small does not count as a drag.
    Drag(kFirst, 1, -1);
    EXPECT_THAT(m_changes, IsEmpty()) << "an unsteady click";
    DoubleClick(kFirst);
    m_modifiers = kModifierPrimary;
    Drag(kFirst, 20, 20);
    m_modifiers = kModifierAlt;
    Drag(kFirst, 20, 20);
    EXPECT_EQ(Value("FINE"), 600);
    // Alt is still held, so the wheel turns FINE as well, which accounts for its second entry in
    // the list below.
    Wheel(kFirst, kWheelNotch);
    Key(VK_LEFT);
    Key(VK_UP);
    EXPECT_THAT(m_changes, ElementsAre("SWITCH", "SHAPE", "FINE", "FINE", "FREQ", "GAIN"));

    m_modifiers = 0;
    // The Up key left GAIN at 1, and 19 notches of one step each make it 20. The marker is 11
    // pixels high, so after a few notches it is no longer under the pointer.
    for (int notch = 0; notch < 19; ++notch) Wheel(kFirst, kWheelNotch);
    EXPECT_EQ(Value("GAIN"), 20) << "the wheel stays with the marker that it has moved away";

    // With this flag a single click is enough to switch the marker on; without it, a click leaves
    // the marker off.
    ShowGraph("<marker_switch_on_click/>");
    Click(kFirst);
    EXPECT_EQ(ImageAt(kFirst), 20);
}

}  // namespace
