/*
 * Holds the rule tables of the audio products and the checks that only they need. Each Validate
 * function hands its table to RunRules, and the steps share nothing but the database and the
 * report. The five-preset product has checks of its own. The products with seven outputs go
 * through CheckSevenOutputs, either directly or by way of CheckAudio3Outputs, which looks for
 * duplicates first.
 */
#include "presets/validation/PresetRules.h"
#include "presets/validation/Report.h"
#include "presets/validation/RuleSets.h"
#include "presets/validation/RuleTable.h"
#include "presets/validation/RuleTerms.h"

namespace {

constexpr int kOutputCount = 7;
// Serves as a step in the five-preset table, and field by field in CheckSevenOutputs, so that the
// other tables need no step for it.
constexpr MayHold kNeverMuted = {"*|*|*", VAAP_MUTE, 0};
// Sub-type 0 in a selector is the main preset, so sub-presets are left out.
constexpr Holds kFirstLevelerSelected = {"*|*|0", VAAP_IVOLUME_LEVELER_SELECT, 0};

// The five-preset product: three sound modes for the internal speakers, output 0, and one for each other output.
struct MainPreset {
    int output;
    int sound;
    const char* name;
};
constexpr MainPreset kFivePresets[] = {
    {0, 0, "Movie"}, {0, 1, "Music"}, {0, 2, "Web"}, {1, 0, "Headphones"}, {2, 0, "External Speakers"},
};
// Off, Normal and Midnight, with masks 1, 2 and 4.
constexpr int kFivePresetSubTypes = 3;

// Both lines are tested on their own, and a wrong product does not stop the later steps. Only
// majorVersion decides; versionText is just the wording, so "3" and "3.x" demand the same.
void CheckProduct(CVeltoAudioPresetSet& database, std::string& report, int majorVersion, const char* versionText) {
    AppendReportLine(report, database.Header().productId == kAudioProductId, "Product Type should be \"VeltoAudio\"");
    AppendReportLine(report, MajorVersion(database) == majorVersion, "Product Version should be %s", versionText);
}

void CheckFiveMainPresets(CVeltoAudioPresetSet& database, std::string& report) {
    // A loop of its own, so that the lines about missing presets come before those about names and
    // flags.
    for (const auto& [output, sound, name] : kFivePresets) {
        AppendReportLine(report, database.FindPreset(output, sound, 0), "[%d, %d] %s preset does not exists", output,
                         sound, name);
    }
    int speakerDefaults = 0;
    for (const auto& [output, sound, name] : kFivePresets) {
        const CVeltoAudioPreset* preset = database.FindPreset(output, sound, 0);
        if (!preset) continue;
        AppendReportLine(report, preset->GetName() == name, "[%d, %d] Preset name mismatch, should be \"%s\"", output,
                         sound, name);
        // An output other than 0 has a single sound mode here, which therefore must be the
        // default. Output 0 has three, so its flags are counted and judged after the loop.
        if (output != 0) {
            AppendReportLine(report, preset->IsDefault(), "[%d, %d] %s preset must be set as default", output, sound,
                             name);
        } else if (preset->IsDefault()) {
            ++speakerDefaults;
        }
    }
    // No default gives the first line, two or three give the second, and exactly one gives
    // neither. Missing speaker presets count as not default, so a database without any of them
    // gets the first line too.
    AppendReportLine(report, speakerDefaults >= 1, "[0, x] Default flag was not defined to any of the sound modes");
    AppendReportLine(report, speakerDefaults <= 1, "[0, x] Default flag was defined to more than one preset");
}

void CheckThreeSubPresets(const CVeltoAudioPresetSet& database, int output, int sound, std::string& report) {
    for (int k = 0; k < kFivePresetSubTypes; ++k) CheckSubPresetExists(database, output, sound, k, report);
}

// Makes a table step out of a rule for one output and sound mode by running it for each of the
// five presets. The rule is a template argument, so the result is a plain function that needs no
// captured state.
template <auto rule>
void ForFivePresets(CVeltoAudioPresetSet& database, std::string& report) {
    for (const MainPreset& preset : kFivePresets) rule(database, preset.output, preset.sound, report);
}

// subTypeCount only says which sub-presets must exist. With 5, sub-preset 5 is not demanded, yet
// CheckPeq2SubPreset still checks it where it is present and keeps its ids out of the main preset.
void CheckSevenOutputs(CVeltoAudioPresetSet& database, std::string& report, int soundModeCount, int subTypeCount) {
    for (int output = 0; output < kOutputCount; ++output) {
        int defaultCount = 0;
        for (int sound = 0; sound < soundModeCount; ++sound) {
            CheckPresetAndSubPresets(database, output, sound, subTypeCount, report);
            const CVeltoAudioPreset* main = database.FindPreset(output, sound, 0);
            // The line about the missing main preset is already written; the rules below would
            // mostly have nothing to compare with, and it cannot count as a default.
            if (!main) continue;
            CheckFeaturesOffSubPreset(database, output, sound, report);
            CheckVolumeOffSubPreset(database, output, sound, report);
            // The database's own version decides whether Off is compared with the main preset: 3
            // compares, 4 does not.
            CheckLevelerOffNormalMidnight(database, output, sound, report, MajorVersion(database));
            CheckPeq2SubPreset(database, output, sound, report);
            if (main->IsDefault()) ++defaultCount;
        }
        // Judged once per output, after all its sound modes have been counted.
        CheckDefaultCount(report, output, defaultCount);
    }
    CheckParamValue(database, report, kNeverMuted.selector, false, kNeverMuted.id, kNeverMuted.value);
    // Sound mode 0 of output 0 is the yardstick, so the loop starts at 1. Mask 1 is the sub-preset
    // with the features off.
    for (int sound = 1; sound < soundModeCount; ++sound) {
        CheckSameParamIds(database.FindPreset(0, 0, 1), database.FindPreset(0, sound, 1), report);
    }
}

// Counts through masks, not sub-presets, so those from mask 8 upwards are never compared.
void CheckTwinSoundModes(CVeltoAudioPresetSet& database, std::string& report, int sound, int twin) {
    constexpr uint32_t kLastMask = 4;
    for (int output = 0; output < kOutputCount; ++output) {
        for (uint32_t mask = 0; mask <= kLastMask; ++mask) {
            CheckSameParamIds(database.FindPreset(output, sound, mask), database.FindPreset(output, twin, mask),
                              report);
        }
    }
}

constexpr RuleStep kAudio3Rules[] = {
    [](auto& database, auto& report) { CheckProduct(database, report, 3, "3.x"); },
    CheckFiveMainPresets,
    kNoDuplicates,
    ForFivePresets<CheckThreeSubPresets>,
    ForFivePresets<CheckOffNormalMidnight>,
    kNeverMuted,
    ForFivePresets<CheckPeq2Defaults>,
};

constexpr RuleStep kFourModeRules[] = {
    [](auto& database, auto& report) { CheckProduct(database, report, 3, "3.x"); },
    kFirstLevelerSelected,
    [](auto& database, auto& report) { report += CheckAudio3Outputs(database, 4, 6); },
};

// The two modes are template parameters so that the last lambda can use them without a capture.
template <int Sound, int Twin>
constexpr RuleStep kTwinModeRules[] = {
    [](auto& database, auto& report) { CheckProduct(database, report, 3, "3"); },
    [](auto& database, auto& report) { report += CheckAudio3Outputs(database, 5, 5); },
    [](auto& database, auto& report) { CheckTwinSoundModes(database, report, Sound, Twin); },
};

// Selectors number the main preset 0 and sub-preset k as k + 1. So "3-4" means the leveller's Off
// and Normal with masks 4 and 8, "5" its Midnight with mask 16, and "2" the VolumeOff sub-preset
// with mask 2. The step for seven outputs asks for 7 * 5 * (1 + 6) = 245 presets. It does not look
// for duplicates, hence kNoDuplicates as a step of its own.
constexpr RuleStep kAudio4Rules[] = {
    [](auto& database, auto& report) { CheckProduct(database, report, 4, "4.x"); },
    kNoDuplicates,
    Named{"*|0|0", "Movies"},
    Named{"*|1|0", "Music"},
    Named{"*|2|0", "Voice"},
    Named{"*|3|0", "Gaming"},
    Named{"*|4|0", "VeltoSense"},
    [](auto& database, auto& report) { CheckSevenOutputs(database, report, 5, 6); },
    [](auto& database, auto& report) {
        // The version is asked again because a wrong one was only reported by the first step, and
        // this step runs all the same.
        CheckDatabaseStructure(database, report, database.Header().productId, /*extended=*/MajorVersion(database) >= 4,
                               /*checkOutputCount=*/true, /*variant=*/true);
    },
    MayHold{"*|*|*", VAAP_ECHO_CANCELLER_SUPPORT, 0},
    BelowMain{"*|*|0,3-4|27", 0},
    BelowMain{"0|*|0,5|27", 9},
    BelowMain{"1-6|*|0,5|27", 6},
    [](auto& database, auto& report) { CheckMainParamAtLeast(database, report, -80); },
    [](auto& database, auto& report) { CheckSubPresetParamLists(database, report, 2); },
    [](auto& database, auto& report) { CheckSubPresetParamLists(database, report, kSameParamIds); },
    ValueForDefault{.selector = "*|*|0,2|20", .value = 0, .useMainPreset = true, .whenNoDefault = false},
    ValueForDefault{.selector = "*|*|0,2|20", .value = 1, .useMainPreset = true, .whenNoDefault = true},
    kFirstLevelerSelected,
};

}  // namespace

// Collects into a report of its own, which the calling steps append to theirs. The product and
// version are not checked here; the tables above do that in their first step.
std::string CheckAudio3Outputs(CVeltoAudioPresetSet& database, int soundModeCount, int subTypeCount) {
    std::string report;
    CheckDuplicatePresets(database, report);
    CheckSevenOutputs(database, report, soundModeCount, subTypeCount);
    return report;
}

std::string ValidateAudio3Presets(CVeltoAudioPresetSet& database) { return RunRules(database, kAudio3Rules); }
std::string ValidateAudio3FourModes(CVeltoAudioPresetSet& database) { return RunRules(database, kFourModeRules); }
std::string ValidateAudio3Modes45(CVeltoAudioPresetSet& database) { return RunRules(database, kTwinModeRules<4, 5>); }
std::string ValidateAudio3Modes34(CVeltoAudioPresetSet& database) { return RunRules(database, kTwinModeRules<3, 4>); }
std::string ValidateAudio4Presets(CVeltoAudioPresetSet& database) { return RunRules(database, kAudio4Rules); }
