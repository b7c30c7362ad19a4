#pragma once

// Filter sections by the bilinear transform. Frequencies are in hertz and count as half the sample rate when they lie
// above it. Every design sets the section's five coefficients and, unless it says so, nothing else.

#include "framework/core/Equaliser.h"

// s2 s^2 + s1 s + s0, with s = j at the design frequency.
template <typename Real>
struct SAnalogPolynomial {
    Real s2, s1, s0;
};

// k is tan(pi f / fs) for the design frequency f. The arithmetic is done in Real, which is double or float.
template <typename Real>
void BilinearTransform(const SAnalogPolynomial<Real>& numerator, const SAnalogPolynomial<Real>& denominator, Real k,
                       BIQUAD& section) {
    const auto atZ0 = [k](const auto& p) { return p.s2 + p.s1 * k + p.s0 * k * k; };
    const auto atZ1 = [k](const auto& p) { return 2 * (p.s0 * k * k - p.s2); };
    const auto atZ2 = [k](const auto& p) { return p.s2 - p.s1 * k + p.s0 * k * k; };
    const Real a0 = atZ0(denominator);
    section.b0 = atZ0(numerator) / a0;
    section.b1 = atZ1(numerator) / a0;
    section.b2 = atZ2(numerator) / a0;
    section.a1 = atZ1(denominator) / a0;
    section.a2 = atZ2(denominator) / a0;
}

// Also sets the centre angle.
void DesignPeakingSection(double sampleRate, double frequency, double gainDb, double q, BIQUAD& section);

// Half the gain, in decibels, is reached at the frequency. Deep in the bass, Q is limited.
void DesignShelvingSection(bool high, double sampleRate, double frequency, double gainDb, double q, BIQUAD& section);

// A Butterworth filter of the second order, in single precision.
void DesignPassSection(BIQUAD& section, bool highPass, double frequency, double sampleRate);

// A shelf that cannot overshoot, as two first-order sections in series with half of the decibels each.
void DesignFirstOrderShelf(bool high, double sampleRate, double frequency, double gainDb, BIQUAD& first,
                           BIQUAD& second);

// The bandwidth, in octaves, that an analog band needs in order to have the given one after the transform, which
// narrows bands as they approach half the sample rate.
double PrewarpBandwidth(double octaves, double frequency, double sampleRate);

struct SButterworthShape {
    int order;
    // Of its most resonant pair of poles.
    double q;
};

// The least Butterworth filter that is attenuationDb down at frequencyRatio times its corner. A ratio below 1.01
// counts as that.
SButterworthShape GetButterworthOrderAndQ(double attenuationDb, double frequencyRatio);
