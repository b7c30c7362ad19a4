#pragma once

// Sub-presets are told apart in three ways. A preset stores a mask, 1 << k. Rules and report prefixes use the bit
// position k. Selectors use the sub-type number k + 1, which leaves 0 for the main preset.

#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

constexpr int kSubTypeBits = 32;

// The sub-type number. A mask of several bits counts by its highest.
constexpr int SubTypeIndexOfMask(uint32_t mask) { return static_cast<int>(std::bit_width(mask)); }

struct PresetKey {
    int32_t outputMode = -1;
    int32_t soundMode = -1;
    int32_t subType = 0;

    bool operator==(const PresetKey&) const = default;
};

struct NamedPresetKey {
    std::string name;
    PresetKey key;
};

// The sound mode serves as the key's sub-type too.
inline void AddNamedPresetKey(std::vector<NamedPresetKey>& list, std::string name, int outputMode, int soundMode) {
    list.push_back({std::move(name), {outputMode, soundMode, soundMode}});
}
