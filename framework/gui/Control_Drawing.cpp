/*
 * Keeps a record of what the control last showed, m_picture, and repaints only where it differs.
 * Update works out the sprites and text areas from the parameters and the input state and hands
 * them to Show and ShowArea, which store them and invalidate the old and the new place. Draw later
 * paints sprites and text areas from that record, so a change of state becomes visible only after
 * an Update. m_bounds grows with whatever is shown and limits both refreshing and drawing.
 */
#include "framework/gui/Control.h"
#include "framework/gui/StandardGUI.h"

namespace {

constexpr double kDisabledOpacity = 0.35;
constexpr TCRGBAColor kCueColor{255, 255, 255, 170};
constexpr short kHighlightThickness = 2;

}  // namespace

void cControl_X::Update() {
    if (!m_params.empty()) Update(GetLeadParam().GetParamID());
}

void cControl_X::Update(uint32_t paramID) {
    if (m_params.empty()) return;
    // Both flags are recorded before anything else is worked out, since IsLit, IsPushed,
    // HasKeyboardCue and Show read them from m_picture.
    const bool hidden = !IsShown(), disabled = IsDisabled();
    const bool changedAsAWhole = hidden != m_picture.hidden || disabled != m_picture.disabled;
    m_picture.hidden = hidden;
    m_picture.disabled = disabled;

    // The class comes first, because it may move the anchors.
    UpdatePointerSelf(paramID);
    const bool ownBackground = !HasFlag(kControlSliderCopyFromBackground);
    Show(m_picture.background, ownBackground ? Sprite(m_backgroundBitmap, GetGeneralRect1()) : Sprite());
    // Such a control has no background sprite; Draw lets the owner paint its base in this
    // rectangle instead. The rectangle must still count to the bounds, or refreshes there would be
    // cut off.
    if (!ownBackground) m_bounds = m_bounds.Union(GetGeneralRect1());
    UpdateSelection();
    if (!m_traits.usesValueBitmap) {
        const TCStaticText* window = GetLeadParam().GetValueWin();
        Show(m_picture.value, Sprite(m_valueBitmap, window ? window->GetDrawableRect() : GetDrawableRect()));
    }

    // Both lists run parallel to m_params, and DrawTexts relies on that when it uses one index for
    // both.
    m_picture.states.resize(m_params.size());
    m_picture.texts.resize(m_params.size());
    for (size_t index = 0; index < m_params.size(); ++index) {
        const TCParamRegistrationData& param = m_params[index];
        // A parameter skipped here keeps the entries it had in both lists.
        if (!param.IsRegisteredToUpdateController()) continue;
        const TURect<short> anchor = param.HasImageWin() ? param.GetImageRect() : GetDrawableRect();
        Show(m_picture.states[index], Sprite(param.GetStateImage(IsPushed()), anchor));
        UpdateTexts(index);
    }
    // Single sprites are not enough here. When the control gets hidden, Show no longer
    // invalidates, so the old picture would stay on screen; when it gets disabled, the opacity
    // changes although the sprites may be equal.
    if (changedAsAWhole) SetRefresh();
}

void cControl_X::UpdatePointerSelf(unsigned long) {}
void cControl_X::SetSelectionSelf() { Update(); }

bool cControl_X::HasKeyboardCue() const {
    // A grouped control shows its cue in whatever mode the owner is, a merely selected one only
    // while the keyboard is in use.
    const bool keyboardInUse = m_owner && m_owner->GetMode() == kSelectionModeKeyboard;
    return !m_picture.disabled && (GetSelection() == kSelectionGrouped || (IsSelected() && keyboardInUse));
}

bool cControl_X::IsLit() const {
    return !m_picture.disabled && (getHoverState() == kHoverInside || IsPushed() || HasKeyboardCue());
}

void cControl_X::UpdateSelection() {
    const auto has = [this](SelectionBitmap bitmap) { return m_selectionBitmaps[bitmap].IsValid(); };
    // Later lines override earlier ones, and a state without a bitmap of its own falls back to the
    // one before. A pushed control with no active bitmap thus shows the selected one, or the idle
    // one if that is missing too.
    SelectionBitmap bitmap = kIdleBitmap;
    if (IsLit() && has(kSelectedBitmap)) bitmap = kSelectedBitmap;
    if (IsPushed() && has(kActiveBitmap)) bitmap = kActiveBitmap;
    if (m_picture.disabled && has(kDisabledBitmap)) bitmap = kDisabledBitmap;

    const TURect<short> anchor = GetSelectionBitmapRect();
    Show(m_picture.selection, Sprite(m_selectionBitmaps[bitmap], anchor));
    Show(m_picture.cue, HasKeyboardCue() ? Sprite(m_selectionBitmaps[kCueBitmap], anchor) : Sprite());
    // The frame stands in only where neither a cue bitmap nor a selected bitmap can make the
    // selection visible.
    const bool framed = HasKeyboardCue() && !has(kCueBitmap) && !has(kSelectedBitmap);
    ShowArea(m_picture.cueFrame, framed ? anchor : TURect<short>(), false);
}

void cControl_X::UpdateTexts(size_t paramIndex) {
    TCParamRegistrationData& param = m_params[paramIndex];
    param.UpdateLabels();
    if (TCStaticText* window = param.GetValueWin()) window->SetText(GetValueWinText(paramIndex));

    // With the kControlTextTempTouch flag, the label and the value take turns: the label shows at
    // rest, the value while the control is pressed or typed into.
    const bool touched = m_press || m_typedParamIndex >= 0;
    const TCStaticText* givingWay = touched ? param.GetLabelWin() : param.GetValueWin();
    auto area = m_picture.texts[paramIndex].begin();
    for (TCStaticText* window : param.GetTextWins()) {
        const bool shows =
            window && (!window->IsShowOnHover() || IsLit()) && !(HasFlag(kControlTextTempTouch) && window == givingWay);
        // The areas advance in step with the windows, so a null or hidden window must still use up
        // its entry, which it sets to empty.
        ShowArea(*area++, shows ? window->GetDrawableRect() : TURect<short>(), shows && window->NeedRefresh());
        if (shows) window->ClearRefresh();
    }
}

void cControl_X::Show(Sprite& shown, const Sprite& next) {
    // ShowArea gets a copy of the old rectangle, because the sprite itself is replaced only below,
    // after the comparison with the new one.
    TURect<short> area = shown.GetRect();
    ShowArea(area, next.GetRect(), shown != next);
    if (shown == next) return;
    shown = next;
    if (m_owner && !m_picture.hidden) next.DecodeAhead(*m_owner->GetGM());
}

// Where something was is repainted, but no longer counts to the bounds once the control has moved.
void cControl_X::ShowArea(TURect<short>& shown, const TURect<short>& next, bool contentChanged) {
    m_bounds = m_bounds.Union(next);
    if (next == shown && !contentChanged) return;
    // While the control is hidden, only the record is kept up to date. The old area goes straight
    // to the owner, because the member Invalidate would add it to the bounds again.
    if (m_owner && !m_picture.hidden) {
        m_owner->Invalidate(shown);
        Invalidate(next);
    }
    shown = next;
}

void cControl_X::Invalidate(const TURect<short>& rect) {
    m_bounds = m_bounds.Union(rect);
    CDrawable::SetRefresh();
    if (m_owner) m_owner->Invalidate(rect);
}

void cControl_X::SetRefresh(const TURect<short>& rect) {
    // Cutting the rectangle to the bounds first keeps a request from outside from enlarging them,
    // as Invalidate adds whatever it is given.
    if (rect.Intersects(m_bounds)) Invalidate(rect.Intersection(m_bounds));
}

void cControl_X::SetRefresh() { Invalidate(m_bounds); }

void cControl_X::SetVisible(bool visible) {
    CDrawable::SetVisible(visible);
    Update();
}

void cControl_X::SetDrawableRect(const TURect<short>& rect) {
    if (rect == GetDrawableRect()) return;
    // The old place has to be refreshed before the bounds are replaced. They start anew with the
    // bare rectangle and grow again with the next Update.
    SetRefresh();
    m_bounds = rect;
    CDrawable::SetDrawableRect(rect);
}

TURect<short> cControl_X::GetBounds() const { return m_bounds; }
TURect<short> cControl_X::GetSelectionBitmapRect() const { return GetDrawableRect(); }

void cControl_X::Draw(CGraphicManagerAbs& manager) {
    // Children are drawn and the refresh mark is cleared even when the control itself is hidden or
    // lies outside the clip.
    if (!m_picture.hidden && m_bounds.Intersects(manager.GetClip())) {
        if (m_owner && HasFlag(kControlEraseWithBackground)) m_owner->DrawBase(manager, GetDrawableRect());
        if (m_owner && HasFlag(kControlSliderCopyFromBackground)) m_owner->DrawBase(manager, GetGeneralRect1());
        DrawPictures(manager);
        DrawTexts(manager);
        m_picture.cue.Draw(manager);
        if (!m_picture.cueFrame.IsEmpty()) DrawDefaultSelectionLevel(manager);
        if (m_highlight) manager.FrameRect(GetDrawableRect(), *m_highlight, kHighlightThickness);
    }
    DrawChildrenSelf(manager);
    ClearRefresh();
}

void cControl_X::DrawPictures(CGraphicManagerAbs& manager) {
    // A disabled bitmap is drawn at full opacity and replaces states and value. Without one, the
    // usual layers are drawn dimmed.
    if (m_picture.disabled && m_selectionBitmaps[kDisabledBitmap].IsValid()) {
        m_picture.background.Draw(manager);
        return DrawSelectionBitmap(manager);
    }
    const ScopedOpacity opacity(manager, m_picture.disabled ? kDisabledOpacity : 1);
    m_picture.background.Draw(manager);
    if (!HasFlag(kControlParamsBeforeSelection)) DrawSelectionBitmap(manager);
    DrawSelf(manager);
    for (const Sprite& state : m_picture.states) state.Draw(manager);
    m_picture.value.Draw(manager);
    if (HasFlag(kControlParamsBeforeSelection)) DrawSelectionBitmap(manager);
}

void cControl_X::DrawTexts(CGraphicManagerAbs& manager) {
    // Texts are dimmed when disabled even if a disabled bitmap was drawn, since that bitmap does
    // not stand for them.
    const ScopedOpacity opacity(manager, m_picture.disabled ? kDisabledOpacity : 1);
    for (size_t index = 0; index < m_picture.texts.size(); ++index) {
        auto area = m_picture.texts[index].begin();
        for (TCStaticText* window : m_params[index].GetTextWins()) {
            if (window && area->Intersects(manager.GetClip())) {
                const ScopedClip clip(manager, *area);
                window->DrawText(manager);
            }
            ++area;
        }
    }
}

void cControl_X::DrawDefaultSelectionLevel(CGraphicManagerAbs& manager) {
    manager.FrameRect(m_picture.cueFrame, kCueColor);
}

void cControl_X::DrawSelectionBitmap(CGraphicManagerAbs& manager) { m_picture.selection.Draw(manager); }
void cControl_X::DrawSelf(CGraphicManagerAbs&) {}
void cControl_X::DrawChildrenSelf(CGraphicManagerAbs&) {}
