#pragma once

#include "framework/gui/Control.h"

// Shows its lead parameter as one frame of a strip: a knob, or without input a meter.
class TRESK_API CRotationKnob_X : public cControl_X {
public:
    explicit CRotationKnob_X(CStandardGUI_X* owner);

    void FinishCreateSelf(CGraphicManagerAbs& manager) override;
    tqXML::CXMLElement* WriteToXMLSelf(tqXML::CXMLElement* element, cALGORITHM* algorithm) override;
    void ReadFromXMLSelf(const tqXML::CXMLElement* element, cALGORITHM* algorithm) override;
    void DrawSelf(CGraphicManagerAbs& manager) override;
    void UpdatePointerSelf(unsigned long paramID) override;

private:
    CTQImage m_strip;
    long m_frameCount = 1;
    Sprite m_frame;
};
