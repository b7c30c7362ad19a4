#pragma once

#include <cstddef>
#include <cstdint>

// The two sets of parameter values between which the user can switch. Only the algorithm's own operations understand
// kSetupCurrent; a parameter record takes A or B.
enum EPluginSetup : int32_t { kSetupCurrent = -1, kSetupA = 0, kSetupB = 1 };

constexpr size_t kNumSetups = 2;
