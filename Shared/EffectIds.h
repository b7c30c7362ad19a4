#pragma once

// The effect's parameters and chunks, as far as the settings store itself knows them.

#include <cstddef>
#include <ranges>

// 1.0 bypasses the whole effect.
inline constexpr unsigned kBypassAllId = 1;

// The chunk that belongs to a preset. A longer one is not copied.
inline constexpr unsigned kPresetChunkId = 0;
inline constexpr size_t kMaxPresetChunkSize = 2048;

// The parameter ids that a preset can hold.
inline constexpr auto kAudioParameterIds = std::views::iota(0u, 966u);
inline constexpr auto kVoiceParameterIds = std::views::iota(1000u, 1255u);
