/*
 * Checks the filter maths through the squared magnitude that a section gives at a frequency. The
 * first two tests share one helper, which fixes the sample rate at 48000; the third checks the
 * points and unit-circle values of a logarithmic frequency axis.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "framework/core/ControlParam.h"
#include "framework/core/Equaliser.h"

using namespace testing;

namespace {

double SqMagAt(double frequency, const BIQUAD& section) {
    // The delays z^-1 and z^-2 lie on the unit circle at minus the angle and minus twice the
    // angle.
    const double angle = Translate_Frequency(frequency, 48000);
    return BiquadSqMag(std::polar(1.0, -angle), std::polar(1.0, -2 * angle), section);
}

TEST(Equaliser, GivesTheResponseOfAKnownFilter) {
    // The second-order Butterworth low-pass at a quarter of the sample rate.
    constexpr double kGain = 1 / (2 + std::numbers::sqrt2);
    const BIQUAD lowPass{kGain, 2 * kGain, kGain, 0, (2 - std::numbers::sqrt2) * kGain};
    EXPECT_NEAR(SqMagAt(0, lowPass), 1, 1e-12);
    EXPECT_NEAR(SqMagAt(12000, lowPass), 0.5, 1e-12);
    // With the corner at 12000, tan(pi * 16000 / 48000) is the square root of 3, and 1 / (1 + 3 *
    // 3) gives 0.1.
    EXPECT_NEAR(SqMagAt(16000, lowPass), 0.1, 1e-12);
    EXPECT_EQ(SqMagAt(1000, BIQUAD()), 1);
    // At 0 Hz the denominator 1 - z^-1 vanishes, and the result must still be finite.
    EXPECT_TRUE(std::isfinite(SqMagAt(0, {.a1 = -1})));
    EXPECT_NEAR(dbToGain(-6.0206), 0.5, 1e-6);
}

TEST(Equaliser, JoiningAndNormalisingKeepTheResponse) {
    const BIQUAD first{.b0 = 3, .b1 = -1, .a1 = 0.5}, second{.b0 = 2, .b1 = 0.25, .a1 = -0.2};
    const double expected = SqMagAt(5000, first) * SqMagAt(5000, second);
    BIQUAD product;
    DoubleOrd1(first, second, product);
    EXPECT_NEAR(SqMagAt(5000, product), expected, 1e-9);

    // b0 goes from 3 * 2 = 6 to 1.5, a division by 4, so the squared magnitude falls by 4 * 4 =
    // 16.
    Normalise_EqSec(product);
    EXPECT_EQ(product.order, 2);
    EXPECT_EQ(product.b0, 1.5);
    EXPECT_NEAR(SqMagAt(5000, product) * 16, expected, 1e-9);
}

TEST(Equaliser, TheAxisIsLogarithmicAndStopsAtTheNyquistFrequency) {
    const sCONTROL_PARAM axis(*tqXML::ParseXML(R"(<Parameter><Scale><Minimum>100</Minimum><Maximum>10000</Maximum>
                                  <Resolution>1</Resolution><ScaleType>logarithmic</ScaleType></Scale></Parameter>)"),
                              {StandardScaleFunctions(), {}, {}});
    TCPoint<short> points[3];
    TreskComplex z1[3], z2[3];
    // The logarithmic middle of 100 and 10000 is 1000, a quarter of the rate 4000, so z^-1 is -i
    // there. The last point stops at 2000, where z^-1 is -1.
    TUInit_ZPlain_Axes(3, points, axis, z1, z2, 4000, 500);
    EXPECT_THAT(points, ElementsAre(FieldsAre(0, 0), FieldsAre(500, 0), FieldsAre(1000, 0)));
    EXPECT_NEAR(std::abs(z1[1] - TreskComplex(0, -1)), 0, 1e-9);
    EXPECT_NEAR(std::abs(z2[1] + 1.0), 0, 1e-9);
    EXPECT_NEAR(std::abs(z1[2] + 1.0), 0, 1e-9);
}

}  // namespace
