/*
 * Runs whole rule sets on small databases that satisfy them, then on copies with a few defects,
 * and compares the complete report text. The builders supply the sound databases, and
 * ExpectReports applies each defect to a copy of its own. Because the texts are compared in full,
 * the tests also fix the order of the rules and the absence of further lines. A change to a
 * builder reaches the tests that share it; SevenOutputs serves four of them.
 */
#include "presets/validation/RuleSets.h"

#include <gmock/gmock.h>

#include "tests/presets/validation/TestDatabase.h"

namespace {

// One way to harm a sound database, with the lines it must cause in report order. The plain
// function pointer accepts only lambdas without captures, so a defect cannot depend on local state
// of the test.
struct Defect {
    void (*apply)(TestDatabase& database);
    Lines lines;
};

// The validators take a non-const set, and checks may sort its presets, so the sound database is
// copied even for the first run. Without that run, a builder that already breaks a rule would show
// up as an extra line in the defects.
void ExpectReports(std::string (*validate)(CVeltoAudioPresetSet&), const TestDatabase& sound,
                   std::initializer_list<Defect> defects) {
    TestDatabase unharmed = sound;
    // A failed ASSERT leaves just this function; it skips the defects, whose results would mean
    // little by then.
    ASSERT_EQ(validate(unharmed), "");
    for (const Defect& defect : defects) {
        TestDatabase database = sound;
        defect.apply(database);
        // The lambdas have no names, so a failure gives the position in the list, counted from 0.
        EXPECT_EQ(validate(database), ReportOf(defect.lines)) << "defect " << &defect - defects.begin();
    }
}

// Output 0 has three sound modes, outputs 1 and 2 have one each. Sound mode 0 carries the default
// flag on all three, because an output must have exactly one default.
TestDatabase FivePresets() {
    TestDatabase database(0, 3);
    const std::tuple<int, int, const char*> mains[] = {
        {0, 0, "Movie"}, {0, 1, "Music"}, {0, 2, "Web"}, {1, 0, "Headphones"}, {2, 0, "External Speakers"}};
    for (const auto& [output, sound, name] : mains) {
        // The five frequencies are those demanded for bands 1 to 5 and lie one id after the TYPE
        // of their band: 46, 56 and so on.
        CVeltoAudioPreset& main = database.Add(
            output, sound, 0, {{153, 1}, {156, 1}, {14, 3}, {46, 64}, {56, 128}, {66, 512}, {76, 2048}, {86, 8192}},
            sound == 0, name);
        for (const uint32_t type : {45, 55, 65, 75, 85}) {
            database.Set(output, sound, 0, {{type, 0}, {type + 2, 0}, {type + 3, 3}, {type + 4, 1}});
        }
        // These are the ACTIVE ids of bands 6 to 10, which have to be off.
        for (const uint32_t active : {99, 109, 119, 129, 139}) main.SetParameter(active, 0);
        // Param 14 repeats the main preset's 3 because Off is compared with it; Normal and
        // Midnight may hold 4 and 5. The three sub-presets must have the same parameter ids, so a
        // parameter added to one belongs in the others too.
        database.Add(output, sound, 1, {{153, 0}, {156, 0}, {14, 3}}, false, "Off");
        // Normal carries the flag because param 153 is 1 in the main preset; with 0 it would have
        // to be Off.
        database.Add(output, sound, 2, {{153, 1}, {156, 1}, {14, 4}}, kDefault, "Normal");
        database.Add(output, sound, 4, {{153, 1}, {156, 2}, {14, 5}}, false, "Midnight");
    }
    return database;
}

// soundModeCount may be at most 5, the number of names. The last sound mode is the default one, so
// removing its main preset also leaves the output without a default.
TestDatabase SevenOutputs(uint8_t majorVersion, int soundModeCount) {
    const char* names[] = {"Movies", "Music", "Voice", "Gaming", "VeltoSense"};
    TestDatabase database(0, majorVersion);
    for (int output = 0; output < 7; ++output) {
        for (int sound = 0; sound < soundModeCount; ++sound) {
            // Param 17 sits exactly on its lower limit of -80, and param 27 is the base from which
            // the trims of the sub-presets follow.
            database.Add(output, sound, 0, {{17, -80}, {20, 1}, {26, 0}, {27, 1}, {153, 1}, {154, -20}},
                         sound == soundModeCount - 1, names[sound]);
            database.Add(output, sound, 1, {{154, -20}}, false, "Off");
            database.Add(output, sound, 2, {{20, 1}, {14, 0}});
            // Output 0 is spared the nine switches that must be 0 and five of the volume
            // parameters; together with 20 and 14 those five make the seven demanded on the other
            // outputs.
            if (output > 0) {
                for (const uint32_t id : {1, 6, 9, 13, 20, 21, 30, 150, 153}) database.Set(output, sound, 1, {{id, 0}});
                database.Set(output, sound, 2, {{15, -80}, {16, 0}, {17, -140}, {19, 1}, {33, 1}});
            }
            // LevelerOff repeats the base trim of 1 and stays without the flag, because param 153
            // is 1 in the main preset.
            database.Add(output, sound, 4, {{153, 0}, {27, 1}});
            database.Add(output, sound, 8, {{27, 1}, {153, 1}}, kDefault, "Normal");
            // The trim is the base value plus an offset: 1 - 9 = -8 on output 0 and 1 - 6 = -5 on
            // the others.
            database.Add(output, sound, 16, {{27, output == 0 ? -8 : -5}, {153, 1}}, false, "Midnight");
            database.Add(output, sound, 32, {{39, 0}}, kDefault);
            uint32_t type = 45;
            for (const double frequency : {32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 16384}) {
                database.Set(output, sound, 32,
                             {{type, 0}, {type + 1, frequency}, {type + 2, 0}, {type + 3, 3}, {type + 4, 1}});
                type += 10;
            }
            // This has to follow the loop, which gives each band a Q of 3; ids 48 and 138 belong
            // to bands 1 and 10. Neither number is exactly the demanded 0.4 or 0.707107, as 0.4f
            // widens to about 0.400000006, so the database is sound only as long as the check
            // rounds.
            database.Set(output, sound, 32, {{48, 0.4f}, {138, 0.70710678}});
        }
    }
    return database;
}

TestDatabase VoiceChat() {
    const char* names[] = {"Private Chat", "Conference Call", "Noisy Background"};
    TestDatabase database(4, 1);
    for (int output = 0; output < 2; ++output) {
        for (int sound = 0; sound < 3; ++sound) {
            database.Add(output, sound, 0, {{1126, output}}, sound == 0, names[sound]);
            database.Add(output, sound, 1, {{1002, 0}, {1003, 0}, {1005, 0}, {1034, 0}});
            database.Add(output, sound, 2, {{1002, 0}, {1003, 0}, {1005, 0}});
            // Param 1005 runs against 1126: 1 on output 0 and 0 on output 1. Masks 4 and 8 differ
            // in param 1063 and in the flag, which sits on mask 8 for sound mode 1 and on mask 4
            // for the other two.
            database.Add(output, sound, 4, {{1005, 1 - output}, {1006, 0}, {1063, 0}}, sound != 1);
            database.Add(output, sound, 8, {{1005, 1 - output}, {1006, 0}, {1063, 1}}, sound == 1);
        }
    }
    return database;
}

TestDatabase VoiceMedia() {
    const char* names[] = {"Video", "Music", "Voice"};
    TestDatabase database(4, 1);
    for (int output = 0; output < 2; ++output) {
        for (int sound = 0; sound < 3; ++sound) {
            database.Add(output, sound, 0, {{17, -80}, {26, 0}, {27, 1}, {153, 1}, {155, 6}}, sound == 1, names[sound]);
            // These three only have to exist. They hold no parameters, so the value rules find
            // nothing in them until a defect adds some.
            for (const uint32_t mask : {1, 2, 32}) database.Add(output, sound, mask);
            database.Add(output, sound, 4, {{153, 1}, {27, 1}});
            // The same parameters and values as in mask 4, in another order, which must still
            // count as a match.
            database.Add(output, sound, 8, {{27, 1}, {153, 1}}, kDefault);
            // The offsets are -9 and -6 as in SevenOutputs. The flag stays off, since a default
            // sub-preset would have to keep the base trim of 1.
            database.Add(output, sound, 16, {{27, output == 0 ? -8 : -5}, {153, 1}});
        }
    }
    return database;
}

// clang-format off

TEST(RuleSets, Audio3) {
    // Names are compared with their case, so music is not Music. Without param 153 in the main
    // preset the extra flag on Off goes unreported, as there is no value to judge it by. A 2 in
    // param 153 counts as on and is reported as 1. One extra parameter in Normal gives two lines,
    // against Off and against Midnight. The MUTE rule also reaches a preset outside the five
    // expected places, here [9, 9, 3]. The equaliser lines follow the rule's order of Q, GAIN and
    // ACTIVE, not that of the defect.
    ExpectReports(ValidateAudio3Presets, FivePresets(), {
        {[](auto& d) { d.Header().productId = 4; d.SetVersion(4, 0, 0); },
         {R"(Product Type should be "VeltoAudio")", "Product Version should be 3.x"}},
        {[](auto& d) { d.Remove(0, 2, 0); d.Remove(0, 0, 4); d.At(0, 1, 0).SetName("music"); },
         {"[0, 2] Web preset does not exists",
          R"([0, 1] Preset name mismatch, should be "Music")",
          "[0, 0, 2] Sub-preset does not exist"}},
        {[](auto& d) { d.ToggleDefault(1, 0, 0); d.At(2, 0, 0).SetName(""); d.ToggleDefault(0, 0, 0); },
         {"[1, 0] Headphones preset must be set as default",
          R"([2, 0] Preset name mismatch, should be "External Speakers")",
          "[0, x] Default flag was not defined to any of the sound modes"}},
        {[](auto& d) { d.ToggleDefault(0, 2, 0); }, {"[0, x] Default flag was defined to more than one preset"}},
        {[](auto& d) { d.Add(0, 1, 4); }, {"[0, 1, 4] has 2 presets for the same output/sound/type combination"}},
        {[](auto& d) { d.At(1, 0, 0).RemoveParameter(153); d.ToggleDefault(1, 0, 1); },
         {"[1, 0] Parameter LEVELER ACTIVE (param 153) does not exist"}},
        {[](auto& d) { d.Set(0, 1, 0, {{153, 0}}); d.ToggleDefault(0, 1, 4); },
         {"[0, 1] LEVELER ACTIVE (param 153) is 0 then sub-preset Off must be set to default",
          "[0, 1] LEVELER ACTIVE (param 153) is 0 then sub-preset Normal must NOT be set to default",
          "[0, 1] LEVELER ACTIVE (param 153) is 0 then sub-preset Midnight must NOT be set to default"}},
        {[](auto& d) { d.Set(0, 1, 0, {{153, 2}}); d.ToggleDefault(0, 1, 1); d.ToggleDefault(0, 1, 4); },
         {"[0, 1] LEVELER ACTIVE (param 153) is 1 then sub-preset Off must NOT be set to default",
          "[0, 1] LEVELER ACTIVE (param 153) is 1 then sub-preset Normal OR Midnight must be set to default "
          "(not both)"}},
        {[](auto& d) { d.Set(2, 0, 2, {{3, 0}}); },
         {R"([2, 0, 1] Parameter "BALANCE" (param 3) exist in preset "Normal" but not exist in preset )"
          R"([2, 0, 0] "Off")",
          R"([2, 0, 1] Parameter "BALANCE" (param 3) exist in preset "Normal" but not exist in preset )"
          R"([2, 0, 2] "Midnight")"}},
        {[](auto& d) { d.Set(2, 0, 1, {{14, 2.5}}); },
         {"[2, 0, 0] IVOLUME GAIN (param 14) value (=2.5) is different then base value (=3)"}},
        {[](auto& d) { d.Set(0, 0, 0, {{139, 1}, {47, 1}, {88, 1}}); d.Add(9, 9, 8, {{2, 1}}); },
         {R"([9, 9, 3] Parameter "MUTE" (param 2) value must be 0)",
          R"([0, 0] Parameter "PEQ2 BAND5 Q" (param 88) value must be 3)",
          R"([0, 0] Parameter "PEQ2 BAND1 GAIN" (param 47) value must be 0)",
          R"([0, 0] Parameter "PEQ2 BAND10 ACTIVE" (param 139) value must be 0)"}},
    });
}

TEST(RuleSets, Audio3FourModes) {
    // Without the main preset of [6, 3] the wrong flag on its mask 1 brings no line, while the
    // absent mask 32 still does. The output loses its default as well, which sat on that preset.
    // Taking param 17 from VolumeOff breaks two rules, its presence and the count of seven. The
    // MUTE defect also breaks two, the value and the equality of the parameter list with that of
    // [0, 0, 0].
    ExpectReports(ValidateAudio3FourModes, SevenOutputs(3, 4), {
        {[](auto& d) { d.SetVersion(2, 0, 0); d.At(6, 3, 0).RemoveParameter(26); d.Add(0, 0, 32); },
         {"Product Version should be 3.x",
          "[6, 3] Parameter IVOLUME LEVELER SELECT (param 26) does not exist",
          "[0, 0, 32] has 2 presets for the same output/sound/type combination"}},
        {[](auto& d) { d.Remove(6, 3, 0); d.Remove(6, 3, 32); d.ToggleDefault(6, 3, 1); },
         {"[6, 3] Preset does not exist",
          "[6, 3, 5] Sub-preset does not exist",
          "[6, x] Default flag was not defined to any of the sound modes"}},
        {[](auto& d) { d.ToggleDefault(2, 0, 0); }, {"[2, x] Default flag was defined to more than one sound mode"}},
        {[](auto& d) { d.ToggleDefault(1, 0, 1); d.Set(1, 0, 1, {{154, -10}, {150, 1}, {1, 1}}); },
         {"[1, 0, 0] must NOT be set to default",
          R"([1, 0, 0] Parameter "BYPASS ALL" (param 1) value must be 0)",
          R"([1, 0, 0] Parameter "CENTER ACTIVE" (param 150) value must be 0)",
          "[1, 0, 0] LEVELER TARGET (param 154) value (=-10) is different than base value (=-20)"}},
        {[](auto& d) { d.At(1, 0, 2).RemoveParameter(17); d.ToggleDefault(1, 0, 2); },
         {"[1, 0, 1] Parameter IVOLUME GATE (param 17) does not exist",
          "[1, 0, 1] VolumeOff sub-preset must have exactly 7 parameters",
          "[1, 0] IVOLUME ACTIVE (param 20) is 1 then sub-preset VolumeOff must NOT be set to default"}},
        {[](auto& d) { d.Set(0, 0, 2, {{14, 1}}); d.At(0, 0, 0).RemoveParameter(20); },
         {"[0, 0] Parameter IVOLUME ACTIVE (param 20) does not exist",
          R"([0, 0, 1] Parameter "IVOLUME GAIN" (param 14) value must be 0)"}},
        {[](auto& d) { d.Set(3, 1, 0, {{153, 0}}); },
         {"[3, 1] LEVELER ACTIVE (param 153) is 0 then sub-preset LevelerOff must be set to default",
          "[3, 1] LEVELER ACTIVE (param 153) is 0 then sub-preset LevelerNormal must NOT be set to default"}},
        {[](auto& d) { d.ToggleDefault(3, 1, 8); },
         {"[3, 1] LEVELER ACTIVE (param 153) is 1 then sub-preset LevelerNormal OR LevelerMidnight must be set to "
          "default (not both)"}},
        {[](auto& d) { d.Set(3, 1, 4, {{27, 2}}); },
         {"[3, 1, 2] IVOLUME TRIM OUTPUT (param 27) value (=2) is different than base value (=1)"}},
        {[](auto& d) { d.Set(4, 2, 0, {{139, 0}, {135, 0}, {39, 0}}); },
         {"[4, 2] Parameter IPEQ 2 ACTIVE (param 39) exist and should be removed",
          "[4, 2] Parameter PEQ2 BAND10 TYPE (param 135) exist and should be removed",
          "[4, 2] Parameter PEQ2 BAND10 ACTIVE (param 139) exist and should be removed"}},
        {[](auto& d) { d.ToggleDefault(4, 2, 32); d.Set(4, 2, 32, {{39, 1}, {46, 1}, {47, 1}, {48, 0.41}, {49, 0}}); },
         {R"([4, 2, 5] Parameter "IPEQ 2 ACTIVE" (param 39) value must be 0)",
          "[4, 2, 5] PEQ2 Sub-preset must be set to default",
          R"([4, 2, 5] Parameter "PEQ2 BAND1 ACTIVE" (param 49) value must be 1)",
          R"([4, 2, 5] Parameter "PEQ2 BAND1 GAIN" (param 47) value must be 0)",
          R"([4, 2, 5] Parameter "PEQ2 BAND1 FREQ" (param 46) value must be 32)",
          R"([4, 2, 5] Parameter "PEQ2 BAND1 Q" (param 48) value must be 0.4)"}},
        {[](auto& d) { d.Set(0, 3, 1, {{2, 1}}); },
         {R"([0, 3, 0] Parameter "MUTE" (param 2) value must be 0)",
          R"([0, 3, 0] Parameter "MUTE" (param 2) exist in preset "Off" but not exist in preset [0, 0, 0] "Off")"}},
        // The first sound mode after (0, 0) is compared with it, and none beyond the last.
        {[](auto& d) { d.Set(0, 1, 1, {{3, 0}}); d.Add(0, 4, 1, {{3, 0}}); },
         {R"([0, 1, 0] Parameter "BALANCE" (param 3) exist in preset "Off" but not exist in preset [0, 0, 0] "Off")"}},
    });
}

TEST(RuleSets, Audio3Modes34) {
    // Off of sound mode 4 is compared with modes 0 and 3, hence two lines for one extra parameter.
    // Mask 32 plays no part in these cases: neither its removal nor its extra parameter is
    // reported.
    ExpectReports(ValidateAudio3Modes34, SevenOutputs(3, 5), {
        {[](auto& d) { d.SetVersion(4, 0, 0); }, {"Product Version should be 3"}},
        {[](auto& d) { d.Remove(0, 4, 16); d.Remove(0, 4, 32); }, {"[0, 4, 4] Sub-preset does not exist"}},
        {[](auto& d) { d.Set(0, 4, 1, {{3, 0}}); },
         {R"([0, 4, 0] Parameter "BALANCE" (param 3) exist in preset "Off" but not exist in preset [0, 0, 0] "Off")",
          R"([0, 4, 0] Parameter "BALANCE" (param 3) exist in preset "Off" but not exist in preset [0, 3, 0] "Off")"}},
        {[](auto& d) { d.Set(6, 4, 0, {{3, 0}}); d.Set(6, 4, 32, {{3, 0}}); },
         {R"([6, 4] Parameter "BALANCE" (param 3) exist in preset "VeltoSense" but not exist in preset )"
          R"([6, 3] "Gaming")"}},
    });
}

TEST(RuleSets, Audio3Modes45) {
    // The empty list in the first case means that the report must stay empty: this rule set lets
    // the main preset of mode 4 differ from that of mode 3. The sound database has no sound mode 5
    // and passes, so the comparison of modes 4 and 5 does not demand that both exist. The added
    // mask 8 holds no parameters and brings no line, unlike mask 4, which holds one of the two.
    ExpectReports(ValidateAudio3Modes45, SevenOutputs(3, 5), {
        {[](auto& d) { d.Set(6, 4, 0, {{3, 0}}); }, {}},
        {[](auto& d) { d.Add(2, 5, 4, {{153, 0}}); d.Add(2, 5, 8); },
         {R"([2, 4, 2] Parameter "IVOLUME TRIM OUTPUT" (param 27) exist in preset "" but not exist in preset )"
          R"([2, 5, 2] "")"}},
    });
}

TEST(RuleSets, Audio4) {
    // The wanted value of param 20 follows the flag on VolumeOff: 0 where it is set, 1 where it is
    // not. A gate of -80.5 is reported while LevelerNormal is the default; with the flag moved to
    // LevelerMidnight even -99 passes. One extra parameter in Midnight breaks three rules: the
    // same list as Normal, exactly two parameters, and the same list as mask 4. Trims are checked
    // for LevelerOff before Midnight, so [6, 0, 2] comes first although it was changed last.
    ExpectReports(ValidateAudio4Presets, SevenOutputs(4, 5), {
        {[](auto& d) { d.SetVersion(5, 0, 0); d.AddPresetCopy(d.At(0, 0, 2)); d.At(5, 4, 0).SetName("Sense"); },
         {"Product Version should be 4.x",
          "[0, 0, 2] has 2 presets for the same output/sound/type combination",
          R"([5, 4] Preset name mismatch, should be "VeltoSense")"}},
        {[](auto& d) { d.Remove(1, 1, 32); },
         {"[1, 1, 5] Sub-preset does not exist", "[1, 1] preset has (5) number of Sub Types. It should be (6)."}},
        {[](auto& d) { d.Add(7, 0, 1, {{175, 1}}); },
         {"Input preset file contains (8) Output Modes. It should be (7).",
          "Output Mode (7) has (1) Sound Modes. It should be (5).",
          "[7, 0] preset has (1) number of Sub Types. It should be (6).",
          R"([7, 0, 0] Parameter "ECHO CANCELLER SUPPORT" (param 175) value must be 0)"}},
        {[](auto& d) { d.Set(6, 0, 16, {{27, 7}}); d.Set(0, 0, 16, {{27, 10}}); d.Set(6, 0, 4, {{27, 2}}); },
         {"[6, 0, 2] IVOLUME TRIM OUTPUT (param 27) value (=2) is different then base value (=1).",
          "[0, 0, 4] IVOLUME TRIM OUTPUT (param 27) value (=10) should be (-8 = base-param-value (1) + offset (-9) ).",
          "[6, 0, 4] IVOLUME TRIM OUTPUT (param 27) value (=7) should be (-5 = base-param-value (1) + offset (-6) )."}},
        {[](auto& d) { d.Set(2, 2, 0, {{17, -80.5}}); d.At(2, 3, 0).RemoveParameter(17); },
         {"[2, 2] IVOLUME GATE (param 17) value (=-80.5) should be equal or greater than -80.",
          "[2, 3] Parameter IVOLUME GATE (param 17) does not exist."}},
        {[](auto& d) { d.Set(2, 2, 0, {{17, -99}}); d.ToggleDefault(2, 2, 8); d.ToggleDefault(2, 2, 16); }, {}},
        {[](auto& d) { d.Set(0, 1, 16, {{3, 0}}); },
         {R"([0, 1, 4] Parameter "BALANCE" (param 3) exist in preset "Midnight" but not exist in preset )"
          R"([0, 1, 3] "Normal")",
          "[0, 1, 4] preset contains 3 number of parameters. While it must contain exactly 2 number of parameters.",
          "[0, 1, 2] preset contains (27, 153) parameters while [0, 1, 4] preset contains (3, 27, 153) parameters. "
          "Their parameters MUST match."}},
        {[](auto& d) { d.Set(0, 0, 0, {{20, 0}, {26, 1}}); d.ToggleDefault(1, 0, 2); },
         {"[0, 0] IVOLUME ACTIVE (param 20) is 0 then sub-preset VolumeOff must be set to default",
          "[1, 0] IVOLUME ACTIVE (param 20) is 1 then sub-preset VolumeOff must NOT be set to default",
          "[1, 0] IVOLUME ACTIVE (param 20) value (=1) should be equal to 0.",
          "[0, 0] IVOLUME ACTIVE (param 20) value (=0) should be equal to 1.",
          R"([0, 0] Parameter "IVOLUME LEVELER SELECT" (param 26) value must be 0)"}},
    });
}

TEST(RuleSets, Voice10) {
    // A second default on output 0 brings no warning about the default sound mode, because mode 0
    // is still found first. A removed sub-preset is reported twice, in the count and as absent;
    // the second line counts from 1, so mask 4 is [0, 1, 3] there and 2 in the lines about flags.
    // Param 1063 has no known name and is printed as unknown; it must be 0 in mask 4 and 1 in mask
    // 8.
    ExpectReports(ValidateVoicePresets10, VoiceChat(), {
        {[](auto& d) { d.Header().productId = 3; d.SetVersion(1, 1, 0); d.AddPresetCopy(d.At(0, 0, 0)); },
         {"[0, 0, 0] has 2 presets for the same output/sound/type combination",
          R"(Product Type should be "VeltoVoicePro")",
          "Product Minor version should be 0"}},
        {[](auto& d) {
             d.SetVersion(2, 0, 0);
             // Leaves main presets with parameters in sound mode 0 alone. The four emptied ones
             // bring no line; both lines on param 1126 concern the two that are left.
             for (int sound : {1, 2}) for (int output : {0, 1}) d.At(output, sound, 0).ClearItems();
         },
         {"Product Major version should be 1",
          R"([0, 0] Parameter "KEYBOARD ACTIVE" (param 1126) value must be 1)",
          R"([1, 0] Parameter "KEYBOARD ACTIVE" (param 1126) value must be 0)"}},
        {[](auto& d) { d.ToggleDefault(1, 0, 0); d.ToggleDefault(1, 1, 0); },
         {"WARNING : Sound Mode (1) is default Sound Mode for Output Mode (1). It should be (0).",
          "[1, 0] Preset must be set to default",
          "[1, 1] Preset must NOT be set to default"}},
        {[](auto& d) { d.ToggleDefault(0, 2, 0); },
         {"[0, x] Default flag was defined to more than one sound mode", "[0, 2] Preset must NOT be set to default"}},
        {[](auto& d) { for (uint32_t mask : {2, 4, 8}) d.ToggleDefault(1, 1, mask); },
         {"[1, 1, 1] Preset must NOT be set to default",
          "[1, 1, 2] Preset must NOT be set to default",
          "[1, 1, 3] Preset must be set to default"}},
        {[](auto& d) { d.Remove(1, 2, 0); d.Remove(0, 1, 4); d.At(0, 2, 0).SetName("Noisy"); },
         {"[0, 1] preset has (3) number of Sub Types. It should be (4).",
          "[0, 1, 3] Preset does not exists",
          "[1, 2] Preset does not exists",
          R"([0, 2] Preset name mismatch, should be "Noisy Background")"}},
        {[](auto& d) { d.At(0, 0, 8).RemoveParameter(1005); d.Set(0, 0, 0, {{1006, 1}}); d.Set(1, 0, 0, {{1005, 1}}); },
         {"[0, 0, 3] Preset does not contain 3 number of parameters. It must contain exactly 3 number of parameters.",
          "[0, 0, 3] Parameter BEAMFORMING ACTIVE (param 1005) does not exist",
          R"([0, 0] Parameter "DEESSER ACTIVE" (param 1006) value must be 0)",
          R"([1, 0] Parameter "BEAMFORMING ACTIVE" (param 1005) value must be 0)"}},
        {[](auto& d) { d.At(1, 2, 1).ClearItems(); d.Set(1, 2, 2, {{1003, 1}}); },
         {"[1, 2, 0] Parameter CNS ENVIRONMENT ACTIVE (param 1034) does not exist",
          "[1, 2, 0] Parameter CNS ACTIVE (param 1002) does not exist",
          "[1, 2, 0] Parameter AEC ACTIVE (param 1003) does not exist",
          "[1, 2, 0] Parameter BEAMFORMING ACTIVE (param 1005) does not exist",
          R"([1, 2, 1] Parameter "AEC ACTIVE" (param 1003) value must be 0)"}},
        {[](auto& d) { d.At(1, 1, 8).RemoveParameter(1063); d.Set(1, 2, 4, {{1063, 1}}); },
         {"[1, 2, 2] <Unknown 1063> (param 1063) value (=1) should be equal to 0.",
          "[1, 1, 3] Parameter <Unknown 1063> (param 1063) does not exist. <Unknown 1063> (param 1063) must exist "
          "with value 1."}},
    });
}

TEST(RuleSets, VoiceMedia) {
    // A trim of 2 in the default sub-preset breaks three rules: it must match mask 4, the base
    // value and, as the default, the main preset. A trim of 1 in mask 16 is wrong although it
    // equals the base, since 1 - 9 = -8 is demanded there. The removed mask 1 appears three times:
    // in the count, as [1, 2, 1] counted from 1, and as [1, 2, 0] counted from 0. Minor version 7
    // brings no line beside the one on the major version.
    ExpectReports(ValidateVoiceMediaPresets, VoiceMedia(), {
        {[](auto& d) { d.Header().productId = 3; d.SetVersion(2, 7, 0); d.Add(0, 0, 1); d.ToggleDefault(1, 1, 0); },
         {"[0, 0, 1] has 2 presets for the same output/sound/type combination",
          R"(Product Type should be "VeltoVoicePro")",
          "Product Major version should be 1",
          "[1, x] Default flag was not defined to any of the sound modes"}},
        {[](auto& d) { d.Set(0, 1, 4, {{153, 0}}); },
         {"[0, 1, 3] parameters and their values do not match with [0, 1, 2]."}},
        {[](auto& d) { d.Set(0, 1, 8, {{27, 2}}); },
         {"[0, 1, 3] parameters and their values do not match with [0, 1, 2].",
          "[0, 1, 3] IVOLUME TRIM OUTPUT (param 27) value (=2) is different then base value (=1).",
          "IVOLUME TRIM OUTPUT (param 27, value = 2) in [0, 1, 3] preset must have the same value (1) as in [0, 1] "
          "base-preset."}},
        {[](auto& d) { d.Remove(1, 2, 1); d.At(1, 0, 0).SetName("Movies"); d.ToggleDefault(0, 0, 2); },
         {"[1, 2] preset has (5) number of Sub Types. It should be (6).",
          "[1, 2, 1] Preset does not exists",
          R"([1, 0] Preset name mismatch, should be "Video")",
          "[0, 0, 1] Preset must NOT be set to default",
          "[1, 2, 0] Sub-preset does not exist"}},
        {[](auto& d) {
             // Four of these values also go into the other preset, but each is reported in one
             // place: 9, 1006 and 175 in [0, 0, 0], and 1005 in [1, 0, 1]. The lines follow the
             // order of the rules, not the order set here.
             d.Set(0, 0, 1, {{13, 1}, {150, 1}, {175, 0}, {1005, 1}, {1006, 1}, {9, 1}});
             d.Set(1, 0, 2, {{175, 0}, {1005, 1}, {1006, 1}, {9, 1}});
         },
         {R"([0, 0, 0] Parameter "VELTO HF ACTIVE" (param 9) value must be 0)",
          R"([0, 0, 0] Parameter "DEESSER ACTIVE" (param 1006) value must be 0)",
          R"([1, 0, 1] Parameter "BEAMFORMING ACTIVE" (param 1005) value must be 0)",
          R"([0, 0, 0] Parameter "ECHO CANCELLER SUPPORT" (param 175) value must be 1)",
          R"([0, 0, 0] Parameter "CENTER ACTIVE" (param 150) value must be 0)",
          R"([0, 0, 0] Parameter "VELTO 3D ACTIVE" (param 13) value must be 0)"}},
        {[](auto& d) { d.At(1, 0, 16).ClearItems(); d.Set(0, 0, 16, {{27, 1}}); d.Set(1, 0, 0, {{17, -81}}); },
         {"[0, 0, 4] IVOLUME TRIM OUTPUT (param 27) value (=1) should be (-8 = base-param-value (1) + offset (-9) ).",
          "[1, 0, 4] Parameter IVOLUME TRIM OUTPUT (param 27) does not exist.",
          "[1, 0] IVOLUME GATE (param 17) value (=-81) should be equal or greater than -80.",
          "[1, 0, 4] preset MUST contain (27, 153) parameters.",
          "[1, 0, 2] preset contains (27, 153) parameters while [1, 0, 4] preset contains (none) parameters. "
          "Their parameters MUST match."}},
        {[](auto& d) { d.At(1, 1, 0).RemoveParameter(153); },
         {"LEVELER ACTIVE (param 153, value = 1) exists in [1, 1, 3] preset but does not exists in [1, 1] "
          "base-preset."}},
        {[](auto& d) { d.Set(1, 1, 0, {{153, 0}}); d.ToggleDefault(1, 1, 8); },
         {"[1, 1, 2] preset MUST be set to default as [1, 1] base-preset has LEVELER ACTIVE (param 153) = 0."}},
        {[](auto& d) { d.Set(0, 0, 1, {{155, 5}}); d.Set(1, 2, 1, {{155, 7}}); d.At(0, 0, 0).RemoveParameter(26); },
         {"[0, 0, 0] LEVELER RANGE (param 155) value (=5) is different than base value (=6)",
          "[1, 2, 0] LEVELER RANGE (param 155) value (=7) is different than base value (=6)",
          "[0, 0] Parameter IVOLUME LEVELER SELECT (param 26) does not exist"}},
    });
}

// clang-format on

}  // namespace
