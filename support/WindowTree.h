#pragma once

// GetParent answers a top-level window's owner, which is no parent: it only keeps the window above it, and closes it
// when it closes. These follow the chain of child windows alone.

#include "support/Win32.h"

inline bool IsChildWindow(HWND window) { return GetWindowLongW(window, GWL_STYLE) & WS_CHILD; }

// The root of the chain of parents: the window itself unless it is a child.
inline HWND TopLevelWindowOf(HWND window) {
    while (IsChildWindow(window)) {
        const HWND parent = GetParent(window);
        if (!parent) break;
        window = parent;
    }
    return window;
}
