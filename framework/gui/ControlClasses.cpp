/*
 * Turns the class name in a GUI tree element into a new control object. A constant table pairs
 * each name with a function that builds the matching type, and the lookup calls the one it finds
 * with the owner GUI. Apart from the type name, only the presence of a thumb area is looked at.
 */
#include "framework/gui/ControlClasses.h"

#include "framework/gui/Button.h"
#include "framework/gui/DigitDisplay.h"
#include "framework/gui/Graph.h"
#include "framework/gui/IncDec.h"
#include "framework/gui/LRB.h"
#include "framework/gui/Marker.h"
#include "framework/gui/MultiField.h"
#include "framework/gui/Popup.h"
#include "framework/gui/RadioButton.h"
#include "framework/gui/RotationKnob.h"
#include "framework/gui/Scroller.h"
#include "framework/gui/Slider.h"
#include "framework/gui/Toggle.h"
#include "framework/gui/VuMeter.h"
#include "framework/gui/ZoomVerticesGraph.h"

namespace {

template <typename Control>
std::unique_ptr<cControl_X> Create(CStandardGUI_X* owner) {
    return std::make_unique<Control>(owner);
}

struct ControlClass {
    std::string_view name;
    std::unique_ptr<cControl_X> (*create)(CStandardGUI_X* owner);
};

// The search takes an exact match, case included, and stops at the first one, so a second row with
// the same name would not be reached.
constexpr ControlClass kControlClasses[] = {
    {"TextKnob", Create<cControl_X>},
    {"RotationKnob", Create<CRotationKnob_X>},
    {"Slider", Create<CSlider_X>},
    {"Toggle", Create<CToggle_X>},
    {"Popup", Create<CPopup_X>},
    {"Marker", Create<CMarker_X>},
    {"Graph", Create<TCGraph>},
    {"VuMeter", Create<CVuMeter_X>},
    {"RadioButton", Create<CRadioButton_X>},
    {"DigitDisplay", Create<CDigitDisplay_X>},
    {"MultiField", Create<X_CMultiField>},
    {"Button", Create<CButton_X>},
    {"LRB", Create<CLRB_X>},
    {"IncDec", Create<CIncDec>},
    {"Scroller", Create<CScroller>},
    {"ZoomVerticesGraph", Create<TCZoomVerticesGraph>},
};

}  // namespace

std::unique_ptr<cControl_X> CreateFrameworkControl(const tqXML::CXMLElement& description, CStandardGUI_X* owner) {
    const std::string_view className = description.AttribText("Type");
    // This test has to come before the search, because the table also knows TextKnob and would
    // give a plain cControl_X even when the element describes a thumb area.
    if (className == "TextKnob" && description.HasChild("ThumbMovementArea")) return Create<CSlider_X>(owner);
    const auto found = std::ranges::find(kControlClasses, className, &ControlClass::name);
    return found != std::end(kControlClasses) ? found->create(owner) : nullptr;
}
