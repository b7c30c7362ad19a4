// The control classes that the panel's own layouts do not use.

#include "framework/gui/LRB.h"
#include "framework/gui/MultiField.h"
#include "framework/gui/ZoomVerticesGraph.h"
#include "tests/framework/gui/SmallTree.h"

namespace {

class FurtherControls : public SmallTree {
protected:
    // The numbers are resource IDs and also what ImageAt reports, so a pixel tells which image was
    // drawn there.
    enum Image { kBar = 1, kOn, kOff, kThumb, kStrip, kFirstGlyph = 100 };

    FurtherControls() {
        AddImage(kBar, 120, 20);
        AddImage(kOn, 9, 9);
        AddImage(kOff, 9, 9);
        AddImage(kThumb, 20, 20);
        // The strip stacks twelve glyphs of 8 by 8 pixels, each in a colour of its own. A digit on
        // the screen can then be read as 100 plus its value, 104 for a 4.
        m_resources.Set("PNG", kStrip, MakePng(8, 12 * 8, [](int, int y) { return ColorOf(kFirstGlyph + y / 8); }));
    }

    // From (100, 100) to (220, 120), or upright to (120, 240).
    static Control Bar(const char* type, std::string params, std::string details = {}, std::string bitmaps = {},
                       bool upright = false) {
        return {
            "It", type, {100, 100}, params, details, {}, bitmaps, "omni", upright ? Point(20, 140) : Point(120, 20)};
    }

    // The digits share the 120 pixels evenly. Three are 40 wide with middles at 120, 160 and 200,
    // and two are 60 wide with middles at 130 and 190.
    static Control Digits(int count) {
        return Bar("DigitDisplay", Uses("LEVEL", "MouseVertical"),
                   Format("<Digits>%d</Digits><BitmapSequence ResID='%d'/>", count, kStrip));
    }

    static Control Channels() {
        std::string images;
        for (const std::string button : {"Left", "Right", "Both"}) {
            images += Bitmap((button + "On").c_str(), kOn) + Bitmap((button + "Off").c_str(), kOff);
        }
        return Bar("LRB", Uses("SHAPE", "MouseHorizontal"), images);
    }

    static Control Decrement() {
        return Bar("IncDec", Uses("LEVEL", "None"), "<Increment>-7</Increment>" + Bitmap("Released", kOff));
    }

    template <typename Class>
    Class& It() {
        return dynamic_cast<Class&>(*m_gui->FindControl("It"));
    }

    // Returns when the condition holds or the time is up without telling which, so the caller has
    // to check the result. The unsigned difference stays right when the tick count wraps around.
    // The wait of at most 50 ms lets the condition be tested even when no message comes.
    static void PumpUntil(const std::function<bool()>& done, DWORD timeout = 10000) {
        for (const DWORD start = GetTickCount(); !done() && GetTickCount() - start < timeout;) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
            PumpMessages();
        }
    }
};

TEST_F(FurtherControls, EachTurnsInputIntoAValueAndShowsItAlsoWhenWrittenAndReread) {
    const Control meter = Bar("VuMeter", Uses("LEVEL", "MouseHorizontal"), {}, Bitmap("Value", kBar));
    const Control radio = Bar("RadioButton", Uses("SHAPE", "PopUp"), Bitmap("On", kOn) + Bitmap("Off", kOff));
    const Control scroller = Bar("Scroller", Uses("LEVEL", "PopUp"), {}, Bitmap("Value", kThumb), true);
    // Most rows begin at LEVEL 60 or SHAPE 0. The meter only displays, so the drag leaves its 60.
    // A radio button needs press and release in the same third, so from 179 to 209 picks nothing,
    // while the channel buttons act on the press alone. The 110 does not fit two digits, and both
    // places show glyph 10. The scroller's thumb covers 160 to 179: a press at 170 drags it, and
    // one at 159 moves it a page of 20.
    const struct {
        Control control;
        Point press, drag;
        const char* param;
        double value;
        std::vector<std::pair<Point, int>> images;
    } cases[] = {
        {meter, {110, 110}, {30, 0}, "LEVEL", 60, {{{159, 110}, kBar}, {{160, 110}, kBase}}},
        {radio, {181, 110}, {30, 0}, "SHAPE", 2, {{{120, 110}, kOff}, {{200, 110}, kOn}}},
        {radio, {179, 110}, {30, 0}, "SHAPE", 0, {{{120, 110}, kOn}, {{200, 110}, kOff}}},
        {Channels(), {160, 110}, {90, 0}, "SHAPE", 1, {{{120, 110}, kOff}, {{160, 110}, kOn}}},
        {Digits(3), {110, 110}, {0, 13}, "LEVEL", 47, {{{120, 110}, kBase}, {{160, 110}, 104}, {{200, 110}, 107}}},
        {Digits(2), {110, 110}, {0, -50}, "LEVEL", 110, {{{130, 110}, 110}, {{190, 110}, 110}}},
        {Decrement(), {110, 110}, {30, 0}, "LEVEL", 53, {{{160, 110}, kOff}}},
        {scroller, {110, 170}, {0, 30}, "LEVEL", 90, {{{110, 189}, kBase}, {{110, 190}, kThumb}}},
        {scroller, {110, 159}, {0, 30}, "LEVEL", 40, {{{110, 159}, kThumb}, {{110, 160}, kBase}}},
        {Bar("Button", Uses("SWITCH", "OnOff")), {110, 110}, {30, 0}, "SWITCH", 1, {{{100, 100}, -1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("%s, case %d", c.control.type, &c - cases));
        Show({c.control});
        Drag(c.press, c.drag.h, c.drag.v);
        EXPECT_EQ(Value(c.param), c.value);
        for (const auto& [where, image] : c.images) EXPECT_EQ(ImageAt(where), image) << where.h << ", " << where.v;
        EXPECT_TRUE(IsUpToDate());
        const auto picture = Picture(m_gui->GetDrawableRect());

        tqXML::CXMLElement tree("GUITree");
        m_gui->WriteToXML(&tree);
        // The panel is opened afresh and then overwritten with what was saved. The same drag is
        // repeated so that both pictures show the same value, and a property lost in the XML would
        // show as a difference.
        Show({c.control});
        m_gui->ReadFromXML(&tree);
        ASSERT_EQ(m_gui->FinishCreate(), kNoError);
        Drag(c.press, c.drag.h, c.drag.v);
        EXPECT_TRUE(Picture(m_gui->GetDrawableRect()) == picture);
    }
}

TEST_F(FurtherControls, ADescriptionThatCannotWorkIsRefused) {
    // The meter and the scroller lack their Value bitmap, the radio buttons lack their On and Off
    // bitmaps, and a display with no digits has nothing to show.
    for (const Control& control : {Bar("VuMeter", Uses("LEVEL", "None")), Bar("Scroller", Uses("LEVEL", "None")),
                                   Bar("RadioButton", Uses("FINE", "None")), Digits(0)}) {
        EXPECT_EQ(OpenTree(Tree({control})), kErrBadXML) << control.type;
    }
}

TEST_F(FurtherControls, LinkingTheChannelsKeepsTheCurrentOne) {
    Show({Channels()});
    Click({160, 110});
    EXPECT_FALSE(It<CLRB_X>().AreBothChannelsLinked());
    // Both is a third button beside the two channels. Pressing it links them but does not count as
    // a channel, so Right stays the current one.
    Click({200, 110});
    EXPECT_TRUE(It<CLRB_X>().AreBothChannelsLinked());
    EXPECT_EQ(It<CLRB_X>().GetCurrentChan(), CLRB_X::kRight);
}

TEST_F(FurtherControls, AHeldButtonRepeatsInOneGestureWhileThePointerIsInside) {
    Show({Decrement()});
    Press({110, 110});
    // The press itself has made the first step, from 60 to 53. Outside the button the repeat must
    // pause, so no second change may come within the 600 ms.
    MoveTo({10, 10});
    PumpUntil([&] { return m_changes.size() > 1; }, 600);
    EXPECT_EQ(Value("LEVEL"), 53);
    MoveTo({110, 110});
    // Back inside, two more steps lead over 46 to 39. The check is for less than 40 because
    // another repeat may come before the release.
    PumpUntil([&] { return Value("LEVEL") < 40; });
    Release();
    EXPECT_LT(Value("LEVEL"), 40);
    // Any repeat still running after the release would take the value away from 60.
    SetValue("LEVEL", 60);
    PumpUntil([&] { return Value("LEVEL") != 60; }, 200);
    EXPECT_EQ(Value("LEVEL"), 60);
    EXPECT_THAT(m_gestures, testing::ElementsAre("+LEVEL", "-LEVEL"));

    // The plug-in may close the GUI from a repeat.
    Press({110, 110});
    // Set only after the press, whose own step would otherwise close the GUI at once. The next
    // change then comes from a repeat, which must not touch the control after the callback
    // returns.
    m_onChange = [this] { m_gui.reset(); };
    PumpUntil([&] { return !m_gui; });
    EXPECT_FALSE(m_gui);
}

TEST_F(FurtherControls, KeysAndTypingGoToTheSelectedFields) {
    EXPECT_TRUE(X_CMultiField(nullptr).AreAllFieldsSelected());
    // The windows lie side by side, LEVEL from 100 to 160 and FINE from 160 to 220. SWITCH sits
    // between them without a window and so is not a field that can be selected.
    Control fields = Bar("MultiField", Uses("LEVEL", "None", TextWin("Value", 100, 100)) + Uses("SWITCH", "None") +
                                           Uses("FINE", "None", TextWin("Value", 160, 100)));
    fields.flags = "<ReciveTextEntery/>";
    Show({fields});
    const auto values = [&] { return std::vector{Value("LEVEL"), Value("FINE")}; };

    Click({170, 110});
    EXPECT_EQ(ImageAt({158, 101}), kBase);
    EXPECT_NE(ImageAt({218, 101}), kBase);
    // FINE is the last field, so Right must stay there, or the 7 would go to LEVEL. Left then
    // skips SWITCH, and Down takes LEVEL from 60 to 59.
    Key(VK_RIGHT);
    Type(L"7");
    Key(VK_RETURN);
    Key(VK_LEFT);
    Key(VK_DOWN);
    EXPECT_THAT(values(), testing::ElementsAre(59, 7));
    EXPECT_FALSE(It<X_CMultiField>().AreAllFieldsSelected());

    // With all fields selected one key steps them together, each by 1, from 59 and 7 to 60 and 8.
    Key('A', kModifierPrimary);
    Key(VK_UP);
    EXPECT_THAT(values(), testing::ElementsAre(60, 8));
    EXPECT_TRUE(It<X_CMultiField>().AreAllFieldsSelected());
    Click({10, 10});
    EXPECT_EQ(ImageAt({218, 101}), kBase);
}

TEST_F(FurtherControls, ZoomingMovesTheCurveAndTheMarkersAndRefinesTheirDrags) {
    Control graph{"It", "ZoomVerticesGraph", {100, 100}, Uses("CURVE", "None"), "<MaxZoom>4</MaxZoom>"};
    graph.size = {201, 101};
    graph.more = "<DependentsList><Dependent Class='Marker'>Band</Dependent></DependentsList>";
    Control band{"Band",
                 "Marker",
                 {},
                 Uses("GAIN", "MouseVertical") + Uses("FREQ", "MouseHorizontal"),
                 Bitmap("On", kOn),
                 "<child_control/>"};
    band.size = {9, 9};
    Show({graph, band});
    SetValue("GAIN", 40);
    SetValue("FREQ", 110);
    Param("CURVE").SetChangeMarker();
    // Looks up the position at each call, since zooming and dragging move the marker.
    const auto markerX = [&] { return m_gui->FindControl("Band")->GetDrawableRect().Center().h; };
    constexpr TCRGBAColor kCurve{255, 255, 255};

    // The curve's step lies at x = 198, and at 176 once the plot shows 160 to 260.
    Drag({260, 190}, -100, 0);
    EXPECT_EQ(markerX(), 200);
    EXPECT_EQ(At({176, 130}), kCurve);
    // At double size 20 pixels are worth 10 units, so FREQ goes from 110 to 120.
    Drag({200, 110}, 20, 0);
    EXPECT_EQ(Value("FREQ"), 120);
    EXPECT_TRUE(IsUpToDate());

    Key(VK_ADD);
    // The second key cannot go beyond MaxZoom: a quarter of the width is the smallest part shown.
    Key(VK_ADD);
    EXPECT_EQ(It<TCZoomVerticesGraph>().GetShownPart().width, 0.25);
    Press({200, 110});
    // At four times the size 160 pixels are worth 40 units, so FREQ goes from 120 to 160. While
    // the button is down the marker is held at the right edge, 300, and the release brings it back
    // to the middle.
    MoveBy(160, 0);
    EXPECT_EQ(markerX(), 300);
    Release();
    EXPECT_EQ(Value("FREQ"), 160);
    EXPECT_EQ(markerX(), 200);

    // A double click shows the whole range again, with one pixel to a unit, so FREQ 160 lies at
    // 260.
    DoubleClick({120, 190});
    EXPECT_EQ(markerX(), 260);
    EXPECT_EQ(At({198, 130}), kCurve);
    EXPECT_TRUE(IsUpToDate());

    Press({120, 190});
    MoveBy(50, 0);
    // Losing the window drops the selection begun on the axis, and the range shown stays as it
    // was.
    m_gui->DeactivateWindow();
    EXPECT_EQ(markerX(), 260);
    // Band is listed as a dependent of the graph, so it is disabled along with it.
    It<cControl_X>().SetDisabled();
    EXPECT_TRUE(m_gui->FindControl("Band")->IsDisabled());
}

}  // namespace
