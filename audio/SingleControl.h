#pragma once

#include <cstdint>
#include <string>

#include "support/Win32.h"

class CVolumeComNotification;

// Any channel number that a control does not have stands for all of its channels.
inline constexpr int kAllChannels = -1;

// One volume with its mute. The context of a change comes back in the notifications that the change causes.
class CSingleControl {
public:
    virtual ~CSingleControl() = default;

    virtual bool RegisterCallback(CVolumeComNotification* /*notification*/) { return false; }
    virtual bool UnregisterCallback(CVolumeComNotification* /*notification*/) { return false; }
    virtual bool SetVolumePercent(uint32_t /*percent*/, const GUID* /*context*/) { return false; }
    virtual bool SetLevelDb(float /*level*/, const GUID* /*context*/) { return false; }
    virtual int GetVolumePercent(int /*channel*/) const { return 0; }
    virtual bool SetMute(bool /*mute*/, const GUID* /*context*/) { return false; }
    virtual bool GetMute() const { return false; }
    virtual float GetLevelDb(int /*channel*/) const { return 0; }
    virtual std::wstring GetName() const { return {}; }

protected:
    CSingleControl() = default;

    // Cuts toward zero. The figures come from a driver: one that no int can hold reads as 0.
    static int WholePercent(double percent) {
        return percent > 0 && percent < INT32_MAX ? static_cast<int>(percent) : 0;
    }
};
