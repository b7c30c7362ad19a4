#pragma once

// The effect's parameters and chunks, as far as the settings store itself knows them.

#include <cstddef>

// 1.0 bypasses the whole effect.
inline constexpr unsigned kBypassAllId = 1;

// The chunk that belongs to a preset. A longer one is not copied.
inline constexpr unsigned kPresetChunkId = 0;
inline constexpr size_t kMaxPresetChunkSize = 2048;

// Calls visit(id) for each parameter id that a preset can hold, in ascending order.
template <typename Visit>
void ForEachPresetParameterId(Visit visit) {
    constexpr unsigned kLastAudioId = 965, kFirstVoiceId = 1000, kLastVoiceId = 1254;
    for (unsigned id = 0; id <= kLastAudioId; ++id) visit(id);
    for (unsigned id = kFirstVoiceId; id <= kLastVoiceId; ++id) visit(id);
}
