// The full edition's two ways between the parameters and the effect's active preset.

#include <cmath>

#include "panel/VeltoAudioQnOAlg.h"

#include <shellapi.h>

namespace {

constexpr char kMakerWebPage[] = "https://tresk-audio.example.com/veltoaudio";

// ApplyPresetTypeToParams shows these.
constexpr bool FollowsPresetType(uint32_t param) {
    return param == PARAM_MASTERBP || param == PARAM_VELTO_VOLUME_BYPASS || param == PARAM_LEVELLER_ACTIVE ||
           param == PARAM_LEVELLER_MODE;
}

}  // namespace

void CVeltoAudioQnOAlg::SyncParamToEffect(uint32_t param) {
    const double value = ToEffectValue(param, GetParamRealWorld(param));
    const bool readBack = RunEffectAction(param, value);
    // A shelf limits the Q that the band shows, and the band keeps that Q when it is a shelf no longer.
    if (IsBandParam(param) && FieldOfParam(param) == PARAM_BAND_1_TYPE) {
        const uint32_t q = BandParam(BandOfParam(param), PARAM_BAND_1_Q);
        WriteParamToEffect(q, GetParamRealWorld(q));
    }
    // The master switches through the preset types. The effect's own bypass is for the moment of a mode change.
    if (param != PARAM_MASTERBP) WriteParamToEffect(param, value);
    // Two parameters stand for the centre gain. One that lagged behind would undo the other when settings are loaded.
    if (param == PARAM_CENTER_GAIN_C) ShowEffectValue(PARAM_CENTER_GAIN_C_2, value);
    if (param == PARAM_CENTER_GAIN_C_2) ShowEffectValue(PARAM_CENTER_GAIN_C, value);
    if (readBack) ReadAllParamsFromEffect(false);
}

bool CVeltoAudioQnOAlg::RunEffectAction(uint32_t param, double value) {
    switch (param) {
        case PARAM_RESET:
            if (!IsEffectOff()) ResetToDefaults();
            return true;
        case PARAM_TRESK_WEB: ShellExecuteA(nullptr, "open", kMakerWebPage, nullptr, nullptr, SW_HIDE); return false;
        case PARAM_MASTERBP:
            // Without the toggle the button is "Off", and it is the sound modes that switch on again.
            SetMasterBypassAll(m_edition.HasFlag(kEditionStandbyToggle) && value == 0);
            RefreshStatus();
            return true;
        case PARAM_VELTO_VOLUME_BYPASS: UpdatePresetType(&PresetTypeValues::volumeActive, value); return true;
        case PARAM_LEVELLER_ACTIVE: UpdatePresetType(&PresetTypeValues::levellerActive, value); return true;
        case PARAM_LEVELLER_MODE: UpdatePresetType(&PresetTypeValues::levellerMode, value); return true;
        case PARAM_COLLAPSE: OnCollapsePressed(); return true;
        case PARAM_OUTPUT_MODE_SIZE_SMALL:
        case PARAM_OUTPUT_MODE_SIZE_MEDIUM:
        case PARAM_OUTPUT_MODE_SIZE_LARGE: return OnOutputSizePressed(param - PARAM_OUTPUT_MODE_SIZE_SMALL);
        case PARAM_SOUND_MODE_MUSIC:
        case PARAM_SOUND_MODE_MOVIES:
        case PARAM_SOUND_MODE_GAMING:
        case PARAM_SOUND_MODE_SPEECH:
        case PARAM_SOUND_MODE_RECORDING: return OnSoundModePressed(param - PARAM_SOUND_MODE_MUSIC);
        case PARAM_PRESET_CHANGE_NOTIFICATION: OnActivePresetChanged(); return true;
        case PARAM_PARAMETER_CHANGE_NOTIFICATION: return true;
        default: return false;
    }
}

// Reads first, so that a value which the effect holds already costs no write and no message. A held value that is no
// number differs from every value, so a change replaces it.
void CVeltoAudioQnOAlg::WriteParamToEffect(uint32_t param, double value) {
    const std::optional<unsigned> id = FindEffectId(param);
    const std::optional<double> held = id ? ReadHeldValue(*id) : std::nullopt;
    if (held && *held != value) TreskFX_Preset_SetParameter(m_effect.get(), *id, value, kActiveMode, kActiveMode);
}

std::optional<double> CVeltoAudioQnOAlg::ReadHeldValue(unsigned id, int output, int sound) const {
    double value = 0;
    if (!TreskFX_Preset_GetParameter(m_effect.get(), id, &value, output, sound)) return std::nullopt;
    return value;
}

std::optional<double> CVeltoAudioQnOAlg::ReadEffectValue(unsigned id, int output, int sound) const {
    const std::optional<double> value = ReadHeldValue(id, output, sound);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

void CVeltoAudioQnOAlg::ReadAllParamsFromEffect(bool useDefaults) {
    for (const EffectLink& link : GetEffectLinks()) ReadParamFromEffect(link, useDefaults);
}

void CVeltoAudioQnOAlg::ReadParamFromEffect(const EffectLink& link, bool useDefaults) {
    const auto [param, id] = link;
    if (FollowsPresetType(param)) return;

    std::optional<double> held;
    // The upper five bands always show what is in force.
    if (!useDefaults || (IsBandParam(param) && BandOfParam(param) >= kBandsPerBlock)) {
        held = ReadEffectValue(id);
    } else if (double value; TreskFX_Preset_GetDefaultParameter(m_effect.get(), id, &value, kActiveMode, kActiveMode)) {
        held = value;
    }
    if (held && std::isfinite(*held)) ShowEffectValue(param, *held);
}

void CVeltoAudioQnOAlg::ShowEffectValue(uint32_t param, double effectValue) {
    const double value = ToPanelValue(param, effectValue);
    const bool changed = value != GetParamRealWorld(param);
    ShowValue(param, value);
    if (changed) {
        Touch(param);
        NotifyParamValue(param);
        Release(param);
    }
    if (IsBandParam(param)) OnBandParamChanged(param);
}
