#pragma once

#include <string>
#include <vector>

#include "Shared/EffectHandle.h"
#include "panel/HostWindow.h"

// The host's own connection to the effect, for the two duties that the panel leaves to it: hearing of changes made
// elsewhere, and carrying out a change of output. It needs a thread that is in a COM apartment and dispatches messages.
class CEffectWatcher {
public:
    // The empty endpoint id is that of a host that names none.
    explicit CEffectWatcher(const std::string& endpointId);
    CEffectWatcher(const CEffectWatcher&) = delete;
    CEffectWatcher& operator=(const CEffectWatcher&) = delete;

    // The notification parameters that the panel is owed. However often an event has fired, its parameter comes once.
    std::vector<uint32_t> TakeNotifications();

    // For every message of a top-level window. True when it was the broadcast of an output mode, which is then the
    // active one, with the same sound mode, provided that the effect has presets for it.
    bool HandleBroadcast(UINT message, WPARAM wParam);

private:
    void SwitchOutput(int output);

    // Whatever changed before we listened is owed too.
    bool m_presetChanged = true;
    bool m_parameterChanged = false;
    const UINT m_outputMessage = RegisterWindowMessageA(kOutputModeMessageName);
    const UINT m_codecOutputMessage = RegisterWindowMessageA(kCodecOutputModeMessageName);
    const UniqueEffect m_effect;
};
