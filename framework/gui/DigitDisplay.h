#pragma once

#include "framework/gui/Control.h"

// Shows the lead parameter's value text in a row of digits, each a frame of a strip: 0 to 9, minus and point.
class TRESK_API CDigitDisplay_X : public cControl_X {
public:
    explicit CDigitDisplay_X(CStandardGUI_X* owner);

    void FinishCreateSelf(CGraphicManagerAbs& manager) override;
    tqXML::CXMLElement* WriteToXMLSelf(tqXML::CXMLElement* element, cALGORITHM* algorithm) override;
    void ReadFromXMLSelf(const tqXML::CXMLElement* element, cALGORITHM* algorithm) override;
    // The lead parameter's has one character for each digit: blanks in front, or only dashes when it does not fit.
    std::string GetValueWinText(size_t paramIndex) const override;
    // Never: there is no text window to type in.
    bool CanEnterText() const override;
    void DrawSelf(CGraphicManagerAbs& manager) override;
    void UpdatePointerSelf(unsigned long paramID) override;

private:
    CTQImage m_strip;
    std::vector<Sprite> m_digits;
};
