/*
 * Times a knob step of the open panel against a bare step, after checking that both make the same
 * kernel calls, and judges the ratio of the two.
 */
#include "tests/bench/BareStep.h"
#include "tests/bench/Figures.h"
#include "tests/bench/Imports.h"
#include "tests/bench/Measuring.h"
#include "tests/bench/OpenPanel.h"
#include "tests/bench/QuietEffect.h"

Figures MeasureKnobStep(QuietEffect& effect) {
    constexpr int kBlocks = 9, kRounds = 333;
    OpenPanel panel(kAdvanced);
    BareStep bare;
    const auto step = [&] { panel.StepKnob(); };

    const auto callsOf = [](const auto& work) { return CountSystemCalls({"Key", "Event", "Wait"}, work); };
    const CallCounts bareCalls = callsOf(std::ref(bare));
    Require(!bareCalls.empty() && callsOf(step) == bareCalls, "a knob step and its baseline make different calls");

    effect.TakeMessageCount();
    const Medians medians = Interleave(
        kBlocks, kRounds, [&] { return MillisecondsOf(step); }, [&] { return MillisecondsOf(bare); });
    // Each round runs the step and the bare one, with a message from each, and one more round is
    // not counted: 2 * (9 * 333 + 1) = 5996.
    Require(effect.TakeMessageCount() == 2 * (kBlocks * kRounds + 1), "not every knob step reached the effect");

    // Leaves a value of the knob's scale in the store.
    step();
    return {{"knob step, to the acknowledgement", "the same calls, bare", "ms", medians.work, medians.baseline,
             Figure::kRatio, 1.25, medians.ratio}};
}
