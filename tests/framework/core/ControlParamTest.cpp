/*
 * Checks the arithmetic between a parameter's states, counted from 0, and its real-world values,
 * and the text made from them and read back. WithScale builds a lone parameter for the scale
 * tests; the others use the sample algorithm or add to its list. A value and its state are kept
 * for each setup, and the tests pin down which of the two gives way: a value off the grid or
 * outside the scale is kept, and the state is worked out from it.
 */
#include "tests/framework/core/SampleAlgorithm.h"

namespace {

using namespace sample;

using ControlParam = sample::Test<>;

// Goes through an XML description so that the bounds are read from text, as in a parameter list.
// It has scale functions but no display functions or labels from a vocabulary.
sCONTROL_PARAM WithScale(const char* type, double minimum, double maximum, double resolution) {
    tqXML::CXMLElement description("Parameter");
    tqXML::CXMLElement& scale = description.AddChild("Scale");
    scale.AddChild("ScaleType", type);
    scale.AddChild("Minimum", NumberToText(minimum));
    scale.AddChild("Maximum", NumberToText(maximum));
    scale.AddChild("Resolution", NumberToText(resolution));
    return {description, {StandardScaleFunctions(), {}, {}}};
}

TEST(Scales, ConvertBothWaysWithoutRoundingErrors) {
    // For a toggle the resolution is the number of states: 10 to 30 with 3 puts state 1 at 20. A
    // linear scale has one state more than steps, 36 / 0.1 + 1 = 361. A logarithmic one
    // multiplies: state 500 of 1000 between 16 and 1024 is 16 * 8 = 128. Past the end of the
    // uneven scale a full step counts again, so 26.5 gives 20 + 0.390625.
    const struct {
        const char* type;
        double minimum, maximum, resolution;
        long numStates;
        double state, realWorld;
    } cases[] = {
        {"toggle", 0, 10, 11, 11, 6, 6},
        {"toggle", 10, 30, 3, 3, 1, 20},
        {"linear", -18, 18, 0.1, 361, 183, 0.3},
        {"linear", 0.4, 6, 0.01, 561, 60, 1},
        {"linear", 0, 100, 1, 101, 49.5, 49.5},
        {"linear", 0, 100, 1, 101, 120, 120},
        {"linear", -20, -80, 1, 61, 25, -45},
        {"linear", -20, -80, 1, 61, -20, 0},
        // The last step is the shorter one: 0.46875 where the others are 0.78125. Inside it a state moves by that.
        {"linear", 0, 20, 0.78125, 27, 24.5, 19.140625},
        {"linear", 0, 20, 0.78125, 27, 25, 19.53125},
        {"linear", 0, 20, 0.78125, 27, 25.5, 19.765625},
        {"linear", 0, 20, 0.78125, 27, 26, 20},
        {"linear", 0, 20, 0.78125, 27, 26.5, 20.390625},
        {"linear", 0, -20, 0.78125, 27, 24.5, -19.140625},
        {"linear", 0, -20, 0.78125, 27, 25.5, -19.765625},
        {"linear", 0, -20, 0.78125, 27, 26.5, -20.390625},
        {"logarithmic", 16, 22000, 1, 1001, 0, 16},
        {"logarithmic", 16, 22000, 1, 1001, 1000, 22000},
        {"logarithmic", 16, 1024, 1, 1001, 500, 128},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " to " << c.maximum << ", state " << c.state);
        const sCONTROL_PARAM param = WithScale(c.type, c.minimum, c.maximum, c.resolution);
        EXPECT_EQ(param.GetNumStates(), c.numStates);
        // Compared exactly on purpose. In plain doubles -18 + 183 * 0.1 misses 0.3 by a few units
        // in the last places.
        EXPECT_EQ(param.StateToRealWorld(c.state), c.realWorld);
        EXPECT_EQ(param.RealWorldToState(c.realWorld), c.state);
        // Conversion does not limit: state 120 on a scale to 100 gives 120, and only this check
        // tells that it is outside.
        EXPECT_EQ(param.ValidateRealWorld(c.realWorld), c.state >= 0 && c.state <= c.numStates - 1);
    }
}

TEST(Scales, StayFiniteAndInBoundsHoweverDegenerate) {
    // Among these are empty ranges, a step of zero, one against the direction, one too small to
    // count states with, and a range whose width overflows a double. Five of them start at or
    // below zero, where a logarithm has no value.
    constexpr double kBounds[][3] = {{0, 0, 2}, {0, 1, 0}, {5, 5, 1}, {-1, 1, -3}, {1, 2, 1e-300}, {-1e308, 1e308, 1}};
    for (const char* type : {"toggle", "linear", "logarithmic", "unknown"}) {
        for (const auto& [minimum, maximum, resolution] : kBounds) {
            const sCONTROL_PARAM param = WithScale(type, minimum, maximum, resolution);
            for (const double x : std::initializer_list<double>{0, -1, 0.5, 1e308, INFINITY, -INFINITY, NAN}) {
                SCOPED_TRACE(testing::Message() << type << " " << minimum << ".." << maximum << " at " << x);
                for (const double result : {param.StateToRealWorld(x), param.RealWorldToState(x), param.LimitState(x),
                                            param.StateToFraction(x), param.FractionToState(x)}) {
                    EXPECT_TRUE(std::isfinite(result));
                }
                // What comes out of the limit must pass the check, even from NaN; without a scale
                // nothing passes.
                EXPECT_EQ(param.ValidateRealWorld(param.LimitRealWorld(x)), param.HasScale());
            }
        }
    }
}

TEST_F(ControlParam, AValueOffTheGridStaysUntilTheStateMoves) {
    sCONTROL_PARAM& gain = algorithm.GetParam(kGain);
    // Lies between the states 91 and 92, as (0.123 + 9) * 10 is about 91.2.
    gain.SetRealWorldAndUpdate(0.123456789012, kSetupB);
    EXPECT_EQ(gain.UpdateRealWorldFromState(kSetupB), 0.123456789012);
    // State 91 now gives its own value, (91 - 90) / 10 = 0.1. Setup A is not touched.
    gain.SetState(91, kSetupB);
    EXPECT_EQ(gain.UpdateRealWorldFromState(kSetupB), 0.1);
    EXPECT_EQ(gain.GetRealWorld(kSetupA), 0);
}

TEST_F(ControlParam, TheStateFollowsAValueThatIsStoredAlone) {
    sCONTROL_PARAM& gain = algorithm.GetParam(kGain);
    gain.SetRealWorld(2, kSetupA);
    // A NaN is dropped, so state 110 still belongs to the 2 stored before.
    gain.SetRealWorld(NAN, kSetupA);
    EXPECT_EQ(gain.GetState(kSetupA), 110);
    EXPECT_EQ(gain.GetChangeMarker(), kChangeShown);
}

TEST_F(ControlParam, ANewScaleKeepsTheValuesEvenThoseOutsideTheOldOne) {
    sCONTROL_PARAM& gain = algorithm.GetParam(kGain);
    // 12 is above the top of 9, so the state stops at 180 while the value stays 12.
    gain.SetRealWorldAndUpdate(12, kSetupB);
    EXPECT_EQ(gain.GetState(kSetupB), 180);
    // States are worked out anew from the kept values and not from the old states: 0 becomes 180,
    // 12 becomes (12 + 18) * 10 = 300, and the reset value 1 becomes 190.
    gain.SetScaleLin(-18, 18, 0.1);
    EXPECT_EQ(gain.GetState(kSetupA), 180);
    EXPECT_EQ(gain.GetState(kSetupB), 300);
    EXPECT_EQ(gain.UpdateRealWorldFromState(kSetupB), 12);
    EXPECT_EQ(gain.GetResetState(), 190);

    sCONTROL_PARAM& action = algorithm.GetParam(kAction);
    // The same with a toggle: 4 becomes a state of its own once there are five.
    action.SetRealWorldAndUpdate(4, kSetupA);
    action.SetScaleToggle(5);
    EXPECT_EQ(action.GetState(kSetupA), 4);
    EXPECT_EQ(action.GetNumStates(), 5);
}

TEST_F(ControlParam, WithoutAScaleStateAndValueAreIndependent) {
    sCONTROL_PARAM& signal = algorithm.GetParam(kSignal);
    signal.SetState(7, kSetupA);
    signal.SetRealWorldAndUpdate(2, kSetupA);
    EXPECT_EQ(signal.GetChangeMarker(), 3);
    EXPECT_EQ(signal.GetState(kSetupA), 7);
    EXPECT_EQ(signal.UpdateRealWorldFromState(kSetupA), 2);
    EXPECT_EQ(signal.StateToRealWorld(7), 0);
    // Filled beforehand to show that the text is left alone when there is no scale, whereas
    // TranslateParam empties it.
    std::string text = "kept";
    signal.TranslateValueString(7, text);
    EXPECT_EQ(text, "kept");
}

TEST(ParameterList, AChildTakesWhatItDoesNotStateFromItsParent) {
    std::string list = kParameters;
    // The last closing tag is that of the list, so both parameters are added at its end, after the
    // one they refer to.
    list.insert(list.rfind("</"), R"(
        <Parameter Name="child" Parent="gain"><InitialValue Type="state">5</InitialValue></Parameter>
        <Parameter Name="grandchild" Parent="child"><Flags><NotSavable/></Flags><Units/></Parameter>)");
    const SParamVocabulary vocabulary{StandardScaleFunctions(), StandardDisplayFunctions(), {}};
    const auto params = ReadParameterList(tqXML::ParseXML(list).value(), vocabulary).value();
    for (const sCONTROL_PARAM& param : std::span(params).subspan(kNumParams)) {
        std::string text;
        param.GetValueString(text);
        // State 5 of gain's scale is (5 - 90) / 10 = -8.5. The grandchild gets it through the
        // child, and the label and reset value through both.
        EXPECT_EQ(text, "-8.5");
        EXPECT_EQ(param.GetRealWorld(kSetupB), -8.5);
        EXPECT_EQ(param.GetResetRealWorld(), 1);
        EXPECT_EQ(param.GetLabelString(), "Gain");
        EXPECT_EQ(param.IsSavable(), param.GetName() == "child");
        // An element that is there but empty counts as stated, so the grandchild has no units
        // instead of "dB".
        EXPECT_EQ(param.GetUnits(), param.GetName() == "child" ? "dB" : "");
    }
    EXPECT_EQ(params.size(), kNumParams + 2);
    // The child's initial value must not reach back into its parent.
    EXPECT_EQ(params[kGain].GetRealWorld(kSetupA), 0);
}

TEST_F(ControlParam, StatesAreShownAsText) {
    const struct {
        uint32_t param;
        double state;
        const char* text;
    } cases[] = {{kGain, 89, "-0.1"}, {kGain, 999, "9.0"},  {kAction, 1, "1"}, {kRange, 5, "-25"},
                 {kLeft, 0, "-Inf"},  {kLeft, 240, "-6.0"}, {kSignal, 1, ""},  {kNumParams, 1, ""}};
    for (const auto& c : cases) {
        // Stale text must be replaced in each case, also for a parameter without a scale and for
        // an unknown number.
        std::string text = "stale";
        EXPECT_EQ(algorithm.TranslateParam(c.param, c.state, text), c.text);
    }
}

TEST_F(ControlParam, TypedTextGivesTheNearestValueOnTheScale) {
    // Typed text is understood in the form in which the value is shown, so these two make that
    // form differ from the number: a range without its sign and an action as words.
    algorithm.GetParam(kRange).SetDisplayFunc(
        [](double, double realWorld, std::string& text) { text = NumberToText(-realWorld); });
    algorithm.GetParam(kAction).SetDisplayFunc(
        [](double state, double, std::string& text) { text = state ? "Hard" : "Soft"; });
    const struct {
        uint32_t param;
        const char* text;
        // Empty where the text must be refused.
        std::optional<double> realWorld;
    } cases[] = {
        {kGain, " +1.26 ", 1.3},
        {kGain, "-3,5 DB", -3.5},
        {kGain, "1.27", 1.3},
        {kGain, "-1.23", -1.2},
        {kGain, "100", 9},
        // Four decades in 1000 states: 2.04 decades above 10 Hz is state 510.
        {kFrequency, "1.1 kHz", 10 * std::pow(10, 2.04)},
        {kFrequency, "1 kHz", 1000},
        {kFrequency, "-5", 10},
        {kAction, " hARD", 1},
        {kAction, "0.7", 1},
        {kAction, "0.3", 0},
        // Shown without its sign, and understood with or without.
        {kRange, "45", -45},
        {kRange, "-45", -45},
        {kRange, "45.2", -45},
        {kRange, "90", -80},
        {kRange, "-90", -80},
        {kRange, "10", -20},
        {kGain, "", {}},
        {kGain, "dB", {}},
        {kGain, "3 Hz", {}},
        {kGain, "nan", {}},
        {kFrequency, "k", {}},
        {kSignal, "1", {}},
        {kNumParams, "1", {}},
    };
    for (const auto& c : cases) {
        // A value that no case expects. A refusal must leave it as it is, which the check against
        // value_or(777) proves.
        double realWorld = 777;
        EXPECT_EQ(algorithm.TranslateTextToRealWorld(c.param, c.text, realWorld), c.realWorld ? 1 : 0) << c.text;
        EXPECT_NEAR(realWorld, c.realWorld.value_or(777), 1e-9) << c.text;
    }
}

TEST(TypedText, BecomesAStateThroughThePluginsOwnReading) {
    struct Reader : Algorithm {
        using Algorithm::Algorithm;
        ETranslateTextRetType TranslateTextToRealWorld(uint32_t, const std::string& text, double& value) override {
            // Written even when the text is refused, so that a caller who ignores the answer would
            // be caught.
            value = 1000;
            return text == "middle" ? kTranslateTextAccepted : kTranslateTextRefused;
        }
    };
    Resources resources;
    Reader algorithm(&resources);
    algorithm.FinishCreate();
    double state = 0;
    EXPECT_EQ(algorithm.TranslateTextToState(kFrequency, "middle", state), kTranslateTextAccepted);
    EXPECT_EQ(algorithm.TranslateTextToState(kGain, "1", state), kTranslateTextRefused);
    // 1000 Hz is two of the four decades above 10 Hz, hence state 500. The refused text for gain
    // has left it there.
    EXPECT_EQ(state, 500);
}

}  // namespace
