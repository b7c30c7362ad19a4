// What the single checks do in cases that a small defect in a sound database does not bring about.

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "presets/Comparisons.h"
#include "presets/validation/ExpectedCounts.h"
#include "presets/validation/PresetRules.h"
#include "presets/validation/Report.h"
#include "presets/validation/SelectorChecks.h"
#include "support/Text.h"
#include "tests/presets/validation/TestDatabase.h"

namespace {

using testing::ElementsAre;

class Checks : public testing::Test {
protected:
    // Empties the report as it hands it over, so that a second check in the same test is compared
    // with its own lines alone.
    std::string TakeReport() { return std::exchange(report, ""); }

    TestDatabase database;
    std::string report;
};

// Report lines name a sub-preset by the number of its highest mask bit: mask 6 has bits 1 and 2
// and reads as [0, 1, 2], while a main preset, mask 0, has no third number.
TEST_F(Checks, NamesAreCopiedAsTheyAreAndLongLinesAreCut) {
    // The name holds printf conversions, which must come through as plain text; used as a format
    // they would ask for arguments that are not there. The reference is used after the next Add,
    // so the database must not move presets it already stores.
    const CVeltoAudioPreset& a = database.Add(0, 1, 6, {{1, 0}}, false, "100%s%n");
    const CVeltoAudioPreset& b = database.Add(2, 3, 0, {}, false, std::string(600, 'x'));
    CheckSameParamIds(&a, &b, report);
    const std::string start =
        R"([0, 1, 2] Parameter "BYPASS ALL" (param 1) exist in preset "100%s%n" but not exist in preset [2, 3] ")";
    // The line keeps 259 characters and then gets its line end; the closing quote after the long
    // name falls to the cut as well.
    EXPECT_EQ(report, start + std::string(259 - start.size(), 'x') + "\r\n");
}

TEST_F(Checks, IdListsReadAsSignedNumbers) {
    EXPECT_EQ(FormatIdList({}), "(none)");
    EXPECT_EQ(FormatIdList({-2, 27}), "(-2, 27)");
}

// With the scale, 0.7071068 rounds to 707107 millionths, as 0.707107 does, while 0.7071076 rounds
// to 707108 and fails. A scale of 1 means an exact comparison; rounding there would turn both
// numbers into 1 and let the third case pass. 1e308 overflows to infinity when scaled and must
// still fail.
TEST_F(Checks, ValuesAreRoundedOnlyWithAScale) {
    const struct {
        double stored;
        int scale;
        bool passes;
    } cases[] = {{0.7071068, 1000000, true},
                 {0.7071076, 1000000, false},
                 {0.7071068, 1, false},
                 {NAN, 1000000, false},
                 {NAN, 1, false},
                 {1e308, 1000000, false}};
    for (const auto& [stored, scale, passes] : cases) {
        CheckParameter(&database.Add(0, 0, 0, {{43, stored}}), 43, report, true, true, 0.707107, true, scale);
        EXPECT_EQ(TakeReport(), passes ? "" : "[0, 0] Parameter \"BAND1 Q\" (param 43) value must be 0.707107\r\n")
            << stored;
    }
}

// NaN compares unequal to itself, so two presets that both hold it still count as different. A
// comparison written as "neither less nor greater", or one on the stored bytes, would let such a
// pair pass.
TEST_F(Checks, ANaNDiffersFromEveryValueItselfIncluded) {
    const struct {
        const char* what;
        std::function<void(TestDatabase&)> build;
        std::function<void(TestDatabase&, std::string&)> check;
        const char* line;
    } cases[] = {
        {"Off against main",
         [](auto& d) {
             d.Add(0, 0, 0, {{153, 1}, {14, 3}});
             d.Add(0, 0, 1, {{14, NAN}});
         },
         [](auto& d, auto& r) { CheckOffNormalMidnight(d, 0, 0, r); },
         "[0, 0, 0] IVOLUME GAIN (param 14) value (=nan) is different then base value (=3)"},
        {"main against Off",
         [](auto& d) {
             d.Add(0, 0, 0, {{153, 1}, {14, NAN}});
             d.Add(0, 0, 1, {{14, 3}});
         },
         [](auto& d, auto& r) { CheckOffNormalMidnight(d, 0, 0, r); },
         "[0, 0, 0] IVOLUME GAIN (param 14) value (=3) is different then base value (=nan)"},
        {"both",
         [](auto& d) {
             d.Add(0, 0, 0, {{153, 1}, {14, NAN}});
             d.Add(0, 0, 1, {{14, NAN}});
         },
         [](auto& d, auto& r) { CheckOffNormalMidnight(d, 0, 0, r); },
         "[0, 0, 0] IVOLUME GAIN (param 14) value (=nan) is different then base value (=nan)"},
        {"LevelerOff against main",
         [](auto& d) {
             d.Add(0, 0, 0, {{153, 1}, {14, NAN}});
             d.Add(0, 0, 4, {{14, NAN}});
         },
         [](auto& d, auto& r) { CheckLevelerOffNormalMidnight(d, 0, 0, r, 3); },
         "[0, 0, 2] IVOLUME GAIN (param 14) value (=nan) is different than base value (=nan)"},
        {"leveler target",
         [](auto& d) {
             d.Add(0, 0, 0, {{154, NAN}});
             d.Add(0, 0, 1, {{154, NAN}});
         },
         [](auto& d, auto& r) { CheckLevelerParamsEqualBase(d, 0, 0, r); },
         "[0, 0, 0] LEVELER TARGET (param 154) value (=nan) is different than base value (=nan)"},
        {"against the main preset",
         [](auto& d) {
             d.Add(0, 0, 0, {{27, NAN}});
             d.Add(0, 0, 4, {{27, NAN}});
         },
         [](auto& d, auto& r) { CheckParamsAgainstMainPreset(d, r, "*|*|*|27", 0); },
         "[0, 0, 2] IVOLUME TRIM OUTPUT (param 27) value (=nan) is different then base value (=nan)."},
        {"default sub-preset against main",
         [](auto& d) {
             d.Add(0, 0, 0, {{27, NAN}});
             d.Add(0, 0, 4, {{27, NAN}}, kDefault);
         },
         [](auto& d, auto& r) { CheckDefaultSubPresetsMatchMain(d, r); },
         "IVOLUME TRIM OUTPUT (param 27, value = nan) in [0, 0, 2] preset must have the same value (nan) as in "
         "[0, 0] base-preset."},
        {"against the first preset",
         [](auto& d) {
             // The selector counts sub-presets from 1 and the report from 0: 3-4 picks masks 4 and
             // 8, which the line calls 2 and 3. The first one is the reference.
             d.Add(0, 0, 4, {{27, NAN}});
             d.Add(0, 0, 8, {{27, NAN}});
         },
         [](auto& d, auto& r) { CheckParamsMatchFirstPreset(d, r, "0|0|3-4|153", false); },
         "[0, 0, 3] parameters and their values do not match with [0, 0, 2]."},
        {"value for the default",
         [](auto& d) {
             d.Add(0, 0, 1, {{2, NAN}}, kDefault);
         },
         [](auto& d, auto& r) { CheckParamValueForDefault(d, r, "*|*|*|2", 0, false, false); },
         "[0, 0, 0] MUTE (param 2) value (=nan) should be equal to 0."},
    };
    for (const auto& [what, build, check, line] : cases) {
        TestDatabase fresh;
        build(fresh);
        check(fresh, report);
        EXPECT_EQ(TakeReport(), ReportOf({line})) << what;
    }
    EXPECT_FALSE(IsEqualValueList(std::vector<double>{NAN}, std::vector<double>{NAN}));
}

// Takes output 0 and output 1 through the same steps. The nine switches, and five of the seven
// volume parameters, are demanded on output 1 alone, so for output 0 the expected lists stay empty
// or short.
TEST_F(Checks, OffSubPresetsHoldEverySwitchInOrderOnTheExternalOutputsOnly) {
    const std::pair<uint32_t, const char*> switches[] = {
        {1, "BYPASS ALL"},       {6, "VELTO BASS ACTIVE"}, {9, "VELTO HF ACTIVE"},
        {13, "VELTO 3D ACTIVE"}, {20, "IVOLUME ACTIVE"},   {21, "IPEQ ACTIVE"},
        {30, "AEQ ACTIVE"},      {150, "CENTER ACTIVE"},   {153, "LEVELER ACTIVE"},
    };
    const std::pair<uint32_t, const char*> volumeEverywhere[] = {{20, "IVOLUME ACTIVE"}, {14, "IVOLUME GAIN"}};
    const std::pair<uint32_t, const char*> volumeExternal[] = {
        {15, "IVOLUME DYNAMIC"},  {16, "IVOLUME LOW LEVEL GAIN"}, {17, "IVOLUME GATE"},
        {19, "IVOLUME HARDKNEE"}, {33, "IVOLUME RANGE FACTOR"},
    };
    for (const int output : {0, 1}) {
        SCOPED_TRACE(output);
        const bool external = output == 1;
        TestDatabase fresh;
        // Param 20 is 1 so that a VolumeOff sub-preset without the default flag agrees with its
        // main preset; a 0 would call for the flag.
        fresh.Add(output, 2, 0, {{20, 1}});
        fresh.Add(output, 2, 1);
        fresh.Add(output, 2, 2);

        const auto absent = [output](int sub, uint32_t id, const char* name) {
            return Format("[%d, 2, %d] Parameter %s (param %u) does not exist", output, sub, name, id);
        };
        Lines missing, wrong, volume;
        for (const auto& [id, name] : volumeEverywhere) volume.push_back(absent(1, id, name));
        if (external) {
            for (const auto& [id, name] : switches) {
                missing.push_back(absent(0, id, name));
                wrong.push_back(Format("[%d, 2, 0] Parameter \"%s\" (param %u) value must be 0", output, name, id));
            }
            for (const auto& [id, name] : volumeExternal) volume.push_back(absent(1, id, name));
            // Seven is the two parameters demanded everywhere plus the five for external outputs.
            // The count is a rule of its own and adds its line after the single ones.
            volume.push_back("[1, 2, 1] VolumeOff sub-preset must have exactly 7 parameters");
        }

        CheckFeaturesOffSubPreset(fresh, output, 2, report);
        EXPECT_EQ(TakeReport(), ReportOf(missing));
        for (const auto& [id, name] : switches) fresh.Set(output, 2, 1, {{id, 1}});
        CheckFeaturesOffSubPreset(fresh, output, 2, report);
        EXPECT_EQ(TakeReport(), ReportOf(wrong));
        CheckVolumeOffSubPreset(fresh, output, 2, report);
        EXPECT_EQ(TakeReport(), ReportOf(volume));
    }
}

// Param 153 is equal in both presets and the other five differ. The first check reports 152 and
// 157 and passes over the leveler's params; the second reports 154 and 155. Param 156 differs too
// but appears in neither report.
TEST_F(Checks, OffSubPresetsAreComparedWithTheMainPresetOutsideOrInsideTheLeveller) {
    database.Add(0, 0, 0, {{152, 1}, {153, 1}, {154, 1}, {155, 1}, {156, 1}, {157, 1}});
    database.Add(0, 0, 1, {{152, 0}, {153, 1}, {154, 0}, {155, 0}, {156, 0}, {157, 0}});
    CheckOffNormalMidnight(database, 0, 0, report);
    EXPECT_EQ(TakeReport(),
              ReportOf({"[0, 0, 0] CENTER GAIN LEFTRIGHT (param 152) value (=0) is different then base value (=1)",
                        "[0, 0, 0] VELTO BASS COMP INT (param 157) value (=0) is different then base value (=1)"}));
    CheckLevelerParamsEqualBase(database, 0, 0, report);
    EXPECT_EQ(TakeReport(),
              ReportOf({"[0, 0, 0] LEVELER TARGET (param 154) value (=0) is different than base value (=1)",
                        "[0, 0, 0] LEVELER RANGE (param 155) value (=0) is different than base value (=1)"}));
}

// The second equaliser's bands as the effect numbers them: TYPE, FREQ, GAIN, Q and ACTIVE from 45 + 10 (band - 1).
struct Peq2Field {
    const char* name;
    int offset;
};
constexpr Peq2Field kType{"TYPE", 0}, kFreq{"FREQ", 1}, kGain{"GAIN", 2}, kQ{"Q", 3}, kActive{"ACTIVE", 4};
// Bands count from 1 and lie ten ids apart: band 10 ACTIVE is 45 + 90 + 4 = 139.
int Peq2Id(int band, Peq2Field field) { return 45 + 10 * (band - 1) + field.offset; }
std::string Peq2Line(const char* prefix, int band, Peq2Field field, const std::string& value) {
    return Format("%s Parameter \"PEQ2 BAND%d %s\" (param %d) value must be %s", prefix, band, field.name,
                  Peq2Id(band, field), value.c_str());
}

// Two checks walk the same parameters in different orders. The first goes band by band, the second
// field by field over five bands at a time, and the expected lists are built to match.
TEST_F(Checks, Peq2RulesWalkTheBandsInTheirOrder) {
    TestDatabase fresh;
    CVeltoAudioPreset& main = fresh.Add(0, 0, 0, {{39, 1}});
    CVeltoAudioPreset& peq2 = fresh.Add(0, 0, 32, {{39, 1}});
    Lines removed = {"[0, 0] Parameter IPEQ 2 ACTIVE (param 39) exist and should be removed"};
    Lines wrong = {R"([0, 0, 5] Parameter "IPEQ 2 ACTIVE" (param 39) value must be 0)",
                   "[0, 0, 5] PEQ2 Sub-preset must be set to default"};
    for (int band = 1; band <= 10; ++band) {
        for (const Peq2Field field : {kType, kFreq, kGain, kQ, kActive}) {
            // 99 is none of the demanded values, so each field of each band brings a line.
            main.SetParameter(Peq2Id(band, field), 99);
            peq2.SetParameter(Peq2Id(band, field), 99);
            removed.push_back(Format("[0, 0] Parameter PEQ2 BAND%d %s (param %d) exist and should be removed", band,
                                     field.name, Peq2Id(band, field)));
        }
        const char* q = band == 1 ? "0.4" : band == 10 ? "0.707107" : "3";
        // ACTIVE is asked for first and Q last, unlike the order of the ids. The frequency doubles
        // with the band: 16 << 1 is 32 and 16 << 10 is 16384.
        const std::pair<Peq2Field, std::string> demands[] = {
            {kActive, "1"}, {kType, "0"}, {kGain, "0"}, {kFreq, std::to_string(16 << band)}, {kQ, q}};
        for (const auto& [field, value] : demands) wrong.push_back(Peq2Line("[0, 0, 5]", band, field, value));
    }
    CheckPeq2SubPreset(fresh, 0, 0, report);
    removed.insert(removed.end(), wrong.begin(), wrong.end());
    EXPECT_EQ(TakeReport(), ReportOf(removed));

    // The five-band defaults, in their own order.
    Lines defaults;
    const auto column = [&](Peq2Field field, int firstBand, const std::vector<std::string>& values) {
        for (int i = 0; i < 5; ++i) defaults.push_back(Peq2Line("[0, 0]", firstBand + i, field, values[i]));
    };
    const std::vector<std::string> one(5, "1"), zero(5, "0");
    column(kActive, 1, one);
    column(kType, 1, zero);
    column(kFreq, 1, {"64", "128", "512", "2048", "8192"});
    column(kQ, 1, std::vector<std::string>(5, "3"));
    column(kGain, 1, zero);
    // Bands 6 to 10 only have to be off; their other fields still hold 99 and bring no line.
    column(kActive, 6, zero);
    CheckPeq2Defaults(fresh, 0, 0, report);
    EXPECT_EQ(TakeReport(), ReportOf(defaults));
}

// The groups come out sorted, whatever the order of insertion. Output -1 precedes 0 because modes
// are signed; mask 0x80000000 follows 32 because masks are compared unsigned, although it is
// printed as -2147483648. The third number is the mask itself here, 32 and not 5.
TEST_F(Checks, DuplicatesAreListedBySignedModesAndUnsignedMask) {
    for (int copy = 0; copy < 2; ++copy) {
        database.Add(0, 1, 0x80000000);
        database.Add(0, 1, 32);
        database.Add(-1, 1, 0);
    }
    database.Add(0, 1, 32);
    CheckDuplicatePresets(database, report);
    EXPECT_EQ(report, ReportOf({"[-1, 1, 0] has 2 presets for the same output/sound/type combination",
                                "[0, 1, 32] has 3 presets for the same output/sound/type combination",
                                "[0, 1, -2147483648] has 2 presets for the same output/sound/type combination"}));
}

TEST_F(Checks, NoSubPresetLiesBeyondTheMask) {
    // Mask 1 gives the check something wrong to find. Shifting a 32-bit 1 by 32 is undefined in
    // C++ and yields 1 again on x86, so without a limit this preset could be taken for sub-preset
    // 32.
    database.Add(0, 0, 1);
    CheckSubPresetExists(database, 0, 0, 32, report);
    EXPECT_EQ(report, "[0, 0, 32] Sub-preset does not exist\r\n");
}

TEST_F(Checks, EachProductTypeHasItsShape) {
    const auto shape = [](uint32_t type, bool extended, bool variant) {
        return std::vector{ExpectedOutputModeCount(type, extended), ExpectedSoundModeCount(type, extended),
                           ExpectedSubTypeCount(type, extended, variant),
                           ExpectedDefaultSoundMode(type, extended, variant)};
    };
    EXPECT_THAT(shape(2, false, true), ElementsAre(6, 4, 6, 1));
    EXPECT_THAT(shape(3, true, false), ElementsAre(2, 3, 4, 0));
    EXPECT_THAT(shape(5, true, true), ElementsAre(0, 0, 0, -1));
}

// Outputs are listed in ascending order, not as added. Output 1 has two main presets marked as
// default, and the warning names sound mode 2, the first of them in the database. On output 0 the
// flag sits on a sub-preset and does not count, and the two presets with mask 4 make one sub-type.
TEST_F(Checks, StructureIsReportedKindByKind) {
    database.Add(1, 2, 0, {}, kDefault);
    database.Add(1, 0, 0, {}, kDefault);
    database.Add(0, 0, 4, {}, kDefault);
    database.Add(0, 0, 4);
    database.Add(7, 0, 0);
    EXPECT_FALSE(CheckDatabaseStructure(database, report, 4, false, true, false));
    EXPECT_EQ(report, ReportOf({"Input preset file contains (3) Output Modes. It should be (2).",
                                "Output Mode (0) has (1) Sound Modes. It should be (3).",
                                "Output Mode (1) has (2) Sound Modes. It should be (3).",
                                "Output Mode (7) has (1) Sound Modes. It should be (3).",
                                "WARNING : Sound Mode (2) is default Sound Mode for Output Mode (1). It should be (0).",
                                "[0, 0] preset has (1) number of Sub Types. It should be (4)."}));
}

TEST_F(Checks, BaseValuesStayInTheirGroup) {
    database.Add(0, 0, 0, {{27, 1}});
    database.Add(0, 0, 4, {{27, 1.0000004}});
    // This group has no main preset yet, so its 5 is compared with nothing, in particular not with
    // the 1 of sound mode 0.
    database.Add(0, 1, 4, {{27, 5}});
    EXPECT_TRUE(CheckParamsAgainstMainPreset(database, report, "*|*|*|27", 0));

    // Once the main preset exists without the parameter, its own gap and that of mask 8 are
    // reported, the main preset first although it was added last. The 5 in mask 4 still has no
    // base and brings no line.
    database.Add(0, 1, 8);
    database.Add(0, 1, 0);
    EXPECT_FALSE(CheckParamsAgainstMainPreset(database, report, "*|*|*|27", 0));
    EXPECT_EQ(report, ReportOf({"[0, 1] Parameter IVOLUME TRIM OUTPUT (param 27) does not exist.",
                                "[0, 1, 3] Parameter IVOLUME TRIM OUTPUT (param 27) does not exist."}));
}

// The check sorts the presets in place and keeps the later of two equal ids, which leaves main
// with 3 = 0 and 27 = 2. It passes because the base is the first 27 of the unsorted main preset,
// 1, and the sub-preset's value is its later 27, also 1. Taken after sorting, the base would be 2
// and the check would fail.
TEST_F(Checks, TheBaseValueIsTakenBeforeSorting) {
    const CVeltoAudioPreset& main = database.Add(0, 0, 0, {{27, 1}, {27, 2}, {3, 0}});
    database.Add(0, 0, 4, {{27, 7}, {27, 1}});
    EXPECT_TRUE(CheckParamsAgainstMainPreset(database, report, "*|*|*|27", 0));
    EXPECT_THAT(std::vector(main.ParameterValues().begin(), main.ParameterValues().end()), ElementsAre(0, 2));
}

// Masks 4 and 6 share their highest bit and so their place. The first preset lacks 153: the
// required parameters are found because the second one replaces it, whereas the other check keeps
// the two apart and meets the gap.
TEST_F(Checks, TheLaterOfTwoPresetsInOnePlaceCounts) {
    database.Add(0, 0, 4, {{27, 0}});
    database.Add(0, 0, 6, {{27, 0}, {153, 0}});
    EXPECT_TRUE(CheckRequiredParams(database, report));
    // Here the place is the mask, so both count.
    EXPECT_FALSE(CheckParamsAgainstMainPreset(database, report, "*|*|3|153", 0));
}

// Mask 4 precedes the reference and is not reported, so mask 16 brings the one line. The ids are
// listed sorted, 27 before 153, although they were set the other way round.
TEST_F(Checks, TheFirstSubPresetWithParametersIsTheReference) {
    database.Add(0, 0, 4);
    database.Add(0, 0, 8, {{153, 0}, {27, 0}});
    database.Add(0, 0, 16);
    EXPECT_FALSE(CheckSubPresetParamLists(database, report, kSameParamIds));
    EXPECT_EQ(report,
              "[0, 0, 3] preset contains (27, 153) parameters while [0, 0, 4] preset contains (none) parameters. Their "
              "parameters MUST match.\r\n");
}

// No stored value is 0, so a preset that the check examines brings a line. Of the two default
// sub-presets mask 2 is examined, the last by mask although it was added first. With useMain the
// main preset is examined instead: where a default sub-preset exists, or, with whenNoDefault,
// where there is none.
TEST_F(Checks, DefaultFlagsDecideWhichPresetMustHoldTheValue) {
    database.Add(0, 0, 2, {{2, 2}}, kDefault);
    database.Add(0, 0, 1, {{2, 1}}, kDefault);
    database.Add(0, 0, 0, {{2, 3}}, kDefault);
    database.Add(0, 1, 0, {{2, 4}}, kDefault);
    database.Add(0, 1, 1, {{2, 5}});
    const char* lastDefaultSub = "[0, 0, 1] MUTE (param 2) value (=2) should be equal to 0.";
    const char* mainWithDefaultSub = "[0, 0] MUTE (param 2) value (=3) should be equal to 0.";
    const char* mainWithout = "[0, 1] MUTE (param 2) value (=4) should be equal to 0.";
    const std::tuple<bool, bool, Lines> cases[] = {
        {false, false, {lastDefaultSub, mainWithout}},
        {false, true, {}},
        {true, false, {mainWithDefaultSub}},
        {true, true, {mainWithout}},
    };
    for (const auto& [useMain, whenNoDefault, lines] : cases) {
        EXPECT_EQ(CheckParamValueForDefault(database, report, "*|*|*|2", 0, useMain, whenNoDefault), lines.empty());
        EXPECT_EQ(TakeReport(), ReportOf(lines));
    }
}

}  // namespace
