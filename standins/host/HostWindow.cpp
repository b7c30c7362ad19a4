#include "standins/host/HostWindow.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "panel/HostWindow.h"
#include "panel/ParamIds.h"
#include "standins/host/Resources.h"
#include "standins/host/WindowClass.h"

namespace {

using namespace std::chrono_literals;

constexpr char kClassName[] = "VeltoAudioHost";
constexpr char kTitle[] = "VeltoAudio";
// The menu and the box are never drawn, but the taskbar's commands depend on them.
constexpr DWORD kStyle = WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

constexpr UINT_PTR kTickTimer = 1;
// Just below the 15.6 ms of the system's clock, to whose multiples a timer is rounded up.
constexpr auto kTickInterval = 15ms;
// Each notification makes the panel read all of its parameters.
constexpr auto kNotificationInterval = 40ms;

RECT WorkAreaOf(HMONITOR monitor) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoA(monitor, &info);
    return info.rcWork;
}

// A window that is too large keeps its top left corner, and so its drag band, within reach.
POINT KeptInside(const RECT& area, POINT corner, SIZE size) {
    return {std::max(area.left, std::min(corner.x, area.right - size.cx)),
            std::max(area.top, std::min(corner.y, area.bottom - size.cy))};
}

POINT CentredOnScreen(SIZE size) {
    const RECT area = WorkAreaOf(MonitorFromPoint({}, MONITOR_DEFAULTTOPRIMARY));
    return KeptInside(area, {(area.left + area.right - size.cx) / 2, (area.top + area.bottom - size.cy) / 2}, size);
}

POINT KeptInPlace(HWND window, SIZE size) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return KeptInside(WorkAreaOf(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST)), {rect.left, rect.top}, size);
}

}  // namespace

CHostWindow::CHostWindow(const CPluginLibrary& library, CLayoutCycle layouts, std::string endpointId)
    : m_library(library), m_layouts(std::move(layouts)), m_endpointId(std::move(endpointId)) {
    WNDCLASSA windowClass{};
    windowClass.hIcon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_HOST));
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    RegisterWindowClass(kClassName, windowClass);
    if (!Create(kClassName, nullptr, kTitle, {}, kStyle, WS_EX_APPWINDOW, nullptr)) {
        throw std::runtime_error("the window cannot be created");
    }
    if (!m_endpointId.empty()) SetWindowLongA(m_window, GWL_USERDATA, reinterpret_cast<LONG>(m_endpointId.c_str()));

    ShowLayout(m_layouts.Current());
    // Only now, because the picture need not wait for it.
    m_watcher.emplace(m_endpointId);
    OnSize(IsIconic(m_window));
}

void CHostWindow::Run() {
    for (MSG message; m_window && GetMessageA(&message, nullptr, 0, 0) > 0;) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
        // A timer fires only when the queue is empty, which a drag may never let it be.
        if (m_window && !IsIconic(m_window) && Clock::now() - m_lastTick > 2 * kTickInterval) Tick();
    }
}

// The layout belongs to an instance, so another layout is another instance. A failure leaves the old one.
void CHostWindow::ShowLayout(const std::string& layout) {
    auto fresh = std::make_unique<CPluginWindow>(m_window, m_library, layout, [this](uint32_t parameter) {
        if (parameter == PARAM_COLLAPSE) m_collapsePressed = true;
    });
    const SIZE size = fresh->GetPlugin().GetSize();
    const POINT corner = m_pluginWindow ? KeptInPlace(m_window, size) : CentredOnScreen(size);
    m_pluginWindow = std::move(fresh);

    SetWindowPos(m_window, nullptr, corner.x, corner.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(m_pluginWindow->GetHandle(), SW_SHOW);
    if (!IsWindowVisible(m_window)) ShowWindow(m_window, SW_SHOW);
    // Now, and not after the messages that showing the window has queued.
    UpdateWindow(m_window);
    PassOnFocus();
    m_pluginWindow->GetPlugin().Idle();
}

void CHostWindow::ShowNextLayout() {
    try {
        ShowLayout(m_layouts.Next());
        m_layouts.Advance();
    } catch (const std::exception& error) {
        MessageBoxA(m_window, error.what(), kTitle, MB_ICONERROR);
    }
}

void CHostWindow::Tick() {
    if (!m_pluginWindow) return;
    if (!m_pluginWindow->GetPlugin().IsBusy()) {
        if (m_closeWanted) return OnClose();
        if (std::exchange(m_collapsePressed, false)) return ShowNextLayout();
        PassOnNotifications();
    }
    m_pluginWindow->GetPlugin().Idle();
    m_lastTick = Clock::now();
}

// The panel's own writes fire the events too. Those of a drag are answered once, when it is over.
void CHostWindow::PassOnNotifications() {
    if (m_pluginWindow->IsPressed() || Clock::now() - m_lastNotification < kNotificationInterval) return;
    for (const uint32_t parameter : m_watcher->TakeNotifications()) {
        m_pluginWindow->GetPlugin().SetParameter(parameter, 1);
        m_lastNotification = Clock::now();
    }
}

void CHostWindow::PassOnFocus() {
    if (m_pluginWindow && GetActiveWindow() == m_window) SetFocus(m_pluginWindow->GetHandle());
}

void CHostWindow::OnSize(bool minimised) {
    if (minimised) {
        KillTimer(m_window, kTickTimer);
    } else {
        SetTimer(m_window, kTickTimer, kTickInterval.count(), nullptr);
        // A window that was activated while still minimised has been given no focus.
        PassOnFocus();
    }
}

void CHostWindow::OnClose() {
    if (m_pluginWindow && m_pluginWindow->GetPlugin().IsBusy()) {
        m_closeWanted = true;
        EndMenu();
        return;
    }
    ShowWindow(m_window, SW_HIDE);
    DestroyWindow(m_window);
}

LRESULT CHostWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_watcher && m_watcher->HandleBroadcast(message, wParam)) return 0;

    switch (message) {
        case WM_TIMER:
            if (wParam != kTickTimer) break;
            Tick();
            return 0;
        case WM_SIZE:
            if (m_watcher) OnSize(wParam == SIZE_MINIMIZED);
            return 0;
        case WM_SETFOCUS: PassOnFocus(); return 0;
        case WM_SYSCOMMAND:
            // Alt alone, as after an Alt-drag, would hand the keyboard to a menu bar that is not there.
            if ((wParam & 0xFFF0) == SC_KEYMENU && lParam == 0) return 0;
            break;
        case kMinimizeRequestMessage: ShowWindow(window, SW_MINIMIZE); return 0;
        case WM_CLOSE: OnClose(); return 0;
        case WM_DESTROY:
            m_pluginWindow.reset();
            m_watcher.reset();
            return 0;
    }
    return CGenericWindow::WindowProc(window, message, wParam, lParam);
}
