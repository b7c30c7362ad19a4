#include "audio/VolumeDeviceTopology.h"

#include <algorithm>
#include <cmath>

#include "audio/VolumeComNotification.h"

namespace {

float GainOf(float levelDb) { return std::pow(10.f, levelDb / 20); }

}  // namespace

template <typename Call>
bool CVolumeDeviceTopology::OnEachPart(Call call) {
    const bool volumeDone = !m_volumePart || SUCCEEDED(call(*m_volumePart.Get(), __uuidof(IAudioVolumeLevel)));
    const bool muteDone = !m_mutePart || SUCCEEDED(call(*m_mutePart.Get(), __uuidof(IAudioMute)));
    return (m_volumePart || m_mutePart) && volumeDone && muteDone;
}

bool CVolumeDeviceTopology::RegisterCallback(CVolumeComNotification* notification) {
    return OnEachPart([&](IPart& part, REFIID iid) { return part.RegisterControlChangeCallback(iid, notification); });
}

bool CVolumeDeviceTopology::UnregisterCallback(CVolumeComNotification* notification) {
    return OnEachPart([&](IPart& part, REFIID) { return part.UnregisterControlChangeCallback(notification); });
}

bool CVolumeDeviceTopology::SetVolumePercent(uint32_t percent, const GUID* context) {
    const float gain = m_lowestGain + (m_highestGain - m_lowestGain) * percent / 100;
    return SetLevelDb(percent == 0 ? m_lowestDb : 20 * std::log10(gain), context);
}

bool CVolumeDeviceTopology::SetLevelDb(float level, const GUID* context) {
    if (!m_level || m_channelCount == 0) return false;
    bool allSet = true;
    for (UINT channel = 0; channel < m_channelCount; ++channel) {
        if (FAILED(m_level->SetLevel(channel, level, context))) allSet = false;
    }
    return allSet;
}

int CVolumeDeviceTopology::GetVolumePercent(int channel) const {
    const float level = GetLevelDb(channel);
    if (level <= m_lowestDb || m_highestGain <= m_lowestGain) return 0;
    return WholePercent((GainOf(level) - m_lowestGain) * 100 / (m_highestGain - m_lowestGain));
}

bool CVolumeDeviceTopology::SetMute(bool mute, const GUID* context) {
    return m_mute && SUCCEEDED(m_mute->SetMute(mute, context));
}

bool CVolumeDeviceTopology::GetMute() const {
    BOOL mute = FALSE;
    return m_mute && SUCCEEDED(m_mute->GetMute(&mute)) && mute;
}

float CVolumeDeviceTopology::GetLevelDb(int channel) const {
    if (!m_level) return m_lowestDb;
    const UINT wanted = channel;  // A negative one becomes too large.
    float loudest = m_lowestDb;
    for (UINT index = 0; index < m_channelCount; ++index) {
        if (wanted < m_channelCount && index != wanted) continue;
        if (float level = 0; SUCCEEDED(m_level->GetLevel(index, &level))) loudest = std::max(loudest, level);
    }
    return loudest;
}

bool CVolumeDeviceTopology::AttachMute(IPart* part, IAudioMute* mute) {
    m_mutePart = part;
    m_mute = mute;
    return mute != nullptr;
}

bool CVolumeDeviceTopology::AttachVolumeLevel(IPart* part, IAudioVolumeLevel* level) {
    m_volumePart = part;
    m_level = level;
    if (!level) return false;

    UniqueCoTask<wchar_t> name;
    if (part) part->GetName(Out(name));
    if (name) m_name = name.get();

    float highestDb = 0, stepping = 0;
    if (FAILED(level->GetChannelCount(&m_channelCount)) ||
        FAILED(level->GetLevelRange(0, &m_lowestDb, &highestDb, &stepping))) {
        // Without a range every percentage would come out as full volume, so no channel is set.
        m_channelCount = 0;
        m_lowestDb = highestDb = 0;
    }
    m_lowestGain = GainOf(m_lowestDb);
    m_highestGain = GainOf(highestDb);
    return true;
}
