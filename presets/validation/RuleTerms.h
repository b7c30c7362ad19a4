/*
 * Gives names to the parameter ids and header fields used by the rules, and offers the two helpers
 * through which checks read a parameter value and compare two values.
 */
#pragma once

// The parameters and header fields that the rules speak of.

#include <cmath>
#include <cstdint>
#include <optional>

#include "presets/VeltoAudioPresetSet.h"

// Selector texts write ids as plain digits, such as 153 or 17, so changing an enumerator here does
// not change the rules that select by number.
enum RuleParamId : uint32_t {
    VAAP_BYPASS_ALL = 1,
    VAAP_MUTE = 2,
    VAAP_VELTO_BASS_ACTIVE = 6,
    VAAP_VELTO_HF_ACTIVE = 9,
    VAAP_VELTO_3D_ACTIVE = 13,
    VAAP_IVOLUME_GAIN = 14,
    VAAP_IVOLUME_DYNAMIC = 15,
    VAAP_IVOLUME_LOW_LEVEL_GAIN = 16,
    VAAP_IVOLUME_GATE = 17,
    VAAP_IVOLUME_HARDKNEE = 19,
    VAAP_IVOLUME_ACTIVE = 20,
    VAAP_IPEQ_ACTIVE = 21,
    VAAP_IVOLUME_LEVELER_SELECT = 26,
    VAAP_AEQ_ACTIVE = 30,
    VAAP_IVOLUME_RANGE_FACTOR = 33,
    VAAP_IPEQ_2_ACTIVE = 39,
    VAAP_PEQ2_BAND1_TYPE = 45,
    VAAP_CENTER_ACTIVE = 150,
    VAAP_LEVELER_ACTIVE = 153,
    VAAP_LEVELER_TARGET = 154,
    VAAP_LEVELER_RANGE = 155,
    VAAP_LEVELER_CURVE = 156,
    VAAP_ECHO_CANCELLER_SUPPORT = 175,
    VVAP_CNS_ACTIVE = 1002,
    VVAP_AEC_ACTIVE = 1003,
    VVAP_BEAMFORMING_ACTIVE = 1005,
    VVAP_DEESSER_ACTIVE = 1006,
    VVAP_CNS_ENVIRONMENT_ACTIVE = 1034,
    VVAP_KEYBOARD_ACTIVE = 1126,
};

constexpr uint32_t kAudioProductId = 0;
constexpr uint32_t kVoiceProductId = 4;

inline uint8_t MajorVersion(const CVeltoAudioPresetSet& database) { return database.Header().version[1]; }
inline uint8_t MinorVersion(const CVeltoAudioPresetSet& database) { return database.Header().version[2]; }

inline std::optional<double> ValueOf(const CVeltoAudioPreset& preset, uint32_t id) {
    double value = 0;
    return preset.FindParameter(id, value) ? std::optional(value) : std::nullopt;
}

// A scale of 1 compares exactly; any other compares in steps of 1 / scale.
constexpr int kExact = 1;
constexpr int kSixDecimals = 1'000'000;

// With kSixDecimals, 0.1 + 0.2 agrees with 0.3, as both round to step 300000, while kExact tells
// them apart. kExact needs its own branch, since rounding at scale 1 would make 0.6 and 1.4 agree.
inline bool ValuesAgree(double a, double b, int scale) {
    return scale == kExact ? a == b : std::floor(scale * a + 0.5) == std::floor(scale * b + 0.5);
}
