#pragma once

#include "framework/gui/Control.h"

// A button: a switch, a radio button or an action, as its register types say.
class TRESK_API CToggle_X : public cControl_X {
public:
    explicit CToggle_X(CStandardGUI_X* owner);

    void FinishCreateSelf(CGraphicManagerAbs& manager) override;
    tqXML::CXMLElement* WriteToXMLSelf(tqXML::CXMLElement* element, cALGORITHM* algorithm) override;
    void ReadFromXMLSelf(const tqXML::CXMLElement* element, cALGORITHM* algorithm) override;
    void DrawSelf(CGraphicManagerAbs& manager) override;
    void UpdatePointerSelf(unsigned long paramID) override;
    // A button stays a button when the pointer moves while it is held.
    BUFFER_HEADER* MouseDragSelf(TCEventData* event, double deltaH, double deltaV, TURect<double>* valueRect) override;

private:
    CTQImage m_released;
    CTQImage m_pushed;
    Sprite m_face;
};
