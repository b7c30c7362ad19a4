#pragma once

// The effect's parameters and chunks, as far as the settings store, the panel or the stand-in names them.

#include <cstddef>
#include <ranges>

inline constexpr unsigned kSystemTypeId = 0;
// 1.0 bypasses the whole effect.
inline constexpr unsigned kBypassAllId = 1;
inline constexpr unsigned kBalanceId = 3;
inline constexpr unsigned kBassIntensityId = 4;
inline constexpr unsigned kBassFrequencyId = 5;
inline constexpr unsigned kBassActiveId = 6;
inline constexpr unsigned kTrebleIntensityId = 7;
inline constexpr unsigned kTrebleFrequencyId = 8;
inline constexpr unsigned kTrebleActiveId = 9;
inline constexpr unsigned kStereoIntensityId = 10;
inline constexpr unsigned kStereoSpanId = 11;
inline constexpr unsigned kStereoLowFrequencyId = 12;
inline constexpr unsigned kStereoActiveId = 13;
inline constexpr unsigned kVolumeGainId = 14;
inline constexpr unsigned kVolumeDynamicRangeId = 15;
inline constexpr unsigned kVolumeLowGainId = 16;
inline constexpr unsigned kVolumeGateId = 17;
inline constexpr unsigned kVolumeHardKneeId = 19;
inline constexpr unsigned kVolumeActiveId = 20;
inline constexpr unsigned kEqualiserActiveId = 21;
inline constexpr unsigned kLevellerModeId = 26;
inline constexpr unsigned kTrimOutputId = 27;
inline constexpr unsigned kAdaptiveEqualiserActiveId = 30;
inline constexpr unsigned kTrimInputId = 32;
inline constexpr unsigned kVolumeRangeFactorId = 33;
inline constexpr unsigned kSecondEqualiserActiveId = 39;
// The first id of each equaliser's first band.
inline constexpr unsigned kEqualiserBandsId = 40;
inline constexpr unsigned kSecondEqualiserBandsId = 45;
inline constexpr unsigned kCenterActiveId = 150;
inline constexpr unsigned kCenterGainId = 151;
inline constexpr unsigned kCenterSidesGainId = 152;
inline constexpr unsigned kLevellerActiveId = 153;

// A band's values, counted from its first id, and the distance to the next band.
inline constexpr unsigned kBandTypeOffset = 0;
inline constexpr unsigned kBandFrequencyOffset = 1;
inline constexpr unsigned kBandGainOffset = 2;
inline constexpr unsigned kBandQOffset = 3;
inline constexpr unsigned kBandActiveOffset = 4;
inline constexpr unsigned kEffectIdsPerBand = 10;

// The chunk that belongs to a preset. A longer one is not copied.
inline constexpr unsigned kPresetChunkId = 0;
inline constexpr size_t kMaxPresetChunkSize = 2048;

// The parameter ids that a preset can hold.
inline constexpr auto kAudioParameterIds = std::views::iota(0u, 966u);
inline constexpr auto kVoiceParameterIds = std::views::iota(1000u, 1255u);
