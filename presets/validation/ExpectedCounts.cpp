/*
 * Looks up how many modes and sub-types a complete database should have. ShapeOf picks a row of
 * constants, and each public function returns one field of it.
 */
#include "presets/validation/ExpectedCounts.h"

namespace {

struct Shape {
    int outputModes;
    int soundModes;
    int subTypes;
    int defaultSoundMode;
};

constexpr Shape kAudio = {6, 4, 6, 1};
constexpr Shape kExtendedAudio = {7, 5, 6, 4};
constexpr Shape kVoice = {2, 3, 4, 0};
constexpr Shape kVoiceVariant = {2, 3, 6, 1};
constexpr Shape kUnknown = {0, 0, 0, -1};

constexpr uint32_t kLastAudioType = 2;
constexpr uint32_t kLastVoiceType = 4;

// Types 0 to 2 heed only `extended`, and 3 and 4 only `variant`.
Shape ShapeOf(uint32_t productType, bool extended, bool variant = false) {
    if (productType <= kLastAudioType) return extended ? kExtendedAudio : kAudio;
    if (productType <= kLastVoiceType) return variant ? kVoiceVariant : kVoice;
    return kUnknown;
}

}  // namespace

// No variant is needed here, since both voice rows have 2 output modes and 3 sound modes.
int ExpectedOutputModeCount(uint32_t productType, bool extended) { return ShapeOf(productType, extended).outputModes; }

int ExpectedSoundModeCount(uint32_t productType, bool extended) { return ShapeOf(productType, extended).soundModes; }

int ExpectedSubTypeCount(uint32_t productType, bool extended, bool variant) {
    return ShapeOf(productType, extended, variant).subTypes;
}

int ExpectedDefaultSoundMode(uint32_t productType, bool extended, bool variant) {
    return ShapeOf(productType, extended, variant).defaultSoundMode;
}
