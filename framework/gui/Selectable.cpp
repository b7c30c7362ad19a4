/*
 * Keeps a selection level and a mode for a selectable, and lets a home move the focus among
 * several. Level and mode change through setters that check the request, store the value and then
 * call a hook, so an override finds the new value in place. Tab gathers the reachable ones afresh,
 * picks the neighbour of the focus and hands it to SetFocus, which asks both sides before it
 * changes anything.
 */
#include "framework/gui/Selectable.h"

#include <algorithm>

CSelectable::CSelectable() = default;
CSelectable::CSelectable(const CSelectable&) = default;
CSelectable& CSelectable::operator=(const CSelectable&) = default;
CSelectable::~CSelectable() = default;

long CSelectable::GetMinSelection() const { return m_minSelection; }
long CSelectable::GetMaxSelection() const { return m_maxSelection; }
// Never below the minimum, since std::clamp in SetSelection needs its bounds in order. The present
// selection is not adjusted.
void CSelectable::SetMaxSelection(long level) { m_maxSelection = std::max(level, m_minSelection); }
long CSelectable::GetSelection() const { return m_selection; }
bool CSelectable::IsSelected() const { return m_selection > kSelectionIdle; }
unsigned long CSelectable::GetMode() const { return m_mode; }

void CSelectable::SetSelection(long level) {
    // With the maximum at kSelectionGrouped (1), a request for kSelectionFocused (2) ends as 1
    // unless CanDoSelectionSelf admits it.
    if (!CanDoSelection(level)) level = std::clamp(level, m_minSelection, m_maxSelection);
    if (level == m_selection) return;
    m_selection = level;
    SetSelectionSelf();
}

bool CSelectable::CanDoSelection(long level) {
    return (level >= m_minSelection && level <= m_maxSelection) || CanDoSelectionSelf(level);
}

bool CSelectable::CanSwapSelections(const CSelectable* other) {
    return !IsStrictSelectSelf() || CanSwapSelectionsSelf(other);
}

void CSelectable::SetMode(unsigned long mode) {
    // The two modes of ESelectionMode pass unasked; a higher number needs the consent of
    // CanDoModeSelf.
    if (mode == m_mode || (mode > kSelectionModeKeyboard && !CanDoModeSelf(mode))) return;
    m_mode = mode;
    SetModeSelf();
}

void CSelectable::SetSelectionSelf() {}
bool CSelectable::CanDoSelectionSelf(long) { return false; }
bool CSelectable::IsStrictSelectSelf() { return false; }
void CSelectable::SetModeSelf() {}
bool CSelectable::CanDoModeSelf(unsigned long) { return false; }
bool CSelectable::CanSwapSelectionsSelf(const CSelectable*) { return false; }

CSelectable* CSelectableHome::GetFocus() const { return m_focus; }

bool CSelectableHome::SetFocus(CSelectable* next) {
    if (next == m_focus) return true;
    if (next && !next->CanDoSelection(kSelectionFocused)) return false;
    if (m_focus && !m_focus->CanSwapSelections(next)) return false;
    // The old one goes idle while m_focus still points at it, and the new one is raised after
    // m_focus has moved.
    if (m_focus) m_focus->SetSelection(kSelectionIdle);
    m_focus = next;
    if (m_focus) m_focus->SetSelection(kSelectionFocused);
    return true;
}

bool CSelectableHome::Tab(const TCEventData& event) {
    BuildSelectableList();
    std::vector<CSelectable*> order = m_tabOrders[DirectionFromTabModifiers(event.modifiers)];
    if (order.empty()) return false;
    if (event.HasModifier(kModifierShift)) std::ranges::reverse(order);
    auto next = std::ranges::find(order, m_focus);
    if (next != order.end()) ++next;
    // In the order A, B, C the focus goes from C to A. Shift reverses the copy to C, B, A, so A
    // leads to C. A focus that is not in the list also leads to the front.
    return SetFocus(next != order.end() ? *next : order.front());
}

void CSelectableHome::BuildSelectableList() {
    for (const ETabDirection direction : {kTabHorizontal, kTabVertical}) {
        m_tabOrders[direction].clear();
        BuildSelectableListSelf(direction, m_tabOrders[direction]);
    }
}

ETabDirection CSelectableHome::DirectionFromTabModifiers(uint32_t modifiers) {
    return (modifiers & kModifierPrimary) ? kTabVertical : kTabHorizontal;
}

void CSelectableHome::BuildSelectableListSelf(ETabDirection, std::vector<CSelectable*>&) {}

void CSelectableHome::ForgetSelectables() {
    for (auto& order : m_tabOrders) order.clear();
    // Otherwise the next SetFocus would call the old one, which may be gone.
    m_focus = nullptr;
}
