#pragma once

#include <array>
#include <span>
#include <string>

#include "framework/core/Algorithm.h"
#include "panel/SectionStore.h"

// Turns an algorithm's band parameters into filter sections, and those into the curve of PARAM_GRAPH_PEQ. It works on
// the active setup. Where a band cannot have a value, it corrects the parameter without running its hook.
class CEqualiserModel {
public:
    // The full edition has ten bands of any kind. The others have five, of which only the outer two can be other than
    // peaking. The algorithm outlives the model, and need not have its parameters before InitEqGraphAxes.
    CEqualiserModel(cALGORITHM& algorithm, bool fullEdition);

    int GetBandCount() const { return m_bandCount; }
    const CSectionStore& GetSections() const { return m_stores[m_algorithm.GetActiveSetup()]; }

    // Flattens both setups and lays the graph's points out for the sample rate.
    void InitEqGraphAxes();

    // There is one channel set, 0. A band that the edition lacks is ignored. The curve follows with RefreshEqGraph.
    void DesignEqSection(int band, int channelSet = 0);
    // Recomputes the curves of the sections that changed, and no others.
    void RefreshEqGraph();
    // Recomputes one section's curve and plots the total as states of the gain scale. Answers the total's highest
    // boost in decibels, or 0.
    double ComputeBandResponse(int section, std::span<TCPoint<short>> points);

    // For five bands: keeps a band's frequency within that band's range. Any other parameter is left alone.
    void ClampBandFrequency(uint32_t param);

    // The bodies of the algorithm's overrides of the same names. The first designs every band and sets the graph's
    // change marker; the last leaves to the algorithm's base class what is not its own.
    long RecalcAllCoefs();
    BUFFER_HEADER* BuildInitialBuffers();
    void AdjustProcCodeDescs();
    ETranslateTextRetType TranslateTextToRealWorld(uint32_t param, const std::string& text, double& realWorld);

private:
    // The values of a band's type parameter in the full edition.
    enum EFilterKind : int { kPeaking, kLowShelf, kHighShelf, kLowPass, kHighPass };

    CSectionStore& ActiveStore() { return m_stores[m_algorithm.GetActiveSetup()]; }
    sCONTROL_PARAM& Field(int band, uint32_t field) { return m_algorithm.GetParam(BandParam(band, field)); }

    void DesignBand(int band);
    void DesignAllBands();
    EFilterKind KindOf(int band, int type) const;
    int ReadSwitch(int band, uint32_t field);
    double ReadFrequency(int band);
    // Writes the value back when it had to be limited.
    double ReadLimited(int band, uint32_t field, double lowest, double highest);

    cALGORITHM& m_algorithm;
    bool m_fullEdition;
    int m_bandCount;
    std::array<CSectionStore, kNumSetups> m_stores;
    SGraphAxis m_axis;
    // The rate for which the axis and the sections were made.
    long m_sampleRate = 0;
};
