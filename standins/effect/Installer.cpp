#include "standins/effect/Installer.h"

#include <set>
#include <stdexcept>

#include "Shared/MyAPO.h"
#include "standins/effect/BuiltInPresets.h"
#include "support/Com.h"
#include "support/Text.h"

namespace {

constexpr ModePair kFirstPair{.output = 0, .sound = 1};  // Internal speakers, Music.
constexpr char kStoreRefused[] =
    "the settings under HKEY_LOCAL_MACHINE cannot be written; run this as an administrator";

// The pairs that have a main default preset.
std::set<ModePair> RegisteredPairs(CMyAPO& effect) {
    std::set<ModePair> pairs;
    for (const auto& preset : effect.LoadDefaultPresets().Presets()) {
        const ModePair modes{preset->GetOutputMode(), preset->GetSoundMode()};
        if (preset->GetSubTypeMask() == 0 && modes.output >= 0 && modes.sound >= 0) pairs.insert(modes);
    }
    return pairs;
}

// The general key must be there before an endpoint id can be entered in it.
void Install() {
    CMyAPO effect(kEffectAudioRender);
    if (!CVeltoAudioRegistryPreset().Open(GetSettingsKeyPath(kEffectAudioRender, 0), true) ||
        (RegisteredPairs(effect).empty() && !MakeBuiltInPresets().SaveDefaultToEffect(kProductAudio))) {
        throw std::runtime_error(kStoreRefused);
    }
}

// A registration would do this too, but would discard the user's changes.
void CreateMissingKeys(CMyAPO& effect, const std::set<ModePair>& pairs) {
    for (const ModePair& modes : pairs) {
        if (!effect.GetPresetKey(modes, true)) throw std::runtime_error(kStoreRefused);
        unsigned type = 0;
        if (!effect.Preset_GetType(modes.output, modes.sound, &type) &&
            effect.Preset_GetDefaultType(modes.output, modes.sound, &type)) {
            effect.Preset_SetType(modes.output, modes.sound, type);
        }
    }
}

// Nothing for an endpoint that was never used.
std::optional<ModePair> StoredPair(CMyAPO& effect) {
    if (unsigned output; !effect.GetSettingsKey().ReadDword(kActiveOutputValue, output)) return std::nullopt;
    ModePair active;
    effect.Preset_GetActive(&active.output, &active.sound);
    return active;
}

void ChooseMusicOnEveryOutput(CMyAPO& effect, const std::set<ModePair>& pairs) {
    for (const ModePair& modes : pairs) {
        if (modes.sound == kFirstPair.sound) effect.Preset_SetSoundMode(modes.sound, modes.output);
    }
}

// The wanted pair, or else the first one of its output.
ModePair Available(ModePair wanted, const std::set<ModePair>& pairs) {
    if (pairs.contains(wanted)) return wanted;
    const auto first = pairs.lower_bound({wanted.output, 0});
    if (first == pairs.end() || first->output != wanted.output) {
        throw std::runtime_error(Format("there are no presets for output mode %d", wanted.output));
    }
    return *first;
}

}  // namespace

PreparedEndpoint PrepareEndpoint(const std::string& endpointId, std::optional<int> output) {
    const ComApartment apartment;
    Install();

    CMyAPO effect(kEffectAudioRender);
    effect.Initialize(Format("%s;%s", GetEffectInfo(kEffectAudioRender).instanceName, endpointId.c_str()).c_str(), 0,
                      nullptr);
    const std::set<ModePair> pairs = RegisteredPairs(effect);
    CreateMissingKeys(effect, pairs);

    const std::optional<ModePair> stored = StoredPair(effect);
    if (!stored) ChooseMusicOnEveryOutput(effect, pairs);
    ModePair modes = stored && pairs.contains(*stored) ? *stored : kFirstPair;
    if (output && *output != modes.output) {
        modes.output = *output;
        effect.Preset_GetSoundMode(&modes.sound, modes.output);
    }
    modes = Available(modes, pairs);
    // Applying the active pair again would undo whatever was written straight to the settings.
    if (modes != stored && !effect.Preset_SetActive(modes.output, modes.sound)) throw std::runtime_error(kStoreRefused);
    return {effect.GetChannelName(), modes.output, modes.sound, effect.IsConnectionActive()};
}
