/*
 * Checks the presets that MakeBuiltInPresets returns, first against the rule set and then value by
 * value against a table of scales. The second test also counts how many presets differ.
 */
#include "standins/effect/BuiltInPresets.h"

#include <gmock/gmock.h>

#include "presets/validation/RuleSets.h"

namespace {

TEST(BuiltInPresets, PassTheRuleSet) {
    CVeltoAudioPresetSet presets = MakeBuiltInPresets();
    EXPECT_EQ(ValidateAudio4Presets(presets), "");
}

TEST(BuiltInPresets, FillEveryControlOfThePanelWithinItsScale) {
    struct Scale {
        std::vector<unsigned> ids;
        double lowest, highest;
    };
    // Both bounds are included, so equal ones demand that exact value.
    std::vector<Scale> scales = {
        {{1}, 0, 0},
        {{6, 9, 13, 20, 21, 150}, 1, 1},  // Switched on.
        {{0, 19, 26, 153}, 0, 1},
        {{4, 7, 10, 151, 152}, 0, 100},
        {{3}, -100, 100},
        {{5}, 20, 650},
        {{8}, 500, 20000},
        {{11}, 0, 2},
        {{12}, 0, 10},
        {{14}, 0, 20},
        {{15}, -80, -20},
        {{16}, 0, 40},
        {{17}, -140, -30},
        {{27}, -40, 0},
        {{32}, -20, 0},
    };
    // Ten groups of five ids, each starting at a multiple of ten: the group at 50 takes 50 to 54.
    for (unsigned id = 40; id <= 130; id += 10) {
        // The Q must suit a shelf too, so that a change of type does not move it.
        scales.insert(
            scales.end(),
            {{{id}, 0, 4}, {{id + 1}, 16, 22000}, {{id + 2}, -18, 18}, {{id + 3}, 0.71, 1.41}, {{id + 4}, 1, 1}});
    }

    const CVeltoAudioPresetSet presets = MakeBuiltInPresets();
    std::set<std::vector<double>> distinct;
    for (const auto& preset : presets.Presets()) {
        // Presets with a sub-type mask are neither checked nor counted.
        if (preset->GetSubTypeMask() != 0) continue;
        distinct.emplace(preset->ParameterValues().begin(), preset->ParameterValues().end());
        for (const Scale& scale : scales) {
            for (const unsigned id : scale.ids) {
                double value = 0;
                // The bounds are looked at only once the parameter is found, so a missing one
                // fails even where 0 would be within the scale.
                EXPECT_TRUE(preset->FindParameter(id, value) && value >= scale.lowest && value <= scale.highest)
                    << "id " << id << " of " << preset->GetOutputMode() << "," << preset->GetSoundMode();
            }
        }
    }
    // The set merges presets with equal values, so two that are alike bring the count below 35.
    EXPECT_EQ(distinct.size(), 35u);
}

}  // namespace
