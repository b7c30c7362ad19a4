#include "framework/core/Dispatcher.h"

#include <optional>

#include "framework/core/Errors.h"
#include "support/Win32.h"

#include <windowsx.h>

namespace {

struct ButtonMessages {
    EMouseButton button;
    WPARAM heldFlag;
    UINT down, doubleClick, up;
};

constexpr ButtonMessages kButtons[] = {
    {kMouseButtonLeft, MK_LBUTTON, WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONUP},
    {kMouseButtonMiddle, MK_MBUTTON, WM_MBUTTONDOWN, WM_MBUTTONDBLCLK, WM_MBUTTONUP},
    {kMouseButtonRight, MK_RBUTTON, WM_RBUTTONDOWN, WM_RBUTTONDBLCLK, WM_RBUTTONUP},
};

uint32_t HeldModifiers() {
    const auto bitWhenHeld = [](int key, uint32_t bit) { return GetKeyState(key) < 0 ? bit : 0; };
    return bitWhenHeld(VK_SHIFT, kModifierShift) | bitWhenHeld(VK_CONTROL, kModifierPrimary) |
           bitWhenHeld(VK_MENU, kModifierAlt);
}

std::optional<TEEventTypes> ReadKey(const MSG& message, TCEventData& event) {
    switch (message.message) {
        case WM_KEYDOWN: event.virtualKey = message.wParam; return kEventKeyDown;
        case WM_KEYUP: event.virtualKey = message.wParam; return kEventKeyUp;
        case WM_CHAR:
            event.character = TypedCharacter(message.wParam);
            if (event.character) return kEventKeyDown;
    }
    return std::nullopt;
}

std::optional<TEEventTypes> ReadMouse(const MSG& message, TCEventData& event) {
    POINT where{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
    if (message.message == WM_MOUSEWHEEL) ScreenToClient(message.hwnd, &where);
    event.where.Set(static_cast<short>(where.x), static_cast<short>(where.y));

    if (message.message == WM_MOUSEWHEEL) {
        event.wheelDelta = GET_WHEEL_DELTA_WPARAM(message.wParam);
        return kEventMouseWheel;
    }
    if (message.message == WM_MOUSEMOVE) {
        for (const ButtonMessages& entry : kButtons) event.buttons[entry.button] = message.wParam & entry.heldFlag;
        return kEventMouseMove;
    }
    for (const ButtonMessages& entry : kButtons) {
        if (message.message != entry.down && message.message != entry.doubleClick && message.message != entry.up) {
            continue;
        }
        event.buttons[entry.button] = true;
        if (message.message == entry.up) return kEventMouseUp;
        event.clickCount = message.message == entry.doubleClick ? 2 : 1;
        return kEventMouseDown;
    }
    return std::nullopt;
}

}  // namespace

TCDispatcherAbs::TCDispatcherAbs() = default;
TCDispatcherAbs::TCDispatcherAbs(const TCDispatcherAbs&) = default;
TCDispatcherAbs& TCDispatcherAbs::operator=(const TCDispatcherAbs&) = default;
TCDispatcherAbs::~TCDispatcherAbs() = default;

long TCDispatcherAbs::InstallEventHandler(void* owner, void* userData, Callback callback) {
    m_owner = owner;
    m_userData = userData;
    m_callback = callback;
    return kNoError;
}

void TCDispatcherAbs::SetOwner(void* owner) { m_owner = owner; }
void* TCDispatcherAbs::GetUserData() const { return m_userData; }
TCDispatcherAbs::Callback TCDispatcherAbs::GetDispatcherCallBack() const { return m_callback; }
void TCDispatcherAbs::SetInputMask(uint32_t mask) { m_inputMask = mask; }

bool TCDispatcherAbs::Dispatch(TEEventTypes type) {
    const uint32_t input = type == kEventKeyDown || type == kEventKeyUp ? kKeyInput : kMouseInput;
    return m_callback && (m_inputMask & input) && m_callback(m_owner, type, m_event, m_userData);
}

TCDispatcherWIN::TCDispatcherWIN() = default;
TCDispatcherWIN::TCDispatcherWIN(const TCDispatcherWIN&) = default;
TCDispatcherWIN& TCDispatcherWIN::operator=(const TCDispatcherWIN&) = default;
TCDispatcherWIN::~TCDispatcherWIN() = default;

bool TCDispatcherWIN::HandleEvent(const TCEventMessage& message) {
    const MSG* native = message.Get();
    if (!native) return false;
    TCEventData event;
    const bool fromKeyboard = native->message >= WM_KEYFIRST && native->message <= WM_KEYLAST;
    const std::optional<TEEventTypes> type = fromKeyboard ? ReadKey(*native, event) : ReadMouse(*native, event);
    if (!type) return false;
    event.modifiers = HeldModifiers();

    m_event = event;
    m_event.SetSystemMsg(message);
    const bool handled = Dispatch(*type);
    m_event.SetSystemMsg(TCEventMessage());
    return handled;
}

bool TCDispatcherWIN::DoMouseClickOutsideWindow() {
    const MSG* native = m_event.GetSystemMsg()->Get();
    RECT client{};
    return native && m_event.clickCount > 0 && GetClientRect(native->hwnd, &client) &&
           !PtInRect(&client, {m_event.where.h, m_event.where.v});
}
