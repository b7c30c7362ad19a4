// Ties the equaliser model to the parameters and to the framework's hooks.

#include "panel/VeltoAudioQnOAlg.h"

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
    return m_equaliser.TranslateTextToRealWorld(param, text, realWorld);
}
