/*
 * Keeps a rectangle with three independent flags: waiting for redraw, hidden, and on screen.
 * Changing the rectangle or the hidden state sets the redraw mark, which stays until ClearRefresh.
 */
#include "framework/gui/Drawable.h"

#include "framework/core/Window.h"

CDrawable::CDrawable() = default;
CDrawable::CDrawable(const CDrawable&) = default;
CDrawable& CDrawable::operator=(const CDrawable&) = default;
CDrawable::~CDrawable() = default;

void CDrawable::SetRefresh(const TURect<short>& rect) {
    if (rect.Intersects(m_drawableRect)) m_needsRefresh = true;
}

void CDrawable::SetRefresh() { m_needsRefresh = true; }
bool CDrawable::NeedRefresh() const { return m_needsRefresh; }
void CDrawable::SetVisible(const TCRegion& region) { m_onScreen = region.Intersects(m_drawableRect); }

void CDrawable::SetVisible(bool visible) {
    // The flag has the opposite sense of the argument, so unequal values mean that nothing
    // changes: a shown drawable has m_hidden false, and SetVisible(true) returns here.
    if (m_hidden != visible) return;
    m_hidden = !visible;
    SetRefresh();
}

void CDrawable::SetDrawableRect(const TURect<short>& rect) {
    if (rect == m_drawableRect) return;
    m_drawableRect = rect;
    SetRefresh();
}

const TURect<short>& CDrawable::GetDrawableRect() const { return m_drawableRect; }
void CDrawable::ClearRefresh() { m_needsRefresh = false; }
bool CDrawable::IsHidden() const { return m_hidden; }
bool CDrawable::IsVisible() const { return m_onScreen && !m_hidden; }
