/*
 * Validates the preset databases of two voice products by running a constexpr table of rules for
 * each and handing back the collected report text. A table mixes plain check functions, small
 * structs that carry the arguments of a shared check, and lambdas for checks that need extra
 * arguments. RunRules walks the table from top to bottom, so its order is the order of the
 * findings in the report. The rules share no state but the database and the report, though some of
 * them sort the parameters of the presets they compare.
 */
#include "presets/validation/PresetRules.h"
#include "presets/validation/RuleSets.h"
#include "presets/validation/RuleTable.h"
#include "presets/validation/RuleTerms.h"

namespace {

constexpr int kOutputCount = 2;
constexpr int kSoundModeCount = 3;

void CheckVoiceStructure(CVeltoAudioPresetSet& database, std::string& report, bool variant) {
    // The expected counts follow the product id in the database's own header, so a database of
    // another product is measured against that product's numbers; the wrong id itself is reported
    // by CheckVoiceProductType.
    CheckDatabaseStructure(database, report, database.Header().productId, /*extended=*/false,
                           /*checkOutputCount=*/false, variant);
}

// Applies from version 2, although the same rule set reports any version but 1.
void CheckKeyboardSwitch(CVeltoAudioPresetSet& database, std::string& report) {
    if (MajorVersion(database) < 2) return;
    CheckParamValue(database, report, "0|*|*", false, VVAP_KEYBOARD_ACTIVE, 1);
    CheckParamValue(database, report, "1|*|*", false, VVAP_KEYBOARD_ACTIVE, 0);
}

void CheckMediaModes(CVeltoAudioPresetSet& database, std::string& report) {
    constexpr int kSubTypeCount = 4;
    for (int output = 0; output < kOutputCount; ++output) {
        for (int sound = 0; sound < kSoundModeCount; ++sound) {
            CheckPresetAndSubPresets(database, output, sound, kSubTypeCount, report);
            CheckLevelerParamsEqualBase(database, output, sound, report);
        }
    }
}

// Both flags are true, so a missing parameter is a finding as well as a nonzero one. HoldsRows
// keeps only a span over these rows, which is why they need static storage and cannot be a
// temporary inside the table.
constexpr ParamCheck kCaptureProcessingOff[] = {
    {true, true, VVAP_CNS_ACTIVE, 0},
    {true, true, VVAP_AEC_ACTIVE, 0},
    {true, true, VVAP_BEAMFORMING_ACTIVE, 0},
};

// Rules depend on each other here. The DefaultFlag rows make sub-type 3 default in sound modes 0
// and 2 and sub-type 4 in sound mode 1, so the two ValueForDefault steps at the end want parameter
// 1063 to be 0 in modes 0 and 2 and 1 in mode 1. Change these rows together.
constexpr RuleStep kVoice10Rules[] = {
    kNoDuplicates,
    CheckVoiceProductType,
    [](auto& database, auto& report) { CheckVersionOne(database, report, 0); },
    CheckOneDefaultPerOutput,
    CheckParamCountThree,
    [](auto& database, auto& report) { CheckVoiceStructure(database, report, /*variant=*/false); },
    CheckPresetsExist,
    Named{"*|0|0", "Private Chat"},
    Named{"*|1|0", "Conference Call"},
    Named{"*|2|0", "Noisy Background"},
    DefaultFlag{"*|*|2", false},
    DefaultFlag{"*|0|0", true},
    DefaultFlag{"*|0|3", true},
    DefaultFlag{"*|0|4", false},
    DefaultFlag{"*|1|0", false},
    DefaultFlag{"*|1|3", false},
    DefaultFlag{"*|1|4", true},
    DefaultFlag{"*|2|0", false},
    DefaultFlag{"*|2|3", true},
    DefaultFlag{"*|2|4", false},
    Holds{"0|*|3-4", VVAP_BEAMFORMING_ACTIVE, 1},
    MayHold{"0|*|*", VVAP_DEESSER_ACTIVE, 0},
    MayHold{"1|*|*", VVAP_BEAMFORMING_ACTIVE, 0},
    Holds{"*|*|1", VVAP_CNS_ENVIRONMENT_ACTIVE, 0},
    CheckKeyboardSwitch,
    HoldsRows{"*|*|1-2", kCaptureProcessingOff},
    ValueForDefault{.selector = "*|*|3|1063", .value = 0, .useMainPreset = false, .whenNoDefault = false},
    ValueForDefault{.selector = "*|*|4|1063", .value = 1, .useMainPreset = false, .whenNoDefault = false},
};

constexpr ParamCheck kSpatialEffectsOff[] = {
    {false, true, VAAP_CENTER_ACTIVE, 0},
    {false, true, VAAP_VELTO_3D_ACTIVE, 0},
};

// The two MatchesFirst steps complement each other: the first compares everything but 153, the
// second compares 152 to 154. The BelowMain selectors include sub-type 0 because the main preset
// supplies the base value; with a main value of -3 for parameter 27, sub-type 5 must hold -12 on
// output 0 and -9 on output 1.
constexpr RuleStep kVoiceMediaRules[] = {
    kNoDuplicates,
    CheckVoiceProductType,
    [](auto& database, auto& report) { CheckVersionOne(database, report, kAnyMinorVersion); },
    CheckOneDefaultPerOutput,
    MatchesFirst{.selector = "0|1|3-4|153", .onlyListed = false},
    MatchesFirst{.selector = "0|1|3-4|152-154", .onlyListed = true},
    [](auto& database, auto& report) { CheckVoiceStructure(database, report, /*variant=*/true); },
    CheckPresetsExist,
    Named{"*|0|0", "Video"},
    Named{"*|1|0", "Music"},
    Named{"*|2|0", "Voice"},
    DefaultFlag{"*|*|2", false},
    MayHold{"*|*|1", VAAP_VELTO_HF_ACTIVE, 0},
    MayHold{"0|*|*", VVAP_DEESSER_ACTIVE, 0},
    MayHold{"1|*|*", VVAP_BEAMFORMING_ACTIVE, 0},
    MayHold{"0|*|*", VAAP_ECHO_CANCELLER_SUPPORT, 1},
    HoldsRows{"*|*|*", kSpatialEffectsOff},
    BelowMain{"*|*|0,3-4|27", 0},
    BelowMain{"0|*|0,5|27", 9},
    BelowMain{"1-6|*|0,5|27", 6},
    [](auto& database, auto& report) { CheckMainParamAtLeast(database, report, -80); },
    CheckRequiredParams,
    [](auto& database, auto& report) { CheckSubPresetParamLists(database, report, kSameParamIds); },
    CheckDefaultSubPresetsMatchMain,
    CheckDefaultWhenMainParamZero,
    CheckMediaModes,
    Holds{"*|*|0", VAAP_IVOLUME_LEVELER_SELECT, 0},
};

}  // namespace

std::string ValidateVoicePresets10(CVeltoAudioPresetSet& database) { return RunRules(database, kVoice10Rules); }
std::string ValidateVoiceMediaPresets(CVeltoAudioPresetSet& database) { return RunRules(database, kVoiceMediaRules); }
