#pragma once

// The arithmetic behind an equaliser's response curve.

#include <complex>
#include <cstdint>
#include <span>

#include "framework/core/Export.h"
#include "framework/core/Geometry.h"

class sCONTROL_PARAM;

using TreskComplex = std::complex<double>;

// H(z) = (b0 + b1/z + b2/z^2) / (1 + a1/z + a2/z^2). A new section passes everything unchanged.
struct BIQUAD {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    // Not 0 once the section's curve has been computed.
    int16_t refreshed = 0;
    // The powers of two that Normalise_EqSec took out of the numerator.
    int16_t order = 0;
    // Where the curve has its most telling point: in radians per sample, and as a state of the frequency axis.
    double centreAngle = 0;
    int32_t centreState = 0;
};

// |H|^2 at the frequency w, for z1 = e^(-jw) and z2 = e^(-2jw). Always finite: at a pole it is very large.
TRESK_API double BiquadSqMag(const TreskComplex& z1, const TreskComplex& z2, const BIQUAD& section);

// Gives product the coefficients and the order of two first-order sections in series.
TRESK_API void DoubleOrd1(const BIQUAD& first, const BIQUAD& second, BIQUAD& product);

// For fixed-point processors: halves the numerator until it lies within -2 to 2, and counts that in the order.
TRESK_API void Normalise_EqSec(BIQUAD& section);

// Hertz to radians per sample; 0 for a sample rate that is not positive.
TRESK_API double Translate_Frequency(double frequency, double sampleRate);

// Spreads the points evenly over the states of the axis parameter's logarithmic scale: h becomes the state, 0 to 1000,
// and v is left alone. z1 and z2 receive the arguments of BiquadSqMag for each point's frequency, which is limited to
// limitPerMille thousandths of the sample rate (500 is the Nyquist frequency). Stops at the end of the shortest span.
TRESK_API void TUInit_ZPlain_Axes(size_t numPoints, std::span<TCPoint<short>> points, const sCONTROL_PARAM& axis,
                                  std::span<TreskComplex> z1, std::span<TreskComplex> z2, double sampleRate,
                                  long limitPerMille);

// Decibels to a factor on the amplitude.
TRESK_API double dbToGain(double decibels);
