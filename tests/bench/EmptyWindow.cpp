// EmptyWindow WIDTH HEIGHT: the least that a program must do to show a window where the host would show its own.
// Built as EmptyHostWindow, it also imports the system libraries that the host imports, which any host of the library
// loads before it starts; the benchmark checks that the two programs import the same.

#include <cstdlib>

#include "support/Win32.h"

#ifdef WITH_HOST_IMPORTS
#include <objbase.h>
#include <oleauto.h>
#include <shlobj.h>

namespace {

// One function of each library beyond those of the empty window. Taking an address is enough for the loader.
const void* const kHostImports[] = {
    reinterpret_cast<const void*>(RegCloseKey),
    reinterpret_cast<const void*>(CoInitializeEx),
    reinterpret_cast<const void*>(SysFreeString),
    reinterpret_cast<const void*>(SHGetSpecialFolderPathA),
};

}  // namespace
#endif

int main(int argc, char** argv) {
    if (argc != 3) return EXIT_FAILURE;
    const int width = std::atoi(argv[1]), height = std::atoi(argv[2]);
#ifdef WITH_HOST_IMPORTS
    // Keeps the table from being optimised away.
    asm volatile("" : : "r"(kHostImports) : "memory");
#endif

    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    windowClass.lpszClassName = WINDOW_CLASS;
    RegisterClassA(&windowClass);
    const HWND window =
        CreateWindowA(windowClass.lpszClassName, "", WS_POPUP | WS_VISIBLE, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                      (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, nullptr, nullptr, nullptr, nullptr);
    for (MSG message; IsWindow(window) && GetMessageA(&message, nullptr, 0, 0) > 0;) DispatchMessageA(&message);
    return EXIT_SUCCESS;
}
