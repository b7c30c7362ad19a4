#pragma once

// What the panel and its host tell each other through the host's windows.

#include <string>

#include "support/Win32.h"

// Posted to the top-level window. The host decides what minimising means.
inline constexpr UINT kMinimizeRequestMessage = 0x32E0;

// The registered messages that broadcast an output mode, in wParam, for the host to make the active one. Which of them
// the panel sends depends on the codec.
inline constexpr char kOutputModeMessageName[] = "VAExternalOutputMode";
inline constexpr char kCodecOutputModeMessageName[] = "WM_TreskFX_QEL_ExternalOutputMode";

// The endpoint id that the window's user data points to; empty unless that is readable text beginning with "{". Other
// hosts keep anything there.
std::string ReadEndpointIdFromWindow(HWND window);
