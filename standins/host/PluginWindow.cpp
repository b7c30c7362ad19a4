/*
 * Turns the messages of a child window into events for the plug-in. Construction has a fixed
 * order: the plug-in comes first because its size sets the window's, then it is attached to the
 * window, then it draws. Mouse handling rests on the buttons held, on whether the pointer is
 * inside and on the mouse capture, which is taken at the first press and given up at the last
 * release. Keys that the plug-in does not use go on to the base class.
 */
#include "standins/host/PluginWindow.h"

#include <windowsx.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "standins/host/WindowClass.h"
#include "support/Encoding.h"

namespace {

constexpr char kClassName[] = "VeltoAudioPlugin";
// A point that is on no control.
constexpr LPARAM kOutside = MAKELPARAM(-1, -1);

struct ButtonMessages {
    TPButton button;
    UINT down, doubleClick, up;
};

constexpr ButtonMessages kButtons[] = {
    {TP_BUTTON_LEFT, WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONUP},
    {TP_BUTTON_MIDDLE, WM_MBUTTONDOWN, WM_MBUTTONDBLCLK, WM_MBUTTONUP},
    {TP_BUTTON_RIGHT, WM_RBUTTONDOWN, WM_RBUTTONDBLCLK, WM_RBUTTONUP},
};

constexpr BYTE kKeyDown = 0x80;
constexpr std::pair<int, TPModifier> kModifierKeys[] = {
    {VK_SHIFT, TP_MODIFIER_SHIFT}, {VK_CONTROL, TP_MODIFIER_PRIMARY}, {VK_MENU, TP_MODIFIER_ALT}};

// With the modifiers as they were at the time of the present message.
TPEvent MakeEvent(LPARAM point = 0) {
    TPEvent event{};
    // Coordinates are signed, since a drag can leave the window to the left or above: a low word
    // of 0xFFFB is x = -5.
    event.where = {static_cast<int16_t>(GET_X_LPARAM(point)), static_cast<int16_t>(GET_Y_LPARAM(point))};
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    for (const auto& [key, modifier] : kModifierKeys) {
        if (keys[key] & kKeyDown) event.modifiers |= modifier;
    }
    return event;
}

}  // namespace

CPluginWindow::CPluginWindow(HWND parent, const CPluginLibrary& library, const std::string& layout,
                             CPlugin::GestureListener listener)
    : m_plugin(library, layout, std::move(listener)) {
    // No cursor and no background: both are the plug-in's.
    WNDCLASSA windowClass{};
    // Without this style Windows sends no double-click messages, and the second press would arrive
    // with a click count of 1.
    windowClass.style = CS_DBLCLKS;
    RegisterWindowClass(kClassName, windowClass);

    const SIZE size = m_plugin.GetSize();
    if (!Create(kClassName, parent, layout.c_str(), {0, 0, size.cx, size.cy}, WS_CHILD, 0, nullptr)) {
        throw std::runtime_error("the plug-in's window cannot be created");
    }
    m_plugin.Activate(m_window);
    // The first picture takes the longest. Drawn while the window is hidden, it never leaves that blank on screen.
    Refresh({0, 0, size.cx, size.cy});
}

LRESULT CPluginWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    for (const ButtonMessages& messages : kButtons) {
        if (message == messages.down || message == messages.doubleClick) {
            OnButtonDown(messages.button, lParam, message == messages.down ? 1 : 2);
            return 0;
        }
        if (message == messages.up) {
            OnButtonUp(messages.button, lParam);
            return 0;
        }
    }

    switch (message) {
        case WM_PAINT: OnPaint(); return 0;
        case WM_CAPTURECHANGED: OnCaptureLost(); return 0;
        case WM_MOUSEMOVE: OnMouseMove(lParam); return 0;
        case WM_MOUSELEAVE: OnMouseLeave(); return 0;
        case WM_MOUSEWHEEL: OnWheel(GET_WHEEL_DELTA_WPARAM(wParam), lParam); return 0;
        // TRUE ends the handling here, so the default procedure does not replace the cursor that
        // the plug-in has set.
        case WM_SETCURSOR: return TRUE;
        case WM_SYSKEYDOWN:
            // Alt-Space opens the window's menu, and must not press a button as well.
            if (wParam == VK_SPACE) break;
            [[fallthrough]];
        case WM_KEYDOWN:
            if (OnKey(&TPEntryPoints::DoKeyDown, wParam)) return 0;
            break;
        case WM_KEYUP:
        case WM_SYSKEYUP:
            if (OnKey(&TPEntryPoints::DoKeyUp, wParam)) return 0;
            break;
        case WM_CHAR:
            if (OnCharacter(static_cast<char>(wParam))) return 0;
            break;
    }
    return CGenericWindow::WindowProc(window, message, wParam, lParam);
}

void CPluginWindow::OnPaint() {
    // The plug-in draws through a device context of its own.
    PAINTSTRUCT paint;
    // Marks the area as painted; without this pair Windows would keep sending WM_PAINT. The
    // rectangle in paint can still be read after EndPaint.
    BeginPaint(m_window, &paint);
    EndPaint(m_window, &paint);
    Refresh(paint.rcPaint);
}

void CPluginWindow::Refresh(const RECT& area) {
    // TPRect starts with top and left, RECT with left and top.
    const TPRect rect{static_cast<int16_t>(area.top), static_cast<int16_t>(area.left),
                      static_cast<int16_t>(area.bottom), static_cast<int16_t>(area.right)};
    m_plugin.Call(&TPEntryPoints::SetRefresh, &rect);
}

void CPluginWindow::OnButtonDown(TPButton button, LPARAM point, int clickCount) {
    SetFocus(m_window);
    // Capture keeps moves and releases coming while the pointer is outside the window. A second
    // button joins the capture that the first one took.
    if (!IsPressed()) SetCapture(m_window);
    m_held[button] = true;

    TPEvent event = MakeEvent(point);
    event.buttons[button] = 1;
    event.clickCount = clickCount;
    m_plugin.Call(&TPEntryPoints::DoMouseDown, &event);
}

void CPluginWindow::OnButtonUp(TPButton button, LPARAM point) {
    // Drops a release whose press was not seen here. The flag must be cleared before
    // ReleaseCapture, which sends WM_CAPTURECHANGED straight back to this window: OnCaptureLost
    // then finds nothing held, and the plug-in hears of the release only once.
    if (!std::exchange(m_held[button], false)) return;
    // With left and right down, releasing right leaves a count of 1 and the capture stays;
    // releasing left brings it to 0 and ends it.
    if (IsPressed() && std::ranges::count(m_held, true) == 0) ReleaseCapture();

    TPEvent event = MakeEvent(point);
    event.buttons[button] = 1;
    event.clickCount = 1;
    m_plugin.Call(&TPEntryPoints::DoMouseUp, &event);
    // A leave that came while a button was down was kept for now.
    if (!IsPressed() && !m_pointerInside) OnMouseLeave();
}

// The real releases will go elsewhere. These end a drag where it is, and click nothing.
void CPluginWindow::OnCaptureLost() {
    for (const ButtonMessages& messages : kButtons) OnButtonUp(messages.button, kOutside);
}

void CPluginWindow::OnMouseMove(LPARAM point) {
    if (!std::exchange(m_pointerInside, true)) {
        // Windows reports a leave once per request, so tracking is asked for again at each entry.
        TRACKMOUSEEVENT tracking{sizeof tracking, TME_LEAVE, m_window, 0};
        TrackMouseEvent(&tracking);
        // As WM_SETCURSOR is swallowed, the cursor of the window that the pointer came from would
        // otherwise stay. During a drag the present cursor is kept.
        if (!IsPressed()) SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    }
    TPEvent event = MakeEvent(point);
    std::ranges::copy(m_held, event.buttons);
    m_plugin.Call(&TPEntryPoints::DoMouseMove, &event);
}

void CPluginWindow::OnMouseLeave() {
    m_pointerInside = false;
    // In a drag, a move to -1, -1 would pull the control there. The cleared flag makes OnButtonUp
    // repeat the leave after the last release.
    if (IsPressed()) return;
    const TPEvent event = MakeEvent(kOutside);
    m_plugin.Call(&TPEntryPoints::DoMouseMove, &event);
}

void CPluginWindow::OnWheel(int delta, LPARAM screenPoint) {
    POINT point{GET_X_LPARAM(screenPoint), GET_Y_LPARAM(screenPoint)};
    // Wheel messages carry screen coordinates, unlike the other mouse messages here. With the
    // client area at 200, 100, a point at 250, 130 becomes 50, 30.
    ScreenToClient(m_window, &point);
    TPEvent event = MakeEvent(MAKELPARAM(point.x, point.y));
    event.wheelDelta = delta;
    m_plugin.Call(&TPEntryPoints::DoMouseWheel, &event);
}

bool CPluginWindow::OnKey(TP_DoKeyDownProc TPEntryPoints::*entryPoint, WPARAM virtualKey) {
    TPEvent event = MakeEvent();
    event.virtualKey = virtualKey;
    // Starts as false, so a key counts as unused unless the plug-in says otherwise.
    bool handled = false;
    m_plugin.Call(entryPoint, &event, &handled);
    return handled;
}

bool CPluginWindow::OnCharacter(char character) {
    TPEvent event = MakeEvent();
    event.character = SystemAnsiToWide({&character, 1})[0];
    bool handled = false;
    // Characters share the entry point of key presses; here virtualKey stays 0 and character is
    // set.
    m_plugin.Call(&TPEntryPoints::DoKeyDown, &event, &handled);
    return handled;
}
