#pragma once

// What the panel and its host tell each other through the host's windows.

#include <string>

#include "support/Win32.h"

// Posted to the top-level window. The host decides what minimising means.
inline constexpr UINT kMinimizeRequestMessage = 0x32E0;

// The endpoint id that the window's user data points to; empty unless that is readable text beginning with "{". Other
// hosts keep anything there.
std::string ReadEndpointIdFromWindow(HWND window);
