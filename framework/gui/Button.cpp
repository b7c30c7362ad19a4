/*
 * Paints a grey face whose alpha depends on the selection state, 160 while active and 60
 * otherwise, with a frame on top.
 */
#include "framework/gui/Button.h"

namespace {

constexpr TCRGBAColor kFace{128, 128, 128, 60};
constexpr TCRGBAColor kHeldFace{128, 128, 128, 160};
constexpr TCRGBAColor kFrame{128, 128, 128};

}  // namespace

CButton_X::CButton_X(CStandardGUI_X* owner) : cControl_X(owner) {}

void CButton_X::SetSelectionSelf() {
    // The face follows the selection, so a change needs a repaint.
    Invalidate(GetDrawableRect());
    cControl_X::SetSelectionSelf();
}

void CButton_X::DrawSelf(CGraphicManagerAbs& manager) {
    manager.FillRect(GetDrawableRect(), GetSelection() == kSelectionActive ? kHeldFace : kFace);
    manager.FrameRect(GetDrawableRect(), kFrame);
}
