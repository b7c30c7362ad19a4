#pragma once

// Says which effect a preset database belongs to. Callers may pass any number.
enum ProductKind : int {
    kProductAudio = 0,
    kProductVolume = 1,
    kProductAudioAlternate = 2,
    kProductVoice = 3,
};

struct ProductInfo {
    const char* effectName;
    // Below HKEY_LOCAL_MACHINE.
    const char* defaultPresetKey;
};

// Both members are null for an unknown kind.
constexpr ProductInfo GetProductInfo(ProductKind kind) {
    switch (kind) {
        case kProductAudio:
        case kProductAudioAlternate: return {"APORenderGFX", "SOFTWARE\\Tresk Audio\\VeltoAudio\\Presets\\Default"};
        case kProductVolume: return {"APOVSDRenderGFX", "SOFTWARE\\Tresk Audio\\VeltoVolumeSD\\Presets\\Default"};
        case kProductVoice: return {"APOVVCaptureLFX", "SOFTWARE\\Tresk Audio\\VeltoVoice\\Presets\\Default"};
    }
    return {};
}
