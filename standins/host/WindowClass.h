#pragma once

#include "support/GenericWindow.h"

// Gives CGenericWindow::Create a class with more than its defaults. The class lasts as long as the process, so a second
// registration fails without harm.
inline void RegisterWindowClass(const char* name, WNDCLASSA windowClass) {
    windowClass.lpfnWndProc = CGenericWindow::GenericWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = name;
    RegisterClassA(&windowClass);
}
