/*
 * Adds a value tip to the slider's press, drag and release. Each handler lets the base class act
 * first, so that the tip is built from the value and thumb as they are afterwards. Showing the tip
 * also marks the algorithm's slider as being dragged, and hiding it ends that.
 */
#include "panel/TooltipSlider.h"

#include <cmath>
#include <string>

#include "framework/core/Numbers.h"
#include "framework/gui/StandardGUI.h"
#include "panel/VeltoAudioQnOAlg.h"

// The window may not exist yet. ShowValueTooltip therefore tries again each time.
CTooltipSlider::CTooltipSlider(CStandardGUI_X* owner) : CSlider_X(owner) { EnsureTooltip(); }

BUFFER_HEADER* CTooltipSlider::MouseDownSelf(TCEventData* event, TURect<double>* valueRect, bool& handled) {
    BUFFER_HEADER* const buffers = CSlider_X::MouseDownSelf(event, valueRect, handled);
    // A press that is not handled gets no release.
    if (handled) ShowValueTooltip();
    return buffers;
}

BUFFER_HEADER* CTooltipSlider::MouseDragSelf(TCEventData* event, double deltaH, double deltaV,
                                             TURect<double>* valueRect) {
    BUFFER_HEADER* const buffers = CSlider_X::MouseDragSelf(event, deltaH, deltaV, valueRect);
    ShowValueTooltip();
    return buffers;
}

BUFFER_HEADER* CTooltipSlider::MouseUpSelf(TCEventData* event) {
    BUFFER_HEADER* const buffers = CSlider_X::MouseUpSelf(event);
    HideValueTooltip();
    return buffers;
}

bool CTooltipSlider::EnsureTooltip() {
    const TCWindow* window = GetOwnerGUI() ? GetOwnerGUI()->GetPluginWindow() : nullptr;
    if (!m_tooltip.IsCreated() && window && window->handle) m_tooltip.Create(window->handle, false);
    return m_tooltip.IsCreated();
}

void CTooltipSlider::ShowValueTooltip() {
    if (EnsureTooltip()) {
        const TCParamRegistrationData& param = GetParamDataVec()->front();
        const double value = param.GetAlg()->GetParamRealWorld(param.GetParamID());
        // Cuts towards zero, so 37.9 shows as 37.
        const std::wstring text = std::to_wstring(RoundTo<long>(std::trunc(value)));

        const TURect<short> thumb = GetThumbRect();
        const TCPoint<short> origin = GetOwnerGUI()->GetOrigin();
        RECT tip{};
        m_tooltip.GetTipRect(tip);
        // The tip's right edge meets the thumb's left edge, and their middles align. With the
        // origin at 100, the thumb at 40 and a tip 30 wide, x is 110 and the tip ends at 140.
        const int x = origin.h + thumb.left - (tip.right - tip.left);
        const int y = origin.v + (thumb.top + thumb.bottom) / 2 - (tip.bottom - tip.top) / 2;
        m_tooltip.ShowTrackingTip(true, x, y, text.c_str());
    }
    // Outside the condition, so that the slider is held still even when there is no tip.
    SetDragging(true);
}

void CTooltipSlider::HideValueTooltip() {
    m_tooltip.ShowTrackingTip(false);
    SetDragging(false);
}

void CTooltipSlider::SetDragging(bool dragging) const {
    // The cast is unchecked: the slider needs at least one parameter, and the first must belong to
    // a CVeltoAudioQnOAlg.
    static_cast<CVeltoAudioQnOAlg*>(GetParamDataVec()->front().GetAlg())->SetSliderDragging(dragging);
}
