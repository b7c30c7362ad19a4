#include "standins/effect/BuiltInPresets.h"

#include <array>
#include <initializer_list>
#include <utility>

#include "Shared/EffectIds.h"

namespace {

enum : unsigned {
    kSystemType = 0,
    kBalance = 3,
    kBassIntensity = 4,
    kBassFrequency = 5,
    kBassActive = 6,
    kTrebleIntensity = 7,
    kTrebleFrequency = 8,
    kTrebleActive = 9,
    kStereoIntensity = 10,
    kStereoSpan = 11,
    kStereoLowFrequency = 12,
    kStereoActive = 13,
    kVolumeGain = 14,
    kVolumeDynamicRange = 15,
    kVolumeLowGain = 16,
    kVolumeGate = 17,
    kVolumeHardKnee = 19,
    kVolumeActive = 20,
    kEqualiserActive = 21,
    kLevellerMode = 26,
    kTrimOutput = 27,
    kAdaptiveEqualiserActive = 30,
    kTrimInput = 32,
    kVolumeRangeFactor = 33,
    kSecondEqualiserActive = 39,
    kEqualiserBands = 40,
    kSecondEqualiserBands = 45,
    kCenterActive = 150,
    kCenterGain = 151,
    kCenterSidesGain = 152,
    kLevellerActive = 153,
};

enum SubType : uint32_t {
    kMain = 0,
    kEffectOff = 1,
    kVolumeOff = 2,
    kLevellerOff = 4,
    kLevellerNormal = 8,
    kLevellerMidnight = 16,
    kSecondEqualiser = 32,
};

enum BandType { kPeak = 0, kLowShelf = 1, kHighShelf = 2 };

constexpr int kBandCount = 10;
// In dB, an octave apart from 32 Hz on.
using Curve = std::array<double, kBandCount>;

// What the listener asks for. Intensities run from 0 to 100, and a centre gain of 50 is neutral.
struct Sound {
    const char* name;
    double bass, treble, stereo, centre, volumeGain;
    bool leveller;
    Curve curve;
};

// The rule set prescribes the names and the default. The values suit the panel's buttons for these modes, which are
// Movies, Music, Gaming, Speech and Recording.
constexpr int kDefaultSound = 4;
constexpr Sound kSounds[] = {
    {"Movies", 55, 30, 65, 70, 6.25, true, {4, 3, 0, -2, -1, 1.5, 3, 1, 0, 2}},
    {"Music", 40, 45, 45, 50, 3.125, false, {3, 4, 2, -1.5, -3, -1, 1.5, 3.5, 2, 3}},
    {"Voice", 60, 55, 80, 55, 6.25, false, {5, 2, -2, -3, 0, 1, 4, 5, 1, -1}},
    {"Gaming", 10, 35, 10, 85, 9.375, true, {-9, -5, -2, 0, 2, 4, 5, 3, -1, -5}},
    {"VeltoSense", 20, 20, 20, 50, 0, false, {-4, -1, 0, 0.5, 0, 0, 0.5, 1.5, 1, 1}},
};

// What the device needs on top of that. Small drivers get their bass from higher up, and more of it.
struct Output {
    const char* name;
    bool speakers;
    double bassFrequency, extraBass, lowShelfGain, trebleFrequency, stereoSpan;
    // How much quieter the leveller's midnight mode is, in dB.
    double midnightDrop;
};

constexpr Output kOutputs[] = {
    {"Internal Speakers", true, 220, 15, -2, 4000, 2, 9}, {"Small Headphones", false, 110, 10, 2, 7000, 0, 6},
    {"Small Speakers", true, 160, 10, -1, 5000, 2, 6},    {"Medium Headphones", false, 80, 5, 1, 8000, 0, 6},
    {"Medium Speakers", true, 100, 5, 0, 6000, 1, 6},     {"Large Headphones", false, 55, 0, 0, 9000, 0, 6},
    {"Large Speakers", true, 60, 0, 1, 7000, 1, 6},
};

constexpr double kOutputTrim = -1;

using Values = std::initializer_list<std::pair<unsigned, double>>;

void Append(CVeltoAudioPreset& preset, Values values) {
    for (const auto& [id, value] : values) preset.AppendParameter(id, value);
}

void AppendBand(CVeltoAudioPreset& preset, unsigned firstBandId, int band, BandType type, double gain, double q) {
    const unsigned id = firstBandId + 10 * band;
    Append(preset, {{id, type}, {id + 1, 32 << band}, {id + 2, gain}, {id + 3, q}, {id + 4, 1}});
}

// It holds every id of the sub-presets that the panel switches, so that switching one off brings the values back.
void FillMain(CVeltoAudioPreset& main, const Output& output, const Sound& sound) {
    Append(main, {{kSystemType, output.speakers}, {kBypassAllId, 0}, {kBalance, 0}});
    Append(main, {{kTrimInput, -3}, {kTrimOutput, kOutputTrim}});
    Append(main,
           {{kBassActive, 1}, {kBassIntensity, sound.bass + output.extraBass}, {kBassFrequency, output.bassFrequency}});
    Append(main, {{kTrebleActive, 1}, {kTrebleIntensity, sound.treble}, {kTrebleFrequency, output.trebleFrequency}});
    Append(main, {{kStereoActive, 1}, {kStereoIntensity, sound.stereo}});
    Append(main, {{kStereoSpan, output.stereoSpan}, {kStereoLowFrequency, 6}});
    Append(main, {{kCenterActive, 1}, {kCenterGain, sound.centre}, {kCenterSidesGain, 50}});
    Append(main, {{kVolumeActive, 1}, {kVolumeGain, sound.volumeGain}, {kVolumeRangeFactor, 1}, {kVolumeHardKnee, 0}});
    Append(main, {{kVolumeDynamicRange, -50}, {kVolumeLowGain, 6}, {kVolumeGate, -80}});
    Append(main, {{kLevellerActive, sound.leveller}, {kLevellerMode, 0}});
    Append(main, {{kEqualiserActive, 1}, {kAdaptiveEqualiserActive, 0}});

    constexpr int kLast = kBandCount - 1;
    AppendBand(main, kEqualiserBands, 0, kLowShelf, sound.curve[0] + output.lowShelfGain, 1);
    for (int band = 1; band < kLast; ++band) AppendBand(main, kEqualiserBands, band, kPeak, sound.curve[band], 1.4);
    AppendBand(main, kEqualiserBands, kLast, kHighShelf, sound.curve[kLast], 1);
}

// Flat and switched off, as the rule set prescribes.
void FillSecondEqualiser(CVeltoAudioPreset& preset) {
    preset.AppendParameter(kSecondEqualiserActive, 0);
    for (int band = 0; band < kBandCount; ++band) {
        const double q = band == 0 ? 0.4 : band == kBandCount - 1 ? 0.707107 : 3;
        AppendBand(preset, kSecondEqualiserBands, band, kPeak, 0, q);
    }
}

void AddPair(CVeltoAudioPresetSet& presets, int outputMode, int soundMode) {
    const Output& output = kOutputs[outputMode];
    const Sound& sound = kSounds[soundMode];
    const auto add = [&](SubType type, const char* name, bool isDefault, Values values = {}) -> CVeltoAudioPreset& {
        CVeltoAudioPreset& preset = *presets.GetPreset(presets.AddPresetCopy({}));
        preset.SetName(name);
        preset.SetModes(outputMode, soundMode);
        preset.SetSubTypeMask(type);
        preset.SetFlags(isDefault ? CVeltoAudioPreset::kDefaultFlag : 0);
        Append(preset, values);
        return preset;
    };

    FillMain(add(kMain, sound.name, soundMode == kDefaultSound), output, sound);
    // The effect is switched off feature by feature. Its overall bypass is kept for the moment of a mode change.
    CVeltoAudioPreset& off = add(kEffectOff, "Off", false, {{kBypassAllId, 0}});
    for (const unsigned id : {kBassActive, kTrebleActive, kStereoActive, kVolumeActive, kEqualiserActive,
                              kAdaptiveEqualiserActive, kCenterActive, kLevellerActive}) {
        off.AppendParameter(id, 0);
    }
    // The volume stage stays in the signal path, with neutral settings.
    CVeltoAudioPreset& volumeOff = add(kVolumeOff, "VolumeOff", false, {{kVolumeActive, 1}, {kVolumeGain, 0}});
    Append(volumeOff, {{kVolumeDynamicRange, -80}, {kVolumeLowGain, 0}, {kVolumeGate, -140}});
    Append(volumeOff, {{kVolumeHardKnee, 1}, {kVolumeRangeFactor, 1}});

    add(kLevellerOff, "LevelerOff", !sound.leveller, {{kTrimOutput, kOutputTrim}, {kLevellerActive, 0}});
    add(kLevellerNormal, "LevelerNormal", sound.leveller, {{kTrimOutput, kOutputTrim}, {kLevellerActive, 1}});
    add(kLevellerMidnight, "LevelerMidnight", false,
        {{kTrimOutput, kOutputTrim - output.midnightDrop}, {kLevellerActive, 1}});
    FillSecondEqualiser(add(kSecondEqualiser, "PEQ2", true));
}

}  // namespace

CVeltoAudioPresetSet MakeBuiltInPresets() {
    CVeltoAudioPresetSet presets;
    presets.Header().productType = "VeltoAudio";
    presets.SetVersion(4, 0, 0);
    for (int output = 0; output < std::ssize(kOutputs); ++output) {
        presets.Header().outputModes.push_back({static_cast<uint8_t>(output), kOutputs[output].name});
        for (int sound = 0; sound < std::ssize(kSounds); ++sound) AddPair(presets, output, sound);
    }
    return presets;
}
