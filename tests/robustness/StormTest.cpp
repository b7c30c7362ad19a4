// STORM_SEEDS=10-29 (or one seed, STORM_SEEDS=12) in the environment runs those seeds in place of the usual few.

#include <cstdio>
#include <cstdlib>

#include "panel/ParamIds.h"
#include "tests/robustness/RoughHost.h"
#include "tests/robustness/Storm.h"
#include "tests/robustness/Upsets.h"
#include "tests/support/ScriptedUser.h"

using namespace testing;

namespace {

constexpr int kStrikes = 1000;
// The bytes that Wine's tooltip loses when the window of its tool is destroyed first.
constexpr long kTooltipLoss = 32;

bool UsesVolumeEdition(unsigned seed) { return seed % 8 == 4; }

class Storms : public RoughHost {
protected:
    void Weather(unsigned seed) {
        Dice dice(seed);
        Upsets upsets(dice, audio, speakers);
        for (int count = dice.Below(4); count > 0; --count) upsets.DamageStore();
        const ScriptedUser user({L"Wide", L"", L"Hard", L"3", L"Narrow", L"Soft"});

        // Every other storm is on an Advanced layout, which has most of the controls.
        auto host = Open(seed % 2                  ? "ORRA"
                         : UsesVolumeEdition(seed) ? kVolumeEdition
                                                   : kLayouts[dice.Below(std::size(kLayouts))]);
        Storm storm(dice, *host);
        for (int strike = 0; strike < kStrikes && !HasFailure(); ++strike) {
            if (strike == kStrikes * 9 / 10 && dice.OneIn(3))
                DestroyWindow(dice.Pick({host->TopWindow(), host->Window()}));
            dice.OneIn(10) ? upsets.CauseOne() : storm.Strike();
            EXPECT_FALSE(HasFailure()) << "at strike " << strike;
        }
        Close(std::move(host));

        EXPECT_THAT(storm.OpenGestures(), IsEmpty());
        EXPECT_EQ(upsets.MalformedMessages(), 0);
        m_gestures += storm.Gestures();
        m_messages += upsets.Messages();
    }

    int m_gestures = 0;
    int m_messages = 0;
};

TEST_P(Storms, LeaveTheHostStandingAndNothingBehind) {
    unsigned first = 2, last = 4;
    // A lone number is that seed alone.
    if (const char* seeds = std::getenv("STORM_SEEDS"); seeds && std::sscanf(seeds, "%u-%u", &first, &last) == 1) {
        last = first;
    }

    const Sandbox sandbox(Library());
    for (unsigned seed = first; seed <= last && !HasFailure(); ++seed) {
        // A crash or a hang would not tell it.
        std::printf("seed %u\n", seed);
        std::fflush(stdout);
        ExpectNothingLeftBy([&] { Weather(seed); }, UsesVolumeEdition(seed) ? kTooltipLoss : 0);
    }
    // A storm that meets only a disabled panel proves nothing.
    EXPECT_GT(m_gestures, 100);
    EXPECT_GT(m_messages, 100);
}

RUN_AGAINST_BOTH_LIBRARIES(Storms);

}  // namespace
