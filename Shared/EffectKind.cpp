#include "Shared/EffectKind.h"

#include <algorithm>

#include "presets/ProductKind.h"
#include "support/Encoding.h"
#include "support/Text.h"

namespace {

constexpr ProductInfo kAudio = GetProductInfo(kProductAudio);
constexpr ProductInfo kVolume = GetProductInfo(kProductVolume);
constexpr ProductInfo kVoice = GetProductInfo(kProductVoice);

constexpr EffectInfo kEffects[] = {
    {kEffectAudioRender, kAudio.effectName, "TRVAAPO", "SOFTWARE\\Tresk Audio\\VeltoAudio\\General",
     kAudio.defaultPresetKey, "SOFTWARE\\Tresk Audio\\VeltoAudio"},
    {kEffectAudioCapture, "APOCaptureLFX", "TRVAAPOCAPTURE", "SOFTWARE\\Tresk Audio\\VeltoAudio\\Capture",
     kAudio.defaultPresetKey, nullptr},
    {kEffectVolumeRender, kVolume.effectName, "TRVVSDAPO", "SOFTWARE\\Tresk Audio\\VeltoVolumeSD\\General",
     kVolume.defaultPresetKey, "SOFTWARE\\Tresk Audio\\VeltoVolumeSD"},
    {kEffectVolumeCapture, "APOVSDCaptureLFX", "TRVVSDAPOCAPTURE", "SOFTWARE\\Tresk Audio\\VeltoVolumeSD\\Capture",
     kVolume.defaultPresetKey, nullptr},
    {kEffectVoiceCapture, kVoice.effectName, "TRVVAPOCAPTURE", "SOFTWARE\\Tresk Audio\\VeltoVoice\\General",
     kVoice.defaultPresetKey, "SOFTWARE\\Tresk Audio\\VeltoVoice"},
    {kEffectCustom, "APOCustom", "", "", "", nullptr},
};

}  // namespace

const EffectInfo& GetEffectInfo(EffectKind kind) {
    // A search that finds nothing stops at the last entry.
    return *std::ranges::find(std::begin(kEffects), std::end(kEffects) - 1, kind, &EffectInfo::kind);
}

QualifiedName SplitAtEndpoint(std::string_view text) {
    const size_t separator = text.find(';');
    if (separator == text.npos) return {std::string(text), {}};
    return {std::string(text.substr(0, separator)), std::string(text.substr(separator + 1))};
}

std::optional<EffectKind> FindEffectKind(const char* effectName) {
    if (!effectName) return kEffectAudioRender;
    const std::string instanceName = SplitAtEndpoint(effectName).name;
    for (const EffectInfo& effect : kEffects) {
        if (EqualsIgnoringCase(instanceName, effect.instanceName)) return effect.kind;
    }
    return std::nullopt;
}

std::string GetSettingsKeyPath(EffectKind kind, unsigned endpointNumber) {
    const EffectInfo& effect = GetEffectInfo(kind);
    if (!effect.productKey || endpointNumber == 0) return effect.generalKey;
    return Format("%s\\Endpoint%u", effect.productKey, endpointNumber);
}

std::string GetUserPresetsKeyPath(EffectKind kind, unsigned endpointNumber) {
    const EffectInfo& effect = GetEffectInfo(kind);
    if (!effect.productKey) return {};
    if (endpointNumber == 0) return Format("%s\\Presets\\User", effect.productKey);
    return GetSettingsKeyPath(kind, endpointNumber) + "\\Presets";
}
