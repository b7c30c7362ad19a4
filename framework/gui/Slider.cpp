/*
 * Places a thumb along a track by the lead parameter's fraction, and lets a click beside the thumb
 * set that parameter. UpdatePointerSelf turns the fraction into a pixel position, and SetThumbRect
 * turns this into m_thumbRect. Intersection tests, the selection frame and the next press read
 * that rectangle, so they go by the thumb as last placed.
 */
#include "framework/gui/Slider.h"

#include "framework/core/Numbers.h"

CSlider_X::CSlider_X(CStandardGUI_X* owner) : cControl_X(owner) {
    m_traits = {.followsPointer = true, .resetsOnDoubleClick = true, .usesValueBitmap = true};
}

// A square area counts as vertical.
bool CSlider_X::IsHorizontal() const { return GetGeneralRect2().Width() > GetGeneralRect2().Height(); }

TCPoint<short> CSlider_X::GetThumbSize() const {
    if (m_valueBitmap.IsValid()) return m_valueBitmap.GetBoundRect().Size();
    const short side = std::min(GetGeneralRect2().Width(), GetGeneralRect2().Height());
    return {side, side};
}

long CSlider_X::GetTravel() const {
    const TCPoint<short> room = GetGeneralRect2().Size() - GetThumbSize();
    // MouseDownSelf divides by the travel, so it must not be 0 when the thumb fills the track. A
    // track of 100 by 20 without an image has a thumb of 20 and a travel of 80.
    return std::max<long>(IsHorizontal() ? room.h : room.v, 1);
}

void CSlider_X::SetThumbRect(long position) {
    const TURect<short> area = GetGeneralRect2();
    const TCPoint<short> size = GetThumbSize(), room = area.Size() - size;
    const int left = area.left + (IsHorizontal() ? position : room.h >> 1);
    // Vertical positions count upwards: with 80 pixels of room, position 0 puts the top 80 below
    // the area's top, and position 80 puts it at the area's top.
    const int top = area.top + (IsHorizontal() ? room.v >> 1 : room.v - position);
    m_thumbRect = TURect<short>::FromLeftTopWidthHeight(left, top, size.h, size.v);
}

TURect<short> CSlider_X::GetThumbRect() const { return m_thumbRect; }
TURect<short> CSlider_X::GetSelectionBitmapRect() const { return m_thumbRect; }

bool CSlider_X::DoYouIntersectSelf(const TURect<short>& rect, const TCEventData*) const {
    return rect.Intersects(m_thumbRect);
}

void CSlider_X::UpdatePointerSelf(unsigned long) {
    SetThumbRect(RoundTo<long>(GetLeadParam().GetFraction() * GetTravel()));
    Show(m_thumb, Sprite(m_valueBitmap, m_thumbRect));
}

void CSlider_X::DrawSelf(CGraphicManagerAbs& manager) { m_thumb.Draw(manager); }

BUFFER_HEADER* CSlider_X::MouseDownSelf(TCEventData* event, TURect<double>* valueRect, bool& handled) {
    const double travel = GetTravel();
    *valueRect = {0, 0, travel, travel};
    BUFFER_HEADER* chain = cControl_X::MouseDownSelf(event, valueRect, handled);

    const TURect<short> area = GetGeneralRect2();
    const TCPoint<short> size = GetThumbSize(), where = event->where;
    const bool besideThumb = IsHorizontal() ? where.h < m_thumbRect.left || where.h >= m_thumbRect.right
                                            : where.v < m_thumbRect.top || where.v >= m_thumbRect.bottom;
    const bool onTrack = GetDrawableRect().Contains(where) && WhichParamIndexCanEnterText(&where) < 0;
    // A jump is made only if the mouse with these modifiers changes the very parameter that the
    // thumb shows.
    const auto* param = FindParam(kRegisterMouseHorizontal | kRegisterMouseVertical, GetModifier(*event));
    // Shift is for fine corrections, which a jump would spoil.
    if (IsPressSpent() || !besideThumb || !onTrack || !param || param != &GetLeadParam() ||
        event->HasModifier(kModifierShift)) {
        return chain;
    }
    // Centres the thumb on the pointer. With the area's left at 10, a thumb of 20 and a travel of
    // 80, a click at 70 gives position 50 and the fraction 0.625. The -1 is there because the
    // bottom edge lies just outside the area.
    const int position = IsHorizontal() ? where.h - area.left - size.h / 2 : area.bottom - 1 - where.v - size.v / 2;
    return SetParamState(*param, param->GetParam().FractionToState(position / travel));
}
