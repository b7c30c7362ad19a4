/*
 * Checks the path of a level from the signal process to a parameter. A test puts two levels into
 * the algorithm's slots and has the meter manager read them; the manager calls back into
 * ReadMeters, which hands the meters their values. Level, clip state and peak are then read from
 * the manager, and redraws and the parameter's value from the algorithm.
 */
#include "tests/framework/core/SampleAlgorithm.h"

namespace {

using namespace sample;
using testing::ElementsAre;
using testing::IsEmpty;

struct MeteredAlgorithm : Algorithm {
    using Algorithm::Algorithm;

    void ReadMeters(TCMeterManager::sMeter* meters, uint32_t count, bool reset) override {
        if (reset) log.push_back("reset");
        for (const TCMeterManager::sMeter& meter : std::span(meters, count)) {
            // The state offset picks the slot, and at() throws if it lies beyond the two slots.
            meter.extension->SetValueFromProcess(slots.at(meter.extension->GetStateOffset()));
        }
    }

    std::array<double, 2> slots{};
};

class Meters : public sample::Test<MeteredAlgorithm> {
protected:
    void SetUp() override {
        Test::SetUp();
        // The right meter moves to slot 1, so that the two meters read different levels; the left
        // one reads slot 0.
        ASSERT_EQ(meters.SetMeterReadOffset(meters.GetMeterIndex(kRight), 1), kNoError);
    }

    void Read(double left, double right = 0) {
        algorithm.slots = {left, right};
        EXPECT_EQ(meters.ReadFromDSP(), kNoError);
    }
    double Level(uint32_t index = 0) {
        // A refused index leaves this -1 in place, which the test of bad indices relies on.
        double level = -1;
        meters.GetMeterValue(index, &level, nullptr);
        return level;
    }
    long Clip(uint32_t index = 0) {
        long clip = -1;
        meters.GetMeterValue(index, nullptr, &clip);
        return clip;
    }
    double Peak() {
        TreskMeterInfo info;
        meters.GetMeterInfo(0, info);
        return info.peak;
    }

    TCMeterManager& meters = algorithm.GetMeterManager();
};

TEST_F(Meters, ALevelReachesItsOwnParameterInDecibelsWithoutTheHook) {
    Read(0.5, 0.001);
    EXPECT_EQ(Level(1), 0.001);
    // 20 * log10(0.5) is about -6.02, which the parameter holds as -6.
    EXPECT_EQ(algorithm.GetParamRealWorld(kLeft), -6);
    EXPECT_EQ(algorithm.ValueText(kLeft), "-6.0");
    EXPECT_EQ(algorithm.GetParamState(kRight), 0);
    EXPECT_THAT(algorithm.log, IsEmpty());

    algorithm.Redraw();
    // The same levels again change no parameter, so nothing is to be redrawn.
    Read(0.5, 0.001);
    EXPECT_THAT(algorithm.Redraw(), IsEmpty());
    Read(0.5, 4);
    EXPECT_THAT(algorithm.Redraw(), ElementsAre(kRight));
    EXPECT_EQ(algorithm.GetParamState(kRight), 300);
}

TEST_F(Meters, RiseAtOnceFallGraduallyAndHoldThePeak) {
    Read(0.8);
    EXPECT_EQ(Level(), 0.8);
    int readings = 0;
    // The fall must go down with each reading and land exactly on 0.1, not just approach it; the
    // limit of 100 ends the loop if it does not.
    for (double before = 0.8; Level() != 0.1 && readings < 100; before = Level(), ++readings) {
        Read(0.1);
        ASSERT_LT(Level(), before);
    }
    EXPECT_THAT(readings, testing::AllOf(testing::Gt(10), testing::Lt(60)));
    EXPECT_EQ(Peak(), 0.8);
    EXPECT_EQ(algorithm.ReadVU(0, 1, 0L), 281);
    // The trim is the peak's distance from full scale: -20 * log10(0.8) is about 1.938 dB.
    EXPECT_NEAR(meters.AutoTrimGet(), 1.938, 0.001);

    // The read-reset value and garbage are no readings, but silence is one.
    for (const double level : std::initializer_list<double>{-1, NAN, INFINITY}) Read(level);
    EXPECT_EQ(Level(), 0.1);
    EXPECT_EQ(Clip(), 0);
    Read(0);
    EXPECT_EQ(Level(), 0);
    meters.ResetAllPeak();
    EXPECT_EQ(Peak(), 0);
}

TEST_F(Meters, TheClipIndicatorStaysLitUntilItIsResetAndThenIsRedrawn) {
    // The threshold is 0.9 and counts as clipping itself, while 0.89 stays below it.
    Read(0.9, 0.89);
    Read(0, 0);
    EXPECT_EQ(Clip(0), 1);
    EXPECT_EQ(Clip(1), 0);

    algorithm.Redraw();
    EXPECT_EQ(meters.ResetClip(0), kNoError);
    algorithm.DoIdle(1);
    EXPECT_EQ(Clip(), 0);
    EXPECT_THAT(algorithm.Redraw(), ElementsAre(kLeft));
    Read(0);
    Read(0);
    // The reset is asked of the process once, although more than one reading follows it.
    EXPECT_THAT(algorithm.log, ElementsAre("reset"));
}

TEST_F(Meters, ALevelThatIsStillFallingDoesNotClipAgain) {
    Read(2, 2);
    meters.ResetAllClip();
    // The left level still falls from 2, but its new reading of 0.5 is what decides; the right
    // reading of 2 clips again.
    Read(0.5, 2);
    EXPECT_EQ(Clip(0), 0);
    EXPECT_EQ(Clip(1), 1);
}

TEST_F(Meters, DescribeThemselvesAndRefuseOtherIndices) {
    TreskMeterInfo info;
    ASSERT_EQ(meters.GetMeterInfo(1, info), kNoError);
    const uint32_t none = meters.GetMeterIndex(kGain);
    for (const uint32_t index : {2u, none}) {
        EXPECT_EQ(meters.GetMeterInfo(index, info), kErrOutOfRange);
        EXPECT_EQ(meters.ResetClip(index), kErrOutOfRange);
        EXPECT_EQ(meters.SetMeterReadOffset(index, 0), kErrOutOfRange);
        EXPECT_EQ(Level(index), -1);
    }
    // Checked after the refused calls, so it also shows that they left the info alone.
    EXPECT_THAT(info, testing::FieldsAre(kMeterInput, kMeterTopRight, 1, kRight, 0.9, 0));

    tqXML::CXMLElement written("ExtensionClass");
    meters.GetMeter(1)->extension->WriteToXML(&written.SetAttrib("Type", "MeterWithClip"));
    EXPECT_EQ(written, tqXML::ParseXML(kParameters)->FindChild("Parameter", "Name", "left")->Child("ExtensionClass"));
}

TEST_F(Meters, ACopyOfTheRecordHasItsOwnMeterButSharesItsData) {
    struct Data : TCParamExtension::Data {
        void Reset() override {}
    } data;
    algorithm.GetParam(kLeft).GetExtension()->SetDataPtr(&data);
    Read(1);
    // Taken while the meter is clipped; the reset that follows reaches the algorithm's own meter
    // and not this copy.
    const sCONTROL_PARAM record = algorithm.GetParam(kLeft);
    meters.ResetAllClip();
    const auto& copy = dynamic_cast<const TCParamExtensionMeterWithClip&>(*record.GetExtension());
    EXPECT_TRUE(copy.IsClipped());
    EXPECT_EQ(copy.GetDataPtr(), &data);

    TCParamExtensionMeterWithClip assigned;
    // Unlike the copy of a record, an assignment leaves the data pointer behind.
    assigned = copy;
    EXPECT_TRUE(assigned.IsClipped());
    EXPECT_EQ(assigned.GetDataPtr(), nullptr);
}

TEST(AttenuationMeter, IgnoresAReadingThatItsGainTakesAboveOne) {
    TCParamExtensionAttenuationMeter meter;
    meter.SetGainMultiplier(2);
    meter.SetValueFromProcess(0.25);
    // 0.75 * 2 is 1.5 and is dropped, so the 0.25 * 2 = 0.5 from before stays.
    meter.SetValueFromProcess(0.75);
    EXPECT_EQ(meter.GetStateValue(), 0.5);
}

}  // namespace
