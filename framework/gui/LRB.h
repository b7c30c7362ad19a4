#pragma once

#include "framework/gui/Control.h"

// Three buttons that choose the channel being edited. The lead parameter's states are left, right and both.
class TRESK_API CLRB_X : public cControl_X {
public:
    static constexpr short kLeft = 0, kRight = 1, kBoth = 2;

    explicit CLRB_X(CStandardGUI_X* owner);

    void FinishCreateSelf(CGraphicManagerAbs& manager) override;
    tqXML::CXMLElement* WriteToXMLSelf(tqXML::CXMLElement* element, cALGORITHM* algorithm) override;
    void ReadFromXMLSelf(const tqXML::CXMLElement* element, cALGORITHM* algorithm) override;
    void DrawSelf(CGraphicManagerAbs& manager) override;
    void UpdatePointerSelf(unsigned long paramID) override;
    BUFFER_HEADER* MouseDownSelf(TCEventData* event, TURect<double>* valueRect, bool& handled) override;
    BUFFER_HEADER* MouseDragSelf(TCEventData* event, double deltaH, double deltaV, TURect<double>* valueRect) override;

    // kLeft or kRight; while the channels are linked, the one that was chosen last.
    short GetCurrentChan() const;
    bool AreBothChannelsLinked() const;

private:
    static constexpr long kNumButtons = 3;

    struct Button {
        CTQImage onImage, offImage;
        Sprite face;
    };

    short m_currentChannel = kLeft;
    bool m_channelsLinked = false;
    std::array<Button, kNumButtons> m_buttons;
};
