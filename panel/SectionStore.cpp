#include "panel/SectionStore.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "framework/core/Numbers.h"
#include "framework/core/Scales.h"

namespace {

auto ResponseOf(const BIQUAD& s) {
    return std::tie(s.b0, s.b1, s.b2, s.a1, s.a2, s.order, s.centreAngle, s.centreState);
}

// The curve shows what is heard, so it includes the gain that normalising took out. A power of two scales exactly, as
// ldexp would, and the runtime's ldexp is a slow call for each of the curve's points.
double NormalisedGain(const BIQUAD& section) { return std::ldexp(1.0, 2 * section.order); }

float ResponseDb(const BIQUAD& section, const TreskComplex& z1, const TreskComplex& z2, double leastPower,
                 double gain) {
    const double power = BiquadSqMag(z1, z2, section) * gain;
    constexpr double kMostPower = 1e30;
    return 10 * std::log10(std::clamp(power, leastPower, kMostPower));
}

}  // namespace

void ResetToIdentity(BIQUAD& section) {
    section = {.centreAngle = section.centreAngle, .centreState = section.centreState};
}

void SetToUnity(BIQUAD& section) {
    section.b0 = 1;
    section.b1 = section.a1;
    section.b2 = section.a2;
    section.order = section.refreshed = 0;
}

CSectionStore::CSectionStore(int bandCount, double centreAngle) : m_bandCount(std::clamp(bandCount, 1, kMaxBands)) {
    m_sections.fill({.centreAngle = centreAngle});
}

void CSectionStore::SetBand(int band, const BIQUAD& design, bool native) {
    Store(band, design, native);

    if (IsFirstBand(band)) ResetToIdentity(m_lowEdge);
    if (IsLastBand(band)) ResetToIdentity(m_highEdge);
    BIQUAD edge = m_sections[GetEdgeIndex()];
    DoubleOrd1(m_lowEdge, m_highEdge, edge);
    Store(GetEdgeIndex(), edge, native);

    constexpr double kFixedPointScale = 0.125;
    m_sectionScale = native ? 1 : kFixedPointScale;
}

void CSectionStore::Store(int index, BIQUAD design, bool native) {
    design.order = design.refreshed = 0;
    if (!native) Normalise_EqSec(design);
    if (ResponseOf(design) != ResponseOf(m_sections[index])) m_sections[index] = design;
}

int16_t CSectionStore::GetActiveSectionCount() const {
    constexpr int kMostHalvings = 6;
    int halvings = 0;
    for (const BIQUAD& section : m_sections) halvings += section.order;
    return std::min(halvings, kMostHalvings);
}

double CSectionStore::GetLastBandHeadroom() const {
    const BIQUAD& last = m_sections[m_bandCount - 1];
    const double largest = std::max({last.b0, last.b1, last.b2});
    return largest > 0 && largest < 1 ? 1 / largest : 1;
}

void CSectionStore::RefreshCurve(int index, const SGraphAxis& axis) {
    constexpr double kLeastPower = 1e-10, kLeastCentrePower = 1e-5;
    constexpr int kLastPoint = kNumGraphPoints - 1;
    BIQUAD& section = m_sections[index];
    Curve& curve = m_curves[index];
    const double gain = NormalisedGain(section);
    for (size_t i = 0; i < kNumGraphPoints; ++i) {
        curve[i] = ResponseDb(section, axis.z1[i], axis.z2[i], kLeastPower, gain);
    }

    // The nearest point shows the very centre, so that a narrow peak has its full height wherever it lies.
    const int centre = RoundTo<int>(1.0 * section.centreState * kLastPoint / kContinuousLastState);
    const TreskComplex z1 = std::polar(1.0, -section.centreAngle);
    curve[std::clamp(centre, 0, kLastPoint)] = ResponseDb(section, z1, z1 * z1, kLeastCentrePower, gain);
    section.refreshed = 1;

    // Summed afresh: a running total would gather rounding errors over a long drag.
    m_total = {};
    for (const Curve& part : m_curves) std::ranges::transform(m_total, part, m_total.begin(), std::plus());
}
