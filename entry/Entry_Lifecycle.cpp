#include <bit>

#include "entry/Instance.h"
#include "framework/core/MemUtils.h"

namespace {

HMODULE ContainerKey(const PluginInstance* instance) { return static_cast<HMODULE>(instance->module); }

}  // namespace

// An instance holds one attachment of its container for exactly as long as it has an algorithm.
long TP_CreateInstance(PluginInstance* instance) {
    instance->pluginData = 0;
    instance->algorithm = instance->gui = nullptr;
    TTResContainerType* resources = nullptr;
    if (const long error = Shielded([&] { return RMAttachResContainer(ContainerKey(instance), &resources); })) {
        return error;
    }
    Shielded([&] {
        instance->algorithm =
            MakeAlgorithm(std::bit_cast<TreskComponentInfo>(instance->component), resources).release();
    });
    if (!instance->algorithm) {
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
    Shielded([&] { AlgorithmOf(instance)->Dispose(); });
    DeleteOwnedObject(AlgorithmOf(instance));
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
        if (const long error = algorithm.SetExecCallBack(callback, reference)) return error;
        if (const long error = algorithm.InitProcessCode()) return error;
        return algorithm.InitData();
    });
}

long TP_UpdateAlg(PluginInstance* instance) {
    return Shielded([&] { AlgorithmOf(instance)->UpdateDSPCoefs(true); });
}
