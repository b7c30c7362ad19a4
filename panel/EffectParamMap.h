#pragma once

// Which of the effect's parameters each of the panel's stands for.

#include <cstdint>
#include <optional>
#include <span>

// The three whose values also decide a preset's type.
inline constexpr unsigned kVolumeActiveId = 20;
inline constexpr unsigned kLevellerModeId = 26;
inline constexpr unsigned kLevellerActiveId = 153;

struct EffectLink {
    uint32_t param;
    unsigned effectId;
};

// In the order of the panel's parameters.
std::span<const EffectLink> GetEffectLinks();
std::optional<unsigned> FindEffectId(uint32_t param);

// The two sides hold the same number, except for one centre gain, which is shifted, and the leveller mode, which is
// inverted.
double ToEffectValue(uint32_t param, double panelValue);
double ToPanelValue(uint32_t param, double effectValue);
