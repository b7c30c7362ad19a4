/*
 * Builds and tears down the algorithm and the GUI behind a host's instance record. The record is
 * the shared state: algorithm and gui tell which objects exist, and module is the key of the
 * resource container. TP_CreateInstance has to succeed before the initialising and GUI calls,
 * which go straight to the algorithm, and TP_CreateGUI has to come before TP_InitGUI.
 */
#include <bit>

#include "entry/Instance.h"
#include "framework/core/MemUtils.h"
#include "framework/gui/StandardGUI.h"
#include "panel/VeltoAudioQnOAlg.h"

namespace {

HMODULE ContainerKey(const PluginInstance* instance) { return static_cast<HMODULE>(instance->module); }

// Kept apart from DeleteGUI so that a Dispose that fails inside Shielded still leaves the deletion
// to run.
long DisposeGUI(PluginInstance* instance) {
    return Shielded([&] {
        if (instance->gui) GuiOf(instance)->Dispose();
    });
}

void DeleteGUI(PluginInstance* instance) {
    DeleteOwnedObject(GuiOf(instance));
    instance->gui = nullptr;
}

}  // namespace

// An instance holds one attachment of its container for exactly as long as it has an algorithm.
long TP_CreateInstance(PluginInstance* instance) {
    instance->pluginData = 0;
    // Cleared before anything can fail, so TP_DeleteInstance after a failed creation finds no
    // algorithm and returns at once.
    instance->algorithm = instance->gui = nullptr;
    TTResContainerType* resources = nullptr;
    if (const long error = Shielded([&] { return RMAttachResContainer(ContainerKey(instance), &resources); })) {
        return error;
    }
    // The status is dropped because the null test below covers both an exception and an empty
    // result.
    Shielded([&] {
        const auto component = std::bit_cast<TreskComponentInfo>(instance->component);
        // The void* must hold a cALGORITHM*, since AlgorithmOf casts straight back to that type.
        // From release() on, the record owns the object.
        instance->algorithm = static_cast<cALGORITHM*>(CVeltoAudioQnOAlg::Create(component, resources).release());
    });
    if (!instance->algorithm) {
        // TP_DeleteInstance would skip this detach, as there is no algorithm.
        RMDetachResContainer(ContainerKey(instance));
        return kErrInstanceNotCreated;
    }
    instance->hasIdled = 0;
    const long error = Shielded([&] { return AlgorithmOf(instance)->FinishCreate(); });
    if (error) TP_DeleteInstance(instance);
    return error;
}

// The host cannot try again, so a step that fails does not stop the rest.
long TP_DeleteInstance(PluginInstance* instance) {
    // Without an algorithm the container, if there is one, is another instance's.
    if (!instance->algorithm) return kNoError;
    // The GUI holds a pointer to the algorithm, so it goes first. The container, whose resources
    // both were made with, goes last.
    DisposeGUI(instance);
    Shielded([&] { AlgorithmOf(instance)->Dispose(); });
    DeleteGUI(instance);
    DeleteOwnedObject(AlgorithmOf(instance));
    // Makes a second call return early instead of detaching twice.
    instance->algorithm = nullptr;
    RMDetachResContainer(ContainerKey(instance));
    return kNoError;
}

long TP_InitAlg(PluginInstance* instance) {
    return Shielded([&] { AlgorithmOf(instance)->InitAlg(true); });
}

long TP_InitAlgToHardware(PluginInstance* instance, TPCallback callback, long reference, long sampleRate) {
    return Shielded([&] {
        cALGORITHM& algorithm = *AlgorithmOf(instance);
        algorithm.SetSampleRate(sampleRate);
        // The first error ends the sequence, so InitData runs only once the callback and the
        // process code are in place.
        if (const long error = algorithm.SetExecCallBack(callback, reference)) return error;
        if (const long error = algorithm.InitProcessCode()) return error;
        return algorithm.InitData();
    });
}

long TP_UpdateAlg(PluginInstance* instance) {
    return Shielded([&] { AlgorithmOf(instance)->UpdateDSPCoefs(true); });
}

long TP_CreateGUI(PluginInstance* instance) {
    // The old GUI goes before the new one is tried, so a failure below leaves the instance without
    // a GUI.
    DisposeGUI(instance);
    DeleteGUI(instance);
    return Shielded([&] {
        TTResContainerType* resources = nullptr;
        if (const long error = RMGetResContainer(ContainerKey(instance), &resources)) return error;
        instance->gui = AlgorithmOf(instance)->CreateGUI(resources);
        if (!instance->gui) return kErrFailed;
        GuiOf(instance)->SetAlg(AlgorithmOf(instance));
        return kNoError;
    });
}

long TP_InitGUI(PluginInstance* instance) {
    return Shielded([&] {
        // TP_CreateGUI gave the GUI its algorithm; this is the link in the other direction.
        AlgorithmOf(instance)->SetGUI(GuiOf(instance));
        GuiOf(instance)->InitDefaultGUI(AlgorithmOf(instance));
        return GuiOf(instance)->FinishCreate();
    });
}
