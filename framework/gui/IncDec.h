#pragma once

#include "framework/gui/Timer.h"
#include "framework/gui/Toggle.h"

// A button that moves its lead parameter by a number of states, and goes on doing so while it is held.
class TRESK_API CIncDec : public CToggle_X, public TCTimer {
public:
    explicit CIncDec(CStandardGUI_X* owner);

    void FinishCreateSelf(CGraphicManagerAbs& manager) override;
    tqXML::CXMLElement* WriteToXMLSelf(tqXML::CXMLElement* element, cALGORITHM* algorithm) override;
    void ReadFromXMLSelf(const tqXML::CXMLElement* element, cALGORITHM* algorithm) override;
    BUFFER_HEADER* MouseDownSelf(TCEventData* event, TURect<double>* valueRect, bool& handled) override;
    // The repeats pause while the pointer is outside.
    BUFFER_HEADER* MouseDragSelf(TCEventData* event, double deltaH, double deltaV, TURect<double>* valueRect) override;
    BUFFER_HEADER* MouseUpSelf(TCEventData* event) override;
    // Space and Enter make one step.
    BUFFER_HEADER* KeySelf(TCEventData* event, bool& handled) override;
    // Makes one step; none at the scale's end.
    virtual BUFFER_HEADER* UpdateValue();

    void YourCallbackFunc() override;

private:
    long m_increment = 1;
    bool m_pointerInside = false;
};
