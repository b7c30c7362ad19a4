/*
 * Places a thumb along the bar in proportion to the lead parameter's fraction, and turns presses
 * and drags back into states. GetTravel is the shared scale: it maps fraction to pixels for
 * drawing and pixels to fraction for dragging. MouseDownSelf hit-tests against the thumb that
 * UpdatePointerSelf last placed, and starts the drag that MouseDragSelf continues.
 */
#include "framework/gui/Scroller.h"

#include "framework/core/Numbers.h"
#include "framework/gui/Cells.h"
#include "framework/gui/GuiTree.h"

CScroller::CScroller(CStandardGUI_X* owner) : cControl_X(owner) { m_traits.usesValueBitmap = true; }

void CScroller::FinishCreateSelf(CGraphicManagerAbs&) {
    if (!m_valueBitmap.IsValid()) throw GuiTreeError{kErrBadXML, "no Value bitmap"};
}

template <typename T>
T CScroller::Along(TCPoint<T> point) const {
    return LiesHorizontally(GetDrawableRect()) ? point.h : point.v;
}

double CScroller::GetTravel() const {
    // The lower bound keeps the divisions by the travel valid when the thumb fills the bar.
    return std::max<double>(Along(GetDrawableRect().Size() - m_valueBitmap.GetBoundRect().Size()), 1);
}

void CScroller::UpdatePointerSelf(unsigned long) {
    TURect<short> place = GetDrawableRect();
    const short offset = RoundTo<short>(GetLeadParam().GetFraction() * GetTravel());
    if (LiesHorizontally(place)) {
        place.left += offset;
        place.right = place.left + m_valueBitmap.GetBoundRect().Width();
    } else {
        place.top += offset;
        place.bottom = place.top + m_valueBitmap.GetBoundRect().Height();
    }
    Show(m_thumb, Sprite(m_valueBitmap, place));
}

void CScroller::DrawSelf(CGraphicManagerAbs& manager) { m_thumb.Draw(manager); }

BUFFER_HEADER* CScroller::MouseDownSelf(TCEventData* event, TURect<double>* valueRect, bool& handled) {
    // Cleared first, so that a press beside the thumb leaves no earlier drag for MouseDragSelf to
    // go on with.
    m_drag.reset();
    BUFFER_HEADER* chain = cControl_X::MouseDownSelf(event, valueRect, handled);
    if (IsPressSpent() || !GetDrawableRect().Contains(event->where)) return chain;

    const TCParamRegistrationData& lead = GetLeadParam();
    const short length = Along(m_thumb.GetRect().Size()), position = Along(event->where - m_thumb.GetRect().TopLeft());
    if (position >= 0 && position < length) {
        m_drag.emplace(lead.GetState(), lead.GetLastState(), true);
        return chain;
    }
    // With a last state of 50, a thumb 20 long and a travel of 100, a page is 10 states; it is
    // never below 1.
    const double page = std::max(std::round(lead.GetLastState() * length / GetTravel()), 1.0);
    return StepParam(lead, position < 0 ? -page : page);
}

BUFFER_HEADER* CScroller::MouseDragSelf(TCEventData* event, double deltaH, double deltaV, TURect<double>*) {
    if (!m_drag) return nullptr;
    const double fineness = event->HasModifier(kModifierShift) ? kFineFactor : 1;
    const std::optional<double> state = m_drag->Move(Along(TCPoint(deltaH, deltaV)) / GetTravel() / fineness);
    return state ? SetParamState(GetLeadParam(), *state) : nullptr;
}
