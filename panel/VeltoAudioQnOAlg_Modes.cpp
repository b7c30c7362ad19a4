// The effect's outputs and sound modes, and the buttons that choose among them.

#include "framework/gui/StandardGUI.h"
#include "panel/CodecSpeakerSize.h"
#include "panel/Modes.h"
#include "panel/VeltoAudioQnOAlg.h"
#include "support/Trace.h"

namespace {

constexpr int kModeNameSize = 200;
// Time for the effect to fade out before a switch and in again after it.
constexpr DWORD kFadeOutMs = 40;
constexpr DWORD kFadeInMs = 30;

}  // namespace

void CVeltoAudioQnOAlg::EnumerateOutputModes() {
    int outputs = 0;
    TreskFX_Preset_GetCount(m_effect.get(), &outputs, nullptr);
    m_modeNames.clear();
    for (int output = 0; output < outputs; ++output) {
        std::vector<std::string>& names = m_modeNames.emplace_back();
        char name[kModeNameSize];
        while (TreskFX_Preset_GetName(m_effect.get(), name, kModeNameSize, output, names.size(), 0) && name[0]) {
            names.push_back(name);
        }
    }
}

int CVeltoAudioQnOAlg::GetSoundModeCount(int output) const {
    return output >= 0 && output < GetOutputCount() ? m_modeNames[output].size() : 0;
}

std::string_view CVeltoAudioQnOAlg::GetModeName(int output, int sound) const {
    if (sound < 0 || sound >= GetSoundModeCount(output)) return {};
    return m_modeNames[output][sound];
}

// What cannot be read stays as it was.
bool CVeltoAudioQnOAlg::RememberActivePreset() {
    const ActivePreset before = m_active;
    int output = m_active.output, sound = m_active.sound;
    TreskFX_Preset_GetActive(m_effect.get(), &output, &sound);
    RememberActiveModes(output, sound);
    RememberActiveType();
    return m_active != before;
}

// Whichever way the switch came, by a button, the host or the effect, an undo would write the values of the preset
// before into this one.
void CVeltoAudioQnOAlg::RememberActiveModes(int output, int sound) {
    if (output == m_active.output && sound == m_active.sound) return;
    m_active.output = output;
    m_active.sound = sound;
    if (GetGUI()) GetGUI()->ClearUndoHistory();
}

void CVeltoAudioQnOAlg::OnActivePresetChanged() {
    if (!RememberActivePreset()) return;
    RefreshStatus();
    ApplyPresetTypeToParams();
    ReadAllParamsFromEffect(false);
    RedrawEqualiser();
}

bool CVeltoAudioQnOAlg::OnSoundModePressed(int button) {
    ShowRadioGroup(PARAM_SOUND_MODE_MUSIC, kSoundModeButtonCount, button);
    ShowValue(PARAM_MASTERBP, 0);
    const bool readBack = SelectSoundMode(button, IsEffectOff());
    // The effect has the last word: it may lack the mode or refuse it.
    if (m_effect) UpdateSoundModeButtons(m_active.sound);
    return readBack;
}

// False when the effect refused the mode.
bool CVeltoAudioQnOAlg::SelectSoundMode(int button, bool effectOff) {
    const int wanted = SoundModeToEffectMode(button);
    bool accepted = true;
    int output, sound;
    if (TreskFX_Preset_GetActive(m_effect.get(), &output, &sound) && wanted < GetSoundModeCount(output) &&
        (sound != wanted || ReadPresetType(output, sound) == kTypeEffectOff)) {
        accepted = SwitchWhileBypassed([&] {
            if (effectOff) SetMasterBypassAll(true);
            return TreskFX_Preset_SetActive(m_effect.get(), output, wanted);
        });
    }
    ApplyPresetTypeToParams();

    // A new output is left for the preset notification to find, which then refreshes the status too.
    int active = m_active.sound;
    TreskFX_Preset_GetActive(m_effect.get(), nullptr, &active);
    RememberActiveModes(m_active.output, active);
    RememberActiveType();
    return accepted;
}

// False when the effect refused the output.
bool CVeltoAudioQnOAlg::OnOutputSizePressed(int size) {
    int output, sound;
    if (!TreskFX_Preset_GetActive(m_effect.get(), &output, &sound)) return true;

    const int wanted = SizeToOutputMode(IsExternalSpeakersMode(output), size);
    bool accepted = true;
    bool underWay = false;
    if (wanted != output && wanted < GetOutputCount()) {
        if (m_codecVariant == kVariantSizeObject) {
            accepted = SwitchWhileBypassed([&] { return TreskFX_Preset_SetActive(m_effect.get(), wanted, sound); });
            if (accepted) SetCodecSpeakerSize(m_endpointId, wanted);
        } else {
            // Whoever hears this switches the output, and the preset notification follows.
            underWay = BroadcastOutputMode(wanted);
        }
    }

    if (RememberActivePreset()) {
        ApplyPresetTypeToParams();
        RefreshStatus();
    }
    UpdateOutputSizeButtons(underWay ? wanted : m_active.output);
    return accepted;
}

// Keeps the change of many parameters at once from being heard as a click. Answers what the change answers.
bool CVeltoAudioQnOAlg::SwitchWhileBypassed(const std::function<bool()>& change) {
    TreskFX_SetBypassMode(m_effect.get(), true);
    Sleep(kFadeOutMs);
    const bool result = change();
    TreskFX_SetBypassMode(m_effect.get(), false);
    Sleep(kFadeInMs);
    return result;
}

void CVeltoAudioQnOAlg::UpdateSoundModeButtons(int sound) {
    for (int button = 0; button < kSoundModeButtonCount; ++button) {
        ShowValue(PARAM_SOUND_MODE_MUSIC + button, !IsEffectOff() && SoundModeToEffectMode(button) == sound);
    }
}

void CVeltoAudioQnOAlg::UpdateOutputSizeButtons(int output) {
    const auto show = [&](uint32_t button, bool lit) {
        ShowValue(button, lit);
        ShowDisabled(button, IsInternalSpeakersMode(output));
    };
    show(PARAM_OUTPUT_MODE_SIZE_SMALL, IsSmallOutputMode(output));
    show(PARAM_OUTPUT_MODE_SIZE_MEDIUM, IsMediumOutputMode(output));
    show(PARAM_OUTPUT_MODE_SIZE_LARGE, IsLargeOutputMode(output));
}

void CVeltoAudioQnOAlg::AnnounceOutputMode(int output) {
    if (m_codecVariant == kVariantSizeObject) {
        SetCodecSpeakerSize(m_endpointId, output);
    } else {
        BroadcastOutputMode(output);
    }
}

bool CVeltoAudioQnOAlg::BroadcastOutputMode(int output) {
    if (!m_outputModeMessage) {
        TRACE(4, "Message registration was failed on plug-in initialization.");
        return false;
    }
    if (BroadcastSystemMessageA(BSF_POSTMESSAGE, nullptr, m_outputModeMessage, output, 0) <= 0) {
        TRACE(4, "Message broadcast is failed. Error-code = %d", static_cast<int>(GetLastError()));
        return false;
    }
    TRACE(4, "Message broadcast is successful. Current Output Mode is : %d", output);
    return true;
}
