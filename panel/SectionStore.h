#pragma once

#include <array>

#include "framework/core/Equaliser.h"
#include "panel/ParamIds.h"

constexpr size_t kNumGraphPoints = 100;

// The arguments of BiquadSqMag at each point of the graph.
struct SGraphAxis {
    std::array<TreskComplex, kNumGraphPoints> z1;
    std::array<TreskComplex, kNumGraphPoints> z2;
};

// Both leave the section's centre alone.
void ResetToIdentity(BIQUAD& section);
// Cancels the poles with zeros, so that the section passes everything and its state runs on undisturbed.
void SetToUnity(BIQUAD& section);

// The filter sections of one setup and their responses. Sections 0 to the band count less one are the bands; the one
// behind them is the edge section, the product of two first-order parts that the outer bands may use.
class CSectionStore {
public:
    using Curve = std::array<float, kNumGraphPoints>;

    // Every section passes everything, and has its centre at that angle and the first point of the graph.
    explicit CSectionStore(int bandCount, double centreAngle = 0);

    int GetEdgeIndex() const { return m_bandCount; }
    bool IsFirstBand(int band) const { return band == 0; }
    bool IsLastBand(int band) const { return band == m_bandCount - 1; }
    bool IsInLowerHalf(int band) const { return band < m_bandCount / 2; }

    const BIQUAD& GetSection(int index) const { return m_sections[index]; }
    // For a fixed-point processor the numerator is scaled into range. The band's curve stays refreshed when the design
    // is the one it had.
    void SetBand(int band, const BIQUAD& design, bool native);

    // How often the numerators were halved in all, as far as the processor can make up for it.
    int16_t GetActiveSectionCount() const;
    double GetSectionScale() const { return m_sectionScale; }
    // The factor by which the last band's numerator can grow before a coefficient passes 1.
    double GetLastBandHeadroom() const;

    // Computes the section's response at the graph's points and brings the total up to date.
    void RefreshCurve(int index, const SGraphAxis& axis);
    // In decibels.
    const Curve& GetTotalCurve() const { return m_total; }

private:
    void Store(int index, BIQUAD design, bool native);

    int m_bandCount;
    std::array<BIQUAD, kMaxBands + 1> m_sections;
    BIQUAD m_lowEdge;
    BIQUAD m_highEdge;
    double m_sectionScale = 1;
    std::array<Curve, kMaxBands + 1> m_curves = {};
    Curve m_total = {};
};
