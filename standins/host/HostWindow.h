#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "standins/host/EffectWatcher.h"
#include "standins/host/LayoutCycle.h"
#include "standins/host/PluginWindow.h"
#include "support/Com.h"

// The panel's top-level window: borderless, as large as its layout, with the plug-in's window as its only child. It
// works while its thread dispatches messages, and GetHandle is null once it has closed.
class CHostWindow final : public CGenericWindow {
public:
    // Returns with the first picture on screen. The endpoint id may be empty. Throws std::runtime_error with a message
    // for the user.
    CHostWindow(const CPluginLibrary& library, CLayoutCycle layouts, std::string endpointId = {});

    // Dispatches the thread's messages until the window has closed.
    void Run();
    // Until the window closes or shows another layout.
    CPluginWindow& GetPluginWindow() { return *m_pluginWindow; }

    LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    using Clock = std::chrono::steady_clock;

    void ShowLayout(const std::string& layout);
    void ShowNextLayout();
    void Tick();
    void PassOnNotifications();
    void PassOnFocus();
    void OnSize(bool minimised);
    void OnClose();

    const ComApartment m_apartment;
    const CPluginLibrary& m_library;
    CLayoutCycle m_layouts;
    // The window's user data points at it.
    const std::string m_endpointId;
    std::unique_ptr<CPluginWindow> m_pluginWindow;
    std::optional<CEffectWatcher> m_watcher;
    Clock::time_point m_lastTick;
    Clock::time_point m_lastNotification;
    // Both wait until the plug-in has returned from the call in which they came.
    bool m_collapsePressed = false;
    bool m_closeWanted = false;
};
