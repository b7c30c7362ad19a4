// EmptyWindow WIDTH HEIGHT: the least that a program must do to show a window where the host would show its own.

#include <cstdlib>

#include "support/Win32.h"

int main(int argc, char** argv) {
    if (argc != 3) return EXIT_FAILURE;
    const int width = std::atoi(argv[1]), height = std::atoi(argv[2]);

    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    windowClass.lpszClassName = "EmptyWindow";
    RegisterClassA(&windowClass);
    const HWND window =
        CreateWindowA(windowClass.lpszClassName, "", WS_POPUP | WS_VISIBLE, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                      (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, nullptr, nullptr, nullptr, nullptr);
    for (MSG message; IsWindow(window) && GetMessageA(&message, nullptr, 0, 0) > 0;) DispatchMessageA(&message);
    return EXIT_SUCCESS;
}
