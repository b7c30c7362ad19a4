#include "audio/VolumeEndpoint.h"

#include "audio/VolumeComNotification.h"

bool CVolumeEndpoint::RegisterCallback(CVolumeComNotification* notification) {
    return m_volume && SUCCEEDED(m_volume->RegisterControlChangeNotify(notification));
}

bool CVolumeEndpoint::UnregisterCallback(CVolumeComNotification* notification) {
    return m_volume && SUCCEEDED(m_volume->UnregisterControlChangeNotify(notification));
}

bool CVolumeEndpoint::SetVolumePercent(uint32_t percent, const GUID* context) {
    return m_volume && SUCCEEDED(m_volume->SetMasterVolumeLevelScalar(percent / 100.f, context));
}

bool CVolumeEndpoint::SetLevelDb(float level, const GUID* context) {
    return m_volume && SUCCEEDED(m_volume->SetMasterVolumeLevel(level, context));
}

int CVolumeEndpoint::GetVolumePercent(int) const {
    float scalar = 0;
    if (!m_volume || FAILED(m_volume->GetMasterVolumeLevelScalar(&scalar))) return 0;
    return WholePercent(scalar * 100.0 + 0.5);
}

bool CVolumeEndpoint::SetMute(bool mute, const GUID* context) {
    return m_volume && SUCCEEDED(m_volume->SetMute(mute, context));
}

bool CVolumeEndpoint::GetMute() const {
    BOOL mute = FALSE;
    return m_volume && SUCCEEDED(m_volume->GetMute(&mute)) && mute;
}

float CVolumeEndpoint::GetLevelDb(int) const {
    float level = 0;
    return m_volume && SUCCEEDED(m_volume->GetMasterVolumeLevel(&level)) ? level : 0;
}

bool CVolumeEndpoint::AttachEndpointVolume(IAudioEndpointVolume* volume) {
    m_volume = volume;
    return volume != nullptr;
}
