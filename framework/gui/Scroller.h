#pragma once

#include "framework/gui/Control.h"

// A scroll bar whose thumb is the "Value" bitmap. The lead parameter's scale starts at the left or at the top.
class TRESK_API CScroller : public cControl_X {
public:
    explicit CScroller(CStandardGUI_X* owner);

    void FinishCreateSelf(CGraphicManagerAbs& manager) override;
    void DrawSelf(CGraphicManagerAbs& manager) override;
    void UpdatePointerSelf(unsigned long paramID) override;
    // A press beside the thumb moves it that way by its own length.
    BUFFER_HEADER* MouseDownSelf(TCEventData* event, TURect<double>* valueRect, bool& handled) override;
    BUFFER_HEADER* MouseDragSelf(TCEventData* event, double deltaH, double deltaV, TURect<double>* valueRect) override;

private:
    // The coordinate that runs along the bar.
    template <typename T>
    T Along(TCPoint<T> point) const;
    // In pixels, at least 1.
    double GetTravel() const;

    Sprite m_thumb;
    // Nothing unless the last press was on the thumb.
    std::optional<ValueDrag> m_drag;
};
