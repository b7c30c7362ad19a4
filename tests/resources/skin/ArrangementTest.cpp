// What a designer would check, on the fifteen layouts as the library shows them.

#include <regex>
#include <set>

#include "tests/support/Layouts.h"
#include "tests/support/PanelFixture.h"

using namespace testing;

namespace {

using Rect = TURect<short>;

constexpr DWORD kStrictRates = 1, kEffectNamesModes = 8;

// Controls that lie over each other on purpose have the same answer.
std::string StackOf(const cControl_X& control) {
    // The first pattern must match the whole name, so "Band 3 Marker" becomes "Graph". The second
    // replaces only a part: "Band 3 Shape Menu" becomes "Band 3 Shape", and both "Master By Name"
    // and "Master Caption" become "Master". A group that took no part in the match expands to
    // nothing, so "$1$2" yields whichever one did.
    static const std::regex kOnTheGraph("Band \\d+ Marker"), kCompanion("(Shape) Menu| By Name|(Master) Caption");
    const std::string& name = control.GetNamePtr();
    return std::regex_match(name, kOnTheGraph) ? "Graph" : std::regex_replace(name, kCompanion, "$1$2");
}

std::vector<const TCStaticText*> TextWindows(const cControl_X& control) {
    std::vector<const TCStaticText*> windows;
    for (const TCParamRegistrationData& param : *control.GetParamDataVec()) {
        windows.insert(windows.end(), {param.GetLabelWin(), param.GetValueWin(), param.GetUnitsWin()});
    }
    // A parameter can lack any of the three windows. Callers dereference the pointers without a
    // test, so the null ones go here.
    std::erase(windows, nullptr);
    return windows;
}

class Arrangement : public PanelFixture {
protected:
    std::vector<const cControl_X*> Controls() {
        std::vector<const cControl_X*> controls;
        for (uint32_t i = 0; i < GUI().GetNumControllers(); ++i) controls.push_back(GUI().GetController(i));
        return controls;
    }

    // Of the picture that the next idle call leaves.
    std::set<std::string> ControlsWithCutText() {
        host->Idle();
        std::set<std::string> names;
        for (const cControl_X* control : Controls()) {
            if (std::ranges::any_of(TextWindows(*control), &TCStaticText::IsTextCut)) {
                names.insert(control->GetNamePtr());
            }
        }
        return names;
    }
};

TEST_F(Arrangement, NothingOverlapsOrLiesOutsideTheView) {
    struct Place {
        std::string stack;
        Rect rect;
    };
    for (const char* layout : kLayouts) {
        SCOPED_TRACE(layout);
        Open(layout);
        host->Idle();
        std::vector<Place> places;
        for (const cControl_X* control : Controls()) {
            // The view has to contain the bounds, while the overlap check below works with the
            // drawable rectangles.
            EXPECT_TRUE(GUI().GetDrawableRect().Contains(control->GetBounds())) << control->GetNamePtr();
            const std::string stack = StackOf(*control);
            // These controls must lie inside the view like the rest, but may cover others.
            if (stack.starts_with("Disable")) continue;
            places.push_back({stack, control->GetDrawableRect()});
            // Texts carry the stack of their control, so they may lie over it and over each other,
            // but not over another stack.
            for (const TCStaticText* text : TextWindows(*control)) places.push_back({stack, text->GetDrawableRect()});
        }
        for (auto first = places.begin(); first != places.end(); ++first) {
            // Starting after the first compares each pair once and no place with itself.
            for (auto second = first + 1; second != places.end(); ++second) {
                EXPECT_FALSE(first->stack != second->stack && first->rect.Intersects(second->rect))
                    << first->stack << " and " << second->stack;
            }
        }
    }
}

TEST_F(Arrangement, NoLabelOrValueIsCut) {
    for (const char* layout : kLayouts) {
        SCOPED_TRACE(layout);
        Configure("VeltoAudioOptions", kEffectNamesModes);
        Open(layout);
        EXPECT_THAT(ControlsWithCutText(), IsEmpty());

        Configure("VeltoAudioOptions", 0);
        Open(layout);
        for (const double fraction : {0.0, 0.1, 0.5, 0.98, 1.0}) {
            for (const cControl_X* control : Controls()) {
                // Only the first parameter of each control is moved. On a scale whose last state
                // is 200, the fraction 0.1 gives state 20 and 0.98 gives 196; rounding keeps the
                // state whole on short scales.
                const TCParamRegistrationData& lead = control->GetParamDataVec()->front();
                lead.GetParam().SetStateAndUpdate(std::round(fraction * lead.GetLastState()), kSetupA);
            }
            // By now the controls all stand at the same fraction, so one check covers the texts of
            // the whole layout.
            EXPECT_THAT(ControlsWithCutText(), IsEmpty()) << "at " << fraction << " of each scale";
        }
    }
}

TEST_F(Arrangement, TheLongestStatusFitsAndTheWindowCanStillBeClosed) {
    Configure("VeltoAudioOptions", kStrictRates);
    speakers.SetFormat(16, 176400, 24);
    for (const char* layout : kLayouts) {
        SCOPED_TRACE(layout);
        Open(layout);
        // This comes first because a shorter status would pass the check for cut text without
        // proving anything.
        ASSERT_THAT(Label("DisableText"), EndsWith("176.4kHz and 16 channels"));
        EXPECT_THAT(ControlsWithCutText(), IsEmpty());
        Click("Close Window");
        host->Idle();
        // Exactly one request must have arrived, so a second WM_CLOSE would fail too.
        EXPECT_THAT(host->TakeWindowRequests(), ElementsAre(WM_CLOSE));
    }
}

}  // namespace
