#pragma once

#include "framework/gui/Control.h"

// A bar that uncovers its "Value" bitmap, from the left or from the bottom, as far as the lead parameter reaches.
class TRESK_API CVuMeter_X : public cControl_X {
public:
    explicit CVuMeter_X(CStandardGUI_X* owner);

    void FinishCreateSelf(CGraphicManagerAbs& manager) override;
    bool DoYouIntersectSelf(const TURect<short>& rect, const TCEventData* event) const override;
    void DrawSelf(CGraphicManagerAbs& manager) override;
    void UpdatePointerSelf(unsigned long paramID) override;
    BUFFER_HEADER* MouseDragSelf(TCEventData* event, double deltaH, double deltaV, TURect<double>* valueRect) override;

private:
    Sprite m_bar;
    TURect<short> m_litRect;
};
