#pragma once

// A preset's type is the mask of the sub-presets that override its values.

enum PresetTypeBit : unsigned {
    kTypeEffectOff = 1,
    kTypeVolumeOff = 2,
    kTypeLevellerOff = 4,
    kTypeLevellerNormal = 8,
    kTypeLevellerMidnight = 16,
};

// What decides the type, with the values as the effect holds them.
struct PresetTypeValues {
    bool effectOff = false;
    double volumeActive = 0;
    double levellerActive = 0;
    double levellerMode = 0;
};

constexpr unsigned ComposePresetType(const PresetTypeValues& values) {
    if (values.effectOff) return kTypeEffectOff;
    const unsigned volume = values.volumeActive == 0 ? kTypeVolumeOff : 0u;
    if (values.levellerActive == 0) return volume | kTypeLevellerOff;
    return volume | (values.levellerMode == 0 ? kTypeLevellerNormal : kTypeLevellerMidnight);
}
