/*
 * Reads the active setup's band parameters, corrects those out of range, and designs one filter
 * section per band into that setup's store. Plotting is a separate, later step: DesignEqSection or
 * RecalcAllCoefs changes the sections, and RefreshEqGraph then recomputes the curves that are not
 * marked as refreshed. Both steps rest on m_sampleRate, which the design calls first compare with
 * the algorithm's rate, rebuilding the axis and both stores when the two differ.
 */
#include "panel/EqualiserModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "framework/core/Numbers.h"
#include "panel/FilterDesign.h"

namespace {

constexpr double kGraphLowest = 15.625;
constexpr double kGraphHighest = 21357.4366798;

// Drops the fraction towards zero, so 2.9 gives 2 and -2.9 gives -2.
int IntegerPart(double value) { return RoundTo<int>(std::trunc(value)); }

// Above half the sample rate the response would be that of a mirrored, lower frequency.
void CentreOnGraphEnd(bool lowEnd, double sampleRate, BIQUAD& section) {
    const double frequency = lowEnd ? kGraphLowest : kGraphHighest;
    // At a sample rate of 32000 Hz, the high end is therefore placed at 16000 Hz.
    section.centreAngle = Translate_Frequency(std::min(frequency, sampleRate / 2), sampleRate);
    section.centreState = lowEnd ? 0 : kContinuousLastState;
}

}  // namespace

// m_bandCount is declared before m_stores, so it already has its value when the stores are built
// from it.
CEqualiserModel::CEqualiserModel(cALGORITHM& algorithm, bool fullEdition)
    : m_algorithm(algorithm),
      m_fullEdition(fullEdition),
      m_bandCount(fullEdition ? kMaxBands : kBandsPerBlock),
      m_stores{CSectionStore(m_bandCount), CSectionStore(m_bandCount)} {}

void CEqualiserModel::InitEqGraphAxes() {
    constexpr long kNyquistPerMille = 500;
    m_sampleRate = m_algorithm.GetSampleRate();
    sCONTROL_PARAM& graph = m_algorithm.GetParam(PARAM_GRAPH_PEQ);
    for (const EPluginSetup setup : {kSetupA, kSetupB}) {
        // The new store replaces the sections designed so far, so the bands must be designed again
        // afterwards.
        m_stores[setup] = CSectionStore(m_bandCount, Translate_Frequency(kGraphLowest, m_sampleRate));
        TUInit_ZPlain_Axes(kNumGraphPoints, graph.GetGraphPoints(setup), graph, m_axis.z1, m_axis.z2, m_sampleRate,
                           kNyquistPerMille);
    }
}

void CEqualiserModel::DesignEqSection(int band, int /*channelSet*/) {
    if (band < 0 || band >= m_bandCount) return;
    if (m_sampleRate == m_algorithm.GetSampleRate()) {
        DesignBand(band);
    } else {
        // A change of rate makes the other bands' sections stale too, so designing this band alone
        // would not do.
        DesignAllBands();
    }
}

long CEqualiserModel::RecalcAllCoefs() {
    DesignAllBands();
    m_algorithm.GetParam(PARAM_GRAPH_PEQ).SetChangeMarker();
    return kNoError;
}

void CEqualiserModel::DesignAllBands() {
    // Sections and axis must be of one rate. The other setup is designed again when it becomes the active one.
    if (m_sampleRate != m_algorithm.GetSampleRate()) InitEqGraphAxes();
    for (int band = 0; band < m_bandCount; ++band) DesignBand(band);
}

// The parameters are read before the band's switch is acted on, so values out of range are
// corrected even for a band that is off.
void CEqualiserModel::DesignBand(int band) {
    const EPluginSetup setup = m_algorithm.GetActiveSetup();
    const bool on = ReadSwitch(band, PARAM_BAND_1_STATE) != 0;
    const EFilterKind kind = KindOf(band, ReadSwitch(band, PARAM_BAND_1_TYPE));
    const bool shelf = kind == kLowShelf || kind == kHighShelf;
    const double frequency = ReadFrequency(band);
    const double gain = Field(band, PARAM_BAND_1_GAIN).GetRealWorld(setup);
    // A shelf's Q is held between about 0.707 and 1.414, while the other kinds take Q as it
    // stands.
    const double q = shelf ? ReadLimited(band, PARAM_BAND_1_Q, std::numbers::sqrt2 / 2, std::numbers::sqrt2)
                           : Field(band, PARAM_BAND_1_Q).GetRealWorld(setup);

    // A band that is off, or of no known kind, passes everything.
    BIQUAD section;
    // A band of a shelf kind outside the lower half is centred on the graph's high end, any other
    // on the low end. The peaking branch below replaces both centre values.
    CentreOnGraphEnd(!shelf || ActiveStore().IsInLowerHalf(band), m_sampleRate, section);
    if (on && kind == kPeaking) {
        DesignPeakingSection(m_sampleRate, frequency, gain, q, section);
        section.centreState = IntegerPart(Field(band, PARAM_BAND_1_FREQ).GetState(setup));
    } else if (on && shelf) {
        DesignShelvingSection(kind == kHighShelf, m_sampleRate, frequency, gain, q, section);
    } else if (on && (kind == kLowPass || kind == kHighPass)) {
        DesignPassSection(section, kind == kHighPass, frequency, m_sampleRate);
    }
    ActiveStore().SetBand(band, section, m_algorithm.IsNative());
}

// Without the full edition the type is a mere switch: nonzero makes the first band a high pass and
// the last a low pass, and all else is peaking. In the full edition an unknown type matches no
// branch of DesignBand, which leaves the band flat.
CEqualiserModel::EFilterKind CEqualiserModel::KindOf(int band, int type) const {
    if (m_fullEdition) return static_cast<EFilterKind>(type);
    if (type != 0 && GetSections().IsFirstBand(band)) return kHighPass;
    if (type != 0 && GetSections().IsLastBand(band)) return kLowPass;
    return kPeaking;
}

int CEqualiserModel::ReadSwitch(int band, uint32_t field) {
    const EPluginSetup setup = m_algorithm.GetActiveSetup();
    sCONTROL_PARAM& param = Field(band, field);
    const int value = IntegerPart(param.GetRealWorld(setup));
    // Stores the whole number that the design uses, 1 for a value of 1.7, as the parameter's
    // state.
    param.SetState(value, setup);
    return value;
}

double CEqualiserModel::ReadFrequency(int band) {
    constexpr double kJustBelowNyquist = 0.4999;
    // At 48000 Hz the cap is 23995.2 Hz. It matters because the tangent in Prewarp grows without
    // bound towards half the sample rate.
    return ReadLimited(band, PARAM_BAND_1_FREQ, std::numeric_limits<double>::lowest(),
                       kJustBelowNyquist * m_sampleRate);
}

double CEqualiserModel::ReadLimited(int band, uint32_t field, double lowest, double highest) {
    const EPluginSetup setup = m_algorithm.GetActiveSetup();
    sCONTROL_PARAM& param = Field(band, field);
    const double limited = std::clamp(param.GetRealWorld(setup), lowest, highest);
    if (limited != param.GetRealWorld(setup)) param.SetRealWorldAndUpdate(limited, setup);
    return limited;
}

void CEqualiserModel::ClampBandFrequency(uint32_t param) {
    constexpr double kUnlimited = std::numeric_limits<double>::infinity();
    // Entries band and band + 1 bound a band: band 1, the second, keeps to 128 to 512 Hz, so 600
    // becomes 512. The first band has no lower limit and the fifth no upper one.
    constexpr double kBandLimits[kBandsPerBlock + 1] = {-kUnlimited, 128, 512, 2048, 8192, kUnlimited};
    if (!IsBandParam(param) || FieldOfParam(param) != PARAM_BAND_1_FREQ) return;
    const int band = BandOfParam(param);
    if (band < kBandsPerBlock) ReadLimited(band, PARAM_BAND_1_FREQ, kBandLimits[band], kBandLimits[band + 1]);
}

void CEqualiserModel::RefreshEqGraph() {
    const auto points = m_algorithm.GetParam(PARAM_GRAPH_PEQ).GetGraphPoints(m_algorithm.GetActiveSetup());
    // Returning here leaves the sections' marks alone, so a later call that has points still
    // handles them.
    if (points.empty()) return;
    for (int section = 0; section <= GetSections().GetEdgeIndex(); ++section) {
        if (!GetSections().GetSection(section).refreshed) ComputeBandResponse(section, points);
    }
}

double CEqualiserModel::ComputeBandResponse(int section, std::span<TCPoint<short>> points) {
    ActiveStore().RefreshCurve(section, m_axis);
    const CSectionStore::Curve& total = GetSections().GetTotalCurve();
    // The total is in decibels, so the first band's gain parameter serves as the vertical scale
    // for the whole graph.
    const sCONTROL_PARAM& gainScale = m_algorithm.GetParam(PARAM_BAND_1_GAIN);
    for (size_t i = 0; i < std::min(points.size(), total.size()); ++i) {
        points[i].v = RoundTo<short>(gainScale.RealWorldToState(total[i]));
    }
    // A total that lies below 0 dB everywhere answers 0.
    return std::max(std::ranges::max(total), 0.0f);
}

ETranslateTextRetType CEqualiserModel::TranslateTextToRealWorld(uint32_t param, const std::string& text,
                                                                double& realWorld) {
    const bool snapsToState = IsBandParam(param) && BandOfParam(param) < kBandsPerBlock &&
                              (FieldOfParam(param) == PARAM_BAND_1_FREQ || FieldOfParam(param) == PARAM_BAND_1_Q);
    // The qualified call skips the algorithm's own override, which leads back here and would
    // recurse without end.
    if (!snapsToState) return m_algorithm.cALGORITHM::TranslateTextToRealWorld(param, text, realWorld);

    const sCONTROL_PARAM& record = m_algorithm.GetParam(param);
    // TUAtof would take the start of a slip such as "20o0" for the value.
    if (!record.TextToRealWorld(text)) return kTranslateTextRefused;
    // Rounds to the nearest whole state, halves upward: a state of 41.5 becomes 42, and the value
    // is the one that state stands for.
    const double value = record.StateToRealWorld(std::floor(record.RealWorldToState(TUAtof(text.c_str())) + 0.5));
    if (!record.ValidateRealWorld(value)) return kTranslateTextRefused;
    realWorld = value;
    return kTranslateTextAccepted;
}
