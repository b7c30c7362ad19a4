#pragma once

#include "framework/gui/Slider.h"
#include "support/CustomTooltip.h"

// A slider that shows its value in a tip to the left of its thumb from the press to the release. For that time its
// algorithm, a CVeltoAudioQnOAlg, does not move it.
class CTooltipSlider : public CSlider_X {
public:
    explicit CTooltipSlider(CStandardGUI_X* owner);

    BUFFER_HEADER* MouseDownSelf(TCEventData* event, TURect<double>* valueRect, bool& handled) override;
    BUFFER_HEADER* MouseDragSelf(TCEventData* event, double deltaH, double deltaV, TURect<double>* valueRect) override;
    BUFFER_HEADER* MouseUpSelf(TCEventData* event) override;

    // False while the GUI has no window.
    bool EnsureTooltip();

private:
    void ShowValueTooltip();
    void HideValueTooltip();
    void SetDragging(bool dragging) const;

    CCustomTooltip m_tooltip;
};
