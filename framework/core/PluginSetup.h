#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/core/FourCC.h"

// The two sets of parameter values between which the user can switch. Only the algorithm's own operations understand
// kSetupCurrent; a parameter record takes A or B.
enum EPluginSetup : int32_t { kSetupCurrent = -1, kSetupA = 0, kSetupB = 1 };

constexpr size_t kNumSetups = 2;

constexpr bool IsSetup(EPluginSetup setup) { return setup == kSetupA || setup == kSetupB; }
constexpr EPluginSetup OtherSetup(EPluginSetup setup) { return setup == kSetupA ? kSetupB : kSetupA; }

// Hosts name the setups by code. Any other code gives kSetupCurrent.
constexpr TCFourCC kSetupCodes[kNumSetups] = {"setA", "setB"};

constexpr EPluginSetup SetupFromCode(TCFourCC code) {
    return code == kSetupCodes[kSetupA] ? kSetupA : code == kSetupCodes[kSetupB] ? kSetupB : kSetupCurrent;
}
