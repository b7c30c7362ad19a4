#pragma once

// Whether the effect can work, what to tell the user when it cannot, and which parameters that disables.

#include <cstdint>
#include <string>
#include <string_view>

struct StatusFacts {
    // The endpoint watcher's verdict, which is also false while enhancements are switched off.
    bool formatSupported = false;
    bool enhancementsDisabled = false;
    unsigned channels = 0;
    unsigned sampleRate = 0;
    bool strictRates = false;
    // A tooltip explains an unsupported endpoint in place of the message.
    bool hasTooltip = false;
    // Empty when the active pair has no preset.
    std::string_view presetName = {};
};

struct Status {
    // Processing is not possible.
    bool unsupported = false;
    std::string message;
    // The message is the one about enhancements, which the string table has too.
    bool blamesEnhancements = false;
    // Empty when the effect leaves this output alone.
    std::string presetName;
};

Status JudgeStatus(const StatusFacts& facts);

struct EnableFacts {
    bool unsupported = false;
    int output = 0;
    bool severalSoundModes = true;
};

bool IsParamDisabled(uint32_t param, const EnableFacts& facts);
