/*
 * Forwards the calls about processing, ports, messages and MIDI to the algorithm, wrapping plain
 * host values in framework types where needed. There is no process code to hand out, so
 * TP_GetProcessCode answers with a fixed error, while TP_InitProcessing succeeds without doing
 * anything.
 */
#include "entry/Instance.h"
#include "framework/core/MidiEvent.h"

long TP_GetProcessCode(PluginInstance*) { return kErrNoProcessCode; }

long TP_InitProcessing(PluginInstance*) { return kNoError; }

// The mutex stays held after the call returns, so the host must follow each call with true by one
// with false. Until then, other threads that want the same mutex wait.
long TP_ProcessFunctionLock(PluginInstance* instance, bool lock) {
    return Shielded([&] {
        tqThread::ThreadMutexInited& mutex = *AlgorithmOf(instance)->GetProcessSemaphoreIDPtr();
        lock ? mutex.obtain() : mutex.release();
    });
}

long TP_LocateDSP(PluginInstance* instance, const long* baseAddress, long* statesAddress, long* coefsAddress) {
    return Shielded([&] {
        // A null baseAddress counts as address 0.
        LocateInfo location{baseAddress ? *baseAddress : 0};
        const long error = AlgorithmOf(instance)->Locate(&location, statesAddress, coefsAddress);
        // Processing becomes active only after Locate succeeds; on an error this call leaves the
        // active state alone.
        if (!error) AlgorithmOf(instance)->SetProcessActive(1);
        return error;
    });
}

long TP_SetProcessActive(PluginInstance* instance, long active) {
    return Shielded([&] { AlgorithmOf(instance)->SetProcessActive(active); });
}

long TP_ChangeSampleRate(PluginInstance* instance, long sampleRate) {
    return Shielded([&] { return AlgorithmOf(instance)->ChangeSampleRate(sampleRate); });
}

long TP_SetBypass(PluginInstance* instance, int16_t bypass) {
    return Shielded([&] { AlgorithmOf(instance)->SetBypass(bypass); });
}

long TP_PreScan(PluginInstance* instance, char* context, long numSamples, long position, char* inLeft, char* inRight,
                char* outLeft, char* outRight) {
    return Shielded(
        [&] { AlgorithmOf(instance)->PreScanData(context, numSamples, position, inLeft, inRight, outLeft, outRight); });
}

long TP_TransportChange(PluginInstance* instance, bool playing, bool recording, long start, long end) {
    return Shielded([&] { AlgorithmOf(instance)->TransportChange(playing, recording, start, end); });
}

long TP_RetrieveGDProcessCode(PluginInstance* instance, int32_t processor, int32_t system, char* buffer) {
    return Shielded([&] {
        // The braces pass the host's numbers on as they are, and refuse at compile time any
        // conversion that could lose part of the value.
        return AlgorithmOf(instance)->RetrieveGDProcessCode(ProcessorType{processor}, EOSType{system}, buffer);
    });
}

long TP_GetGDProcessSize(PluginInstance* instance, int32_t processor, int32_t system, long* size) {
    return Shielded([&] {
        *size = AlgorithmOf(instance)->GetGDProcessSize(ProcessorType{processor}, EOSType{system});
        // A size of 0 means there is no code for this pair, and is reported as a failure. *size
        // has been written by then, so the host sees the 0 as well.
        return *size != 0 ? kNoError : kErrFailed;
    });
}

long TP_GetIOPortStatus(PluginInstance* instance, long direction, unsigned long port, long* status) {
    // The status comes back through the pointer, and the return value is the algorithm's own error
    // code.
    return Shielded([&] { return AlgorithmOf(instance)->GetIOPortStatus(direction, port, status); });
}

long TP_SetIOPortStatus(PluginInstance* instance, long direction, unsigned long port, long status) {
    return Shielded([&] { return AlgorithmOf(instance)->SetIOPortStatus(direction, port, status); });
}

long TP_ReceiveMessage(PluginInstance* instance, char* data, uint32_t type) {
    return Shielded([&] { return AlgorithmOf(instance)->ReceiveMessage(data, type); });
}

long TP_ProcessMidi(PluginInstance* instance, const TPMidiEvent* event) {
    return Shielded([&] {
        // Built on the stack with a copy of the four data bytes, so the pointer passed below is
        // valid only until this call ends. Whatever handles the event must copy what it wants to
        // keep.
        tqMIDI::TreskMidiEvent midi(event->port, event->timeStamp, event->type, std::to_array(event->data));
        AlgorithmOf(instance)->MidiProcessInput(&midi);
    });
}
