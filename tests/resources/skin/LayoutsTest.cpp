// The product's own tree and skin in the framework's GUI, over a plain algorithm.

#include <random>

#include "framework/gui/GuiTree.h"
#include "framework/gui/LayoutExcerpt.h"
#include "framework/gui/Slider.h"
#include "framework/gui/Toggle.h"
#include "tests/support/ScriptedUser.h"
#include "tests/support/WindowedGUI.h"

using testing::Contains;

namespace {

class Layouts : public WindowedGUI {
protected:
    struct Algorithm : cALGORITHM {
        using cALGORITHM::cALGORITHM;

        // The tree names one control class that is made here, as a plain toggle. Any other name
        // gets a null pointer.
        cControl_X* CreateSpecificControls(CStandardGUI_X* owner, const std::string& className) override {
            return className == "HyperlinkToggle" ? new CToggle_X(owner) : nullptr;
        }
    };

    void OpenLayout(TCFourCC layout) {
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_EQ(Open(std::make_unique<Algorithm>(TreskComponentInfo{layout}, &m_resources)), kNoError);
        for (const char* overlay : {"PARAM_NON_ACTIVE_LAYER", "PARAM_LABEL_NOT_ACTIVE"}) Disable(overlay);
    }
};

TEST_F(Layouts, AllFifteenLoad) {
    // The sizes run in families that share a shape: 650 by 679 times 1.25 is 813 by 849, and times
    // 1.5 it is 975 by 1019, after rounding. Within a family the number of controls can still
    // differ, as 37 and 38 do for ORRB and ORRP.
    const struct {
        TCFourCC code;
        Point size;
        uint32_t controls;
    } layouts[] = {{"ORRA", {650, 679}, 127}, {"ORRH", {813, 849}, 127}, {"ORRO", {975, 1019}, 127},
                   {"ORRB", {650, 371}, 37},  {"ORRC", {650, 371}, 34},  {"ORRI", {813, 464}, 37},
                   {"ORRJ", {813, 464}, 34},  {"ORRP", {975, 557}, 38},  {"ORRQ", {975, 557}, 35},
                   {"ORRD", {415, 283}, 16},  {"ORRE", {415, 283}, 17},  {"ORRK", {498, 339}, 16},
                   {"ORRL", {498, 339}, 17},  {"ORRR", {622, 424}, 16},  {"ORRS", {622, 424}, 17}};
    for (const auto& [code, size, controls] : layouts) {
        SCOPED_TRACE(code.ToString());
        OpenLayout(code);
        EXPECT_EQ(m_gui->GetDrawableRect().Size(), size);
        EXPECT_EQ(m_gui->GetNumControllers(), controls);
    }
}

// A layout is read without parsing the others, and comes out as it would from the whole tree.
TEST(LayoutTree, EachLayoutIsCutFromTheTreeQuicklyAndReadsTheSame) {
    // A null module name means the running program, so the tree must be linked into the test
    // executable as a resource.
    const std::string_view document = AsText(TTResContainerType(GetModuleHandleW(nullptr)).GetResource("XGUI", 1000));
    // Parsed once, as the reference that each layout is compared with.
    const std::optional<tqXML::CXMLElement> whole = tqXML::ParseXML(document);
    ASSERT_TRUE(whole);
    for (const char* code : {"ORRA", "ORRB", "ORRC", "ORRD", "ORRE", "ORRH", "ORRI", "ORRJ", "ORRK", "ORRL", "ORRO",
                             "ORRP", "ORRQ", "ORRR", "ORRS"}) {
        SCOPED_TRACE(code);
        const std::optional<std::string> excerpt = CutOtherLayouts(document, TCFourCC::Parse(code).value());
        ASSERT_TRUE(excerpt);
        // Size stands for speed here, which keeps the test independent of the machine: of a
        // document of 300000 bytes, less than 100000 may be left to parse.
        EXPECT_LT(excerpt->size(), document.size() / 3);
        EXPECT_TRUE(ParseLayout(document, *TCFourCC::Parse(code)) == FilterByLayout(*whole, *TCFourCC::Parse(code)));
    }
}

TEST_F(Layouts, TheBalanceIsTheSameSliderInEveryLayout) {
    for (const TCFourCC layout : {TCFourCC("ORRA"), TCFourCC("ORRB"), TCFourCC("ORRJ"), TCFourCC("ORRP")}) {
        SCOPED_TRACE(layout.ToString());
        OpenLayout(layout);
        const auto* balance = dynamic_cast<CSlider_X*>(m_gui->FindControl("Balance"));
        ASSERT_NE(balance, nullptr);
        // The press lands on the track, 40 pixels left of the thumb's centre. The thumb has to
        // jump to the pointer and follow it: from a centre at 200, the press is at 160, the drag
        // ends at 140, and the thumb must end within a pixel of that.
        const Point beside = balance->GetThumbRect().Center() - Point(40, 0);
        Drag(beside, -20, 0);
        EXPECT_NEAR(balance->GetThumbRect().Center().h, beside.h - 20, 1);
        // A double click at the same place must bring the value back to 0 instead of moving the
        // thumb there.
        DoubleClick(beside);
        EXPECT_EQ(Value("PARAM_BALANCE"), 0);
    }
}

TEST_F(Layouts, TabReachesWhicheverOfTwoAlternativesIsShown) {
    for (const auto& [hidden, shown] : {std::pair{"Master By Name", "Master"}, {"Master", "Master By Name"}}) {
        // Opened anew for each pair, so that the control disabled in the previous round does not
        // count.
        OpenLayout("ORRE");
        m_gui->FindControl(hidden)->SetDisabled();
        Key(VK_TAB);
        EXPECT_EQ(m_gui->GetFocus(), m_gui->FindControl(shown)) << shown;
    }
}

// Every button that opens a menu takes the keyboard, the bands' shapes among them, each between its switch and fields.
TEST_F(Layouts, TabVisitsEveryBandsShapeAndEveryOtherMenu) {
    OpenLayout("ORRA");
    std::vector<std::string> visited;
    // The walk ends when the focus is back at the first stop. The limit of 200 ends it even if
    // that never happens.
    for (int stop = 0; stop < 200; ++stop) {
        ASSERT_TRUE(Key(VK_TAB));
        const auto* focus = dynamic_cast<const cControl_X*>(m_gui->GetFocus());
        ASSERT_NE(focus, nullptr);
        if (!visited.empty() && focus->GetNamePtr() == visited.front()) break;
        visited.push_back(focus->GetNamePtr());
    }
    for (const char* menu : {"Knee", "Stereo Span", "Stereo Low Frequency"}) {
        EXPECT_THAT(visited, Contains(menu));
    }
    for (int band = 1; band <= 10; ++band) {
        const std::string prefix = "Band " + std::to_string(band);
        const std::vector<std::string> stops = {prefix + " Switch", prefix + " Shape Menu", prefix + " Gain",
                                                prefix + " Freq", prefix + " Q"};
        // The search wants the five stops next to each other and in this order, so a foreign stop
        // between "Band 3 Gain" and "Band 3 Freq" fails. An empty result means not found.
        EXPECT_FALSE(std::ranges::search(visited, stops).empty()) << prefix;
    }
}

TEST_F(Layouts, AWrittenTreeGivesTheSameGUI) {
    OpenLayout("ORRA");
    const std::vector<TCRGBAColor> picture = Picture(m_gui->GetDrawableRect());
    tqXML::CXMLElement first("GUITree"), second("GUITree");
    // The GUI reads back its own output, and FinishCreate has to follow before it is drawn again.
    m_gui->ReadFromXML(m_gui->WriteToXML(&first));
    ASSERT_EQ(m_gui->FinishCreate(), kNoError);
    Idle();
    EXPECT_TRUE(Picture(m_gui->GetDrawableRect()) == picture);
    // Writing once more shows that nothing was lost on the way, including what the picture cannot
    // show.
    EXPECT_TRUE(*m_gui->WriteToXML(&second) == first);

    // The controls must still respond after the reload, so a long drag upwards has to reach the
    // end of the scale.
    Drag(m_gui->FindControl("Bass")->GetDrawableRect().Center(), 0, -300);
    EXPECT_EQ(Value("PARAM_VELTO_BASS_INTENSITY"), 100);
}

TEST_F(Layouts, NoOrderOfEventsLeavesAStalePixelOrCrashes) {
    constexpr uint32_t kKeys[] = {VK_TAB, VK_RETURN, VK_ESCAPE, VK_SPACE, VK_UP, VK_LEFT, VK_END, VK_BACK, 'Z', 'Y'};
    const ScriptedUser user({});
    // The fixed seed repeats the same events in each run. Adding, removing or reordering actions
    // or throws changes everything that follows.
    std::mt19937 random(7);
    // The limit must not be zero, since it is the divisor.
    const auto below = [&](size_t limit) { return int(random() % limit); };
    const auto somewhere = [&] {
        const cControl_X& control = *m_gui->GetController(below(m_gui->GetNumControllers()));
        // In 19 of 20 cases the point is level with a control's centre or near it, from 10 pixels
        // above to 29 below. Otherwise the coordinates are arbitrary and mostly far outside the
        // window.
        return below(20) ? control.GetDrawableRect().Center() + Point(0, below(40) - 10) : Point(random(), random());
    };
    const auto someParam = [&] { return m_algorithm->GetParam(below(m_algorithm->GetNumParams())).GetName(); };
    // Each action is equally likely and none looks at what came before, so a release can come
    // without a press. Modifiers stay set until the action that throws them is picked again, and
    // apply to the keys in between.
    const std::function<void()> actions[] = {
        [&] { Press(somewhere(), 1 + below(2)); },
        [&] { MoveBy(below(41) - 20, below(41) - 20); },
        [&] { MoveTo(somewhere()); },
        [&] { Release(); },
        [&] { DoubleClick(somewhere()); },
        [&] { Wheel(somewhere(), below(10) ? below(481) - 240 : int(random())); },
        [&] { Key(kKeys[below(std::size(kKeys))], m_modifiers); },
        [&] { Type(below(2) ? L"-1" : L"20000.5 kHz and more"); },
        [&] { m_modifiers = below(2) ? 0 : below(8); },
        [&] { SetValue(someParam(), below(200) - 50); },
        [&] { Disable(someParam(), below(4) == 0); },
        [&] { below(4) ? m_gui->System_ExecuteUndo(1) : m_gui->System_ExecuteSwitch(); },
    };
    const auto play = [&](int count) {
        while (count-- > 0) actions[below(std::size(actions))]();
        // Lets pending work finish, so that the picture can be judged afterwards.
        Idle();
    };

    for (const TCFourCC layout : {TCFourCC("ORRA"), TCFourCC("ORRB"), TCFourCC("ORRE")}) {
        OpenLayout(layout);
        for (int round = 0; round < 6; ++round) {
            play(150);
            // Checked after every 150 events, which narrows a failure down to one round.
            ASSERT_TRUE(IsUpToDate()) << layout.ToString() << ", round " << round;
        }
        // The events go on without a native window. There is no picture to compare then, so this
        // part only shows that nothing crashes.
        m_nativeWindow.reset();
        play(150);
    }
}

}  // namespace
