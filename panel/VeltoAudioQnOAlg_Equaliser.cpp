// Ties the equaliser model to the parameters and to the framework's hooks.

#include "panel/VeltoAudioQnOAlg.h"
#include "support/Encoding.h"
#include "support/Text.h"

// The parameter list has the narrower scales of the five-band editions.
void CVeltoAudioQnOAlg::WidenBandScales() {
    constexpr long kFilterKindCount = 5;
    for (int band = 0; band < m_equaliser.GetBandCount(); ++band) {
        GetParam(BandParam(band, PARAM_BAND_1_GAIN)).SetScaleLin(-18, 18, 0.1);
        GetParam(BandParam(band, PARAM_BAND_1_TYPE)).SetScaleToggle(kFilterKindCount);
        GetParam(BandParam(band, PARAM_BAND_1_Q)).SetScaleLin(0.4, 6, 0.01);
    }
}

// The curve follows when the GUI acknowledges the graph, so once for any number of changes.
void CVeltoAudioQnOAlg::OnBandParamChanged(uint32_t param) {
    if (!IsFullEdition()) m_equaliser.ClampBandFrequency(param);
    m_equaliser.DesignEqSection(BandOfParam(param));
    GetParam(PARAM_GRAPH_PEQ).SetChangeMarker();
}

void CVeltoAudioQnOAlg::RedrawEqualiser() {
    m_equaliser.RecalcAllCoefs();
    m_equaliser.RefreshEqGraph();
}

long CVeltoAudioQnOAlg::RecalcAllCoefs() { return m_equaliser.RecalcAllCoefs(); }
BUFFER_HEADER* CVeltoAudioQnOAlg::BuildInitialBuffers() { return m_equaliser.BuildInitialBuffers(); }
void CVeltoAudioQnOAlg::AdjustProcCodeDescs() { m_equaliser.AdjustProcCodeDescs(); }

ETranslateTextRetType CVeltoAudioQnOAlg::TranslateTextToRealWorld(uint32_t param, const std::string& text,
                                                                  double& realWorld) {
    // These two are shown in Hz, although the parameter list gives them another unit.
    std::string_view typed = Trim(text);
    if ((param == PARAM_VELTO_BASS_FREQUENCY || param == PARAM_VELTO_TREBLE_FREQUENCY) && typed.size() > 2 &&
        EqualsIgnoringCase(typed.substr(typed.size() - 2), "Hz")) {
        typed.remove_suffix(2);
    }
    return m_equaliser.TranslateTextToRealWorld(param, std::string(typed), realWorld);
}
