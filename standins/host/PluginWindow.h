#pragma once

#include <array>

#include "standins/host/Plugin.h"
#include "support/GenericWindow.h"

// The child window that an instance of the plug-in draws into. It passes mouse, wheel, keys and paints on.
class CPluginWindow final : public CGenericWindow {
public:
    // Hidden at first, at 0, 0 of the parent. Throws as CPlugin does.
    CPluginWindow(HWND parent, const CPluginLibrary& library, const std::string& layout,
                  CPlugin::GestureListener listener = {});

    CPlugin& GetPlugin() { return m_plugin; }
    // From the press of a button in this window to its release.
    bool IsPressed() const { return GetCapture() == m_window; }

    LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnPaint();
    void Refresh(const RECT& area);
    void OnButtonDown(TPButton button, LPARAM point, int clickCount);
    void OnButtonUp(TPButton button, LPARAM point);
    void OnCaptureLost();
    void OnMouseMove(LPARAM point);
    void OnMouseLeave();
    void OnWheel(int delta, LPARAM screenPoint);
    // Both answer whether the plug-in used the key.
    bool OnKey(TP_DoKeyDownProc TPEntryPoints::*entryPoint, WPARAM virtualKey);
    bool OnCharacter(char character);

    CPlugin m_plugin;
    // The buttons whose press the plug-in has heard of, but not their release.
    std::array<bool, TP_NUM_BUTTONS> m_held{};
    bool m_pointerInside = false;
};
