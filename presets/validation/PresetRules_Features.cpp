// The rules that know what the audio product's sub-presets are for.

#include "presets/ParamMap.h"
#include "presets/validation/PresetRules.h"
#include "presets/validation/Report.h"
#include "presets/validation/RuleTerms.h"

namespace {

// Masks as FindPreset takes them: 0 is the main preset and 1 << k is sub-preset k, so 32 is
// sub-preset 5. The names fit the later products only; in the five-preset product masks 1 and 2
// are the leveller's Off and Normal.
constexpr uint32_t kMain = 0;
constexpr uint32_t kFeaturesOff = 1;
constexpr uint32_t kVolumeOff = 2;
constexpr uint32_t kPeq2 = 32;

// Output 0, the internal speakers, may keep some of the processing on in its "off" sub-presets.
constexpr int kFirstExternalOutput = 1;

// Off, Normal and Midnight have three masks in a row.
struct LevelerScheme {
    // Normal is this mask shifted left by one and Midnight by two, so 4 gives 4, 8 and 16.
    uint32_t offMask;
    // Goes before the three names in the report, as in "LevelerNormal".
    const char* namePrefix;
    const char* differenceLine;
};

// The two formats differ in one word, "then" or "than", and merging them would change a report.
// Both must take prefix, name, id, value and base value in the order CompareWithMain passes them.
constexpr char kDifferentThen[] = "%s %s (param %d) value (=%g) is different then base value (=%g)";
constexpr char kDifferentThan[] = "%s %s (param %d) value (=%g) is different than base value (=%g)";
constexpr LevelerScheme kPlainScheme = {1, "", kDifferentThen};
constexpr LevelerScheme kLevelerScheme = {4, "Leveler", kDifferentThan};

struct Setting {
    uint32_t id;
    double value;
};

// The stage stays active and is neutral through its gain of 0. These two hold for each output, the
// five below only from output 1 on.
constexpr Setting kVolumeOffEverywhere[] = {{VAAP_IVOLUME_ACTIVE, 1}, {VAAP_IVOLUME_GAIN, 0}};
constexpr Setting kVolumeOffExternal[] = {
    {VAAP_IVOLUME_DYNAMIC, -80}, {VAAP_IVOLUME_LOW_LEVEL_GAIN, 0}, {VAAP_IVOLUME_GATE, -140},
    {VAAP_IVOLUME_HARDKNEE, 1},  {VAAP_IVOLUME_RANGE_FACTOR, 1},
};
// 2 + 5 = 7. A setting added to either table raises the demanded count with it.
constexpr int kVolumeOffCount = std::size(kVolumeOffEverywhere) + std::size(kVolumeOffExternal);

// VAAP_BYPASS_ALL is among them, so a sub-preset that bypasses everything instead of switching the
// features off fails.
constexpr uint32_t kFeatureSwitches[] = {
    VAAP_BYPASS_ALL,  VAAP_VELTO_BASS_ACTIVE, VAAP_VELTO_HF_ACTIVE, VAAP_VELTO_3D_ACTIVE, VAAP_IVOLUME_ACTIVE,
    VAAP_IPEQ_ACTIVE, VAAP_AEQ_ACTIVE,        VAAP_CENTER_ACTIVE,   VAAP_LEVELER_ACTIVE,
};

// In the order of their ids.
enum BandField { kType, kFrequency, kGain, kQ, kActive };
constexpr int kPeq2Bands = 10;

// Bands count from 0 here.
constexpr uint32_t Peq2Id(int band, BandField field) {
    // Each band takes ten ids: the gain of band 2 is VAAP_PEQ2_BAND1_TYPE + 20 + 2. The enum's
    // values serve as offsets, so reordering BandField would address other parameters.
    return VAAP_PEQ2_BAND1_TYPE + 10 * band + static_cast<uint32_t>(field);
}

// One field over five bands in a row: values[i] belongs to band firstBand + i.
struct FiveBandColumn {
    BandField field;
    int firstBand;
    double values[5];
};
// The last column wants bands 5 to 9 off; their other fields are not checked.
constexpr FiveBandColumn kFiveBandDefaults[] = {
    {kActive, 0, {1, 1, 1, 1, 1}}, {kType, 0, {0, 0, 0, 0, 0}}, {kFrequency, 0, {64, 128, 512, 2048, 8192}},
    {kQ, 0, {3, 3, 3, 3, 3}},      {kGain, 0, {0, 0, 0, 0, 0}}, {kActive, 5, {0, 0, 0, 0, 0}},
};

// The ten bands lie an octave apart.
constexpr int kTenBandLowestFrequency = 32;
// 0.4 and 0.707107 have no exact binary form, so these values are compared in steps of 1 /
// kSixDecimals.
constexpr double kTenBandQ[kPeq2Bands] = {0.4, 3, 3, 3, 3, 3, 3, 3, 3, 0.707107};

// Presence only; the 0 passed as expected value is not looked at.
void RequirePresence(const CVeltoAudioPreset* preset, uint32_t id, bool present, std::string& report) {
    CheckParameter(preset, id, report, true, false, 0, present, kExact);
}

// Demands presence too, so a missing parameter is reported and not passed over.
void RequireValue(const CVeltoAudioPreset* preset, uint32_t id, double value, std::string& report, int scale = kExact) {
    CheckParameter(preset, id, report, true, true, value, true, scale);
}

// A line about the default flag that one of the main preset's switches calls for. Any value but 0 is shown as 1.
void ReportSwitch(const CVeltoAudioPreset& main, uint32_t id, bool ok, const std::string& demand, std::string& report) {
    // An absent switch would show as 1, since an empty optional does not equal 0.0. Callers make
    // sure that it is there.
    AppendReportLine(report, ok, "[%d, %d] %s (param %d) is %d then sub-preset %s", main.GetOutputMode(),
                     main.GetSoundMode(), ParamDisplayName(id).c_str(), id, ValueOf(main, id) == 0.0 ? 0 : 1,
                     demand.c_str());
}

void RequireDefaultFlag(const CVeltoAudioPreset& main, uint32_t switchId, const CVeltoAudioPreset* sub,
                        const std::string& subName, bool wanted, std::string& report) {
    if (!sub) return;
    ReportSwitch(main, switchId, sub->IsDefault() == wanted,
                 subName + (wanted ? " must be set to default" : " must NOT be set to default"), report);
}

// Walks the sub-preset's parameters, so an id that only one of the two presets holds gives no
// line. Values are compared exactly. The filter is a plain function pointer: a lambda given here
// must not capture.
void CompareWithMain(const CVeltoAudioPreset& sub, const CVeltoAudioPreset& main, bool (*isCompared)(uint32_t id),
                     const char* line, std::string& report) {
    uint32_t id = 0;
    double value = 0;
    for (int index = 0; sub.GetParameterAt(index, id, value); ++index) {
        const std::optional<double> base = ValueOf(main, id);
        if (!isCompared(id) || !base || value == *base) continue;
        AppendReportLine(report, false, line, PresetPrefix(sub).c_str(), ParamDisplayName(id).c_str(), id, value,
                         *base);
    }
}

// Serves both layouts of the leveller's sub-presets. With the main switch at 0, Off must be
// default and the other two not; with any other value Off must not be, and exactly one of the
// others must.
void CheckLeveler(const CVeltoAudioPresetSet& database, int output, int sound, const LevelerScheme& scheme,
                  bool compareOffWithMain, std::string& report) {
    const CVeltoAudioPreset* main = database.FindPreset(output, sound, kMain);
    if (!main) return;
    // This writes the line about a missing switch; the return below then drops the remaining
    // checks, whose demands depend on its value.
    RequirePresence(main, VAAP_LEVELER_ACTIVE, true, report);
    const std::optional<double> active = ValueOf(*main, VAAP_LEVELER_ACTIVE);
    if (!active) return;

    const CVeltoAudioPreset* off = database.FindPreset(output, sound, scheme.offMask);
    const CVeltoAudioPreset* normal = database.FindPreset(output, sound, scheme.offMask << 1);
    const CVeltoAudioPreset* midnight = database.FindPreset(output, sound, scheme.offMask << 2);
    const std::string prefix = scheme.namePrefix;

    RequireDefaultFlag(*main, VAAP_LEVELER_ACTIVE, off, prefix + "Off", *active == 0, report);
    if (*active == 0) {
        RequireDefaultFlag(*main, VAAP_LEVELER_ACTIVE, normal, prefix + "Normal", false, report);
        RequireDefaultFlag(*main, VAAP_LEVELER_ACTIVE, midnight, prefix + "Midnight", false, report);
    } else if (normal && midnight) {
        // Unequal flags mean that exactly one is set, so "both" and "neither" give the same line.
        ReportSwitch(*main, VAAP_LEVELER_ACTIVE, normal->IsDefault() != midnight->IsDefault(),
                     prefix + "Normal OR " + prefix + "Midnight must be set to default (not both)", report);
    }

    // Normal stands in both comparisons, which makes all three id sets equal. Without Normal, Off
    // and Midnight are not compared with each other.
    CheckSameParamIds(off, normal, report);
    CheckSameParamIds(normal, midnight, report);
    if (off && compareOffWithMain) {
        // The ids from VAAP_LEVELER_ACTIVE to VAAP_LEVELER_CURVE, both ends included, may differ
        // from the main preset.
        const auto isOutsideLeveler = [](uint32_t id) { return id < VAAP_LEVELER_ACTIVE || id > VAAP_LEVELER_CURVE; };
        CompareWithMain(*off, *main, isOutsideLeveler, scheme.differenceLine, report);
    }
}

}  // namespace

void CheckOffNormalMidnight(const CVeltoAudioPresetSet& database, int output, int sound, std::string& report) {
    CheckLeveler(database, output, sound, kPlainScheme, true, report);
}

void CheckLevelerOffNormalMidnight(const CVeltoAudioPresetSet& database, int output, int sound, std::string& report,
                                   uint8_t majorVersion) {
    CheckLeveler(database, output, sound, kLevelerScheme, majorVersion < 4, report);
}

void CheckVolumeOffSubPreset(const CVeltoAudioPresetSet& database, int output, int sound, std::string& report) {
    const CVeltoAudioPreset* main = database.FindPreset(output, sound, kMain);
    const CVeltoAudioPreset* volumeOff = database.FindPreset(output, sound, kVolumeOff);
    if (!main || !volumeOff) return;

    RequirePresence(main, VAAP_IVOLUME_ACTIVE, true, report);
    for (const auto& [id, value] : kVolumeOffEverywhere) RequireValue(volumeOff, id, value, report);
    if (output >= kFirstExternalOutput) {
        for (const auto& [id, value] : kVolumeOffExternal) RequireValue(volumeOff, id, value, report);
        // With the seven settings demanded above, a count of exactly seven leaves no room for any
        // other parameter.
        AppendReportLine(report, volumeOff->GetParameterCount() == kVolumeOffCount,
                         "%s VolumeOff sub-preset must have exactly %d parameters", PresetPrefix(*volumeOff).c_str(),
                         kVolumeOffCount);
    }
    // Without the switch there is no telling which flag is right; its absence was reported above.
    if (const std::optional<double> active = ValueOf(*main, VAAP_IVOLUME_ACTIVE)) {
        RequireDefaultFlag(*main, VAAP_IVOLUME_ACTIVE, volumeOff, "VolumeOff", *active == 0, report);
    }
}

void CheckLevelerParamsEqualBase(const CVeltoAudioPresetSet& database, int output, int sound, std::string& report) {
    const CVeltoAudioPreset* main = database.FindPreset(output, sound, kMain);
    const CVeltoAudioPreset* featuresOff = database.FindPreset(output, sound, kFeaturesOff);
    if (!main || !featuresOff) return;
    const auto isTargetOrRange = [](uint32_t id) { return id == VAAP_LEVELER_TARGET || id == VAAP_LEVELER_RANGE; };
    // A target or range that the sub-preset leaves out is no error.
    CompareWithMain(*featuresOff, *main, isTargetOrRange, kDifferentThan, report);
}

void CheckFeaturesOffSubPreset(const CVeltoAudioPresetSet& database, int output, int sound, std::string& report) {
    const CVeltoAudioPreset* featuresOff = database.FindPreset(output, sound, kFeaturesOff);
    if (!featuresOff) return;
    AppendReportLine(report, !featuresOff->IsDefault(), "%s must NOT be set to default",
                     PresetPrefix(*featuresOff).c_str());
    if (output >= kFirstExternalOutput) {
        for (const uint32_t id : kFeatureSwitches) RequireValue(featuresOff, id, 0, report);
    }
    // Only this last comparison needs the main preset; the checks above run without one.
    CheckLevelerParamsEqualBase(database, output, sound, report);
}

void CheckPeq2Defaults(const CVeltoAudioPresetSet& database, int output, int sound, std::string& report) {
    const CVeltoAudioPreset* main = database.FindPreset(output, sound, kMain);
    // A missing main preset needs no test here, since CheckParameter ignores null.
    for (const FiveBandColumn& column : kFiveBandDefaults) {
        int band = column.firstBand;
        for (const double value : column.values) RequireValue(main, Peq2Id(band++, column.field), value, report);
    }
}

void CheckPeq2SubPreset(const CVeltoAudioPresetSet& database, int output, int sound, std::string& report) {
    const CVeltoAudioPreset* main = database.FindPreset(output, sound, kMain);
    // The main preset must lack all 1 + 10 * 5 = 51 ids of the second equaliser.
    RequirePresence(main, VAAP_IPEQ_2_ACTIVE, false, report);
    for (int band = 0; band < kPeq2Bands; ++band) {
        for (const BandField field : {kType, kFrequency, kGain, kQ, kActive})
            RequirePresence(main, Peq2Id(band, field), false, report);
    }

    const CVeltoAudioPreset* peq2 = database.FindPreset(output, sound, kPeq2);
    if (!peq2) return;
    // The equaliser as a whole is off, while its ten bands are on with a gain of 0.
    RequireValue(peq2, VAAP_IPEQ_2_ACTIVE, 0, report);
    AppendReportLine(report, peq2->IsDefault(), "%s PEQ2 Sub-preset must be set to default",
                     PresetPrefix(*peq2).c_str());
    for (int band = 0; band < kPeq2Bands; ++band) {
        RequireValue(peq2, Peq2Id(band, kActive), 1, report);
        RequireValue(peq2, Peq2Id(band, kType), 0, report);
        RequireValue(peq2, Peq2Id(band, kGain), 0, report);
        // The shift doubles the frequency per band: band 0 gets 32 and band 9 gets 32 << 9 =
        // 16384.
        RequireValue(peq2, Peq2Id(band, kFrequency), kTenBandLowestFrequency << band, report);
        RequireValue(peq2, Peq2Id(band, kQ), kTenBandQ[band], report, kSixDecimals);
    }
}
