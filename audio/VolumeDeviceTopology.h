#pragma once

#include "audio/SingleControl.h"
#include "support/CoreAudio.h"

// The volume part and the mute part of one signal path in an adapter's topology; either may be missing. Percentages are
// linear in gain between the ends of the volume part's range.
class CVolumeDeviceTopology : public CSingleControl {
public:
    bool RegisterCallback(CVolumeComNotification* notification) override;
    bool UnregisterCallback(CVolumeComNotification* notification) override;
    bool SetVolumePercent(uint32_t percent, const GUID* context) override;
    // Sets every channel; false when any of them refuses.
    bool SetLevelDb(float level, const GUID* context) override;
    int GetVolumePercent(int channel) const override;
    bool SetMute(bool mute, const GUID* context) override;
    bool GetMute() const override;
    // For all channels, the loudest. Never below the range.
    float GetLevelDb(int channel) const override;
    // That of the volume part.
    std::wstring GetName() const override { return m_name; }

    // Both replace what was attached before and take references of their own. True when an interface was given.
    virtual bool AttachMute(IPart* part, IAudioMute* mute);
    virtual bool AttachVolumeLevel(IPart* part, IAudioVolumeLevel* level);

    // Whether there is anything to set.
    bool IsUsable() const { return m_mute || (m_level && m_channelCount > 0); }

private:
    // Runs call(part, its control's interface id) on the parts there are. True when there is one and no call failed.
    template <typename Call>
    bool OnEachPart(Call call);

    ComPtr<IPart> m_volumePart;
    ComPtr<IPart> m_mutePart;
    ComPtr<IAudioVolumeLevel> m_level;
    ComPtr<IAudioMute> m_mute;
    std::wstring m_name;
    UINT m_channelCount = 0;
    float m_lowestDb = 0;
    float m_lowestGain = 0;
    float m_highestGain = 0;
};
