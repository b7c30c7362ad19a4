#pragma once

#include "framework/gui/Control.h"

// A thumb that shows the lead parameter on a track. The scale starts at the left or at the bottom.
class TRESK_API CSlider_X : public cControl_X {
public:
    explicit CSlider_X(CStandardGUI_X* owner);

    bool DoYouIntersectSelf(const TURect<short>& rect, const TCEventData* event) const override;
    TURect<short> GetSelectionBitmapRect() const override;
    void DrawSelf(CGraphicManagerAbs& manager) override;
    void UpdatePointerSelf(unsigned long paramID) override;
    BUFFER_HEADER* MouseDownSelf(TCEventData* event, TURect<double>* valueRect, bool& handled) override;
    // Puts the thumb that many pixels from the start of its travel.
    virtual void SetThumbRect(long position);

    // Follows a change by the user at once, any other at the next idle call.
    TURect<short> GetThumbRect() const;

private:
    bool IsHorizontal() const;
    // Without a thumb image, a square as wide as the track.
    TCPoint<short> GetThumbSize() const;
    // In pixels, at least 1.
    long GetTravel() const;

    TURect<short> m_thumbRect;
    Sprite m_thumb;
};
