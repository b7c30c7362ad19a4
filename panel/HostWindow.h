#pragma once

// What the panel and its host tell each other through the host's windows, as the host's header defines it.

#include <string>

#include "entry/VeltoAudioQnO.h"
#include "support/Win32.h"

// Posted to the top-level window. The host decides what minimising means.
inline constexpr UINT kMinimizeRequestMessage = TP_MINIMIZE_REQUEST_MESSAGE;

// The registered messages that broadcast an output mode, in wParam, for the host to make the active one. Which of them
// the panel sends depends on the codec.
inline constexpr char kOutputModeMessageName[] = TP_OUTPUT_MODE_MESSAGE;
inline constexpr char kCodecOutputModeMessageName[] = TP_CODEC_OUTPUT_MODE_MESSAGE;

// The endpoint id that the window's user data points to; empty unless that is readable text beginning with "{". Other
// hosts keep anything there.
std::string ReadEndpointIdFromWindow(HWND window);
