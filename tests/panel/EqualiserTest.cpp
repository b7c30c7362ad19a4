/*
 * Checks the equaliser by its effect on the level: the curve that the model plots is compared,
 * point by point, with analog formulas. Equalised is a small algorithm that owns the model and
 * passes the framework's calls on to it. A test stores a band with Set, which also designs its
 * filter, and Curve refreshes the graph and reads it back for the active setup, so the order is
 * always store, design, plot. The last tests call the design functions and the section store
 * directly, without an algorithm.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "panel/EqualiserModel.h"
#include "panel/FilterDesign.h"
#include "tests/support/MemoryResources.h"

namespace {

using std::numbers::pi;
using std::numbers::sqrt2;
using testing::Each;
using testing::ElementsAre;

// The order is that of the response table in AnalyticDb and of the type numbers stored in the
// model with all bands, so no entry can be moved alone.
enum Kind { kPeaking, kLowShelf, kHighShelf, kLowPass, kHighPass };

struct Band {
    int type;
    double frequency, gain, q;
};

// The textbook's analog filters. The bilinear transform only bends their frequency axis.
double AnalyticDb(const Band& band, double at, double rate) {
    // Dividing by the tangent of the band's own frequency puts the band at s = i; at a rate of
    // 48000 a band at 12000 has the divisor tan(pi / 4) = 1. The cap matters where the graph goes
    // beyond half the rate, as 22000 Hz does at a rate of 32000: such points are treated as lying
    // at half the rate.
    const TreskComplex s(0, std::tan(pi * std::min(at / rate, 0.5)) / std::tan(pi * band.frequency / rate));
    // The variable a is the square root of the linear gain, so 12 dB gives about 1.995, and a peak
    // reaches a * a at its tip. The slope term is used by the shelves alone.
    const double a = std::pow(10, band.gain / 40), slope = std::sqrt(a) / band.q;
    const TreskComplex responses[] = {
        (s * s + s * a / band.q + 1.0) / (s * s + s / a / band.q + 1.0),
        a * (s * s + slope * s + a) / (a * s * s + slope * s + 1.0),
        a * (a * s * s + slope * s + 1.0) / (s * s + slope * s + a),
        1.0 / (s * s + sqrt2 * s + 1.0),
        s * s / (s * s + sqrt2 * s + 1.0),
    };
    // The type is the index, so only 0 to 4 may come here. The two pass filters use neither gain
    // nor Q.
    return 20 * std::log10(std::abs(responses[band.type]));
}

double MeasuredDb(const BIQUAD& section, double at, double rate) {
    // This is the delay of one sample at the given frequency, a point on the unit circle. The
    // level comes from a squared magnitude, hence the factor of 10 below instead of 20.
    const TreskComplex z1 = std::polar(1.0, -2 * pi * at / rate);
    return 10 * std::log10(BiquadSqMag(z1, z1 * z1, section));
}

// The 100 points are spaced evenly on a logarithmic scale, from 16 Hz at point 0 to 22000 Hz at
// point 99; point 50 lies near 615 Hz.
double FrequencyOfPoint(int point) { return 16 * std::pow(22000.0 / 16, point / 99.0); }

// The least algorithm around the model, on the real parameter list. All bands start switched off.
class Equalised : public cALGORITHM {
public:
    // FinishCreate is called from the body, when the model exists and virtual calls already reach
    // the overrides below.
    Equalised(TTResContainerType& resources, bool full) : cALGORITHM({"ORRA"}, &resources), model(*this, full) {
        EXPECT_EQ(FinishCreate(), kNoError);
    }

    void Store(int band, uint32_t field, double value) {
        // The value goes to the setup that is active now, which lets a test fill both setups by
        // switching between them.
        GetParam(BandParam(band, field)).SetRealWorldAndUpdate(value, GetActiveSetup());
    }
    double Read(int band, uint32_t field) const { return GetParamRealWorld(BandParam(band, field)); }

    void Set(int index, const Band& band, bool on = true) {
        Store(index, PARAM_BAND_1_STATE, on);
        Store(index, PARAM_BAND_1_TYPE, band.type);
        Store(index, PARAM_BAND_1_FREQ, band.frequency);
        Store(index, PARAM_BAND_1_GAIN, band.gain);
        Store(index, PARAM_BAND_1_Q, band.q);
        // The design comes last because it works from the fields stored above. It may also write a
        // limited Q or frequency back, so a later Read can differ from what was set.
        model.DesignEqSection(index);
    }

    // In decibels, as plotted.
    std::vector<double> Curve() {
        model.RefreshEqGraph();
        std::vector<double> curve;
        for (const TCPoint<short>& point : GetParam(PARAM_GRAPH_PEQ).GetGraphPoints(GetActiveSetup())) {
            // A point's height is a state of a gain parameter; the first band's gain turns it into
            // decibels, whichever bands shaped the curve.
            curve.push_back(GetParam(PARAM_BAND_1_GAIN).StateToRealWorld(point.v));
        }
        return curve;
    }

    // A peak's nearest point shows its tip. Far below the graph's floor only the depth matters.
    void ExpectCurve(const std::vector<Band>& bands) {
        const std::vector<double> curve = Curve();
        ASSERT_EQ(curve.size(), 100u);
        for (int point = 0; point < 100; ++point) {
            double expected = 0;
            for (const Band& band : bands) {
                // This is the inverse of FrequencyOfPoint. A peak at 1000 Hz comes to 56.65, so
                // point 57, near 1026 Hz, is expected to show the full gain.
                const double position = 99 * std::log(band.frequency / 16) / std::log(22000.0 / 16);
                const bool tip = band.type == kPeaking && std::lround(position) == point;
                // Filters that follow one another multiply their gains, so their decibels are
                // added.
                expected += tip ? band.gain : AnalyticDb(band, FrequencyOfPoint(point), GetSampleRate());
            }
            // Half a state, and a little for single precision and for the ends, which lie just off their points.
            const double tolerance = point == 0 || point == 99 ? 0.5 : 0.07;
            // Both sides are cut at -40 dB: -55 against -70 passes, but -39 against -45 does not.
            EXPECT_NEAR(std::max(curve[point], -40.0), std::max(expected, -40.0), tolerance) << "point " << point;
        }
    }

    long InitDataSelf() override {
        // Runs over kMaxBands even when the model has only five bands, so that the curve is flat
        // until a test calls Set.
        for (int band = 0; band < kMaxBands; ++band) Store(band, PARAM_BAND_1_STATE, 0);
        model.InitEqGraphAxes();
        return kNoError;
    }
    long RecalcAllCoefs() override { return model.RecalcAllCoefs(); }
    BUFFER_HEADER* BuildInitialBuffers() override { return model.BuildInitialBuffers(); }
    void AdjustProcCodeDescs() override { model.AdjustProcCodeDescs(); }
    ETranslateTextRetType TranslateTextToRealWorld(uint32_t param, const std::string& text, double& value) override {
        return model.TranslateTextToRealWorld(param, text, value);
    }

    CEqualiserModel model;
};

class Equaliser : public testing::Test {
protected:
    // Must stand before the algorithm, which takes its address: members are built in this order
    // and destroyed in the reverse one.
    MemoryResources resources;
    Equalised full{resources, true};
};

TEST_F(Equaliser, BandNumbersMatchTheParameterList) {
    ASSERT_EQ(full.GetNumParams(), kNumParams);
    const char* const fields[] = {"STATE", "TYPE", "GAIN", "FREQ", "Q"};
    for (uint32_t param = 0; param < kNumParams; ++param) {
        const std::string& name = full.GetParam(param).GetName();
        ASSERT_EQ(IsBandParam(param), name.starts_with("PARAM_BAND_")) << name;
        if (!IsBandParam(param)) continue;
        // BandOfParam counts from 0 but the names from 1. FieldOfParam answers with the first
        // band's parameter for the same field, so the difference is an index into fields, whose
        // order must be that of the parameter list.
        EXPECT_EQ(name, "PARAM_BAND_" + std::to_string(BandOfParam(param) + 1) + "_" +
                            fields[FieldOfParam(param) - PARAM_BAND_1_STATE]);
        EXPECT_EQ(BandParam(BandOfParam(param), FieldOfParam(param)), param);
    }
    // Index 10 would be an eleventh band; the answer for it is 0.
    EXPECT_EQ(BandParam(10, PARAM_BAND_1_GAIN), 0u);
}

TEST_F(Equaliser, EachKindFollowsItsAnalyticResponseAtEverySampleRate) {
    const Band kBands[] = {
        {kPeaking, 1000, 12, 6},     {kPeaking, 64, -18, 0.4}, {kPeaking, 12000, 6, 1},
        {kLowShelf, 250, 9, 1.4},    {kLowShelf, 90, -6, 0.8}, {kHighShelf, 4000, -12, 1},
        {kHighShelf, 9000, 18, 1.2}, {kLowPass, 3000, 5, 3},   {kHighPass, 500, 5, 3},
    };
    for (const long rate : {48000, 32000, 96000}) {
        for (const int index : {1, 8}) {
            for (const Band& band : kBands) {
                SCOPED_TRACE(testing::Message() << rate << " Hz, band " << index << " at " << band.frequency);
                // The rate is changed before the band is stored, since Set designs for the rate
                // that is current.
                full.ChangeSampleRate(rate);
                full.Set(index, band);
                full.ExpectCurve({band});
            }
            // A band that is switched off must leave exactly 0 dB, whatever its other fields hold.
            // This also gives the next index a flat start.
            full.Set(index, kBands[0], false);
            EXPECT_THAT(full.Curve(), Each(0));
        }
    }
}

TEST_F(Equaliser, BandsAddUpAndAChangeRecomputesOnlyItsOwn) {
    const Band low{kHighPass, 200, 0, 1}, middle{kPeaking, 700, -7, 2}, high{kHighShelf, 5000, 4, 1};
    full.model.RecalcAllCoefs();
    full.Set(0, low);
    full.Set(4, middle);
    full.Set(9, high);
    full.ExpectCurve({low, middle, high});

    const Band dragged{kPeaking, 1500, 11, 2};
    full.Set(4, dragged);
    full.model.RecalcAllCoefs();
    // Only the section that Set has just changed has a refreshed of 0; the others must not be
    // computed again for its sake.
    for (int section = 0; section <= 10; ++section) {
        EXPECT_EQ(full.model.GetSections().GetSection(section).refreshed != 0, section != 4) << section;
    }
    full.ExpectCurve({low, dragged, high});
    // At the band's own 1500 Hz this is its gain of 11 plus the share of the high shelf. The
    // high-pass at 200 Hz takes off only about 0.001 dB there, well within the tolerance, and is
    // left out.
    EXPECT_NEAR(full.model.ComputeBandResponse(4, {}), 11 + AnalyticDb(high, 1500, 48000), 0.02);

    // The other bands must follow a rate that was set without a recalculation.
    full.SetSampleRate(96000);
    full.Set(4, middle);
    full.ExpectCurve({low, middle, high});
}

TEST_F(Equaliser, EachSetupKeepsItsOwnCurve) {
    const Band inA{kPeaking, 300, 6, 1}, inB{kLowShelf, 400, -5, 1};
    full.Set(2, inA);
    full.ChangeActiveSetup(kSetupB);
    // Nothing of the band in setup A may show here, nor anything of B after the way back.
    EXPECT_THAT(full.Curve(), Each(0));
    full.Set(2, inB);
    full.ExpectCurve({inB});
    full.ChangeActiveSetup(kSetupA);
    full.ExpectCurve({inA});
}

TEST_F(Equaliser, LimitsAreAppliedAndShown) {
    full.Set(3, {kLowShelf, 500, 9, 3});
    EXPECT_DOUBLE_EQ(full.Read(3, PARAM_BAND_1_Q), sqrt2);
    full.ExpectCurve({{kLowShelf, 500, 9, sqrt2}});
    full.Set(3, {kHighShelf, 500, 9, 0.4});
    EXPECT_DOUBLE_EQ(full.Read(3, PARAM_BAND_1_Q), sqrt2 / 2);

    full.Set(3, {kLowShelf, 80, 12, 1.2});
    EXPECT_EQ(full.Read(3, PARAM_BAND_1_Q), 1.2);
    full.ExpectCurve({{kLowShelf, 80, 12, 1.019}});

    full.Set(3, {kPeaking, 20000, 3, 1});
    // The change of rate alone must bring the stored 20000 Hz down, without another Set. The limit
    // is 0.9998 of half the rate, and 0.9998 * 16000 is 15996.8.
    full.ChangeSampleRate(32000);
    EXPECT_DOUBLE_EQ(full.Read(3, PARAM_BAND_1_FREQ), 15996.8);
}

// Each limit at its edge: a shelf's Q to between the square roots of a half and of two, written back; deep in the bass
// a shelf's Q to 1.019 for the design alone; any band's frequency to just below half the sample rate. Other kinds keep
// their Q.
TEST_F(Equaliser, EachLimitHoldsFromItsEdgeOnAndNotBefore) {
    const struct {
        // Decides the highest frequency: 15996.8 Hz at 32000, which moves 16000 but not 15990, and
        // about 22045.6 Hz at 44100, which lets 22000 through.
        long rate;
        Band set;
        // What the parameters must read after the design.
        double storedQ, storedFrequency;
        // The band that the curve must follow. It differs from the stored one for bass shelves
        // alone: at 101.5 Hz a Q of 1.4 stays stored while 1.019 shapes the curve, but at 101.7 Hz
        // the curve has 1.4 as well.
        Band designed;
    } kCases[] = {
        {48000, {kLowShelf, 500, 18, 1.5}, sqrt2, 500, {kLowShelf, 500, 18, sqrt2}},
        {48000, {kLowShelf, 500, 18, 1.41}, 1.41, 500, {kLowShelf, 500, 18, 1.41}},
        {48000, {kHighShelf, 500, -18, 0.7}, sqrt2 / 2, 500, {kHighShelf, 500, -18, sqrt2 / 2}},
        {48000, {kHighShelf, 500, -18, 0.71}, 0.71, 500, {kHighShelf, 500, -18, 0.71}},
        {48000, {kPeaking, 500, 18, 6}, 6, 500, {kPeaking, 500, 18, 6}},
        {48000, {kPeaking, 500, 18, 0.4}, 0.4, 500, {kPeaking, 500, 18, 0.4}},
        {48000, {kLowPass, 500, 0, 5}, 5, 500, {kLowPass, 500, 0, 5}},
        {48000, {kLowShelf, 101.5, 18, 1.4}, 1.4, 101.5, {kLowShelf, 101.5, 18, 1.019}},
        {48000, {kLowShelf, 101.7, 18, 1.4}, 1.4, 101.7, {kLowShelf, 101.7, 18, 1.4}},
        {48000, {kHighShelf, 60, -18, 1.4}, 1.4, 60, {kHighShelf, 60, -18, 1.019}},
        {48000, {kLowShelf, 60, 18, 0.8}, 0.8, 60, {kLowShelf, 60, 18, 0.8}},
        {32000, {kPeaking, 15990, 6, 1}, 1, 15990, {kPeaking, 15990, 6, 1}},
        {32000, {kPeaking, 16000, 6, 1}, 1, 15996.8, {kPeaking, 15996.8, 6, 1}},
        {32000, {kHighShelf, 20000, 6, 1}, 1, 15996.8, {kHighShelf, 15996.8, 6, 1}},
        {44100, {kPeaking, 22000, 6, 1}, 1, 22000, {kPeaking, 22000, 6, 1}},
    };
    for (const auto& [rate, set, storedQ, storedFrequency, designed] : kCases) {
        SCOPED_TRACE(testing::Message() << rate << " Hz, kind " << set.type << " at " << set.frequency << ", Q "
                                        << set.q);
        full.ChangeSampleRate(rate);
        full.Set(6, set);
        EXPECT_NEAR(full.Read(6, PARAM_BAND_1_Q), storedQ, 1e-9);
        EXPECT_NEAR(full.Read(6, PARAM_BAND_1_FREQ), storedFrequency, 1e-9);
        full.ExpectCurve({designed});
    }
}

TEST_F(Equaliser, DamagedValuesLeaveNoTrace) {
    // Frequency, gain and Q take the bad value in turn while the other two stay ordinary, and the
    // type runs one past each end of 0 to 4. The curves are computed but not compared, since only
    // what stays behind matters.
    for (const double bad : {0.0, -1.0, 1e300, -1e300}) {
        for (int type = -1; type <= 5; ++type) {
            for (const Band& band : {Band{type, bad, 6, 1}, Band{type, 500, bad, 1}, Band{type, 500, 6, bad}}) {
                full.Set(5, band);
                full.Curve();
            }
        }
    }
    // A type of 7 must leave the curve flat. Exactly 0 at each point also shows that none of the
    // values above has lingered.
    full.Set(5, {7, 500, 6, 1});
    EXPECT_THAT(full.Curve(), Each(0));
}

TEST_F(Equaliser, WithFiveBandsOnlyTheOuterOnesPassAndEachHasItsRange) {
    Equalised five{resources, false};
    // With five bands the type numbers are not those of Kind: 1 makes the first band a high-pass
    // and the last a low-pass, while a middle band stays a peak, and 0 makes the first a peak too.
    // Index 5 is past the last band, so storing it adds nothing to the curve.
    five.Set(0, {1, 120, 6, 1});
    five.Set(2, {1, 1000, 6, 1});
    five.Set(4, {1, 9000, 6, 1});
    five.Set(5, {0, 3000, 6, 1});
    five.ExpectCurve({{kHighPass, 120, 0, 1}, {kPeaking, 1000, 6, 1}, {kLowPass, 9000, 0, 1}});
    five.Set(0, {0, 120, 6, 1});
    five.ExpectCurve({{kPeaking, 120, 6, 1}, {kPeaking, 1000, 6, 1}, {kLowPass, 9000, 0, 1}});

    // Stores the value in the five bands and in one beyond them, has each limited and reads them
    // back. The sixth has no range and returns what was stored.
    const auto clamped = [&](uint32_t field, double value) {
        std::vector<double> values;
        for (int band = 0; band < 6; ++band) {
            five.Store(band, field, value);
            five.model.ClampBandFrequency(BandParam(band, field));
            values.push_back(five.Read(band, field));
        }
        return values;
    };
    // The ranges adjoin at 128, 512, 2048 and 8192 Hz. So 20 Hz stays in the first band but
    // becomes 128 in the second, and 20000 Hz stays in the fifth but becomes 8192 in the fourth.
    EXPECT_THAT(clamped(PARAM_BAND_1_FREQ, 20), ElementsAre(20, 128, 512, 2048, 8192, 20));
    EXPECT_THAT(clamped(PARAM_BAND_1_FREQ, 20000), ElementsAre(128, 512, 2048, 8192, 20000, 20000));
    // Only frequencies are limited; a call with the parameter of a Q leaves it alone.
    EXPECT_THAT(clamped(PARAM_BAND_1_Q, 2), Each(2));

    // At the bounds themselves, and just beyond them; a moved value has the state of its bound.
    const struct {
        int band;
        double typed, kept;
    } kEdges[] = {
        {0, 128, 128},     {0, 128.5, 128},   {1, 127.5, 128}, {1, 128, 128},     {1, 512, 512},
        {1, 512.5, 512},   {2, 511.5, 512},   {2, 2048, 2048}, {3, 2047.5, 2048}, {3, 8192, 8192},
        {3, 8192.5, 8192}, {4, 8191.5, 8192}, {4, 8192, 8192},
    };
    // This model is never asked to limit anything, so its states are those that the bounds
    // themselves have when stored directly.
    Equalised bounds{resources, false};
    for (const auto& [band, typed, kept] : kEdges) {
        SCOPED_TRACE(testing::Message() << "band " << band << " at " << typed);
        five.Store(band, PARAM_BAND_1_FREQ, typed);
        five.model.ClampBandFrequency(BandParam(band, PARAM_BAND_1_FREQ));
        EXPECT_EQ(five.Read(band, PARAM_BAND_1_FREQ), kept);
        bounds.Store(band, PARAM_BAND_1_FREQ, kept);
        const uint32_t param = BandParam(band, PARAM_BAND_1_FREQ);
        EXPECT_EQ(five.GetParam(param).GetState(kSetupA), bounds.GetParam(param).GetState(kSetupA));
    }
}

TEST_F(Equaliser, TypedValuesOfEveryBandSnapToAState) {
    const auto typed = [&](int band, uint32_t field, const char* text) {
        // The start value shows whether anything was written: it must change when the text is
        // accepted and stay when it is refused.
        double value = -1;
        const bool accepted = full.TranslateTextToRealWorld(BandParam(band, field), text, value);
        EXPECT_EQ(accepted, value != -1) << text;
        return value;
    };
    // 1000 Hz lies at 0.57225 of the logarithmic range from 16 to 22000 Hz and goes to 0.572,
    // which is about 998.2 Hz.
    EXPECT_NEAR(typed(4, PARAM_BAND_1_FREQ, "1000 Hz"), 16 * std::pow(1375, 0.572), 1e-6);
    EXPECT_EQ(typed(0, PARAM_BAND_1_FREQ, "22000"), 22000);
    EXPECT_EQ(typed(0, PARAM_BAND_1_FREQ, "22 kHz"), 22000);
    EXPECT_EQ(typed(0, PARAM_BAND_1_Q, "1"), 1);
    // A comma is read as a decimal point.
    EXPECT_NEAR(typed(0, PARAM_BAND_1_Q, "1,5"), 1.5, 0.005);
    // Typed values out of range are refused and not moved to a bound: 15 does not become 16, nor
    // 23000 become 22000.
    for (const char* text : {"15", "23000", "-5", "loud", "20o0", "", "1e300"})
        EXPECT_EQ(typed(0, PARAM_BAND_1_FREQ, text), -1);
    EXPECT_EQ(typed(0, PARAM_BAND_1_Q, "7"), -1);
    // The upper bands go by the framework's reading, which puts a value on a state too.
    EXPECT_EQ(typed(5, PARAM_BAND_1_FREQ, "1000"), typed(0, PARAM_BAND_1_FREQ, "1000"));
    EXPECT_EQ(typed(0, PARAM_BAND_1_GAIN, "-2.5"), -2.5);
}

TEST_F(Equaliser, ProcessSizesGrowWithTheBands) {
    CProcCodeDesc* native = full.GetProcessCodeManager().FindProcCodeDesc(kProcessNative);
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(native->NumCoefs(), 2 + 57);
    EXPECT_EQ(native->InternalX(), 106u);
    EXPECT_EQ(native->InternalY(), 64u);

    // The list starts with the filter states and goes on to the coefficients, whose header is
    // there although it has no words.
    const BUFFER_HEADER* states = full.InitAlg(true);
    ASSERT_TRUE(states && states->next);
    EXPECT_EQ(states->kind, kBufferStates);
    EXPECT_EQ(states->numWords, 13);
    EXPECT_EQ(states->next->kind, kBufferCoefs);
    EXPECT_EQ(states->next->numWords, 0);
}

TEST_F(Equaliser, AFixedPointProcessorGetsScaledCoefficientsAndTheSameCurve) {
    // These definitions must be in place before the algorithm below is built, since they give ORRA
    // a process that is not native.
    resources.Set("XCLI", 1001, R"(<ComponentDefinitions>
        <SubComponent><SubComponentType>'ORRA'</SubComponentType><ProcessCodeMatch><thng>'raPI'</thng>
            <ProcessCodeDescriptionID final="yes">fixed</ProcessCodeDescriptionID></ProcessCodeMatch></SubComponent>
        <ProcessCodeDescription ID="fixed"><ProcessorFamily>56k</ProcessorFamily>
            <ExternalReq><theSize>0</theSize></ExternalReq><ExternalReq><theSize>-1</theSize></ExternalReq>
            <ExternalReq><theSize>3</theSize></ExternalReq></ProcessCodeDescription></ComponentDefinitions>)");
    Equalised fixed{resources, false};
    ASSERT_FALSE(fixed.IsNative());
    // The sizes come from the three ExternalReq entries in order. The -1 is kept as it is, while
    // the third grows from 3 to 153 words.
    EXPECT_EQ(fixed.GetExternalBuffer(1).size, -1);
    EXPECT_EQ(fixed.GetExternalBuffer(2).size, 3 + 25 * 6);

    // At a quarter of the rate k is 1: with a gain of 16 and a Q of 1 the numerator is 6 / 2.25, 0, -2 / 2.25.
    const Band band{kPeaking, 12000, 20 * std::log10(16.0), 1};
    fixed.Set(3, band);
    fixed.ExpectCurve({band});

    const BUFFER_HEADER* coefs = fixed.UpdateDSPCoefs(true);
    ASSERT_EQ(coefs->numWords, 40 * 6);
    // The gain of 16 makes a equal to 4, so the denominator is 2 + 1 / 4 = 2.25 and its last term
    // 2 - 1 / 4 = 1.75. The numerator is stored at a quarter, 6 as 1.5 and -2 as -0.5, and the
    // 1.75 at half, as 0.875.
    const float expected[] = {1, 0.125, 1.5 / 2.25, 0, -0.5 / 2.25, 0, 0.875 / 2.25, 0.5, 0, 0, 0, 0};
    EXPECT_THAT(std::vector(coefs->words, coefs->words + 12), testing::Pointwise(testing::FloatNear(1e-6), expected));
}

TEST(FilterDesign, AFirstOrderShelfIsACriticallyDampedOne) {
    for (const bool high : {false, true}) {
        BIQUAD first, second, both;
        DesignFirstOrderShelf(high, 48000, 800, -10, first, second);
        // A Q of 0.5 makes the slope term 2 * sqrt(a), which turns both halves of the analog shelf
        // into perfect squares. That is what a pair of equal first-order sections gives once they
        // are joined.
        DoubleOrd1(first, second, both);
        for (const double at : {20, 400, 800, 3000, 23000}) {
            EXPECT_NEAR(MeasuredDb(both, at, 48000),
                        AnalyticDb({high ? kHighShelf : kLowShelf, 800, -10, 0.5}, at, 48000), 1e-6);
        }
    }
}

TEST(FilterDesign, APrewarpedBandKeepsItsWidthNearTheTop) {
    constexpr double kRate = 48000, kCentre = 14000, kOctaves = 0.25;
    const double analog = PrewarpBandwidth(kOctaves, kCentre, kRate);
    // Goes back from the analog width: half of it to either side of the centre, on the tangent's
    // scale, then through the arc tangent to real frequencies. The two edges must lie a quarter of
    // an octave apart.
    const auto edge = [&](double side) { return std::atan(std::tan(pi * kCentre / kRate) * std::exp2(side * analog)); };
    EXPECT_NEAR(std::log2(edge(0.5) / edge(-0.5)), kOctaves, 0.002);
    // At a centre of 0 the width comes back as it was given.
    EXPECT_EQ(PrewarpBandwidth(1, 0, kRate), 1);
}

TEST(FilterDesign, ButterworthOrderAndQ) {
    const struct {
        double attenuation, ratio;
        int order;
        double q;
    } kCases[] = {{12, 2, 2, 0.7071}, {24, 2, 4, 1.3066}, {25, 2, 5, 1.6180}, {0, 2, 1, 0.5}, {6, 0.5, 55, 17.5094}};
    // In the first three rows the order is the least that reaches the attenuation: for 24 dB at a
    // ratio of 2, lg(10^2.4 - 1) / (2 lg 2) is 3.98, so 4, while 25 dB comes to 4.15 and needs 5.
    // The Q is that of the sharpest section, 1 / (2 sin(pi / 2n)), or 1.3066 for order 4. An
    // attenuation of 0 still gives order 1.
    for (const auto& [attenuation, ratio, order, q] : kCases) {
        const SButterworthShape shape = GetButterworthOrderAndQ(attenuation, ratio);
        EXPECT_EQ(shape.order, order) << attenuation;
        EXPECT_NEAR(shape.q, q, 1e-4) << attenuation;
    }
}

TEST(SectionStore, UnityAndHeadroom) {
    BIQUAD section;
    DesignPassSection(section, false, 12000, 48000);
    CSectionStore store(5);
    store.SetBand(3, section, true);
    // Of the five bands only the last, index 4, counts here, so the same section in band 3 leaves
    // the headroom at 1.
    EXPECT_EQ(store.GetLastBandHeadroom(), 1);
    store.SetBand(4, section, true);
    EXPECT_NEAR(store.GetLastBandHeadroom(), 1 + sqrt2 / 2, 1e-6);

    SetToUnity(section);
    // The section still has a non-zero a2, so unity comes from a numerator and denominator that
    // cancel, which the level of 0 dB confirms.
    EXPECT_NE(section.a2, 0);
    EXPECT_NEAR(MeasuredDb(section, 20000, 48000), 0, 1e-9);
}

}  // namespace
