// Replaces the parameter list's labels on the controls by texts from the string tables and from the effect.

#include "framework/gui/Popup.h"
#include "framework/gui/StandardGUI.h"
#include "panel/Modes.h"
#include "panel/Strings.h"
#include "panel/UnicodeText.h"
#include "panel/VeltoAudioQnOAlg.h"
#include "support/Encoding.h"

LANGID CVeltoAudioQnOAlg::GetLabelLanguage() const {
    if (IsFullEdition()) return MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
    const bool chosen = m_edition.HasComponentKind(kComponentLocalisedPanel) && m_language != 0;
    return LANGIDFROMLCID(chosen ? m_language : GetThreadLocale());
}

std::wstring CVeltoAudioQnOAlg::LoadLabelText(UINT stringId) const {
    return LoadText(GetModuleInstance(), stringId, GetLabelLanguage());
}

void CVeltoAudioQnOAlg::LoadBasicLabels() {
    static constexpr LabelSource kLabels[] = {
        {PARAM_LABEL_HEADPHONES_SMALL, IDS_EARPHONES},
        {PARAM_LABEL_HEADPHONES_MEDIUM, IDS_MEDIUM},
        {PARAM_LABEL_HEADPHONES_LARGE, IDS_LARGE},
        {PARAM_LABEL_SOUNDMODE_CINEMA, IDS_CINEMA},
        {PARAM_LABEL_SOUNDMODE_MUSIC, IDS_MUSIC},
        {PARAM_LABEL_SOUNDMODE_GAMES, IDS_GAMING},
        {PARAM_SHOW_ON_HEADPHONES_PLUGGED, IDS_HEADPHONES_DETECTION},
        {PARAM_LABEL_COPYRIGHT, IDS_LEGAL_NOTICE},
        {PARAM_RESET, IDS_RESET},
    };
    LoadLabels(kLabels);
}

// Leaves the thread's user-interface language in English. The loads name their language themselves.
void CVeltoAudioQnOAlg::LoadParamLabels() {
    static constexpr LabelSource kButtons[] = {
        {PARAM_CLOSE, IDS_OK},
        {PARAM_COLLAPSE, IDS_CONTROLS},
        {PARAM_RESET, IDS_RESET},
    };
    static constexpr LabelSource kOutputs[] = {
        {PARAM_OUTPUT_MODE_TYPE_EXTERNAL_SPEAKERS, IDS_EXTERNAL_SPEAKERS},
        {PARAM_OUTPUT_MODE_TYPE_INTERNAL_SPEAKERS, IDS_SPEAKERS},
        {PARAM_OUTPUT_MODE_TYPE_HEADPHONES, IDS_HEADPHONES},
        {PARAM_OUTPUT_MODE_SIZE_SMALL, IDS_SMALL},
        {PARAM_OUTPUT_MODE_SIZE_MEDIUM, IDS_MEDIUM},
        {PARAM_OUTPUT_MODE_SIZE_LARGE, IDS_LARGE},
    };
    static constexpr LabelSource kCaptions[] = {
        {PARAM_ON_STANDBY, IDS_ON_STANDBY},
        {PARAM_COLLAPSE_BASIC, IDS_BASIC},
        {PARAM_COLLAPSE_ADVANCED, IDS_ADVANCED},
        {PARAM_BALANCE, IDS_BALANCE},
        {PARAM_VELTO_BASS_INTENSITY, IDS_INTENSITY},
        {PARAM_VELTO_TREBLE_INTENSITY, IDS_INTENSITY},
        {PARAM_VELTO_STEREO_INTENSITY, IDS_INTENSITY},
        {PARAM_VELTO_BASS_FREQUENCY, IDS_CUTOFF_FREQ},
        {PARAM_VELTO_TREBLE_FREQUENCY, IDS_FREQ},
        {PARAM_STEREO_SPAN, IDS_SPAN},
        {PARAM_STEREO_LOW_FREQ, IDS_LOW_FREQ},
        {PARAM_LEVELER_LOUD, IDS_LOUD},
        {PARAM_LEVELER_QUIET, IDS_QUIET},
        {PARAM_VELTO_VOLUME_SLIDER, IDS_GAIN},
        {PARAM_VOLUME_HARD_KNEE, IDS_KNEE_TYPE},
        {PARAM_VOLUME_DYN_RANGE, IDS_DYN_RANGE},
        {PARAM_VOLUME_LOW_GAIN, IDS_LOW_LEVEL_GAIN},
        {PARAM_VOLUME_GATE, IDS_NOISE_GATE},
        {PARAM_CENTER_GAIN_C, IDS_CENTER},
        {PARAM_CENTER_GAIN_LR, IDS_SIDES},
    };
    static constexpr UINT kSpanItems[] = {IDS_NARROW, IDS_NORMAL, IDS_WIDE};
    static constexpr UINT kKneeItems[] = {IDS_SOFT, IDS_HARD};

    SetThreadUILanguage(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    LoadLabelFromString(PARAM_MASTERBP, IDS_OFF, false);
    LoadSoundModeLabels();
    LoadLabels(kButtons);
    LoadLabels(kOutputs, true);
    LoadLabels(kCaptions);
    FillPopupMenu(PARAM_STEREO_SPAN, kSpanItems);
    FillPopupMenu(PARAM_VOLUME_HARD_KNEE, kKneeItems);
}

void CVeltoAudioQnOAlg::LoadSoundModeLabels() {
    // By button.
    constexpr UINT kShort[] = {IDS_SHORT_MUSIC, IDS_SHORT_MOVIES, IDS_SHORT_GAMING, IDS_SHORT_SPEECH,
                               IDS_SHORT_RECORDING};
    constexpr UINT kLong[] = {IDS_MUSIC_MODE, IDS_MOVIES_MODE, IDS_GAMING_MODE, IDS_SPEECH_MODE, IDS_RECORDING_MODE};

    for (int button = 0; button < kSoundModeButtonCount; ++button) {
        const uint32_t param = PARAM_SOUND_MODE_MUSIC + button;
        if (HasOption(kOptionEffectNamesModes)) {
            SetParamLabelToModeName(param, SoundModeToEffectMode(button));
        } else {
            LoadLabelFromString(param, (m_edition.HasFlag(kEditionShortModeLabels) ? kShort : kLong)[button], false);
        }
    }
}

void CVeltoAudioQnOAlg::LoadLabels(std::span<const LabelSource> labels, bool upperCase) {
    for (const auto& [param, stringId] : labels) LoadLabelFromString(param, stringId, upperCase);
}

// A missing string leaves the label as it is.
void CVeltoAudioQnOAlg::LoadLabelFromString(uint32_t param, UINT stringId, bool upperCase) {
    std::wstring text = LoadLabelText(stringId);
    if (text.empty()) return;
    if (upperCase) CharUpperBuffW(text.data(), text.size());
    SetParamLabelText(text, param);
}

// The text shows until the parameter itself is given a label again.
void CVeltoAudioQnOAlg::SetParamLabelText(const std::wstring& text, uint32_t param) {
    for (cControl_X* control : GetParam(param).GetControls()) {
        TCParamRegistrationData& lead = (*control->GetParamDataVec())[control->GetLeadParamIndex()];
        TCStaticText* const old = lead.GetLabelWin();
        if (!old) continue;

        auto label = std::make_unique<CUnicodeText>(*control->GetOwnerGUI()->GetGM());
        old->SetText({});
        label->TCStaticText::operator=(*old);
        label->SetWideText(text);
        lead.SetLabelWin(std::move(label));
        GetParam(param).SetChangeMarker();
    }
}

void CVeltoAudioQnOAlg::SetParamLabelText(std::string_view text, uint32_t param) {
    SetParamLabelText(ToWide(text), param);
}

// The first output's names serve for all.
void CVeltoAudioQnOAlg::SetParamLabelToModeName(uint32_t param, int sound) {
    const std::string_view name = GetModeName(0, sound);
    SetParamLabelText(name.empty() ? "<None>" : name, param);
}

void CVeltoAudioQnOAlg::FillPopupMenu(uint32_t param, std::span<const UINT> stringIds) {
    for (cControl_X* control : GetParam(param).GetControls()) {
        auto* popup = dynamic_cast<CPopup_X*>(control);
        if (!popup) continue;

        TCMenuEx menu(&popup->getMenuData());
        popup->ClearPopupItems();
        for (short item = 0; item < std::ssize(stringIds); ++item) {
            const std::wstring text = LoadLabelText(stringIds[item]);
            menu.Append(text.empty() ? L"<Unknown>" : text, item);
        }
    }
    GetParam(param).SetScaleToggle(stringIds.size());
}
