/*
 * Keeps the picture of the view up to date and presents it to the window. Changes mark rectangles
 * in m_dirty; DoIdle, or SetRefresh with a rectangle, first lets the controls follow changed
 * parameters, then paints the marked parts and presents them. Parts that the window merely
 * uncovered are presented without being painted again. m_windowStale remembers that the view was
 * off screen, so that the next idle on screen presents it whole.
 */
#include <utility>

#include "framework/gui/StandardGUI.h"
#include "framework/gui/Texture.h"

namespace {

constexpr TCRGBAColor kSelectRectFill{255, 255, 255, 24};
constexpr TCRGBAColor kSelectRectFrame{255, 255, 255, 150};
constexpr double kDisabledButtonOpacity = 0.35;
constexpr double kPressedButtonOpacity = 0.7;

}  // namespace

void CStandardGUI_X::DoIdle() {
    if (!m_finished) return;
    ServeChangedParams();
    const bool onScreen = m_visibleRegion ? IsVisible() : !IsHidden();
    if (onScreen) {
        PaintAndPresent(std::exchange(m_windowStale, false) ? GetDrawableRect() : TURect<short>());
    } else {
        // The dirty rectangles stay in m_dirty meanwhile, and are painted once the view is on
        // screen again.
        m_windowStale = true;
        m_manager->Present({});
    }
}

void CStandardGUI_X::SetRefresh(const TURect<short>& rect) {
    if (!m_finished) return;
    ServeChangedParams();
    // From window to view coordinates: with an origin of 10 across, a left edge of 60 becomes 50.
    const TURect<short> uncovered = rect.Offset(-m_origin).Intersection(GetDrawableRect());
    if (uncovered == GetDrawableRect()) m_windowStale = false;
    PaintAndPresent(uncovered);
}

void CStandardGUI_X::SetRefresh() {
    CDrawable::SetRefresh();
    m_dirty.Add(GetDrawableRect());
}

void CStandardGUI_X::Invalidate(const TURect<short>& rect) {
    const TURect<short> inView = rect.Intersection(GetDrawableRect());
    if (inView.IsEmpty()) return;
    CDrawable::SetRefresh();
    // Without the scene graph flag any change repaints the whole view.
    m_dirty.Add(m_flags.Has(tq::kGuiSceneGraph) ? inView : GetDrawableRect());
}

void CStandardGUI_X::SetVisible(const TCRegion& region) {
    if (m_visibleRegion && EqualRgn(m_visibleRegion->GetHandle(), region.GetHandle())) return;
    m_visibleRegion = region;
    CDrawable::SetVisible(region);
    for (const auto& control : m_controls) control->SetVisible(region);
}

// An acknowledgement may change what is to be shown, and mark further parameters, so the controls look last.
void CStandardGUI_X::ServeChangedParams() {
    const std::vector<sCONTROL_PARAM>& params = *m_algorithm->GetParamVector();
    std::vector<uint32_t> changed;
    // Passes repeat until one finds nothing new. If acknowledging 2 marks 0, the second pass takes
    // 0 and the third ends the loop. Each id is taken once, so parameters that mark each other
    // cannot keep it running.
    for (bool found = true; std::exchange(found, false);) {
        for (uint32_t id = 0; id < params.size(); ++id) {
            if (params[id].GetChangeMarker() == kChangeShown || std::ranges::count(changed, id) > 0) continue;
            changed.push_back(id);
            m_algorithm->OnParamAcknowledged(id);
            found = true;
        }
    }
    for (const uint32_t id : changed) {
        for (cControl_X* control : params[id].GetControls()) control->Update(id);
    }
    // The control may have gone out of reach through these changes, and its text is then dropped.
    if (m_input.typing && m_input.typing->control && !m_input.typing->control->TakesInput()) EndTyping(false);
}

void CStandardGUI_X::PaintAndPresent(const TURect<short>& uncovered) {
    std::vector<TURect<short>> rects = m_dirty.Take();
    for (const TURect<short>& rect : rects) Paint(rect);
    if (!rects.empty() && std::exchange(m_firstPicturePending, false)) m_manager->SetDecodingAhead(false);
    ClearRefresh();
    if (!uncovered.IsEmpty()) {
        // Rectangles inside the uncovered one would be presented twice.
        std::erase_if(rects, [&](const TURect<short>& rect) { return uncovered.Contains(rect); });
        rects.push_back(uncovered);
    }
    m_manager->Present(rects, m_origin);
}

void CStandardGUI_X::Paint(const TURect<short>& rect) {
    CGraphicManagerAbs& manager = *m_manager;
    const ScopedClip clip(manager, rect);
    DrawBase(manager, rect);
    // From back to front in the order of the tree; InsideWhichControl searches the other way round
    // to find the topmost.
    for (const auto& control : m_controls) {
        if (control->GetBounds().Intersects(rect) && !control->IsDrawnByParent()) control->Draw(manager);
    }
    for (const auto& button : m_toolbar) {
        const bool enabled = !button->isEnabled || button->isEnabled();
        const double opacity = button.get() == m_input.pressedButton ? kPressedButtonOpacity : 1;
        const ScopedClip inButton(manager, button->rect);
        // Disabled wins over pressed: 0.35, not 0.7.
        const ScopedOpacity dimmed(manager, enabled ? opacity : kDisabledButtonOpacity);
        Sprite(button->image, button->rect).Draw(manager);
    }
    DrawSelectRect(manager);
    if (m_input.typing && m_input.typing->field.GetRect().Intersects(rect)) m_input.typing->field.Draw();
    if (m_showAbout) Sprite(m_aboutImage, GetDrawableRect()).Draw(manager);
}

void CStandardGUI_X::DrawBase(CGraphicManagerAbs& manager, const TURect<short>& rect) const {
    const ScopedClip clip(manager, rect);
    const Sprite base(m_baseImage, GetDrawableRect());
    const Texture* texture = m_baseImage.IsValid() ? manager.GetTexture(m_baseImage.GetResID()) : nullptr;
    // Unless an opaque base covers the rectangle, what was painted there before would show
    // through.
    if (!texture || !texture->IsOpaque() || !base.GetRect().Contains(rect)) manager.FillRect(rect, {});
    base.Draw(manager);
}

void CStandardGUI_X::DrawSelectRect(CGraphicManagerAbs& manager) {
    if (m_input.selectRect.IsEmpty()) return;
    manager.FillRect(m_input.selectRect, kSelectRectFill);
    manager.FrameRect(m_input.selectRect, kSelectRectFrame);
}

void CStandardGUI_X::EraseSelectRect() { Invalidate(std::exchange(m_input.selectRect, {})); }
