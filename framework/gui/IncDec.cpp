/*
 * Turns a held mouse button into a series of parameter steps. The press makes the first step and
 * starts the timer; each callback sets the timer again and makes another step until the release
 * stops it. Mouse, keys and timer all step through UpdateValue.
 */
#include "framework/gui/IncDec.h"

#include "framework/gui/GuiTree.h"
#include "framework/gui/StandardGUI.h"

using tqXML::CXMLElement;

namespace {

// In seconds.
constexpr double kFirstRepeat = 0.4, kLaterRepeats = 0.08;

}  // namespace

CIncDec::CIncDec(CStandardGUI_X* owner) : CToggle_X(owner) {}

void CIncDec::ReadFromXMLSelf(const CXMLElement* element, cALGORITHM* algorithm) {
    CToggle_X::ReadFromXMLSelf(element, algorithm);
    m_increment = element->ChildLong("Increment", m_increment);
}

CXMLElement* CIncDec::WriteToXMLSelf(CXMLElement* element, cALGORITHM* algorithm) {
    element->AddChild("Increment", std::to_string(m_increment));
    return CToggle_X::WriteToXMLSelf(element, algorithm);
}

void CIncDec::FinishCreateSelf(CGraphicManagerAbs& manager) {
    CToggle_X::FinishCreateSelf(manager);
    if (!GetLeadParam().GetParam().HasScale()) throw GuiTreeError{kErrBadXML, "its parameter has no scale"};
}

BUFFER_HEADER* CIncDec::UpdateValue() {
    return GetParamDataVec()->empty() ? nullptr : StepParam(GetLeadParam(), m_increment);
}

BUFFER_HEADER* CIncDec::MouseDownSelf(TCEventData*, TURect<double>*, bool& handled) {
    handled = m_pointerInside = true;
    // The longer first wait keeps a short click to one step. Held for one second, the button makes
    // about nine: one at once, one after 0.4 seconds, then one every 0.08.
    SetInterval(kFirstRepeat);
    Start();
    return UpdateValue();
}

BUFFER_HEADER* CIncDec::MouseDragSelf(TCEventData* event, double, double, TURect<double>*) {
    // The timer runs on while the pointer is outside, so the steps resume without a new press when
    // it returns.
    m_pointerInside = IsPointInside(event->where, event);
    return nullptr;
}

BUFFER_HEADER* CIncDec::MouseUpSelf(TCEventData*) {
    Stop();
    return nullptr;
}

BUFFER_HEADER* CIncDec::KeySelf(TCEventData* event, bool& handled) {
    handled = event->virtualKey == VK_SPACE || event->virtualKey == VK_RETURN;
    return handled ? UpdateValue() : CToggle_X::KeySelf(event, handled);
}

void CIncDec::YourCallbackFunc() {
    // Without an owner there is nothing to serve the step, so the timer ends instead of being set
    // again.
    if (!GetOwnerGUI()) return Stop();
    SetInterval(kLaterRepeats);
    Start();
    if (m_pointerInside && TakesInput()) GetOwnerGUI()->Serve([this] { UpdateValue(); });
}
