// What happens when a GUI is first activated, and when it goes.

#include <utility>

#include "Shared/EffectKind.h"
#include "panel/HostWindow.h"
#include "panel/VeltoAudioQnOAlg.h"

namespace {

struct LauncherProduct {
    EProduct product;
    uint32_t logo;
    const char* text;
};

constexpr LauncherProduct kLauncherProducts[] = {
    {EProduct::kAudio, PARAM_LOGO_VELTO_AUDIO,
     "Tresk VELTOAudio delivers studio quality\nsound for an enhanced listening experience."},
    {EProduct::kVolume, PARAM_LOGO_VELTO_VOLUME_SD,
     "Tresk VELTOVolume SD delivers studio quality\nsound for an enhanced listening experience."},
    {EProduct::kLightAudio, PARAM_LOGO_VELTO_AUDIO_LE,
     "Tresk VELTOAudio LE delivers studio quality\nsound for an enhanced listening experience."},
};

}  // namespace

void CVeltoAudioQnOAlg::AttachGUI() {
    if (!GetGUI() || std::exchange(m_guiAttached, true)) return;
    const bool firstGUI = !std::exchange(m_connected, true);

    FindWindows();
    if (m_edition.HasFlag(kEditionLauncherOnly)) ShowLauncherProduct();
    if (m_edition.HasComponentKind(kComponentLocalisedPanel)) {
        if (m_language != 0) SetThreadLocale(m_language);
        LoadBasicLabels();
    }
    if (IsFullEdition()) ShowCollapseState();
    HookDragRegions();

    if (firstGUI) {
        m_endpointId = ReadEndpointIdFromWindow(m_parentWindow);
        m_endpoint.SetEndpointId(m_endpointId);
        if (!m_edition.HasFlag(kEditionLauncherOnly)) ConnectEffect();
        OpenSystemVolume();
        EnumerateOutputModes();
        if (IsFullEdition()) LoadStateFromEffect();
    }

    if (IsFullEdition()) LoadParamLabels();
    ResumeStatus();
}

void CVeltoAudioQnOAlg::ConnectEffect() {
    const EffectKind kind = m_edition.IsVolumeProduct() ? kEffectVolumeRender : kEffectAudioRender;
    std::string name = GetEffectInfo(kind).instanceName;
    if (!m_endpointId.empty()) name += ";" + m_endpointId;
    m_effect.reset(TreskFX_Initialize(name.c_str(), 0, nullptr));
}

void CVeltoAudioQnOAlg::LoadStateFromEffect() {
    InitPresetTypes();
    ReadAllParamsFromEffect(false);
    RedrawEqualiser();
    RememberActivePreset();
}

void CVeltoAudioQnOAlg::ShowLauncherProduct() {
    for (const auto& [product, logo, text] : kLauncherProducts) {
        ShowDisabled(logo, product != m_edition.product);
        if (product == m_edition.product) GetParam(PARAM_LABEL_LAUNCHER_TEXT).SetLabelString(text);
    }
}

// A GUI that is initialised again has new controls, which know neither their labels nor the status.
long CVeltoAudioQnOAlg::DefaultGUIFinishCreateSelf(CStandardGUI_X*) {
    if (m_guiAttached) {
        DetachGUI();
        AttachGUI();
    }
    return kNoError;
}

long CVeltoAudioQnOAlg::DestroyDefaultGUISelf(CStandardGUI_X*) {
    DetachGUI();
    return kNoError;
}

// The host may have destroyed its windows already.
void CVeltoAudioQnOAlg::DetachGUI() {
    UnhookDragRegions();
    StopStatusTimer();
    m_statusTooltip.Destroy();
    m_guiWindow = m_parentWindow = nullptr;
    m_guiAttached = m_visibleAtLastIdle = m_sliderDragging = false;
}
