#pragma once

// The effect keeps one preset for each pair of an output mode and a sound mode.
//
// Output modes: 0 and 7 are the internal speakers; 1, 3 and 5 are small, medium and large headphones; 2, 4 and 6 the
// same sizes of external speakers. Sound modes: 0 movies, 1 music, 2 gaming, 3 speech, 4 recording.

inline constexpr int kOutputSizeCount = 3;
inline constexpr int kSoundModeButtonCount = 5;

constexpr bool IsInternalSpeakersMode(int output) { return output == 0 || output == 7; }
constexpr bool IsHeadphonesMode(int output) { return output == 1 || output == 3 || output == 5; }
constexpr bool IsExternalSpeakersMode(int output) { return output == 2 || output == 4 || output == 6; }

constexpr bool IsSmallOutputMode(int output) { return output == 1 || output == 2; }
constexpr bool IsMediumOutputMode(int output) { return output == 3 || output == 4; }
constexpr bool IsLargeOutputMode(int output) { return output == 5 || output == 6; }

// Sizes count from 0 for small, which is also the answer for an output without a size.
constexpr int OutputModeToSize(int output) {
    return IsLargeOutputMode(output) ? 2 : IsMediumOutputMode(output) ? 1 : 0;
}

// The internal speakers for an unknown size.
constexpr int SizeToOutputMode(bool external, int size) {
    return size >= 0 && size < kOutputSizeCount ? 2 * size + (external ? 2 : 1) : 0;
}

// The buttons have Music first and Movies second, the effect the other way round. -1 for an unknown button.
constexpr int SoundModeToEffectMode(int button) {
    if (button < 0 || button >= kSoundModeButtonCount) return -1;
    return button < 2 ? 1 - button : button;
}

// The Music button stands in for a mode without one of its own.
constexpr int EffectModeToSoundMode(int sound) {
    return sound >= 0 && sound < kSoundModeButtonCount ? SoundModeToEffectMode(sound) : 0;
}
