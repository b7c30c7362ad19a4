/*
 * Draws graph primitives of several kinds into a small picture and checks where their ink falls,
 * also for copies, hidden ones and curves drawn again after a change. XML goes through
 * CreateGraphData and FinishCreate, then box, range and points are set, and Draw comes last. The
 * expected boxes follow from a data range of 100 by 40 laid over 101 by 41 pixels, both ends
 * counted. Curves have tests of their own because what they keep between drawings must follow what
 * is set later.
 */
#include <cmath>

#include "framework/gui/GraphLines.h"
#include "framework/gui/GraphShapes.h"
#include "tests/support/Drawing.h"

namespace {

using Points = std::vector<TCPoint<short>>;

class GraphData : public Drawing {
protected:
    // One data unit is one pixel: (h, v) lies on the pixel (10 + h, 50 - v).
    std::unique_ptr<TCGraphData> Make(const tqXML::CXMLElement& drawClass, const Points& points) {
        std::unique_ptr<TCGraphData> primitive = CreateGraphData(drawClass);
        EXPECT_EQ(primitive->FinishCreate(m_manager.get()), kNoError);
        primitive->SetDrawableRect(Box(10, 10, 101, 41));
        primitive->SetDataRange({0, 0}, {100, 40});
        primitive->SetPoints(points);
        return primitive;
    }

    static tqXML::CXMLElement DrawClass(const std::string& type, const std::string& children) {
        // The parse result is dereferenced unchecked, so type and children must make well-formed
        // XML.
        return *tqXML::ParseXML("<DrawClass Type='" + type + "'>" + children + "</DrawClass>");
    }
};

TEST_F(GraphData, EveryClassDrawsInItsPlaceAlsoAsAClonedOrRereadCopy) {
    m_resources.Set("PNG", 1, MakePng(101, 41, kWhite));
    // These land on the pixels (30, 40) and (60, 20). A rectangle over them is 31 by 21 with both
    // ends counted; a line of thickness 3 reaches one pixel further on each side, which makes 33
    // by 23.
    const Points corners{{20, 10}, {50, 30}};
    // Two boxes need working out. The scope reads h as a turn and v as a radius about the centre
    // (60, 30): h 25 of 100 is a quarter turn to the right, and v 20 of 40 is half of the half
    // width 50, so the ink ends at 60 + 25 = 85. The pattern with cells 2 has just its second
    // lowest bit set, so one dash lies 10 to 20 units along the line and touches the pixels 20 to
    // 30.
    const struct {
        const char* type;
        const char* children;
        Points points;
        TURect<short> ink;
    } cases[] = {
        {"DrawLineStrip", "<LineColor green='255'/><LineThickness>3</LineThickness>", corners, Box(29, 19, 33, 23)},
        {"DrawLineStrip", "<LineColor green='255'/>", {{-50, 20}, {500, 20}}, Box(10, 30, 101, 1)},
        {"DrawLineStrip",
         "<LineColor red='255'/><LinePattern cells='2' cellLength='10'/>",
         {{0, 0}, {99, 0}},
         Box(20, 50, 11, 1)},
        {"DrawSurroundScope", "<LineColor blue='255'/>", {{0, 40}, {25, 20}, {50, 20}}, Box(60, 10, 26, 31)},
        {"DrawLineSeries", "<Line><From h='5'/><To h='5' v='9'/><LineColor red='255'/></Line>", {}, Box(15, 41, 1, 10)},
        {"DrawColorRect", "<FillColor red='9'/>", corners, Box(30, 20, 31, 21)},
        {"DrawColorRect", "<FillColor red='9'/>", {}, Box(10, 10, 101, 41)},
        {"DrawClippedTexture", "<Bitmap ResID='1'/>", corners, Box(30, 20, 31, 21)},
        {"DrawPolygon", "<Point/><Point h='20'/><Point h='20' v='20'/><FillColor red='255'/>", {}, Box(10, 30, 21, 21)},
        {"DrawGradientPipe",
         "<StartColor red='255'/><Upper>9</Upper><Upper>9</Upper><Lower>5</Lower><Lower>5</Lower>",
         {},
         Box(10, 41, 101, 5)},
        {"DrawText",
         "<Font FontName='Test Sans' Size='14'><ForeColor red='255'/></Font><Text h='50' v='20'>H</Text>",
         {},
         Box(56, 26, 8, 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.children);
        const auto primitive = Make(DrawClass(c.type, c.children), c.points);
        Clear();
        primitive->Draw();
        EXPECT_EQ(Ink(), c.ink);
        const auto picture = Picture();

        tqXML::CXMLElement written;
        // Nothing is set on the clone, so it must bring box, range, points and image along. The
        // reread copy gets those from Make and needs only its look from the XML.
        const std::unique_ptr<TCGraphData> copies[] = {std::unique_ptr<TCGraphData>(primitive->Clone()),
                                                       Make(*primitive->WriteToXML(&written), c.points)};
        for (const auto& copy : copies) {
            Clear();
            copy->Draw();
            EXPECT_TRUE(Picture() == picture);
        }

        Clear();
        primitive->SetVisible(false);
        primitive->Draw();
        EXPECT_TRUE(Ink().IsEmpty());
    }
}

TEST_F(GraphData, ACurveGrowsWithTheFactorAndShowsNoStairs) {
    Points stairs;
    // Integer division makes the steps: v is 10, 11, 11, 12, 12 for h 0, 5, 10, 15, 20. That is h
    // / 10 above 10, with an excess of 0 and 0.5 in turn.
    for (short h = 0; h <= 100; h += 5) stairs.emplace_back(h, 10 + (h + 5) / 10);
    const auto curve = Make(DrawClass("DrawLineStrip", R"(<Data Type="Point">100</Data>
        <LineColor red="0" green="255" blue="228"/><LineThickness>2.0</LineThickness>)"),
                            stairs);
    // This is the number from the Data element; the stairs are just 21 points.
    EXPECT_EQ(curve->GetPointCount(), 100);
    curve->SetThicknessFactor(1.5);
    curve->Draw();

    // Stays about 20 pixels clear of both ends of the curve, which runs from 10 to 110.
    for (short x = 30; x < 90; ++x) {
        double thickness = 0, moment = 0;
        for (short y = 0; y < kHeight; ++y) {
            thickness += At(x, y).green / 255.0;
            moment += At(x, y).green / 255.0 * y;
        }
        // The thickness 2.0 times the factor 1.5 gives 3. The centre of the ink is the evened
        // line: the mean excess of 0.25 puts it at v = 10.25 + h / 10, which is y = 39.75 - h /
        // 10.
        EXPECT_NEAR(thickness, 3, 0.05);
        EXPECT_NEAR(moment / thickness, 39.75 - (x - 10) / 10.0, 0.05) << x;
    }

    // Equal points must not ask for a repaint after the curve was drawn, while a single other
    // value must.
    curve->SetPoints(stairs);
    EXPECT_FALSE(curve->NeedRefresh());
    stairs.back().v = 0;
    curve->SetPoints(stairs);
    EXPECT_TRUE(curve->NeedRefresh());
}

// A curve keeps its points in pixels, evened out, from one drawing to the next. Whatever it draws from must, when it
// changes alone, draw the curve that a new one draws from the same.
TEST_F(GraphData, ACurveDrawnAgainAfterAnyOfItsInputsChangedIsAsANewOneDrawsIt) {
    struct Inputs {
        TURect<short> box = Box(10, 10, 101, 41);
        TCPoint<double> bottomLeft{0, 0}, topRight{100, 40};
        Points points;
    };
    Inputs start;
    // The extra 7 at each fourth point makes a jagged line, so that evening it out in pixels has a
    // visible effect.
    for (short h = 0; h <= 100; h += 5) start.points.emplace_back(h, 10 + (h + 5) / 10 + (h % 20 == 0 ? 7 : 0));
    // Sets all three inputs each time, the unchanged ones to equal values, so a kept curve has to
    // notice by itself which of them differs.
    const auto draw = [&](TCGraphData& curve, const Inputs& inputs) {
        curve.SetDrawableRect(inputs.box);
        curve.SetDataRange(inputs.bottomLeft, inputs.topRight);
        curve.SetPoints(inputs.points);
        Clear();
        curve.Draw();
        return Picture();
    };
    const auto element = DrawClass("DrawLineStrip", "<LineColor green='255'/><LineThickness>1.5</LineThickness>");
    const auto New = [&] {
        std::unique_ptr<TCGraphData> curve = CreateGraphData(element);
        EXPECT_EQ(curve->FinishCreate(m_manager.get()), kNoError);
        return curve;
    };

    const struct {
        const char* what;
        void (*change)(Inputs&);
    } kChanges[] = {
        {"the top of the vertical range", [](Inputs& in) { in.topRight.v = 80; }},
        {"the bottom of the vertical range", [](Inputs& in) { in.bottomLeft.v = -20; }},
        {"the vertical range, moved whole", [](Inputs& in) { in.bottomLeft.v += 6, in.topRight.v += 6; }},
        // Scaled about the value 1, which stays on its pixel.
        {"the vertical range, scaled", [](Inputs& in) { in.bottomLeft.v = -1, in.topRight.v = 79; }},
        {"the horizontal range", [](Inputs& in) { in.topRight.h = 160; }},
        {"the horizontal range, scaled", [](Inputs& in) { in.bottomLeft.h = -1, in.topRight.h = 199; }},
        {"the drawable, moved down", [](Inputs& in) { in.box = Box(10, 14, 101, 41); }},
        {"the drawable, made taller", [](Inputs& in) { in.box = Box(10, 8, 101, 51); }},
        {"one point", [](Inputs& in) { in.points[8].v += 3; }},
    };
    const std::unique_ptr<TCGraphData> kept = New();
    for (const auto& [what, change] : kChanges) {
        SCOPED_TRACE(what);
        // Going back to the start each round means that just one input differs from what the kept
        // curve last drew.
        const auto before = draw(*kept, start);
        Inputs changed = start;
        change(changed);
        const auto after = draw(*kept, changed);
        // Without a visible change the comparison below would prove nothing, since a stale curve
        // would pass too.
        EXPECT_FALSE(after == before);
        EXPECT_TRUE(after == draw(*New(), changed));
    }
}

TEST_F(GraphData, ThePluginsFactoriesComeFirstAndFailuresAreReported) {
    const TTDrawClassFactoryMap own{{"DrawLineStrip", []() -> TCGraphData* { return new TCDrawGraph_GradientPipe; }}};
    const auto primitive =
        CreateGraphData(DrawClass("DrawLineStrip", "<Upper>1</Upper><Upper>2</Upper><Lower>0</Lower>"), own);
    // The cast to a reference throws if the built-in line strip was made instead of the pipe.
    EXPECT_EQ(dynamic_cast<TCDrawGraph_GradientPipe&>(*primitive).size(), 1u);

    EXPECT_FALSE(CreateGraphData(DrawClass("DrawTeapot", ""), own));
    // A missing image does not stop the creation; it is FinishCreate, which looks up the resource,
    // that returns the code.
    EXPECT_EQ(CreateGraphData(DrawClass("DrawClippedTexture", "<Bitmap ResID='2'/>"))->FinishCreate(m_manager.get()),
              kErrResourceNotFound);
}

}  // namespace
