// Preset types, through which the master, the volume stage and the leveller are switched, and the reset button.

#include "Shared/EffectIds.h"
#include "panel/Modes.h"
#include "panel/VeltoAudioQnOAlg.h"

void CVeltoAudioQnOAlg::InitPresetTypes() {
    for (int output = 0; output < GetOutputCount(); ++output) {
        for (int sound = 0; sound < GetSoundModeCount(output); ++sound) {
            if (ReadPresetType(output, sound).value_or(0) == 0) RestoreDefaultType(output, sound);
        }
    }
    ApplyPresetTypeToParams();

    const auto markAsModeButtons = [this](uint32_t first, int count) {
        for (int button = 0; button < count; ++button) GetParam(first + button).SetFlag(kParamSelectsMode);
    };
    if (int output; TreskFX_Preset_GetActive(m_effect.get(), &output, nullptr)) {
        UpdateOutputSizeButtons(output);
        markAsModeButtons(PARAM_OUTPUT_MODE_SIZE_SMALL, kOutputSizeCount);
        if (!IsInternalSpeakersMode(output)) AnnounceOutputMode(output);
    }
    markAsModeButtons(PARAM_SOUND_MODE_MUSIC, kSoundModeButtonCount);
    markAsModeButtons(PARAM_MASTERBP, 1);
}

std::optional<unsigned> CVeltoAudioQnOAlg::ReadPresetType(int output, int sound) const {
    unsigned type = 0;
    if (!TreskFX_Preset_GetType(m_effect.get(), output, sound, &type)) return std::nullopt;
    return type;
}

PresetTypeValues CVeltoAudioQnOAlg::ReadPresetTypeValues(int output, int sound) const {
    const auto valueOf = [&](unsigned id) { return ReadEffectValue(id, output, sound).value_or(0); };
    return {.effectOff = (ReadPresetType(output, sound).value_or(0) & kTypeEffectOff) != 0,
            .volumeActive = valueOf(kVolumeActiveId),
            .levellerActive = valueOf(kLevellerActiveId),
            .levellerMode = valueOf(kLevellerModeId)};
}

// A pair whose defaults name no type starts switched off.
void CVeltoAudioQnOAlg::RestoreDefaultType(int output, int sound) {
    unsigned type = kTypeEffectOff;
    TreskFX_Preset_GetDefaultType(m_effect.get(), output, sound, &type);
    TreskFX_Preset_SetType(m_effect.get(), output, sound, type);
}

void CVeltoAudioQnOAlg::RememberActiveType() { m_active.type = ReadPresetType().value_or(m_active.type); }

void CVeltoAudioQnOAlg::ApplyPresetTypeToParams() {
    if (!m_effect) return;
    const PresetTypeValues values = ReadPresetTypeValues(kActiveMode, kActiveMode);
    ShowValue(PARAM_MASTERBP, values.effectOff);
    ShowValue(PARAM_VELTO_VOLUME_BYPASS, values.volumeActive);
    ShowValue(PARAM_LEVELLER_ACTIVE, values.levellerActive);
    ShowValue(PARAM_LEVELLER_MODE, ToPanelValue(PARAM_LEVELLER_MODE, values.levellerMode));
}

// Gives the active preset the type that it has once the field holds that value.
void CVeltoAudioQnOAlg::UpdatePresetType(double PresetTypeValues::*field, double value) {
    if (const std::optional<unsigned> type = ReadPresetType()) {
        PresetTypeValues values = ReadPresetTypeValues(kActiveMode, kActiveMode);
        values.*field = value;
        const unsigned wanted = ComposePresetType(values);
        if (wanted != *type) TreskFX_Preset_SetType(m_effect.get(), kActiveMode, kActiveMode, wanted);
    }
    RememberActiveType();
}

// Switches every preset of every output, so that neither a new sound mode nor a new output undoes it. A panel that the
// user cannot see switches nothing.
void CVeltoAudioQnOAlg::SetMasterBypassAll(bool on) {
    const bool isOff = (ReadPresetType().value_or(0) & kTypeEffectOff) != 0;
    if (IsWindowVisible(m_guiWindow) && isOff == on) {
        for (int output = 0; output < GetOutputCount(); ++output) {
            for (int sound = 0; sound < GetSoundModeCount(output); ++sound) {
                const std::optional<unsigned> type = ReadPresetType(output, sound);
                if (!type) continue;
                PresetTypeValues values = ReadPresetTypeValues(output, sound);
                values.effectOff = !on;
                const unsigned wanted = ComposePresetType(values);
                if (wanted != *type) TreskFX_Preset_SetType(m_effect.get(), output, sound, wanted);
            }
        }
    }
    RememberActiveType();
    // Only a toggle with no effect behind it stays as it was set.
    if (m_effect || !m_edition.HasFlag(kEditionStandbyToggle)) ShowValue(PARAM_MASTERBP, IsEffectOff());
}

void CVeltoAudioQnOAlg::ResetToDefaults() {
    TreskFX_SetBypassMode(m_effect.get(), true);
    TreskFX_Preset_RevertToDefault(m_effect.get(), kActiveMode, kActiveMode);
    RestoreDefaultType(kActiveMode, kActiveMode);
    TreskFX_SetBypassMode(m_effect.get(), false);

    ApplyPresetTypeToParams();
    ReadAllParamsFromEffect(true);
    RedrawEqualiser();
    RememberActiveType();
    // The default type may be "off", and then no sound mode is lit.
    if (IsEffectOff()) UpdateSoundModeButtons(m_active.sound);
}
