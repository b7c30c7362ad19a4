#pragma once

#include "framework/gui/Control.h"

// A row or column of buttons, one for each state of the lead parameter.
class TRESK_API CRadioButton_X : public cControl_X {
public:
    explicit CRadioButton_X(CStandardGUI_X* owner);

    void FinishCreateSelf(CGraphicManagerAbs& manager) override;
    tqXML::CXMLElement* WriteToXMLSelf(tqXML::CXMLElement* element, cALGORITHM* algorithm) override;
    void ReadFromXMLSelf(const tqXML::CXMLElement* element, cALGORITHM* algorithm) override;
    void DrawSelf(CGraphicManagerAbs& manager) override;
    void UpdatePointerSelf(unsigned long paramID) override;
    BUFFER_HEADER* MouseDownSelf(TCEventData* event, TURect<double>* valueRect, bool& handled) override;
    // Chooses the button on which the press both began and ends.
    BUFFER_HEADER* MouseUpSelf(TCEventData* event) override;

private:
    CTQImage m_onImage;
    CTQImage m_offImage;
    std::vector<Sprite> m_buttons;
    std::optional<long> m_pressedButton;
};
