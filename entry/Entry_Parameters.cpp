/*
 * Passes the host's requests about parameters, setups, chunks and meters to the algorithm, and
 * converts between the host's types and the framework's. Answers go out through the caller's
 * pointers, while the return value carries the status. Apart from the algorithm, only a change of
 * setup involves the GUI, and it works without one.
 */
#include <bit>

#include "entry/Instance.h"
#include "framework/core/MemUtils.h"
#include "framework/gui/StandardGUI.h"

long TP_GetParamState(PluginInstance* instance, uint32_t parameter, double* state) {
    // If GetParamState throws, the assignment never happens and *state keeps its old value.
    return Shielded([&] { *state = AlgorithmOf(instance)->GetParamState(parameter); });
}

long TP_UpdatePar(PluginInstance* instance, uint32_t parameter, int32_t state, TPBuffer** buffers) {
    return Shielded(
        [&] { *buffers = reinterpret_cast<TPBuffer*>(AlgorithmOf(instance)->UpdateParamState(parameter, state)); });
}

long TP_LoadFromBuffer(PluginInstance* instance, const long* data, uint32_t type, long size) {
    return Shielded([&] { return AlgorithmOf(instance)->LoadSetupFromBuffer(data, type, size); });
}

long TP_SaveToBuffer(PluginInstance* instance, char* data, uint32_t type) {
    return Shielded([&] { return AlgorithmOf(instance)->SaveSetupToBuffer(data, type); });
}

long TP_SetActiveSetupType(PluginInstance* instance, uint32_t setup) {
    return Shielded([&] {
        // A value that is neither code selects the current setup: 0, for example, fails both
        // comparisons and gives kSetupCurrent.
        const EPluginSetup wanted = setup == TP_SETUP_A ? kSetupA : setup == TP_SETUP_B ? kSetupB : kSetupCurrent;
        // The GUI is told only if ChangeActiveSetup returns true. That call comes first in the
        // condition, so the setup changes even when there is no GUI.
        if (AlgorithmOf(instance)->ChangeActiveSetup(wanted) && instance->gui)
            GuiOf(instance)->PresetModified(kSetupCurrent);
    });
}

long TP_GetActiveSetupType(PluginInstance* instance, uint32_t* setup) {
    return Shielded([&] {
        switch (AlgorithmOf(instance)->GetActiveSetup()) {
            case kSetupA: *setup = TP_SETUP_A; return kNoError;
            case kSetupB: *setup = TP_SETUP_B; return kNoError;
            // *setup is left as it was here, so the host may read it only after kNoError.
            default: return kErrFailed;
        }
    });
}

long TP_SaveCoefsToBuffer(PluginInstance* instance, char* buffer) {
    return Shielded([&] { return AlgorithmOf(instance)->GetDSPCoefs(buffer); });
}

long TP_SaveStatesToBuffer(PluginInstance* instance, char* buffer) {
    // A null buffer fails before GetInitialStates is called, and a result of 0 from that call
    // counts as failure too.
    return Shielded(
        [&] { return buffer && AlgorithmOf(instance)->GetInitialStates(buffer) != 0 ? kNoError : kErrFailed; });
}

long TP_GetNumChunks(PluginInstance* instance, unsigned long* count) {
    return Shielded([&] { *count = AlgorithmOf(instance)->GetNumChunks(); });
}

long TP_GetChunkSize(PluginInstance* instance, unsigned long* size, bool forPreset, unsigned chunk) {
    return Shielded([&] {
        *size = 0;
        // *size is already 0, so a failure that writes nothing does not leave the host with a
        // stale size.
        return AlgorithmOf(instance)->GetChunkSize(chunk, forPreset, *size);
    });
}

long TP_GetChunk(PluginInstance* instance, unsigned chunk, char** data, unsigned long* size, bool forPreset) {
    return Shielded([&] {
        *size = 0;
        // The string lasts only for this call, so the bytes are copied to a block that the host
        // frees. A chunk of 12 bytes gives *size 12 and a block of exactly 12, with no terminator.
        std::string bytes;
        const long result = AlgorithmOf(instance)->GetChunk(chunk, bytes, forPreset);
        // With no bytes, *data is not written, so the host has to look at *size before it frees
        // anything. Bytes that come with an error are still delivered, and then need freeing as
        // well.
        if (bytes.empty()) return result;
        *size = bytes.size();
        *data = TCMemUtils::NewTTPtr(bytes.size());
        if (!*data) return kErrOutOfMemory;
        bytes.copy(*data, bytes.size());
        return result;
    });
}

long TP_SetChunk(PluginInstance* instance, unsigned chunk, const char* data, unsigned long size) {
    return Shielded([&] { return AlgorithmOf(instance)->SetChunk(chunk, data, size); });
}

long TP_MetersGetValue(PluginInstance* instance, uint32_t meter, double* value, long* clip) {
    return Shielded([&] { return AlgorithmOf(instance)->GetMeterManager().GetMeterValue(meter, value, clip); });
}

long TP_MetersGetInfo(PluginInstance* instance, uint32_t meter, TPMeterInfo* info) {
    return Shielded([&] {
        TreskMeterInfo description;
        const long error = AlgorithmOf(instance)->GetMeterManager().GetMeterInfo(meter, description);
        // On an error the host's record stays untouched. The cast compiles only while both records
        // have the same size.
        if (!error) *info = std::bit_cast<TPMeterInfo>(description);
        return error;
    });
}

long TP_MetersResetClip(PluginInstance* instance, uint32_t meter) {
    return Shielded([&] { return AlgorithmOf(instance)->GetMeterManager().ResetClip(meter); });
}

long TP_MetersReadFromDSP(PluginInstance* instance) {
    return Shielded([&] { return AlgorithmOf(instance)->GetMeterManager().ReadFromDSP(); });
}
