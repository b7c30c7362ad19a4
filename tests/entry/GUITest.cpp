/*
 * Drives the plug-in's GUI through the library's entry points, with a scripted audio endpoint, a
 * private registry and a real window. The fixture prepares the endpoint before a test creates a
 * GUI. Tests then send mouse, wheel and key input through the host and judge the outcome by the
 * state of the one knob's parameter, by the automation calls that the host recorded, or by pixels
 * read back from the window.
 */
#include <gmock/gmock.h>

#include "standins/effect/Installer.h"
#include "tests/support/PluginHost.h"
#include "tests/support/PrivateRegistry.h"
#include "tests/support/ScriptedCoreAudio.h"

using namespace std::string_literals;
using namespace testing;

namespace {

constexpr uint32_t kBalance = 86;
// Rectangles are given as top, left, bottom, right, but points as horizontal, vertical. The knob
// spans 100 to 180 across and 10 to 40 down, so kOnKnob at 140, 25 is its centre.
constexpr TPRect kKnob{10, 100, 40, 180};
constexpr TPPoint kOnKnob{140, 25};

// The library with the one-knob layout that this program carries.
class GUIEntry : public Test {
protected:
    // Without an endpoint and the effect's presets the panel would disable the knob.
    GUIEntry() {
        audio.AddEndpoint();
        PrepareEndpoint();
    }

    std::vector<COLORREF> KnobPixels() const {
        std::vector<COLORREF> pixels;
        for (int16_t h = kKnob.left; h < kKnob.right; ++h) pixels.push_back(host.PixelAt({h, kOnKnob.v}));
        return pixels;
    }

    // Row by row.
    std::vector<COLORREF> Pixels(const TPRect& area) const {
        std::vector<COLORREF> pixels;
        for (int16_t v = area.top; v < area.bottom; ++v) {
            for (int16_t h = area.left; h < area.right; ++h) pixels.push_back(host.PixelAt({h, v}));
        }
        return pixels;
    }

    // Declared before the host, so that they exist before the library is loaded and outlast the
    // instance. The two members after the host refer into it and have to follow it.
    ScriptedCoreAudio audio;
    PrivateRegistry registry;
    PluginHost host{{.layout = "TEST", .resources = GetModuleHandleW(nullptr)}};
    const PluginLibrary& tp = host.tp;
    PluginInstance* instance = &host.instance;
};

TEST_F(GUIEntry, IsReadyToRefreshOnceItHasAWindow) {
    ASSERT_EQ(tp.CreateGUI(instance), TP_OK);
    // The GUI exists by now but has no window to draw in, and the refused call must leave hasIdled
    // at 0.
    EXPECT_EQ(tp.SetRefresh(instance, &kKnob), -3500);
    EXPECT_EQ(instance->hasIdled, 0);

    host.OpenGUI();
    EXPECT_EQ(tp.SetRefresh(instance, &kKnob), TP_OK);
    EXPECT_EQ(instance->hasIdled, 1);
    EXPECT_THAT(instance->viewRect, FieldsAre(0, 0, 120, 200));
}

TEST_F(GUIEntry, RepaintsTheAreaThatTheHostNamesAndNoMore) {
    host.OpenGUI();
    const std::vector<COLORREF> painted = Pixels(kKnob);
    // Whitens the whole view behind the plug-in's back, so that a pixel that is not white
    // afterwards must come from the refresh.
    PatBlt(AcquireDC(host.Window()).get(), 0, 0, 200, 120, WHITENESS);
    // Away from the origin and wider than high, so that its edges cannot stand in for each other.
    constexpr TPRect kArea{15, 110, 35, 160};
    EXPECT_EQ(tp.SetRefresh(instance, &kArea), TP_OK);

    std::vector<COLORREF> expected;
    for (int16_t v = kKnob.top; v < kKnob.bottom; ++v) {
        for (int16_t h = kKnob.left; h < kKnob.right; ++h) {
            const bool inside = v >= kArea.top && v < kArea.bottom && h >= kArea.left && h < kArea.right;
            // The size before the push is the index of this pixel, because both loops run in the
            // order of Pixels. The knob is 80 wide, so the area's first pixel, at 110, 15, has
            // index 5 * 80 + 10 = 410.
            expected.push_back(inside ? painted[expected.size()] : RGB(255, 255, 255));
        }
    }
    EXPECT_EQ(Pixels(kKnob), expected);
    EXPECT_NE(Pixels(kArea), std::vector<COLORREF>(Pixels(kArea).size(), RGB(255, 255, 255))) << "it shows something";
}

TEST_F(GUIEntry, ADragIsOneGestureAndOneUndoStep) {
    host.OpenGUI();
    host.Drag(kOnKnob, {140, 13});
    const double state = host.State(kBalance);
    EXPECT_GT(state, 100);
    const std::vector<AutomationCall> calls = host.TakeAutomation();
    ASSERT_GT(calls.size(), 3u);
    EXPECT_EQ(calls.front(), (AutomationCall{TP_PARAMETER_TOUCHED, kBalance, 100}));
    EXPECT_THAT(std::vector(calls.begin() + 1, calls.end() - 1),
                Each(Field(&AutomationCall::opcode, TP_PARAMETER_VALUE)));
    EXPECT_EQ(calls.back(), (AutomationCall{TP_PARAMETER_RELEASED, kBalance, state}));

    // A single undo must take back the whole drag, not just its last value.
    EXPECT_TRUE(host.Key('Z', TP_MODIFIER_PRIMARY));
    EXPECT_EQ(host.State(kBalance), 100);
}

TEST_F(GUIEntry, PassesOnEveryFieldOfAnEvent) {
    host.OpenGUI();
    host.Wheel(kOnKnob, -1);
    EXPECT_LT(host.State(kBalance), 100);
    host.Click(kOnKnob, TP_MODIFIER_ALT);
    EXPECT_EQ(host.State(kBalance), 100);
    host.DoubleClick(kOnKnob);
    // The typed number is the displayed value, which lies 100 below the state: -25 is state 75.
    host.Type(L"-25\r");
    EXPECT_TRUE(host.Key(VK_RETURN));
    EXPECT_EQ(host.State(kBalance), 75);
    EXPECT_FALSE(host.Key(VK_F7));
}

TEST_F(GUIEntry, AHatchMovesTheControls) {
    host.OpenGUI();
    // Both put the GUI's corner at 100 to the left of the window and 50 below its top.
    const TPPoint origin{-100, 50};
    const TPRect hatch{50, -100, 170, 100};
    for (const bool byRect : {false, true}) {
        SCOPED_TRACE(byRect ? "InitHatch" : "MoveHatch");
        const TPPoint home{0, 0};
        // Undoes the move of the round before, or InitHatch would pass without doing anything.
        tp.MoveHatch(instance, &home);
        host.SetState(kBalance, 100);
        byRect ? tp.InitHatch(instance, &hatch) : tp.MoveHatch(instance, &origin);
        host.Wheel(kOnKnob, 1);
        EXPECT_EQ(host.State(kBalance), 100);
        // The knob's centre less the GUI's corner: 140 - 100 = 40 across and 25 + 50 = 75 down.
        host.Wheel({40, 75}, 1);
        EXPECT_GT(host.State(kBalance), 100);
    }
}

TEST_F(GUIEntry, IdleShowsWhatChangedWhileHiddenAndASecondGUITakesOver) {
    host.OpenGUI();
    const std::vector<COLORREF> centred = KnobPixels();
    ShowWindow(host.TopWindow(), SW_HIDE);
    host.SetState(kBalance, 0);
    host.Idle();
    ShowWindow(host.TopWindow(), SW_SHOWNOACTIVATE);
    host.Idle();
    EXPECT_NE(KnobPixels(), centred);

    // Left pressed on purpose: the second GUI replaces one that is in the middle of a gesture.
    host.MouseDown(kOnKnob);
    host.OpenGUI();
    host.SetState(kBalance, 100);
    host.Idle();
    EXPECT_EQ(KnobPixels(), centred);
}

TEST_F(GUIEntry, ServesControllersByIndex) {
    host.OpenGUI();
    EXPECT_EQ(host.Info(TP_INFO_NUM_CONTROLLERS), 1);
    EXPECT_EQ(tp.SetControllerValue(instance, 0, 130), TP_OK);
    EXPECT_EQ(host.State(kBalance), 130);
    EXPECT_EQ(tp.SetControllerValue(instance, 1, 0), TP_OUT_OF_RANGE);
    char name[5];
    char* buffer = name;
    ASSERT_EQ(tp.GetControlNameOfLength(instance, 0, 4, &buffer), TP_OK);
    EXPECT_STREQ(name, "Bal");

    // The length is the size of the buffer. A longer one is filled up with zeros, a shorter one
    // cuts the text without a terminator, and zero or less writes nothing. The marks after it show
    // that nothing beyond the length is touched.
    const std::pair<long, std::string> cases[] = {
        {6, "-100\0\0#"s}, {4, "-100###"}, {2, "-1#####"}, {0, "#######"}, {-1, "#######"}};
    for (const auto& [length, expected] : cases) {
        std::string text(7, '#');
        EXPECT_EQ(tp.TranslateController(instance, 0, 0, text.data(), length), TP_OK);
        EXPECT_EQ(text, expected) << length;
    }
}

}  // namespace
