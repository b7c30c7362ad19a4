/*
 * Computes biquad coefficients for the equaliser's filters, with two helpers for bandwidth and
 * filter order. The second-order designs write an analog prototype with its design frequency at s
 * = j, then let Prewarp and BilinearTransform move it to the real one. The first-order shelf does
 * that arithmetic itself.
 */
#include "panel/FilterDesign.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/core/Numbers.h"

namespace {

using std::numbers::pi;

// The cap keeps the angle from passing pi / 2, beyond which the tangent is negative. A quarter of
// the sample rate gives 1.
double Prewarp(double frequency, double sampleRate) { return std::tan(pi * std::min(frequency / sampleRate, 0.5)); }

}  // namespace

void DesignPeakingSection(double sampleRate, double frequency, double gainDb, double q, BIQUAD& section) {
    // At s = j the q terms cancel and v / (1 / v) remains: for 12 dB, v is 6 dB and the peak twice
    // that.
    const double v = dbToGain(gainDb / 2);
    BilinearTransform<double>({q, v, q}, {q, 1 / v, q}, Prewarp(frequency, sampleRate), section);
    section.centreAngle = Translate_Frequency(frequency, sampleRate);
}

void DesignShelvingSection(bool high, double sampleRate, double frequency, double gainDb, double q, BIQUAD& section) {
    constexpr double kDeepBass = 101.594, kHighestDeepBassQ = 1.019;
    // A Q of 1.4 at 80 Hz is designed as 1.019, and the caller's value stays as it was.
    if (frequency < kDeepBass) q = std::min(q, kHighestDeepBassQ);

    // w squared is v, which is what puts the response at s = j at half the decibels for any q.
    const double v = dbToGain(gainDb / 2), w = dbToGain(gainDb / 4), k = Prewarp(frequency, sampleRate);
    if (high) {
        BilinearTransform<double>({q * v, w, q}, {q / v, 1 / w, q}, k, section);
    } else {
        BilinearTransform<double>({q, w, q * v}, {q, 1 / w, q / v}, k, section);
    }
}

void DesignPassSection(BIQUAD& section, bool highPass, double frequency, double sampleRate) {
    constexpr float kQ = 0.70710677f;
    BilinearTransform<float>({highPass ? kQ : 0, 0, highPass ? 0 : kQ}, {kQ, 1, kQ}, Prewarp(frequency, sampleRate),
                             section);
}

void DesignFirstOrderShelf(bool high, double sampleRate, double frequency, double gainDb, BIQUAD& first,
                           BIQUAD& second) {
    // Each section is (s + w) / (s + 1/w), with 1/s in place of s for the high shelf.
    const double w = dbToGain(gainDb / 4), k = Prewarp(frequency, sampleRate);
    const double zeroS1 = high ? w : 1, zeroS0 = high ? k : w * k;
    const double poleS1 = high ? 1 / w : 1, poleS0 = high ? k : k / w;
    const double a0 = poleS1 + poleS0;
    for (BIQUAD* section : {&first, &second}) {
        section->b0 = (zeroS0 + zeroS1) / a0;
        section->b1 = (zeroS0 - zeroS1) / a0;
        section->a1 = (poleS0 - poleS1) / a0;
        section->b2 = section->a2 = 0;
    }
}

double PrewarpBandwidth(double octaves, double frequency, double sampleRate) {
    const double angle = std::min(Translate_Frequency(frequency, sampleRate), pi);
    // At an angle of pi / 2 the factor is about 1.57. An angle of 0 would divide 0 by 0.
    return angle > 0 ? octaves * angle / std::sin(angle) : octaves;
}

SButterworthShape GetButterworthOrderAndQ(double attenuationDb, double frequencyRatio) {
    constexpr double kLeastRatio = 1.01;
    // The power falls to 1 / (1 + ratio^(2 order)).
    const double needed =
        std::log(dbToGain(2 * attenuationDb) - 1) / std::log(std::max(frequencyRatio, kLeastRatio)) / 2;
    // 12 dB at twice the corner needs 1.95, hence order 2 and a Q of 0.707. Below about 3 dB,
    // needed turns negative and the floor of 1 applies.
    const int order = std::max(RoundTo<int>(std::ceil(needed)), 1);
    return {order, 0.5 / std::sin(pi / 2 / order)};
}
