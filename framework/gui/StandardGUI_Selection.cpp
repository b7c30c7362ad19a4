/*
 * Keeps the selection, the order in which Tab visits controls, and the text field. SelectOnly
 * leaves at most one control selected, while the selection rectangle groups several. One text
 * field at most is open: OpenTextField starts it, TypeKey and EditTyping change it, and EndTyping
 * hands its text to the control, or to the algorithm as the setup's name.
 */
#include <utility>

#include "framework/gui/StandardGUI.h"

namespace {

// The control itself, or while it is hidden its alternative: another in the same place on the same parameter.
cControl_X* ShownInPlaceOf(cControl_X* control) {
    if (!control || control->IsShown()) return control;
    for (cControl_X* other : control->GetParamDataVec()->front().GetParam().GetControls()) {
        if (other->IsShown() && other->GetDrawableRect() == control->GetDrawableRect()) return other;
    }
    return nullptr;
}

}  // namespace

// A fresh list in tree order, so callers may change the selection while walking it.
std::vector<cControl_X*> CStandardGUI_X::GetSelectedControls() const {
    std::vector<cControl_X*> selected;
    for (const auto& control : m_controls) {
        if (control->IsSelected()) selected.push_back(control.get());
    }
    return selected;
}

uint32_t CStandardGUI_X::GetNumSelectedControllers() const { return GetSelectedControls().size(); }

void CStandardGUI_X::SelectOnly(cControl_X* control) {
    // A control that refuses the focus leaves nothing focused, and the loop then clears the rest.
    if (!SetFocus(control)) SetFocus(nullptr);
    for (cControl_X* other : GetSelectedControls()) {
        if (other != GetFocus()) other->SetSelection(kSelectionIdle);
    }
}

void CStandardGUI_X::SetModeSelf() {
    for (cControl_X* control : GetSelectedControls()) control->Update();
}

void CStandardGUI_X::BuildSelectableList() { CSelectableHome::BuildSelectableList(); }

void CStandardGUI_X::BuildSelectableListSelf(ETabDirection direction, std::vector<CSelectable*>& list) {
    for (const std::string& name : m_tabNames[direction]) {
        cControl_X* control = ShownInPlaceOf(FindControl(name));
        if (!control || !control->TakesInput() || !control->CanDoSelection(kSelectionFocused)) continue;
        // Two names can lead to the same shown control, which is one stop all the same.
        if (std::ranges::count(list, control) == 0) list.push_back(control);
    }
    if (!GetFocus() || list.empty() || std::ranges::count(list, GetFocus()) > 0) return;

    // From a clicked control that is no stop, Tab goes on as from the last stop before it in the tree.
    auto place = list.begin();
    // Stops A and D with C clicked in a tree A, B, C, D give A, C, D: Tab goes on to D. With no
    // stop before it, the control goes to the front.
    for (const auto& control : m_controls) {
        if (control.get() == GetFocus()) break;
        if (const auto stop = std::ranges::find(list, control.get()); stop != list.end()) place = stop + 1;
    }
    list.insert(place, GetFocus());
}

void CStandardGUI_X::UpdateSelectRect(TCEventData* event) {
    EraseSelectRect();
    // Sorted, so that a drag may go any way: from 200 back to 50 gives left 50, right 200.
    const auto [left, right] = std::minmax(m_input.pressPoint.h, event->where.h);
    const auto [top, bottom] = std::minmax(m_input.pressPoint.v, event->where.v);
    m_input.selectRect = TURect<short>(top, left, bottom, right).Intersection(GetDrawableRect());
    Invalidate(m_input.selectRect);
    for (const auto& control : m_controls) {
        const bool taken = control->TakesInput() && !control->HasFlag(kControlNoMultipleSelection) &&
                           control->DoYouIntersectSelf(m_input.selectRect, event);
        // Set anew for each control at every move, so those the shrinking rectangle leaves become
        // idle again.
        control->SetSelection(taken ? kSelectionGrouped : kSelectionIdle);
    }
}

void CStandardGUI_X::BeginTyping(cControl_X& control, const TCStaticText& window, const std::string& text) {
    OpenTextField(&control, window, text);
}

void CStandardGUI_X::OpenTextField(cControl_X* control, const TCStaticText& window, const std::string& text) {
    EndTyping(true);
    TextField field(*m_manager, window, GetDrawableRect(), text);
    Invalidate(field.GetRect());
    // The original is the field's own text, so that EndTyping compares two texts from the same
    // source.
    m_input.typing = Typing{field, field.GetText(), control};
}

void CStandardGUI_X::TypeKey(TCEventData* event, bool& handled) {
    // Alt with a key is the window's, as in Alt-F4. AltGr brings Ctrl along.
    handled = event->character || !event->HasModifier(kModifierAlt) || event->HasModifier(kModifierPrimary);
    if (!handled) return;
    auto outcome = TextField::Outcome::Editing;
    EditTyping([&](TextField& field) { outcome = field.Key(*event); });
    // Done after EditTyping has returned, because EndTyping destroys the field that the edit works
    // on.
    if (outcome != TextField::Outcome::Editing) EndTyping(outcome == TextField::Outcome::Commit);
    if (event->virtualKey == VK_TAB && Tab(*event)) SetMode(kSelectionModeKeyboard);
}

void CStandardGUI_X::EditTyping(const std::function<void(TextField&)>& edit) {
    if (!m_input.typing) return;
    TextField& field = m_input.typing->field;
    // Marked before and after, in case the edit changes the field's rectangle.
    Invalidate(field.GetRect());
    edit(field);
    Invalidate(field.GetRect());
}

void CStandardGUI_X::EndTyping(bool commit) {
    if (!m_input.typing) return;
    cControl_X* control = m_input.typing->control;
    const std::string text = m_input.typing->field.GetText();
    // A value that is shown rounded must not be rounded by merely opening and closing its field.
    commit = commit && text != m_input.typing->original;
    Invalidate(m_input.typing->field.GetRect());
    // Closed before the text is handed over: EnterText may come back here and must find no typing
    // to end.
    m_input.typing.reset();

    if (control) {
        ETranslateTextRetType result = kTranslateTextRefused;
        if (commit) control->EnterText(text, result);
        control->EndTyping();
    } else if (commit) {
        m_algorithm->SetSetupName(text, kSetupCurrent);
    }
    // Keeps the entered value apart from what follows, as an undo step of its own.
    if (commit) EndGesture();
}
