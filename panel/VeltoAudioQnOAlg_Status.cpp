// Shows whether the effect can work on the endpoint, and watches the endpoint for as long as the panel is seen.

#include "framework/gui/Control.h"
#include "panel/Modes.h"
#include "panel/StatusRules.h"
#include "panel/Strings.h"
#include "panel/VeltoAudioQnOAlg.h"
#include "support/Encoding.h"

namespace {

constexpr UINT kStatusIntervalMs = 1000;
// For CAudioProperties::IsFormatSupported.
constexpr int kUsualFormatClass = 3;
constexpr int kVolumeListenerFormatClass = 4;

}  // namespace

void CVeltoAudioQnOAlg::RefreshStatus() {
    if (m_edition.HasFlag(kEditionLauncherOnly)) return;

    int output = 0, sound = 0;
    TreskFX_Preset_GetActive(m_effect.get(), &output, &sound);
    const bool strictRates = HasOption(kOptionStrictRates);
    const bool supported =
        m_endpoint.IsFormatSupported(m_listensToVolume ? kVolumeListenerFormatClass : kUsualFormatClass, strictRates);
    m_lastEndpoint = GetEndpointState();
    const WAVEFORMATEX& format = m_lastEndpoint->format.Format;
    const Status status = JudgeStatus({.formatSupported = supported,
                                       .enhancementsDisabled = m_lastEndpoint->enhancementsDisabled,
                                       .channels = format.nChannels,
                                       .sampleRate = format.nSamplesPerSec,
                                       .strictRates = strictRates,
                                       .hasTooltip = m_listensToVolume,
                                       .presetName = GetModeName(output, sound)});
    m_unsupported = status.unsupported;

    if (supported) {
        m_statusTooltip.Destroy();
    } else if (m_listensToVolume && IsWindow(m_guiWindow) && !m_statusTooltip.IsCreated()) {
        m_statusTooltip.Create(m_guiWindow, true, m_volumeTooltipText.c_str());
    }
    GetParam(PARAM_LABEL_SPEAKERS).SetLabelString(status.presetName);
    if (IsFullEdition() && status.blamesEnhancements) {
        ShowEnhancementsDisabled();
    } else {
        GetParam(PARAM_LABEL_NOT_ACTIVE).SetLabelString(status.message);
    }
    if (IsFullEdition()) {
        UpdateOutputSizeButtons(output);
        UpdateSoundModeButtons(sound);
    }
    ShowValue(PARAM_VELTOAUDIO_ACTIVE, m_unsupported ? 0 : m_activeValue);

    const EnableFacts facts = {m_unsupported, output, GetSoundModeCount(output) > 1};
    for (uint32_t param = 0; param < GetNumParams(); ++param) ShowDisabled(param, IsParamDisabled(param, facts));
    if (m_edition.HasFlag(kEditionAlternativeControls)) {
        SwapAlternativeControls(PARAM_MASTERBP);
        for (int button = 0; button < kSoundModeButtonCount; ++button) {
            SwapAlternativeControls(PARAM_SOUND_MODE_MUSIC + button);
        }
    }
    ShowSystemVolume();
}

// The full edition says it in the words of its string table. The parameter's own label says the same, for whoever
// reads it there; a missing string leaves both as they were.
void CVeltoAudioQnOAlg::ShowEnhancementsDisabled() {
    const std::wstring text = LoadLabelText(IDS_ENHANCEMENT_DISABLED);
    if (text.empty()) return;
    GetParam(PARAM_LABEL_NOT_ACTIVE).SetLabelString(ToAnsi(text));
    SetParamLabelText(text, PARAM_LABEL_NOT_ACTIVE);
}

void CVeltoAudioQnOAlg::SwapAlternativeControls(uint32_t param) {
    if (GetParam(param).GetDisabledMode(GetActiveSetup())) return;
    const size_t shown = HasOption(kOptionEffectNamesModes) ? 1 : 0;
    const std::vector<cControl_X*>& controls = GetParam(param).GetControls();
    for (size_t position = 0; position < controls.size(); ++position) {
        if (position == shown) {
            controls[position]->ClearDisabled();
        } else {
            controls[position]->SetDisabled();
        }
    }
}

bool CVeltoAudioQnOAlg::ReopenEndpoint() {
    m_endpoint.ResetEndpointProperties();
    return !m_edition.HasFlag(kEditionLauncherOnly) && m_endpoint.RefreshEndpointFormat();
}

CVeltoAudioQnOAlg::EndpointState CVeltoAudioQnOAlg::GetEndpointState() {
    return {m_endpoint.GetFormatSnapshot(), m_endpoint.IsEnhancementDisabled()};
}

void CVeltoAudioQnOAlg::ResumeStatus() {
    ReopenEndpoint();
    RefreshStatus();
    // Without a window the system would choose the timer's identifier, which must be our address.
    if (m_parentWindow) SetTimer(m_parentWindow, reinterpret_cast<UINT_PTR>(this), kStatusIntervalMs, StatusTimerProc);
    // Also after a failure, so that it is not tried again at every idle call.
    m_statusTimerRunning = true;
}

void CVeltoAudioQnOAlg::StopStatusTimer() {
    if (m_parentWindow) KillTimer(m_parentWindow, reinterpret_cast<UINT_PTR>(this));
    m_statusTimerRunning = false;
}

void CVeltoAudioQnOAlg::OnStatusTimer() {
    if (!IsWindowVisible(m_parentWindow)) return StopStatusTimer();

    if (!ReopenEndpoint()) {
        // So that its return counts as a change, even with the same format.
        m_lastEndpoint.reset();
    } else if (m_lastEndpoint != GetEndpointState()) {
        RefreshStatus();
    }
}

void CVeltoAudioQnOAlg::StatusTimerProc(HWND, UINT, UINT_PTR id, DWORD) {
    if (id == 0) return;
    auto& panel = *reinterpret_cast<CVeltoAudioQnOAlg*>(id);
    try {
        panel.OnStatusTimer();
    } catch (const std::exception&) {
        // It would end the host, whose message loop called us. The next tick starts over.
        panel.m_lastEndpoint.reset();
    }
}
