// What all controls share: dragging, stepping, clicking, resetting and typing.

#include "tests/framework/gui/SmallTree.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Results are read from the parameter values and from two logs. m_changes gets the name of a
// parameter when a control writes it, even if the value stays the same, and m_gestures gets
// "+NAME" where a gesture begins and "-NAME" where it ends.
class ControlInput : public SmallTree {
protected:
    // These points depend on the positions given in ShowKnobs. kFine, for example, lies 20 pixels
    // in from Fine's corner at {110, 10}, and kKnobValue falls inside the text window at {10, 50}.
    static constexpr Point kKnob{30, 30}, kKnobValue{30, 60}, kFine{130, 30}, kButton{230, 30};

    // Only Knob has the reset option, a text window and the cursor flag. Fine has none of them, so
    // it serves as the counterexample in several tests. The 120 pixel high image holds the three
    // 40 pixel steps of Knob.
    void ShowKnobs(const char* buttonUse = "OnOff", const char* buttonParam = "SWITCH") {
        AddImage(20, 40, 120);
        Show({{.name = "Knob",
               .type = "RotationKnob",
               .at = {10, 10},
               .params = Uses("LEVEL", "MouseVertical OptionReset", TextWin("Value", 10, 50)),
               .details = "<Steps>3</Steps><BitmapSequence ResID='20'/>",
               .flags = "<ReciveTextEntery/><DisplayCursor/>",
               .direction = "vertical"},
              {"Fine", "TextKnob", {110, 10}, Uses("FINE", "MouseHorizontal")},
              {"Button", "Toggle", {210, 10}, Uses(buttonParam, buttonUse)}});
    }
};

TEST_F(ControlInput, ADragGoesOnOutsideAndIsOneGestureAndOneUndoStep) {
    ShowKnobs();
    Press(kKnob);
    // LEVEL starts at 60 and runs from 0 to 120. Ten pixels up add 10, and the 200 pixels sideways
    // add nothing although they take the pointer far off the knob.
    MoveBy(200, -10);
    EXPECT_EQ(Value("LEVEL"), 70);
    MoveBy(0, -500);
    EXPECT_EQ(Value("LEVEL"), 120);
    MoveBy(0, 5);
    EXPECT_EQ(Value("LEVEL"), 115) << "the way back starts at once";
    m_modifiers = kModifierShift;
    // With Shift a pixel counts a tenth, so 30 single pixels down take 115 to 112. Moving one
    // pixel at a time shows that fractions are added up and not lost to rounding.
    for (int pixel = 0; pixel < 30; ++pixel) MoveBy(0, 1);
    EXPECT_EQ(Value("LEVEL"), 112);
    EXPECT_THAT(m_gestures, ElementsAre("+LEVEL"));
    Release();
    // A move after the release must change nothing and must not open a second gesture.
    MoveBy(0, 50);
    EXPECT_EQ(Value("LEVEL"), 112);
    EXPECT_THAT(m_gestures, ElementsAre("+LEVEL", "-LEVEL"));

    EXPECT_EQ(m_gui->GetUndoManagerRef()->GetUndoStackSize(), 1u);
    EXPECT_TRUE(Key('Z', kModifierPrimary));
    EXPECT_EQ(Value("LEVEL"), 60);
    EXPECT_TRUE(Key('Y', kModifierPrimary));
    EXPECT_EQ(Value("LEVEL"), 112);
}

// Three things could round 60.3 to a whole state without being asked: the press, a sideways drag
// on a vertical knob, and confirming the text field unedited. None of them may write the
// parameter.
TEST_F(ControlInput, AClickOnAKnobLeavesAValueBetweenTwoStatesAlone) {
    ShowKnobs();
    SetValue("LEVEL", 60.3);
    Drag(kKnob, 20, 0);
    DoubleClick(kKnobValue);
    Key(VK_RETURN);
    EXPECT_THAT(m_changes, IsEmpty());
    EXPECT_THAT(m_gestures, IsEmpty());
}

TEST_F(ControlInput, KeysStepTheSelectedControl) {
    ShowKnobs();
    // No control is selected yet, so the key is reported as unused.
    EXPECT_FALSE(Key(VK_UP));
    Click(kFine);
    // The values build on one another from a start of 500, so the order of the rows matters. An
    // arrow steps by 10, with Shift by 1, and a page key by 100. VK_PRIOR at 990 would give 1090
    // and stops at 1000.
    const struct {
        uint32_t key, modifiers;
        double value;
    } steps[] = {{VK_RIGHT, 0, 510},  {VK_UP, 0, 520},   {VK_LEFT, kModifierShift, 519},
                 {VK_NEXT, 0, 419},   {VK_END, 0, 1000}, {VK_DOWN, 0, 990},
                 {VK_PRIOR, 0, 1000}, {VK_HOME, 0, 0}};
    for (const auto& step : steps) {
        EXPECT_TRUE(Key(step.key, step.modifiers));
        EXPECT_EQ(Value("FINE"), step.value) << step.key;
    }
    m_changes.clear();
    // FINE is at 0 after VK_HOME, so a further step down has nothing to write.
    Key(VK_DOWN);
    EXPECT_THAT(m_changes, IsEmpty()) << "at the end of the scale";
    EXPECT_FALSE(Key(VK_F4, kModifierAlt));
}

TEST_F(ControlInput, TheWheelStepsTheControlUnderThePointerAndAddsUpFractions) {
    ShowKnobs();
    Wheel(kFine, -2 * kWheelNotch);
    EXPECT_EQ(Value("FINE"), 480);
    // A whole notch moves LEVEL by 1. The first two thirds of a notch are only remembered, and the
    // third completes the step from 60 to 61.
    for (const double expected : {60, 60, 61}) {
        Wheel(kKnob, kWheelNotch / 3);
        EXPECT_EQ(Value("LEVEL"), expected);
    }
    // No control lies under this point, so the notch is dropped. LEVEL is logged once because the
    // two incomplete thirds wrote nothing.
    Wheel({300, 200}, kWheelNotch);
    EXPECT_THAT(m_changes, ElementsAre("FINE", "LEVEL"));
}

TEST_F(ControlInput, AltClickAndDoubleClickResetWhereThatIsRegistered) {
    ShowKnobs();
    DoubleClick(kKnob);
    // The reset value of 30 differs from the starting 60, so a reset cannot be mistaken for an
    // untouched control.
    EXPECT_EQ(Value("LEVEL"), 30);

    SetValue("LEVEL", 90);
    SetValue("FINE", 7);
    m_modifiers = kModifierAlt;
    // If the drag went on after the reset, the ten pixels up would leave 40 and not 30.
    Drag(kKnob, 0, -10);
    Click(kFine);
    EXPECT_EQ(Value("LEVEL"), 30) << "and the rest of the press does not drag";
    EXPECT_EQ(Value("FINE"), 7);
}

TEST_F(ControlInput, ClicksDoWhatTheRegisterTypeSays) {
    // SWITCH has two states and SHAPE three, so OnOff returns to 0 after two clicks or after
    // three. MouseUp and MouseDown differ in the first value, which is read before the release.
    // FINE keeps its 500 throughout and shows that a write is logged even when the value stays.
    const struct {
        const char *use, *param;
        // While the button is down, after its release, after a second click and after Space.
        std::array<double, 4> values;
    } cases[] = {{"OnOff", "SWITCH", {0, 1, 0, 1}},   {"OnOff", "SHAPE", {0, 1, 2, 0}},
                 {"MouseUp", "ACTION", {0, 1, 1, 1}}, {"MouseDown", "ACTION", {1, 1, 1, 1}},
                 {"MouseUp", "SHAPE", {0, 1, 2, 0}},  {"MouseDown", "FINE", {500, 500, 500, 500}}};
    for (const auto& [use, param, expected] : cases) {
        ShowKnobs(use, param);
        // The log then counts just this pass: one entry for the press with its release, one for
        // the second click and one for Space.
        m_changes.clear();
        std::array<double, 4> values;
        Press(kButton);
        // A small move that stays on the button must not cancel the click.
        MoveBy(5, 5);
        values[0] = Value(param);
        Release();
        values[1] = Value(param);
        Click(kButton, 2);
        values[2] = Value(param);
        Key(VK_SPACE);
        values[3] = Value(param);
        EXPECT_EQ(values, expected) << use << ' ' << param;
        EXPECT_EQ(m_changes.size(), 3u) << "the plug-in hears of every click";
    }
}

TEST_F(ControlInput, APressThatEndsElsewhereIsNoClick) {
    ShowKnobs();
    // The release comes 100 pixels below the button, outside it.
    Drag(kButton, 0, 100);

    Press(kButton);
    // Losing the window ends the press, so the release that follows has no click to complete
    // although it is over the button.
    m_gui->DeactivateWindow();
    Release();

    TCEventData right = Event(kButton);
    right.buttons[kMouseButtonRight] = true;
    Send(&CStandardGUI_X::DoMouseDown, right);
    Send(&CStandardGUI_X::DoMouseUp, right);
    EXPECT_THAT(m_changes, IsEmpty());
}

TEST_F(ControlInput, ADragWhoseReleaseIsLostEndsAtTheNextMove) {
    ShowKnobs();
    Press(kKnob);
    MoveBy(0, -10);
    // The moves that follow report no button as held, as if the release had gone to another
    // window. The second move must only close the gesture, so LEVEL stays at 70 and does not reach
    // 80.
    m_held = false;
    MoveBy(0, -10);
    EXPECT_EQ(Value("LEVEL"), 70);
    EXPECT_THAT(m_gestures, ElementsAre("+LEVEL", "-LEVEL"));
}

TEST_F(ControlInput, ThePointerShowsTheDirectionOfADrag) {
    ShowKnobs();
    MoveTo(kKnob);
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_SIZENS));
    // Fine can be dragged too, but it lacks the DisplayCursor flag and keeps the arrow.
    MoveTo(kFine);
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
}

TEST_F(ControlInput, TypedTextIsCommittedOrDropped) {
    // An endKey of 0 ends the typing with a click on an empty spot, which commits like Return and
    // Tab. 999 is limited to the maximum of 120, and text that is no finite number leaves the 60
    // in place.
    const struct {
        const wchar_t* text;
        uint32_t endKey;
        double value;
    } cases[] = {{L"42", VK_RETURN, 42},
                 {L"12,4 dB", VK_TAB, 12},
                 {L"999", VK_RETURN, 120},
                 {L"42", VK_ESCAPE, 60},
                 {L"loud", VK_RETURN, 60},
                 {L"nan", VK_RETURN, 60},
                 {L"7", 0, 7}};
    ShowKnobs();
    for (const auto& [text, endKey, value] : cases) {
        SetValue("LEVEL", 60);
        DoubleClick(kKnobValue);
        Type(text);
        // Typing alone writes nothing; the parameter changes only when the field is closed.
        EXPECT_EQ(Value("LEVEL"), 60);
        if (endKey) {
            EXPECT_TRUE(Key(endKey));
        } else {
            Click({300, 200});
        }
        EXPECT_EQ(Value("LEVEL"), value) << text;
        // Tab commits and also moves the selection on to the next control. The other endings must
        // not select Fine.
        EXPECT_EQ(m_gui->FindControl("Fine")->IsSelected(), endKey == VK_TAB);
    }
    // Four rows commit a new value (42, 12, 120 and 7), each with a begin and an end. The three
    // that are dropped open no gesture.
    EXPECT_EQ(m_gestures.size(), 8u);
    EXPECT_TRUE(IsUpToDate());
}

TEST_F(ControlInput, EnterOrADigitStartsTypingAndTheTextCanBeEdited) {
    ShowKnobs();
    Key(VK_TAB);
    const auto closed = Picture({50, 10, 70, 70});
    Key(VK_RETURN);
    EXPECT_NE(Picture({50, 10, 70, 70}), closed);
    // The field opens with "60". Home and Delete leave "0", typing gives "110", End and Backspace
    // leave "11", and the 5 makes it "115".
    Key(VK_HOME);
    Key(VK_DELETE);
    Type(L"11");
    Key(VK_END);
    Key(VK_BACK);
    Type(L"5");
    Key(VK_RETURN);
    EXPECT_EQ(Value("LEVEL"), 115);

    // No Return comes first here: the digit itself opens the field and replaces the old text.
    Type(L"25");
    Key(VK_RETURN);
    EXPECT_EQ(Value("LEVEL"), 25);

    Type(L"99");
    // Enabling the control again must not bring the field back. If it did, the click that follows
    // would commit 99.
    Disable("LEVEL");
    Disable("LEVEL", false);
    Click({300, 200});
    EXPECT_EQ(Value("LEVEL"), 25) << "disabling closes the field";
}

TEST_F(ControlInput, ADisabledControlSwallowsClicksAndAHiddenOneLetsThemThrough) {
    // All four share one place, and a later entry lies above an earlier one. Label has the
    // direction "none" and lets the mouse through, so GAIN never appears in the log.
    Show({{"Beneath", "Toggle", {10, 10}, Uses("SWITCH", "OnOff")},
          {"Hiding", "Toggle", {10, 10}, Uses("ACTION", "MouseUp"), "", "<hide_when_disabled/>"},
          {"Dimming", "TextKnob", {10, 10}, Uses("LEVEL", "MouseVertical MouseUp") + Uses("FINE", "CanDisable")},
          {.name = "Label", .type = "TextKnob", .at = {10, 10}, .params = Uses("GAIN", "OnOff"), .direction = "none"}});
    Click(kKnob);
    // The record for FINE is registered with CanDisable, so disabling that parameter disables
    // Dimming. Dimming still covers the others, so the drag, the wheel and the key reach none of
    // them.
    Disable("FINE");
    Drag(kKnob, 0, -5);
    Wheel(kKnob, kWheelNotch);
    Key(VK_UP);
    // Now the click falls through Dimming to Hiding. Once Hiding is disabled it vanishes because
    // of its flag, and the next click reaches Beneath.
    m_gui->FindControl("Dimming")->SetVisible(false);
    Click(kKnob);
    m_gui->FindControl("Hiding")->SetDisabled();
    Click(kKnob);
    m_gui->FindControl("Hiding")->ClearDisabled();
    Click(kKnob);
    EXPECT_THAT(m_changes, ElementsAre("LEVEL", "ACTION", "SWITCH", "ACTION"));
}

TEST_F(ControlInput, TabFollowsTheOrderPastWhatCannotBeSelectedAndShowsWhereItIs) {
    AddImage(20, 40, 40);
    Show({{"A", "TextKnob", {10, 10}, Uses("LEVEL", "MouseVertical"), "", "", Bitmap("AlphaSelection", 20)},
          {"Disabled", "TextKnob", {60, 10}, Uses("FINE", "MouseVertical")},
          {.name = "Unselectable",
           .type = "Toggle",
           .at = {110, 10},
           .params = Uses("SWITCH", "OnOff"),
           .more = "<MaxSelection> 0 </MaxSelection>"},
          {"B", "TextKnob", {160, 10}, Uses("GAIN", "MouseVertical")},
          {"C", "TextKnob", {210, 10}, Uses("FREQ", "MouseVertical")}});
    Disable("FINE");
    std::string visited;
    // Four steps forward give A, B, C and, past the end, A again. Two steps back then go past the
    // start to C and on to B.
    for (const uint32_t modifiers : {0, 0, 0, 0, int(kModifierShift), int(kModifierShift)}) {
        EXPECT_TRUE(Key(VK_TAB, modifiers));
        visited += static_cast<cControl_X*>(m_gui->GetFocus())->GetNamePtr();
        EXPECT_EQ(ImageAt(kKnob), visited.back() == 'A' ? 20 : kBase);
        EXPECT_EQ(ImageAt({160, 30}) != kBase, visited.back() == 'B') << "the frame of a control without a cue bitmap";
    }
    EXPECT_EQ(visited, "ABCACB");

    Click(kKnob);
    EXPECT_EQ(ImageAt(kKnob), kBase) << "a click selects without the cue";
    // The cue belongs to keyboard use, so the first key brings it up on the control that the click
    // had selected.
    Key(VK_UP);
    EXPECT_EQ(ImageAt(kKnob), 20);
    EXPECT_TRUE(Key(VK_ESCAPE));
    EXPECT_EQ(ImageAt(kKnob), kBase);
    // The first Escape was used up by removing the cue. The second has nothing left to do and is
    // reported as unused.
    EXPECT_FALSE(Key(VK_ESCAPE));

    Click({180, 30});
    Disable("GAIN");
    Key(VK_TAB);
    EXPECT_TRUE(m_gui->FindControl("C")->IsSelected()) << "Tab goes on from a control that is no stop";
}

TEST_F(ControlInput, ControlsInASelectionRectangleMoveTogetherUnlessTheTreeForbidsIt) {
    const std::vector<Control> controls{
        {"A", "TextKnob", {10, 10}, Uses("LEVEL", "MouseVertical")},
        {"B", "TextKnob", {60, 10}, Uses("FINE", "MouseVertical")},
        {"Apart", "TextKnob", {110, 10}, Uses("GAIN", "MouseVertical"), "", "<no_multiple_selection/>"}};
    for (const bool allowed : {true, false}) {
        ASSERT_EQ(OpenTree(Tree(controls, allowed ? "<Flag_List><SceneGraph/></Flag_List>" : "")), kNoError);
        // The rectangle reaches from {200, 100} to {5, 5} and takes in all three controls. Apart
        // stays out of the selection because of its flag.
        Drag({200, 100}, -195, -95);
        EXPECT_EQ(m_gui->GetNumSelectedControllers(), allowed ? 2u : 0u);
        // Controls move together by the same share of their range. Twelve of 120 is a tenth, so
        // FINE goes up by a tenth of 1000, from 500 to 600.
        Drag(kKnob, 0, -12);
        EXPECT_EQ(Value("LEVEL"), 72);
        EXPECT_EQ(Value("FINE"), allowed ? 600 : 500);
        EXPECT_EQ(Value("GAIN"), 0);
        // However many parameters the drag moves, a single undo takes it back.
        EXPECT_EQ(m_gui->GetUndoManagerRef()->GetUndoStackSize(), 1u);
        EXPECT_TRUE(IsUpToDate());
    }
}

}  // namespace
