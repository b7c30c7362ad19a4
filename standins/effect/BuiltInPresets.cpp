#include "standins/effect/BuiltInPresets.h"

#include <array>
#include <initializer_list>
#include <utility>

#include "Shared/EffectIds.h"

namespace {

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
    const unsigned id = firstBandId + kEffectIdsPerBand * band;
    Append(preset, {{id + kBandTypeOffset, type}, {id + kBandFrequencyOffset, 32 << band}});
    Append(preset, {{id + kBandGainOffset, gain}, {id + kBandQOffset, q}, {id + kBandActiveOffset, 1}});
}

// It holds every id of the sub-presets that the panel switches, so that switching one off brings the values back.
void FillMain(CVeltoAudioPreset& main, const Output& output, const Sound& sound) {
    Append(main, {{kSystemTypeId, output.speakers}, {kBypassAllId, 0}, {kBalanceId, 0}});
    Append(main, {{kTrimInputId, -3}, {kTrimOutputId, kOutputTrim}});
    Append(main, {{kBassActiveId, 1},
                  {kBassIntensityId, sound.bass + output.extraBass},
                  {kBassFrequencyId, output.bassFrequency}});
    Append(main,
           {{kTrebleActiveId, 1}, {kTrebleIntensityId, sound.treble}, {kTrebleFrequencyId, output.trebleFrequency}});
    Append(main, {{kStereoActiveId, 1}, {kStereoIntensityId, sound.stereo}});
    Append(main, {{kStereoSpanId, output.stereoSpan}, {kStereoLowFrequencyId, 6}});
    Append(main, {{kCenterActiveId, 1}, {kCenterGainId, sound.centre}, {kCenterSidesGainId, 50}});
    Append(
        main,
        {{kVolumeActiveId, 1}, {kVolumeGainId, sound.volumeGain}, {kVolumeRangeFactorId, 1}, {kVolumeHardKneeId, 0}});
    Append(main, {{kVolumeDynamicRangeId, -50}, {kVolumeLowGainId, 6}, {kVolumeGateId, -80}});
    Append(main, {{kLevellerActiveId, sound.leveller}, {kLevellerModeId, 0}});
    Append(main, {{kEqualiserActiveId, 1}, {kAdaptiveEqualiserActiveId, 0}});

    constexpr int kLast = kBandCount - 1;
    AppendBand(main, kEqualiserBandsId, 0, kLowShelf, sound.curve[0] + output.lowShelfGain, 1);
    for (int band = 1; band < kLast; ++band) AppendBand(main, kEqualiserBandsId, band, kPeak, sound.curve[band], 1.4);
    AppendBand(main, kEqualiserBandsId, kLast, kHighShelf, sound.curve[kLast], 1);
}

// Flat and switched off, as the rule set prescribes.
void FillSecondEqualiser(CVeltoAudioPreset& preset) {
    preset.AppendParameter(kSecondEqualiserActiveId, 0);
    for (int band = 0; band < kBandCount; ++band) {
        const double q = band == 0 ? 0.4 : band == kBandCount - 1 ? 0.707107 : 3;
        AppendBand(preset, kSecondEqualiserBandsId, band, kPeak, 0, q);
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
    for (const unsigned id : {kBassActiveId, kTrebleActiveId, kStereoActiveId, kVolumeActiveId, kEqualiserActiveId,
                              kAdaptiveEqualiserActiveId, kCenterActiveId, kLevellerActiveId}) {
        off.AppendParameter(id, 0);
    }
    // The volume stage stays in the signal path, with neutral settings.
    CVeltoAudioPreset& volumeOff = add(kVolumeOff, "VolumeOff", false, {{kVolumeActiveId, 1}, {kVolumeGainId, 0}});
    Append(volumeOff, {{kVolumeDynamicRangeId, -80}, {kVolumeLowGainId, 0}, {kVolumeGateId, -140}});
    Append(volumeOff, {{kVolumeHardKneeId, 1}, {kVolumeRangeFactorId, 1}});

    add(kLevellerOff, "LevelerOff", !sound.leveller, {{kTrimOutputId, kOutputTrim}, {kLevellerActiveId, 0}});
    add(kLevellerNormal, "LevelerNormal", sound.leveller, {{kTrimOutputId, kOutputTrim}, {kLevellerActiveId, 1}});
    add(kLevellerMidnight, "LevelerMidnight", false,
        {{kTrimOutputId, kOutputTrim - output.midnightDrop}, {kLevellerActiveId, 1}});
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
