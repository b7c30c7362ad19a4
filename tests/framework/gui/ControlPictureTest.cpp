// What all controls share: the layers of their picture, and their text windows.

#include "tests/framework/gui/SmallTree.h"

namespace {

class ControlPicture : public SmallTree {
protected:
    // The middle of a 40 pixel control at {10, 10}, which is also the point its images are centred
    // on.
    static constexpr Point kMiddle{30, 30};
    // The order is top, left, bottom, right. kText is therefore the 60 by 20 window at {10, 50}
    // and kOtherText the one at {110, 50}.
    static constexpr TURect<short> kText{50, 10, 70, 70}, kOtherText{50, 110, 70, 170};

    // Any pixel that differs from the base counts as text, so this is meaningful only where no
    // image is drawn in the rectangle.
    bool HasText(const TURect<short>& rect) const {
        return std::ranges::any_of(Picture(rect), [](TCRGBAColor pixel) { return pixel != ColorOf(kBase); });
    }
};

TEST_F(ControlPicture, LayersLieInTheirOrderCentredOnTheirAnchor) {
    AddImage(20, 50, 50);
    AddImage(21, 30, 30);
    AddImage(22, 20, 20);
    AddImage(23, 11, 11);
    // With the flag the selection image 21 is drawn after the button and parameter images. At 30
    // pixels wide it covers both, which is why std::min caps the expected image at 21.
    for (const bool paramsFirst : {false, true}) {
        Show({{"Button",
               "Toggle",
               {10, 10},
               Uses("SWITCH", "OnOff", "<BitmapWin><ImageSequence><Image>23</Image></ImageSequence></BitmapWin>"),
               Bitmap("Released", 22),
               paramsFirst ? "<params_before_selection/>" : "",
               Bitmap("BackGround", 20) + "<Selection><Bitmap Type='Idle'><ResID>21</ResID></Bitmap></Selection>"}});
        // Each pair of neighbours tests an edge. Around the middle at 30 an image 50 wide begins
        // at 5, one 30 wide at 15 and one 20 wide at 20. The odd width of 11 would begin at 24.5
        // and is rounded down to 24.
        const std::pair<short, int> fromTheLeft[] = {{4, kBase}, {5, 20}, {15, 21}, {20, 22}, {23, 22}, {24, 23}};
        for (const auto& [x, image] : fromTheLeft) {
            EXPECT_EQ(ImageAt({x, 30}), paramsFirst ? std::min(image, 21) : image) << x;
        }
    }
}

TEST_F(ControlPicture, AButtonShowsPointerPressAndValue) {
    for (const int id : {20, 21, 22}) AddImage(id, 40, 40);
    for (const int id : {23, 24}) AddImage(id, 20, 20);
    for (const int id : {25, 26, 27, 28}) AddImage(id, 4, 4);
    Show({{"Button",
           "Toggle",
           {10, 10},
           Uses("SWITCH", "OnOff",
                "<BitmapWin Type='AlgBitmap'><ImageSequence><Image>25</Image><Image>26</Image></ImageSequence>"
                "<ImageSequence Type='Pushed'><Image>27</Image><Image>28</Image></ImageSequence></BitmapWin>"),
           Bitmap("Released", 23) + Bitmap("Pushed", 24),
           "",
           "<Selection>" + Bitmap("Idle", 20) + Bitmap("Selected", 21) + Bitmap("Active", 22) + "</Selection>"}});
    // The three points see one layer each: the selection image near the edge, the button image 20
    // pixels wide, and the parameter image of 4 pixels in the middle.
    const auto images = [&] { return std::array{ImageAt({12, 30}), ImageAt({22, 30}), ImageAt(kMiddle)}; };

    EXPECT_EQ(images(), (std::array{20, 23, 25}));
    MoveTo(kMiddle);
    EXPECT_EQ(images(), (std::array{21, 23, 25}));
    Press(kMiddle);
    EXPECT_EQ(images(), (std::array{22, 24, 27}));
    // Leaving with the button held takes back the pressed look in all three layers. Coming back
    // and releasing inside still counts as a click, so the value image changes from 25 to 26.
    MoveTo({200, 200});
    EXPECT_EQ(images(), (std::array{20, 23, 25}));
    MoveTo(kMiddle);
    Release();
    EXPECT_EQ(images(), (std::array{21, 23, 26}));
    // The pointer must be off the control first, or the selection layer would still show its image
    // for hovering.
    MoveTo({-1, -1});
    SetValue("SWITCH", 0);
    EXPECT_EQ(images(), (std::array{20, 23, 25}));
}

TEST_F(ControlPicture, ADisabledControlIsDimmedReplacedOrGone) {
    AddImage(210, 40, 40);
    AddImage(21, 40, 40);
    const std::string params = Uses("SWITCH", "OnOff"), face = Bitmap("Released", 210);
    Show({{"Dimmed", "Toggle", {10, 10}, params, face},
          {"Replaced", "Toggle", {60, 10}, params, face, "", "<Selection>" + Bitmap("Disabled", 21) + "</Selection>"},
          {"Gone", "Toggle", {110, 10}, params, face, "<hide_when_disabled/>"}});
    Disable("SWITCH");
    // The image is blended in at 35 percent. Its red is 210, which is 200 above the base, so the
    // result lies 70 above the base.
    EXPECT_NEAR(At(kMiddle).red, kBase + 0.35 * 200, 1);
    // A control with a Disabled image of its own shows that image at full strength and is not
    // dimmed.
    EXPECT_EQ(ImageAt({80, 30}), 21);
    EXPECT_EQ(ImageAt({130, 30}), kBase);
    Disable("SWITCH", false);
    for (const short x : {30, 80, 130}) EXPECT_EQ(ImageAt({x, 30}), 210);
}

TEST_F(ControlPicture, TwoFlagsPutTheBaseImageBack) {
    AddImage(20, 200, 40);
    AddImage(21, 40, 40);
    // Centred at 110, the 200 pixel image reaches from 10 to 209 and so lies beneath both of the
    // other controls.
    Show({{"Beneath", "TextKnob", {90, 10}, Uses("LEVEL", "None"), "", "", Bitmap("BackGround", 20)},
          {"Erasing", "TextKnob", {10, 10}, Uses("LEVEL", "None"), "", "<erase_with_background/>"},
          {"Track",
           "Slider",
           {110, 10},
           Uses("LEVEL", "None"),
           Rect("BackGroundPictRect", 160, 10, 40, 40),
           "<slider_copy_from_background/>",
           Bitmap("BackGround", 21)}});
    EXPECT_EQ(ImageAt(kMiddle), kBase);
    // The slider puts the base back only in its BackGroundPictRect, which begins at x = 160. Its
    // own area keeps the image from beneath.
    EXPECT_EQ(ImageAt({130, 30}), 20);
    EXPECT_EQ(ImageAt({180, 30}), kBase);
}

TEST_F(ControlPicture, TextWindowsFollowTheParameterAndShowWhenTheyShould) {
    Show({{"Plain",
           "TextKnob",
           {10, 10},
           Uses("LEVEL", "MouseVertical",
                TextWin("Value", 10, 50) + TextWin("Label", 10, 80, "<ShowOnHover/>") + TextWin("Units", 10, 110))},
          {"Touch",
           "TextKnob",
           {110, 10},
           Uses("FINE", "MouseVertical", TextWin("Value", 110, 50) + TextWin("Label", 110, 80)),
           "",
           "<text_temp_touch/><IgnoreMouseOnTextWin/>"}});
    const TCParamRegistrationData& level = m_gui->FindControl("Plain")->GetParamDataVec()->front();
    const auto before = Picture(kText);
    SetValue("LEVEL", 7.2);
    EXPECT_EQ(level.GetValueWin()->GetText(), "7");
    EXPECT_EQ(level.GetUnitsWin()->GetText(), "dB");
    EXPECT_NE(Picture(kText), before);
    // Only the text window is drawn again when the value changes, not the whole control.
    EXPECT_EQ(Presented(), kText);

    // The label lies 30 pixels below the value and waits for the pointer. Hovering over the value
    // window is enough to bring it up.
    EXPECT_FALSE(HasText(kText.Offset({0, 30})));
    MoveTo(kText.Center());
    EXPECT_TRUE(HasText(kText.Offset({0, 30})));

    // The first press is on the text window, which ignores the mouse, so the label stays. The
    // second is on the control itself, and the value takes the label's place until the release.
    for (const Point& where : {kOtherText.Center(), Point(130, 30)}) {
        Press(where);
        EXPECT_EQ(HasText(kOtherText), where.v == 30);
        EXPECT_EQ(HasText(kOtherText.Offset({0, 30})), where.v != 30);
        Release();
    }
    EXPECT_FALSE(HasText(kOtherText));
}

TEST_F(ControlPicture, AReplacedLabelWindowHasOneOwnerAndGivesWayToTheNextLabel) {
    // Counts its living instances through a reference: ++count yields the counter itself, which
    // the destructor lowers again. The counter must outlive every window made with it.
    struct Counted : TCStaticText {
        Counted(const TCStaticText& model, int& count) : TCStaticText(model), alive(++count) { SetText("own"); }
        ~Counted() override { --alive; }
        int& alive;
    };
    Show({{"Label", "TextKnob", {10, 10}, Uses("LEVEL", "None", TextWin("Label", 10, 50))}});
    TCParamRegistrationData& level = m_gui->GetController(0)->GetParamDataVec()->front();
    const auto original = Picture(kText);
    int alive = 0;
    // The new window is copied from the present one before SetLabelWin replaces it, so it keeps
    // the position and style.
    const auto replace = [&] {
        level.SetLabelWin(std::make_unique<Counted>(*level.GetLabelWin(), alive));
        SetValue("LEVEL", 1);
    };

    replace();
    // The second replacement must free the first window, which leaves one alive and not two.
    replace();
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(level.GetLabelWin()->GetText(), "own");
    EXPECT_NE(Picture(kText), original);

    Param("LEVEL").SetLabelString("LEVEL");
    Idle();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(Picture(kText), original) << "also when the label is the one from before";

    replace();
    // Dispose has to free the window while the local counter that its destructor writes to still
    // exists.
    m_gui->Dispose();
    EXPECT_EQ(alive, 0);
}

TEST_F(ControlPicture, AControlThatIsMovedTakesItsWindowsAlong) {
    AddImage(20, 50, 50);
    Show({{"Knob",
           "TextKnob",
           {10, 10},
           Uses("LEVEL", "None", TextWin("Value", 10, 50)),
           "",
           "",
           Bitmap("BackGround", 20)}});
    // The control moves 100 pixels to the right, and everything that belongs to it must follow.
    // Its image, 50 wide around the new middle at 130, begins at 105, and the old place is left
    // bare.
    m_gui->GetController(0)->Move({110, 10});
    Idle();
    EXPECT_FALSE(HasText({0, 0, 100, 100}));
    EXPECT_EQ(ImageAt({105, 5}), 20);
    // The point lies in the moved text window, below the control's own box, so hit testing has to
    // follow the windows as well.
    EXPECT_EQ(m_gui->InsideWhichControl({165, 65}, nullptr), m_gui->GetController(0));
}

TEST(ControlParts, HoverRemembersThePreviousStateAndAnEmptyRectangleIsNoImageWindow) {
    TCMouseHover hover;
    hover.setHoverState(kHoverInside);
    EXPECT_EQ(hover.getPreviousHoverState(), kHoverOutside);
    // Setting the same state again still shifts it into the previous one, so two equal states in a
    // row mean that the pointer has not crossed the edge.
    hover.setHoverState(kHoverInside);
    EXPECT_EQ(hover.getPreviousHoverState(), kHoverInside);

    TCParamRegistrationData record;
    // Left and right are both 5, so the rectangle has a height but no width. The next one begins
    // at negative coordinates but is 10 wide and 12 high, and that counts.
    record.SetImageRect({0, 5, 9, 5});
    EXPECT_FALSE(record.HasImageWin());
    record.SetImageRect({-3, -5, 9, 5});
    EXPECT_TRUE(record.HasImageWin());
}

}  // namespace
