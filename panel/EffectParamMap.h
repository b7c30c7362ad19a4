#pragma once

// Which of the effect's parameters each of the panel's stands for.

#include <cstdint>
#include <optional>
#include <span>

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
