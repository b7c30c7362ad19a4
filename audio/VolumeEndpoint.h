#pragma once

#include "audio/SingleControl.h"
#include "support/CoreAudio.h"

// An endpoint's master volume, which has no channels of its own. Percentages are those of the system's volume slider.
class CVolumeEndpoint : public CSingleControl {
public:
    bool RegisterCallback(CVolumeComNotification* notification) override;
    bool UnregisterCallback(CVolumeComNotification* notification) override;
    bool SetVolumePercent(uint32_t percent, const GUID* context) override;
    bool SetLevelDb(float level, const GUID* context) override;
    int GetVolumePercent(int channel) const override;
    bool SetMute(bool mute, const GUID* context) override;
    bool GetMute() const override;
    float GetLevelDb(int channel) const override;

    // Takes a reference of its own. True when an interface is held afterwards.
    virtual bool AttachEndpointVolume(IAudioEndpointVolume* volume);

private:
    ComPtr<IAudioEndpointVolume> m_volume;
};
