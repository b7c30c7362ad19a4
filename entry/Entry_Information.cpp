#include "entry/Instance.h"
#include "framework/gui/StandardGUI.h"

long GetPluginInfo(PluginInstance* instance, unsigned selector, unsigned index, long* value) {
    cALGORITHM* algorithm = AlgorithmOf(instance);
    if (!algorithm) return kErrInstanceNotCreated;
    switch (selector) {
        case TP_INFO_PLUGIN_TYPE: *value = algorithm->GetAlgType().Value(); break;
        case TP_INFO_SUB_COMPONENT: *value = algorithm->GetAlgSubType().Value(); break;
        case TP_INFO_NUM_PARAMETERS: *value = algorithm->GetNumParams(); break;
        case TP_INFO_NUM_STATES:
            if (index >= algorithm->GetNumParams()) return kErrOutOfRange;
            *value = algorithm->GetParamNumStates(index);
            break;
        case TP_INFO_NUM_METERS: *value = algorithm->GetMeterManager().GetNumMeters(); break;
        case TP_INFO_NUM_CONTROLLERS: *value = instance->gui ? GuiOf(instance)->GetNumControllers() : 0; break;
        case TP_INFO_SETUP_BUFFER_SIZE: *value = algorithm->GetSetupBufferSize(); break;
        case TP_INFO_COEFS_SIZE: *value = algorithm->GetCoefsSize(); break;
        case TP_INFO_STATES_SIZE: *value = algorithm->GetStatesSize(); break;
        case TP_INFO_UNDO_LEVEL: *value = algorithm->GetUndoLevel(); break;
        default: return kErrNotSupported;
    }
    return kNoError;
}

long SetPluginInfo(PluginInstance* instance, unsigned selector, unsigned index, long value, const char* data) {
    cALGORITHM* algorithm = AlgorithmOf(instance);
    if (!algorithm) return kErrInstanceNotCreated;
    switch (selector) {
        case TP_INFO_UNDO_LEVEL:
            if (value < 0 || value > UINT16_MAX) return kErrOutOfRange;
            algorithm->SetUndoLevel(value);
            break;
        case TP_INFO_SETUP_NAME:
            if (index >= kNumSetups) return kErrOutOfRange;
            algorithm->SetSetupName(data ? data : "", static_cast<EPluginSetup>(index));
            break;
        default: return kErrNotSupported;
    }
    return kNoError;
}

long TP_GetPluginInfo(PluginInstance* instance, unsigned selector, unsigned index, long* value) {
    return Shielded([&] { return GetPluginInfo(instance, selector, index, value); });
}

long TP_SetPluginInfo(PluginInstance* instance, unsigned selector, unsigned index, long value, const char* data) {
    return Shielded([&] { return SetPluginInfo(instance, selector, index, value, data); });
}
