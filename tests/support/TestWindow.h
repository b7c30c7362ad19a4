#pragma once

#include "support/Handles.h"

// A visible borderless window of a system class at a screen position, or a child at one inside its parent.
inline UniqueWindow MakeTestWindow(const RECT& rect, HWND parent = nullptr, DWORD extendedStyle = 0) {
    // Without SS_NOTIFY a static control is transparent to the mouse.
    const DWORD style = WS_VISIBLE | SS_NOTIFY | (parent ? WS_CHILD : WS_POPUP);
    return UniqueWindow(CreateWindowExA(extendedStyle, "STATIC", "", style, rect.left, rect.top, rect.right - rect.left,
                                        rect.bottom - rect.top, parent, nullptr, nullptr, nullptr));
}

inline void PumpMessages() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
}

// Holds the left mouse button down, over no window, for code that asks GetAsyncKeyState.
class HeldMouseButton {
public:
    HeldMouseButton() {
        mouse_event(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTDOWN, 65535, 65535, 0, 0);
    }
    ~HeldMouseButton() { mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0); }
};
