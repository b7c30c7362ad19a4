/*
 * Splits the control's rectangle into one cell per state and draws the on image in the chosen
 * cell, the off image in the others. FinishCreateSelf sets the number of buttons, which drawing,
 * updating and hit testing all rely on. A press notes its cell, and the release sets the state if
 * it falls in the same one.
 */
#include "framework/gui/RadioButton.h"

#include "framework/core/Numbers.h"
#include "framework/gui/Cells.h"
#include "framework/gui/GuiTree.h"

using tqXML::CXMLElement;

CRadioButton_X::CRadioButton_X(CStandardGUI_X* owner) : cControl_X(owner) {}

void CRadioButton_X::ReadFromXMLSelf(const CXMLElement* element, cALGORITHM*) {
    m_onImage = ReadTreeBitmap(*element, "On");
    m_offImage = ReadTreeBitmap(*element, "Off");
}

CXMLElement* CRadioButton_X::WriteToXMLSelf(CXMLElement* element, cALGORITHM*) {
    WriteTreeBitmap(*element, "On", m_onImage);
    WriteTreeBitmap(*element, "Off", m_offImage);
    return element;
}

void CRadioButton_X::FinishCreateSelf(CGraphicManagerAbs& manager) {
    FinishTreeImage(m_onImage, manager);
    FinishTreeImage(m_offImage, manager);
    const long count = GetLeadParam().GetParam().GetNumStates();
    // Each button needs at least one pixel along the longer side: 20 by 100 pixels hold up to 100
    // states.
    if (count > std::max(GetDrawableRect().Width(), GetDrawableRect().Height())) {
        throw GuiTreeError{kErrBadXML, "no room for a button for each state"};
    }
    m_buttons.resize(count);
}

void CRadioButton_X::UpdatePointerSelf(unsigned long) {
    const long count = m_buttons.size(), chosen = RoundTo<long>(GetLeadParam().GetState());
    for (long index = 0; index < count; ++index) {
        Show(m_buttons[index],
             Sprite(index == chosen ? m_onImage : m_offImage, CellRect(GetDrawableRect(), index, count)));
    }
}

void CRadioButton_X::DrawSelf(CGraphicManagerAbs& manager) {
    for (const Sprite& button : m_buttons) button.Draw(manager);
}

BUFFER_HEADER* CRadioButton_X::MouseDownSelf(TCEventData* event, TURect<double>* valueRect, bool& handled) {
    m_pressedButton = CellAt(GetDrawableRect(), event->where, m_buttons.size());
    return cControl_X::MouseDownSelf(event, valueRect, handled);
}

BUFFER_HEADER* CRadioButton_X::MouseUpSelf(TCEventData* event) {
    const std::optional<long> button = CellAt(GetDrawableRect(), event->where, m_buttons.size());
    // A release outside gives no button, and one after sliding to another cell does not match, so
    // neither changes the state.
    if (!button || button != m_pressedButton || IsPressSpent() || !TakesInput()) return nullptr;
    return SetParamState(GetLeadParam(), *button);
}
