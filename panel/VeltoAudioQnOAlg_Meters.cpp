// The output meters and the system volume, by which they are scaled.

#include <algorithm>
#include <cmath>

#include "framework/core/Equaliser.h"
#include "panel/Strings.h"
#include "panel/VeltoAudioQnOAlg.h"

namespace {

constexpr DWORD kReconnectIntervalMs = 500;
// After this long without a new level the meters fall to silence.
constexpr DWORD kLevelTimeoutMs = 600;
constexpr int kFullVolume = 100;

}  // namespace

bool CVeltoAudioQnOAlg::ConnectMeters() {
    m_metersConnected = m_meterMemory.Open();
    if (m_metersConnected) {
        TCMeterManager& meters = GetMeterManager();
        meters.SetMeterReadOffset(meters.GetMeterIndex(PARAM_VU_OUT_L), kMeterOutputLeft);
        meters.SetMeterReadOffset(meters.GetMeterIndex(PARAM_VU_OUT_R), kMeterOutputRight);
    }
    return m_metersConnected;
}

void CVeltoAudioQnOAlg::ReadMeters(TCMeterManager::sMeter* meters, uint32_t count, bool reset) {
    // Idle calls do not reach us while the window is hidden, so the last one cannot tell that.
    if (!m_edition.HasFlag(kEditionMeters) || !m_visibleAtLastIdle || !IsWindowVisible(m_guiWindow)) return;

    const DWORD now = GetTickCount();
    if (!m_metersConnected) {
        if (now - m_lastReconnectTick < kReconnectIntervalMs) return;
        m_lastReconnectTick = now;
        ConnectMeters();
        return;
    }

    const double gain = GetHeardGain();
    for (uint32_t position = 0; position < count; ++position) {
        TCParamExtensionMeter& meter = *meters[position].extension;
        const int slot = meters[0].extension->GetStateOffset() + position;
        const float alreadyRead = meter.GetReadResetValue(true);

        float stored = 0;
        m_meterMemory.GetMeterValue(slot, stored);
        if (reset || m_unsupported) m_meterMemory.SetMeterValue(slot, alreadyRead);
        if (stored != alreadyRead) {
            m_lastLevelTick = now;
        } else if (now - m_lastLevelTick >= kLevelTimeoutMs) {
            meter.ResetValue();
        }

        double level = std::isfinite(stored) ? stored : 0;
        ReadMeterSelf(meters[position].index, &meter, level);
        meter.SetValueFromProcess(gain == 0 ? 0 : std::min(level * gain, 1.0));
    }
}

// What the endpoint makes of the effect's output.
double CVeltoAudioQnOAlg::GetHeardGain() const {
    return m_unsupported || m_systemVolume.GetMute() ? 0 : dbToGain(m_systemVolume.GetLevelDb());
}

void CVeltoAudioQnOAlg::ResetMeters() {
    if (!m_metersConnected) return;
    GetMeterManager().ResetAllClip();
    GetMeterManager().ResetAllPeak();
    GetParam(PARAM_VU_OUT_L).SetChangeMarker();
    GetParam(PARAM_VU_OUT_R).SetChangeMarker();
}

void CVeltoAudioQnOAlg::OpenSystemVolume() {
    if (!m_edition.HasFlag(kEditionSystemVolume | kEditionVolumeListener) && !IsFullEdition()) return;
    m_systemVolume.InitEndpointVolume(m_endpointId.c_str());
    if (!m_edition.HasFlag(kEditionVolumeListener)) return;

    m_volumeTooltipText = LoadLabelText(IDS_VOLUME_TOOLTIP);
    m_listensToVolume = true;
    m_systemVolume.SetListener(this);
    ShowSystemVolume();
}

void CVeltoAudioQnOAlg::OnSystemVolumeChanged() {
    if (GetCurrentThreadId() == m_guiThread) {
        ShowSystemVolume();
    } else {
        m_volumePending = true;
    }
}

void CVeltoAudioQnOAlg::ShowSystemVolume() {
    if (m_sliderDragging && !m_unsupported) return;
    const int percent = m_unsupported ? kFullVolume : m_systemVolume.GetVolumePercent();
    if (percent != GetParamRealWorld(PARAM_SYSTEM_VOLUME)) ShowValue(PARAM_SYSTEM_VOLUME, percent);
}
