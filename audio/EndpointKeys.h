#pragma once

// Where Windows keeps its audio endpoints, below HKEY_LOCAL_MACHINE.

#include <string>

#include "audio/EndpointKind.h"
#include "support/Registry.h"

// The audio service is a native program. On 64-bit Windows a 32-bit one sees its keys only by asking for this view.
inline constexpr REGSAM kAudioServiceView = KEY_WOW64_64KEY;

// Has one subkey for each endpoint, named by its GUID.
inline std::string EndpointsKeyPath(EndpointKind kind) {
    return std::string("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\MMDevices\\Audio\\") +
           (kind == kCapture ? "Capture" : "Render");
}

inline std::string FxKeyPath(const std::string& endpointKey) { return endpointKey + "\\FxProperties"; }

// The value of the FxProperties key that names the installed effect.
constexpr const char* EffectValueName(EndpointKind kind) {
    return kind == kRenderBeforeMix || kind == kCapture ? "{d04e05a6-594b-4fb6-a80d-01af5eed7d1d},1"
                                                        : "{d04e05a6-594b-4fb6-a80d-01af5eed7d1d},2";
}

UniqueKey OpenAudioKey(const std::string& path);
// Both are 0 or empty when the value is missing.
DWORD ReadDeviceState(const std::string& endpointKey);
std::string ReadAudioText(const std::string& path, const char* valueName);
// True unless the user has switched the endpoint's effects off.
bool ReadEnhancementsOn(const std::string& endpointKey);
