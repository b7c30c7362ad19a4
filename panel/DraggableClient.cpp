#include "panel/DraggableClient.h"

#include "panel/MyGUI.h"
#include "panel/VeltoAudioQnOAlg.h"

void CDraggableClient::SetOwners(const CMyGUI* gui, const CVeltoAudioQnOAlg* algorithm) {
    m_gui = gui;
    m_algorithm = algorithm;
}

LRESULT CDraggableClient::HitTest(int x, int y, LRESULT defaultCode) {
    if (IsOnControl(x, y)) return defaultCode;
    const bool inBand = m_captionRect.bottom == 0 || y < m_captionRect.bottom;
    if (m_topLevel) return inBand ? HTCAPTION : HTTRANSPARENT;
    return inBand ? HTTRANSPARENT : HTCLIENT;
}

bool CDraggableClient::IsOnControl(int x, int y) const {
    if (!m_gui) return false;
    const TCPoint<short> origin = m_gui->GetOrigin();
    const TCPoint<short> point{static_cast<short>(x - origin.h), static_cast<short>(y - origin.v)};
    for (uint32_t index = 0; index < m_gui->GetNumControllers(); ++index) {
        const cControl_X& control = *m_gui->GetController(index);
        if (m_algorithm->IsFullEdition() && IsOverlayControl(control)) continue;
        if (control.IsPointInside(point, nullptr)) return true;
    }
    return false;
}

bool IsOverlayControl(const cControl_X& control) {
    return control.GetNamePtr() == "DisableLayer" || control.GetNamePtr() == "DisableText";
}
