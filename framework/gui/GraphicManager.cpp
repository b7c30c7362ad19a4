/*
 * Keeps the state that a graphic manager has on any platform, and builds frames and scopes from
 * its virtual calls. The scopes save the clip or the opacity, change it, and put it back when they
 * end, so nested ones must end in reverse order, as local variables do.
 */
#include "framework/gui/GraphicManager.h"

CGraphicManagerAbs::CGraphicManagerAbs() = default;
CGraphicManagerAbs::CGraphicManagerAbs(const CGraphicManagerAbs&) = default;
CGraphicManagerAbs& CGraphicManagerAbs::operator=(const CGraphicManagerAbs&) = default;
CGraphicManagerAbs::~CGraphicManagerAbs() = default;

bool CGraphicManagerAbs::IsInitialized() const { return m_hasBackBuffer && m_window; }
const TCWindow* CGraphicManagerAbs::GetWindow() const { return m_window; }
void CGraphicManagerAbs::SetWindow(const TCWindow* window) { m_window = window; }
void CGraphicManagerAbs::SetEmbededGraphicManager(bool embedded) { m_embedded = embedded; }
bool CGraphicManagerAbs::IsEmbededGraphicManager() const { return m_embedded; }
const TCFontInfo& CGraphicManagerAbs::GetCurrentFont() const { return m_currentFont; }
void CGraphicManagerAbs::SetHasBackBuffer(bool hasBackBuffer) { m_hasBackBuffer = hasBackBuffer; }
void CGraphicManagerAbs::SetCurrentFont(const TCFontInfo& font) { m_currentFont = font; }

void CGraphicManagerAbs::FrameRect(const TURect<short>& rect, TCRGBAColor color, short thickness) {
    const TURect<short> inner = rect.Inflated(-thickness, -thickness);
    // A border that leaves no inside, such as 4 pixels in a height of 8, fills the whole
    // rectangle.
    if (inner.IsEmpty()) return FillRect(rect, color);
    // Top and bottom take the full width and the sides only the height between them. No pixel is
    // blended twice, which would show at the corners in a translucent colour.
    FillRect({rect.top, rect.left, inner.top, rect.right}, color);
    FillRect({inner.top, rect.left, inner.bottom, inner.left}, color);
    FillRect({inner.top, inner.right, inner.bottom, rect.right}, color);
    FillRect({inner.bottom, rect.left, rect.bottom, rect.right}, color);
}

ScopedClip::ScopedClip(CGraphicManagerAbs& manager, const TURect<short>& rect)
    : m_manager(manager), m_previous(manager.GetClip()) {
    // Intersecting means that an inner scope can never widen an outer one.
    manager.SetClip(rect.Intersection(m_previous));
}

ScopedClip::~ScopedClip() { m_manager.SetClip(m_previous); }

ScopedOpacity::ScopedOpacity(CGraphicManagerAbs& manager, double factor)
    : m_manager(manager), m_previous(manager.GetOpacity()) {
    // Factors multiply: 0.5 inside 0.5 draws at 0.25.
    manager.SetOpacity(m_previous * factor);
}

ScopedOpacity::~ScopedOpacity() { m_manager.SetOpacity(m_previous); }
