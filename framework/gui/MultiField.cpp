/*
 * Lets one control edit several parameters, each shown in a value window of its own.
 * FinishCreateSelf numbers the fields, and the other methods work on a run of selected fields
 * given by its first number and its count. Mouse and arrow keys move that run, and drawing fills
 * the rectangles of its fields.
 */
#include "framework/gui/MultiField.h"

#include "framework/gui/XMLFields.h"

X_CMultiField::X_CMultiField(CStandardGUI_X* owner) : cControl_X(owner) {}

void X_CMultiField::ReadFromXMLSelf(const tqXML::CXMLElement* element, cALGORITHM*) {
    m_selectionColor = ReadColor(element->Child("SelectionColor"), m_selectionColor);
}

void X_CMultiField::FinishCreateSelf(CGraphicManagerAbs&) {
    m_fields.clear();
    // Parameters without a value window are left out, so field numbers and parameter indexes can
    // differ. With windows at parameters 0 and 2, field 1 is parameter 2.
    for (size_t index = 0; index < GetParamDataVec()->size(); ++index) {
        if ((*GetParamDataVec())[index].GetValueWin()) m_fields.push_back(index);
    }
}

const TCParamRegistrationData& X_CMultiField::GetFieldParam(size_t field) const {
    return (*GetParamDataVec())[m_fields[field]];
}

TURect<short> X_CMultiField::GetFieldRect(size_t field) const {
    return GetFieldParam(field).GetValueWin()->GetDrawableRect();
}

bool X_CMultiField::AreAllFieldsSelected() const { return m_selectedCount == m_fields.size(); }

void X_CMultiField::SelectFields(size_t first, size_t count) {
    if (m_fields.empty() || (first == m_firstSelected && count == m_selectedCount)) return;
    m_firstSelected = first;
    m_selectedCount = count;
    SetRefresh();
}

void X_CMultiField::SetSelectionSelf() {
    // A control that becomes selected starts with its first field, unless some are selected
    // already. Losing the selection sets the count to 0.
    if (!IsSelected() || m_selectedCount == 0) SelectFields(0, IsSelected() ? 1 : 0);
    cControl_X::SetSelectionSelf();
}

long X_CMultiField::WhichParamIndexCanEnterText(const TCPoint<short>* point) const {
    // Without a point, text goes to the first selected field; a point is left to the control.
    if (point || m_selectedCount == 0 || !CanEnterText()) return cControl_X::WhichParamIndexCanEnterText(point);
    return m_fields[m_firstSelected];
}

void X_CMultiField::DrawSelf(CGraphicManagerAbs& manager) {
    for (size_t i = 0; i < m_selectedCount; ++i) manager.FillRect(GetFieldRect(m_firstSelected + i), m_selectionColor);
}

BUFFER_HEADER* X_CMultiField::MouseDownSelf(TCEventData* event, TURect<double>* valueRect, bool& handled) {
    for (size_t field = 0; field < m_fields.size(); ++field) {
        // Picks a field just when the control was already selected before this press.
        if (IsSelected() && GetFieldRect(field).Contains(event->where)) SelectFields(field, 1);
    }
    return cControl_X::MouseDownSelf(event, valueRect, handled);
}

BUFFER_HEADER* X_CMultiField::KeySelf(TCEventData* event, bool& handled) {
    const uint32_t key = event->virtualKey;
    BUFFER_HEADER* chain = nullptr;
    handled = true;
    if (key == 'A' && event->HasModifier(kModifierPrimary)) {
        SelectFields(0, m_fields.size());
    } else if (key == VK_LEFT) {
        // The maximum keeps the unsigned number from wrapping below 0, so the first field stays
        // selected.
        SelectFields(std::max<size_t>(m_firstSelected, 1) - 1, 1);
    } else if (key == VK_RIGHT) {
        // Goes to the field after the run, or stays at the last: with all of 3 selected, min(0 +
        // 3, 2) is 2. Without fields the size wraps, but SelectFields then returns at once.
        SelectFields(std::min(m_firstSelected + m_selectedCount, m_fields.size() - 1), 1);
    } else if (key == VK_UP || key == VK_DOWN) {
        for (size_t i = 0; i < m_selectedCount; ++i) {
            if (auto* changes = StepParam(GetFieldParam(m_firstSelected + i), key == VK_UP ? 1 : -1)) chain = changes;
        }
    } else {
        chain = cControl_X::KeySelf(event, handled);
    }
    return chain;
}
