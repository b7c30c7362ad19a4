#pragma once

#include "framework/gui/Control.h"

// A button that needs no images: a frame around its texts, whose face is lighter while it is held.
class TRESK_API CButton_X : public cControl_X {
public:
    explicit CButton_X(CStandardGUI_X* owner);

    void DrawSelf(CGraphicManagerAbs& manager) override;

protected:
    void SetSelectionSelf() override;
};
