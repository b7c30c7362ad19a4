#pragma once

// What "the same" means for the contents of presets: exact and in order. A NaN equals nothing, itself included.

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

#include "presets/VeltoAudioPreset.h"

inline bool IsEqualString(std::string_view a, std::string_view b) { return a == b; }
inline bool IsEqualIdList(std::span<const uint32_t> a, std::span<const uint32_t> b) { return std::ranges::equal(a, b); }
inline bool IsEqualValueList(std::span<const double> a, std::span<const double> b) { return std::ranges::equal(a, b); }
inline bool IsEqualChunkList(std::span<const PresetChunk> a, std::span<const PresetChunk> b) {
    return std::ranges::equal(a, b);
}

inline bool IdListsDiffer(std::span<const uint32_t> a, std::span<const uint32_t> b) { return !IsEqualIdList(a, b); }
inline bool ValueListsDiffer(std::span<const double> a, std::span<const double> b) { return !IsEqualValueList(a, b); }
