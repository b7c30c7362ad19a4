#include "framework/core/Equaliser.h"

#include <algorithm>
#include <numbers>

#include "framework/core/ControlParam.h"
#include "framework/core/Numbers.h"

double BiquadSqMag(const TreskComplex& z1, const TreskComplex& z2, const BIQUAD& section) {
    constexpr double kLargest = 1e30;
    const double numerator = std::norm(section.b0 + section.b1 * z1 + section.b2 * z2);
    const double denominator = std::norm(1.0 + section.a1 * z1 + section.a2 * z2);
    const double ratio = numerator / denominator;
    // A zero that cancels a pole leaves the signal as it is.
    return std::isnan(ratio) ? 1 : std::min(ratio, kLargest);
}

void DoubleOrd1(const BIQUAD& first, const BIQUAD& second, BIQUAD& product) {
    // The product may be one of the two.
    const BIQUAD x = first, y = second;
    product.b0 = x.b0 * y.b0;
    product.b1 = x.b0 * y.b1 + x.b1 * y.b0;
    product.b2 = x.b1 * y.b1;
    product.a1 = x.a1 + y.a1;
    product.a2 = x.a1 * y.a1;
    product.order = x.order + y.order;
}

void Normalise_EqSec(BIQUAD& section) {
    const double largest = std::max({std::abs(section.b0), std::abs(section.b1), std::abs(section.b2)});
    section.order = std::isfinite(largest) && largest >= 2 ? std::ilogb(largest) : 0;
    for (double* b : {&section.b0, &section.b1, &section.b2}) *b = std::ldexp(*b, -section.order);
}

double Translate_Frequency(double frequency, double sampleRate) {
    return sampleRate > 0 ? 2 * std::numbers::pi * frequency / sampleRate : 0;
}

void TUInit_ZPlain_Axes(size_t numPoints, std::span<TCPoint<short>> points, const sCONTROL_PARAM& axis,
                        std::span<TreskComplex> z1, std::span<TreskComplex> z2, double sampleRate, long limitPerMille) {
    const double highest = sampleRate * limitPerMille / 1000;
    const size_t count = std::min({numPoints, points.size(), z1.size(), z2.size()});
    for (size_t i = 0; i < count; ++i) {
        const double state = i == 0 ? 0 : axis.GetScale().lastState * i / (numPoints - 1);
        const double angle = Translate_Frequency(std::min(axis.StateToRealWorld(state), highest), sampleRate);
        points[i].h = RoundTo<short>(state);
        z1[i] = std::polar(1.0, -angle);
        z2[i] = std::polar(1.0, -2 * angle);
    }
}

double dbToGain(double decibels) { return std::pow(10.0, decibels / 20); }
