#pragma once

#include "framework/gui/Control.h"

// Several values that are edited as one control, such as the parts of a time. Each parameter with a value window is a
// field. A click or Left and Right select one, Ctrl-A all of them, and Up and Down step those that are selected.
class TRESK_API X_CMultiField : public cControl_X {
public:
    explicit X_CMultiField(CStandardGUI_X* owner);

    void FinishCreateSelf(CGraphicManagerAbs& manager) override;
    void ReadFromXMLSelf(const tqXML::CXMLElement* element, cALGORITHM* algorithm) override;
    // Without a point, the first selected field.
    long WhichParamIndexCanEnterText(const TCPoint<short>* point) const override;
    void DrawSelf(CGraphicManagerAbs& manager) override;
    BUFFER_HEADER* MouseDownSelf(TCEventData* event, TURect<double>* valueRect, bool& handled) override;
    BUFFER_HEADER* KeySelf(TCEventData* event, bool& handled) override;

    bool AreAllFieldsSelected() const;

protected:
    void SetSelectionSelf() override;

private:
    void SelectFields(size_t first, size_t count);
    const TCParamRegistrationData& GetFieldParam(size_t field) const;
    TURect<short> GetFieldRect(size_t field) const;

    TCRGBAColor m_selectionColor{255, 255, 255, 80};
    // Positions in GetParamDataVec.
    std::vector<size_t> m_fields;
    size_t m_firstSelected = 0;
    size_t m_selectedCount = 0;
};
