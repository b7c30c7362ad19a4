#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "Shared/EffectHandle.h"
#include "panel/HostWindow.h"

// The host's own connection to the effect, for the two duties that the panel leaves to it: hearing of changes made
// elsewhere, and carrying out a change of output. It needs a thread that is in a COM apartment and dispatches messages.
class CEffectWatcher {
public:
    using Clock = std::chrono::steady_clock;

    // Every listener resets the change events once it has woken, and so clears them for a listener that has not yet
    // gone back to waiting. A change whose signal it missed so comes just after one that it heard: this long after
    // each wake-up, its notification is owed once more.
    static constexpr auto kCatchUpDelay = std::chrono::milliseconds(250);

    // The empty endpoint id is that of a host that names none.
    explicit CEffectWatcher(const std::string& endpointId);
    CEffectWatcher(const CEffectWatcher&) = delete;
    CEffectWatcher& operator=(const CEffectWatcher&) = delete;

    // The notification parameters that the panel is owed. However often an event has fired, its parameter comes once,
    // and once more when the catch-up delay has passed.
    std::vector<uint32_t> TakeNotifications();

    // For every message of a top-level window. True when it was the broadcast of an output mode, which is then the
    // active one, with the same sound mode, provided that the effect has presets for it.
    bool HandleBroadcast(UINT message, WPARAM wParam);

private:
    // What one change event has left owed.
    struct Owed {
        void Heard();
        bool Take();

        bool now = false;
        std::optional<Clock::time_point> again;
    };

    void SwitchOutput(int output);

    Owed m_presetChange;
    Owed m_parameterChange;
    const UINT m_outputMessage = RegisterWindowMessageA(kOutputModeMessageName);
    const UINT m_codecOutputMessage = RegisterWindowMessageA(kCodecOutputModeMessageName);
    const UniqueEffect m_effect;
};
