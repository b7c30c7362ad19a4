/*
 * Opens a small panel of three controls in a window, works it with simulated mouse, keys and
 * system bar commands, and checks the pixels, parameter values, undo history and what the host
 * hears. The panel tests call ShowPanel before they touch the GUI. Input changes a parameter, the
 * hook in m_onChange and the lists m_changes and m_gestures follow it, and an idle call paints the
 * result. One test needs no panel: it checks the listener list on its own.
 */
#include "framework/core/PresetsManager.h"
#include "tests/framework/gui/SmallTree.h"
#include "tests/support/ScriptedUser.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class StandardGUI : public SmallTree {
protected:
    static constexpr Point kKnob{30, 30}, kButton{130, 30};
    // Rectangles run top, left, bottom, right: the view is 400 wide and 300 high, and the lamp is
    // the 40-pixel square at x 110, y 10, with kButton at its middle.
    static constexpr TURect<short> kView{0, 0, 300, 400}, kLamp{10, 110, 50, 150};

    void ShowPanel(const std::string& more = {}) {
        for (const int id : {20, 21}) AddImage(id, 40, 40);
        const std::string lamp =
            "<BitmapWin><ImageSequence><Image>20</Image><Image>21</Image></ImageSequence></BitmapWin>";
        // The order here gives the indices by which the tests address the controls: 0 is LEVEL, 1
        // SWITCH, 2 ACTION. Only the first is flagged as automatable.
        const std::vector<Control> controls{
            {.name = "Output Level",
             .type = "TextKnob",
             .at = {10, 10},
             .params = Uses("LEVEL", "MouseVertical", TextWin("Value", 10, 50)),
             .flags = "<Automatable/><ReciveTextEntery/>",
             .more = "<NameList><Name NumChars='4'>OutL</Name><Name NumChars='7'>Out Lev</Name></NameList>"},
            {"Lamp", "Toggle", {110, 10}, Uses("SWITCH", "OnOff", lamp)},
            {"Action", "Toggle", {210, 10}, Uses("ACTION", "MouseUp")}};
        ASSERT_EQ(OpenTree(Tree(controls, more)), kNoError);
    }

    unsigned UndoSteps() const { return m_gui->GetUndoManagerRef()->GetUndoStackSize(); }
};

TEST_F(StandardGUI, AnIdleCallPaintsWhatChangedAndNothingElse) {
    ShowPanel();
    EXPECT_EQ(Presented(), kView);
    Idle();
    EXPECT_TRUE(Presented().IsEmpty());
    // Markers are set though no value differs, so they must end as shown without anything being
    // painted.
    for (sCONTROL_PARAM& param : *m_algorithm->GetParamVector()) param.SetChangeMarker();
    MoveTo({300, 200});
    EXPECT_TRUE(Presented().IsEmpty());
    for (const sCONTROL_PARAM& param : *m_algorithm->GetParamVector()) EXPECT_EQ(param.GetChangeMarker(), kChangeShown);
    SetValue("SWITCH", 1);
    EXPECT_EQ(Presented(), kLamp);

    ShowPanel("<Flag_List/>");
    SetValue("SWITCH", 1);
    EXPECT_EQ(Presented(), kView) << "without the SceneGraph flag";
}

TEST_F(StandardGUI, AnUncoveredOrReshownWindowIsRestored) {
    ShowPanel();
    // Paints over the window behind the GUI's back. Refreshing the lamp's rectangle alone brings
    // image 20 back there, while the knob's place stays white and matches no image.
    PatBlt(AcquireDC(m_window.handle).get(), 0, 0, 400, 300, WHITENESS);
    m_gui->SetRefresh(kLamp);
    EXPECT_EQ(ImageAt(kButton), 20);
    EXPECT_EQ(ImageAt(kKnob), -1);

    ShowWindow(m_window.handle, SW_HIDE);
    // The change marker is used up while the window is hidden, so showing it again must draw from
    // the current values, not from markers.
    SetValue("SWITCH", 1);
    EXPECT_FALSE(m_gui->IsVisible());
    EXPECT_TRUE(Presented().IsEmpty());
    EXPECT_EQ(Param("SWITCH").GetChangeMarker(), kChangeShown);
    ShowWindow(m_window.handle, SW_SHOW);
    PumpMessages();
    Idle();
    EXPECT_EQ(ImageAt(kButton), 21);
    EXPECT_EQ(ImageAt(kKnob), kBase);
}

TEST_F(StandardGUI, TheHatchMovesPictureAndInput) {
    ShowPanel();
    // Further across than down, so that the two cannot be mistaken for each other.
    const Point corner(120, 40);
    // The click at (250, 70) has to be taken back by the corner to (130, 30) to hit the switch.
    m_gui->InitHatch(kView.Offset(corner));
    Click(kButton + corner);
    EXPECT_EQ(Value("SWITCH"), 1);
    EXPECT_EQ(ImageAt(kButton + corner), 21);
}

TEST_F(StandardGUI, TheHostReachesControlsByIndex) {
    ShowPanel();
    // 500 is accepted but limited to the maximum, which is why the state reads 120 below. Index 1
    // exists but is not automatable; index 3 is one past the last control.
    EXPECT_EQ(m_gui->SetControllerValue(0, 500), kNoError);
    EXPECT_EQ(m_gui->SetControllerValue(1, 1), kErrNotSupported);
    EXPECT_EQ(m_gui->SetControllerValue(3, 1), kErrOutOfRange);
    EXPECT_THAT(m_changes, ElementsAre("LEVEL"));
    EXPECT_THAT(m_gestures, IsEmpty()) << "the host is not told of its own change";

    sControlAutomationInfo info;
    EXPECT_EQ(m_gui->GetControlAutomationInfo(0, info), kNoError);
    EXPECT_EQ((std::array{info.state, info.lastState, info.resetState}), (std::array<double, 3>{120, 120, 30}));
    std::string text;
    EXPECT_EQ(m_gui->TranslateController(0, 17, text), kNoError);
    EXPECT_EQ(text, "17");
    // The longest name that fits wins: 11 characters are too few for "Output Level", so the
    // 7-letter name is taken. Below 4 even the shortest is cut, and length 0 must still write the
    // terminator over "unwritten".
    for (const auto& [length, expected] :
         {std::pair{12, "Output Level"}, {11, "Out Lev"}, {6, "OutL"}, {2, "Ou"}, {0, ""}}) {
        char name[16] = "unwritten";
        EXPECT_EQ(m_gui->GetControlNameOfLength(0, length, name), kNoError);
        EXPECT_STREQ(name, expected);
    }

    for (const bool highlighted : {true, false}) {
        m_gui->SetControlHighlightInfo(1, highlighted, false);
        Idle();
        EXPECT_EQ(ImageAt(kLamp.TopLeft()), highlighted ? -1 : 20);
    }
}

TEST_F(StandardGUI, SystemBarCommandsReachSetupsAndHistory) {
    ShowPanel();
    TCSystemBarBroadcaster bar;
    bar.insert(m_gui.get());
    Click(kButton);
    EXPECT_TRUE(m_gui->IsPresetModified());
    bar.Broadcast_ExecuteSwitch();
    Idle();
    EXPECT_EQ(ImageAt(kButton), 20) << "setup B";
    // Back to setup A, where the switch is on, so that the copy carries its 1 into setup B.
    bar.Broadcast_ExecuteSwitch();
    bar.Broadcast_ExecuteCopy();
    EXPECT_EQ(Param("SWITCH").GetRealWorld(kSetupB), 1);

    Drag(kKnob, 0, -10);
    bar.Broadcast_ExecuteReset();
    EXPECT_EQ(Value("LEVEL") + Value("SWITCH"), 30);
    // Two steps back undo the reset (30 + 0 to 70 + 1) and then the drag (to 60 + 1).
    bar.Broadcast_ExecuteUndo(2);
    EXPECT_EQ(Value("LEVEL") + Value("SWITCH"), 61);
    bar.insert(m_gui.get());
    // Sent to both entries of the same GUI, one redo runs twice: the drag gives 70, then the reset
    // gives 30.
    bar.Broadcast_ExecuteRedo(1);
    EXPECT_EQ(Value("LEVEL"), 30) << "a listener that is inserted twice gets it twice";

    m_gui->System_ExecuteRenameSetup();
    Type(L"Night");
    Key(VK_RETURN);
    EXPECT_EQ(m_algorithm->GetSetupName(kSetupA), "Night");
}

// A list of listeners as long as a 32-bit process could hold is out of reach; an allocator that allows two makes one.
template <typename T>
struct TwoAtMost : std::allocator<T> {
    // A list allocates nodes rather than elements and rebinds its allocator for them; a rebind
    // inherited from std::allocator would lose the limit.
    template <typename U>
    struct rebind {
        using other = TwoAtMost<U>;
    };
    TwoAtMost() = default;
    template <typename U>
    explicit TwoAtMost(const TwoAtMost<U>&) {}
    size_t max_size() const { return 2; }
};

TEST(SystemBar, AFullListRefusesAListenerAndKeepsThoseItHas) {
    struct Listener : TCSystemBarListener {
    } first, second;
    std::list<TCSystemBarListener*, TwoAtMost<TCSystemBarListener*>> listeners;
    AppendToList(listeners, &first);
    AppendToList(listeners, &second);
    try {
        // A repeated listener is no reason for refusal, as the bar takes one twice; it is the
        // length that stops this one.
        AppendToList(listeners, &first);
        ADD_FAILURE() << "no length error";
    } catch (const std::length_error& error) {
        EXPECT_STREQ(error.what(), "list<T> too long");
    }
    EXPECT_THAT(listeners, ElementsAre(&first, &second));
}

TEST_F(StandardGUI, PresetsAreLoadedAsUndoSteps) {
    const auto preset = [](const char* name, int level) {
        return Format(
            "<Preset Name='%s' GenericType='TEST'><PresetData Setup='CURRENT'><Parameters Type='RealWorld'>%d"
            "</Parameters></PresetData></Preset>",
            name, level);
    };
    m_resources.Set("XPST", 1000,
                    "<PresetXMLTree version='1'>" + preset("Soft", 5) + preset("Loud", 99) + "</PresetXMLTree>");
    ShowPanel();
    m_gui->System_ExecuteNextPreset();
    EXPECT_EQ(Value("LEVEL"), 60) << "without a presets manager";

    static_cast<Algorithm&>(*m_algorithm)
        .SetPresetsManager(std::make_shared<CPresetsManager>(CPublicAlg(m_algorithm.get())));
    const ScriptedUser user({L"Loud", L""});
    Click(kButton);
    m_gui->System_ExecuteLoadPreset({10, 10});
    EXPECT_EQ(Value("LEVEL"), 99);
    EXPECT_FALSE(m_gui->IsPresetModified());
    m_gui->System_ExecuteSavePreset({10, 10});
    m_gui->System_ExecutePrevPreset();
    EXPECT_EQ(Value("LEVEL"), 5);
    // The click, the loading of "Loud" and the step to "Soft" count; saving adds none. Undoing two
    // leaves only the click, with LEVEL at 60.
    EXPECT_EQ(UndoSteps(), 3u);
    m_gui->System_ExecuteUndo(2);
    EXPECT_EQ(Value("LEVEL"), 60);
}

TEST_F(StandardGUI, AnActionCanBeUndoneUnlessItChoosesAMode) {
    ShowPanel();
    m_onChange = [&] {
        // The hook also runs for LEVEL's own changes, so without this test a drag would be set to
        // 1 as well.
        if (m_changes.back() == "ACTION") Param("LEVEL").SetRealWorldAndUpdate(1, kSetupA);
    };
    Click({230, 30});
    Key('Z', kModifierPrimary);
    EXPECT_EQ(Value("LEVEL"), 60);

    Param("ACTION").SetFlag(kParamSelectsMode);
    Drag(kKnob, 0, -10);
    Click({230, 30});
    Key('Z', kModifierPrimary);
    EXPECT_EQ(Value("LEVEL"), 1) << "the old mode's value must not reach the new mode";
    // The mode change emptied the history, so this drag is the only step; the earlier drag would
    // otherwise make it two.
    Drag(kKnob, 0, -10);
    EXPECT_EQ(UndoSteps(), 1u);
}

TEST_F(StandardGUI, AToolbarButtonRunsItsCommandAndTheAboutPictureLastsUntilAClick) {
    AddImage(22, 100, 100);
    ShowPanel("<Pict_List>" + Bitmap("Base", kBase) + Bitmap("About", 22) + "</Pict_List>");
    m_gui->AddToolbarButton({{200, 0, 240, 40}, CTQImage(21), [&] { m_gui->System_ExecuteAbout(); }, {}});
    // Released 100 pixels to the right, off the button, the press must not run the command.
    Drag({20, 220}, 100, 0);
    EXPECT_EQ(ImageAt({20, 220}), 21);
    EXPECT_EQ(m_gui->GetPressedToolbarButton(), nullptr);
    EXPECT_EQ(ImageAt(kView.Center()), kBase);
    Click({20, 220});
    EXPECT_EQ(ImageAt(kView.Center()), 22);
    // This click only takes the picture away; it must not reach the switch beneath the pointer, so
    // m_changes stays empty.
    Click(kButton);
    EXPECT_EQ(ImageAt(kView.Center()), kBase);
    EXPECT_THAT(m_changes, IsEmpty());
}

TEST_F(StandardGUI, DisposingInADragEndsTheGestureAndLeavesNoPointerBehind) {
    ShowPanel();
    // The temporary copy hands out the same control and is gone at the end of the statement. Its
    // end must not remove that control from the parameter's list.
    EXPECT_EQ(CStandardGUI_X(*m_gui).GetController(1), m_gui->GetController(1));
    EXPECT_THAT(Param("SWITCH").GetControls(), ElementsAre(m_gui->GetController(1))) << "a copy has come and gone";

    Press(kKnob);
    MoveBy(0, -10);
    m_gui->Dispose();
    EXPECT_THAT(m_gestures, ElementsAre("+LEVEL", "-LEVEL"));
    EXPECT_EQ(m_algorithm->GetGUI(), nullptr);
    for (const sCONTROL_PARAM& param : *m_algorithm->GetParamVector()) EXPECT_THAT(param.GetControls(), IsEmpty());
    // Late input after Dispose must change nothing: LEVEL keeps the 70 that the drag from 60 gave
    // it.
    MoveBy(0, -10);
    Release();
    m_gui.reset();
    m_algorithm->UpdateParamState(IdOf("SWITCH"), 1);
    EXPECT_EQ(Value("LEVEL"), 70);
}

TEST_F(StandardGUI, AHookMayRunTheMessageLoop) {
    ShowPanel();
    m_onChange = [&] {
        // Runs while the knob is still handling its move. The release in this click ends the
        // knob's gesture, and the switch must not change; m_held is then set again for the outer
        // drag.
        Click(kButton);
        m_held = true;
    };
    Press(kKnob);
    MoveBy(0, -10);
    EXPECT_THAT(m_changes, ElementsAre("LEVEL"));
    EXPECT_THAT(m_gestures, ElementsAre("+LEVEL", "-LEVEL")) << "the release arrived during the hook";

    // Tab commits the typed 5, and the hook destroys the GUI in the middle of that commit. The
    // gesture must still be closed.
    m_onChange = [&] { m_gui.reset(); };
    DoubleClick({30, 60});
    Type(L"5");
    Key(VK_TAB);
    EXPECT_EQ(m_gui, nullptr);
    EXPECT_EQ(m_gestures.back(), "-LEVEL");
}

TEST_F(StandardGUI, AHookThatThrowsDoesNotLeaveTheGUIDeaf) {
    ShowPanel();
    m_onChange = [] { throw std::bad_alloc(); };
    // The failure comes back as the status of the press or of the release; no exception reaches the host.
    m_held = true;
    TCEventData press = Event(kButton), release = Event(kButton);
    m_held = false;
    // The handlers are called directly to get at their status; the press is declared first and so
    // runs first.
    const long pressed = m_gui->DoMouseDown(nullptr, &press), released = m_gui->DoMouseUp(nullptr, &release);
    EXPECT_THAT((std::vector{pressed, released}), testing::Contains(kErrOutOfMemory));
    Idle();
    m_onChange = nullptr;
    Click(kButton);
    // The first click had switched to 1 in spite of the exception, so a working second click
    // returns it to 0.
    EXPECT_EQ(Value("SWITCH"), 0);
    EXPECT_EQ(m_gestures.back(), "-SWITCH");
}

}  // namespace
