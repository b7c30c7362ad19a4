// What the hooks do when a plug-in does not override them.

#include "framework/core/Algorithm.h"

void cALGORITHM::SetBypassSelf() {}
void cALGORITHM::SetBypassCoefsSelf() {}
long cALGORITHM::MidiProcessInputSelf(tqMIDI::TreskMidiEvent&, bool&) { return kNoError; }
long cALGORITHM::TransportChangeSelf(bool, bool, long, long) { return kNoError; }
void cALGORITHM::CopySetupSelf(long, long) {}
void cALGORITHM::FinishCreateSelf() {}
long cALGORITHM::ChangeSampleRateSelf() { return kNoError; }
long cALGORITHM::InitDataSelf() { return kNoError; }
void cALGORITHM::InitProcessCodeSelf() {}
void cALGORITHM::ActivatePluginSpecificToolBarSelf(const std::string&) {}
long cALGORITHM::ReceiveMessageSelf(char*, TCFourCC) { return kNoError; }
void cALGORITHM::ChangeStreamOutInSizeSelf(long*) {}
void cALGORITHM::PreScanSelf(char*, long, long, char*, char*, char*, char*) {}
void cALGORITHM::SetTimeCodeDataSelf(const TreskTimeCode&) {}
void cALGORITHM::SetTrimModeRatioSelf(double) {}
void cALGORITHM::SetTempoSelf() {}
long cALGORITHM::OnParamChanged(uint32_t) { return kNoError; }
long cALGORITHM::RecalcAllCoefs() { return kNoError; }
BUFFER_HEADER* cALGORITHM::BuildInitialBuffers() { return nullptr; }
long cALGORITHM::QueryStatusSelf(long) { return 0; }
BUFFER_HEADER* cALGORITHM::DragParamSelf(uint32_t, double) { return nullptr; }
long cALGORITHM::PrepareMouseDeltaFunctionsMapSelf(TTMouseDeltaFunctionsMap&) { return kNoError; }
long cALGORITHM::PrepareScaleFunctionsMapSelf(TTScaleFunctionsMap&) { return kNoError; }
long cALGORITHM::PrepareDrawClassFactoryMapSelf(TTDrawClassFactoryMap&) { return kNoError; }
long cALGORITHM::PrepareDisplayFunctionsMapSelf(TTDisplayFunctionsMap&) { return kNoError; }
long cALGORITHM::PrepareParamExtensionFactoryMapSelf(TTParamExtensionFactoryMap&) { return kNoError; }
void cALGORITHM::DisposeSelf() {}
void cALGORITHM::AdjustProcCodeDescs() {}
void cALGORITHM::ReadMeterSelf(uint32_t, TCParamExtensionMeter*, double&) {}

EReplyFromPresetFilter cALGORITHM::QueryPresetFilter(EQueryPresetFilter query, const char* name, CPresetInfo* preset,
                                                     long index) {
    return QueryPresetFilterSelf(query, name, preset, index);
}

EReplyFromPresetFilter cALGORITHM::QueryPresetFilterSelf(EQueryPresetFilter, const char*, CPresetInfo*, long) {
    return kPresetFilterAllow;
}

long cALGORITHM::GetPluginDynamicFactoryPresetsDirectories(std::vector<TCDynamicFactoryPreset>&) { return kErrFailed; }
long cALGORITHM::LoadFromPresetSelf(const tqXML::CXMLElement*, EPluginSetup) { return kNoError; }
long cALGORITHM::LoadFromPresetSelf(CPresetInfo*, EPluginSetup) { return kNoError; }
long cALGORITHM::SaveToPresetSelf(tqXML::CXMLElement*, EPluginSetup) { return kNoError; }
long cALGORITHM::SaveToPresetSelf(CPresetInfo*, EPluginSetup) { return kNoError; }
void cALGORITHM::GetMidiPortName(std::string& name) { name.clear(); }
CStandardGUI_X* cALGORITHM::CreateGUI(TTResContainerType*) { return nullptr; }
long cALGORITHM::DefaultGUIFinishCreateSelf(CStandardGUI_X*) { return kNoError; }
long cALGORITHM::SetProcessActiveSelf(long) { return kNoError; }
long cALGORITHM::InitDefaultGUISelf(CStandardGUI_X*) { return kNoError; }
long cALGORITHM::DestroyDefaultGUISelf(CStandardGUI_X*) { return kNoError; }
cControl_X* cALGORITHM::CreateSpecificControls(CStandardGUI_X*, const std::string&) { return nullptr; }
long cALGORITHM::GetSessionChunk(std::string&, bool) { return kNoError; }
long cALGORITHM::SetSessionChunk(char*) { return kNoError; }
long cALGORITHM::DisplayMessageSelf(const std::string&) { return kNoError; }
void cALGORITHM::ReceiveStringSelf(std::string) {}
