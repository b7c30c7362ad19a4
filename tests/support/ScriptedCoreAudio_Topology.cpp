#include "tests/support/ScriptedObject.h"

namespace {

template <typename... Interfaces>
struct PartObject : ScriptedObject<Interfaces...> {
    ScriptedPart& part;

    PartObject(ScriptedCoreAudio& audio, ScriptedPart& node) : ScriptedObject<Interfaces...>(audio), part(node) {}
};

struct VolumeLevel : PartObject<IAudioVolumeLevel> {
    using PartObject::PartObject;

    STDMETHODIMP GetChannelCount(UINT* count) override {
        FAIL_IF_SCRIPTED();
        return Answer(count, part.levelsDb.size());
    }
    STDMETHODIMP GetLevelRange(UINT, float* lowest, float* highest, float* stepping) override {
        FAIL_IF_SCRIPTED();
        *lowest = part.lowestDb;
        *highest = part.highestDb;
        return Answer(stepping, 0.5f);
    }
    STDMETHODIMP GetLevel(UINT channel, float* level) override {
        FAIL_IF_SCRIPTED();
        return Answer(level, part.levelsDb.at(channel));
    }
    STDMETHODIMP SetLevel(UINT channel, float level, LPCGUID context) override {
        FAIL_IF_SCRIPTED();
        part.levelsDb.at(channel) = level;
        part.Notify(context);
        return S_OK;
    }

    STDMETHODIMP SetLevelUniform(float, LPCGUID) override { return E_NOTIMPL; }
    STDMETHODIMP SetLevelAllChannels(float*, ULONG, LPCGUID) override { return E_NOTIMPL; }
};

struct Mute : PartObject<IAudioMute> {
    using PartObject::PartObject;

    STDMETHODIMP SetMute(BOOL mute, LPCGUID context) override {
        FAIL_IF_SCRIPTED();
        part.muted = mute;
        part.Notify(context);
        return S_OK;
    }
    STDMETHODIMP GetMute(BOOL* mute) override {
        FAIL_IF_SCRIPTED();
        return Answer(mute, part.muted);
    }
};

struct ControlDescription : ScriptedObject<IControlInterface> {
    IID iid;

    ControlDescription(ScriptedCoreAudio& audio, REFIID control) : ScriptedObject(audio), iid(control) {}

    STDMETHODIMP GetIID(GUID* result) override {
        FAIL_IF_SCRIPTED();
        return Answer(result, iid);
    }
    STDMETHODIMP GetName(LPWSTR*) override { return E_NOTIMPL; }
};

struct IncomingParts : PartObject<IPartsList> {
    using PartObject::PartObject;

    STDMETHODIMP GetCount(UINT* count) override {
        FAIL_IF_SCRIPTED();
        return Answer(count, part.incoming.size());
    }
    STDMETHODIMP GetPart(UINT index, IPart** result) override;
};

struct Part : PartObject<IPart, IConnector> {
    using PartObject::PartObject;

    STDMETHODIMP GetName(LPWSTR* name) override {
        FAIL_IF_SCRIPTED();
        return SHStrDupW(part.name.c_str(), name);
    }
    STDMETHODIMP GetLocalId(UINT* id) override {
        FAIL_IF_SCRIPTED();
        return Answer(id, part.localId);
    }
    STDMETHODIMP GetPartType(PartType* type) override {
        FAIL_IF_SCRIPTED();
        return Answer(type, part.connector ? Connector : Subunit);
    }
    STDMETHODIMP GetSubType(GUID* subtype) override {
        FAIL_IF_SCRIPTED();
        return Answer(subtype, part.subtype);
    }
    STDMETHODIMP GetControlInterfaceCount(UINT* count) override {
        FAIL_IF_SCRIPTED();
        return Answer(count, part.controls.size());
    }
    STDMETHODIMP GetControlInterface(UINT index, IControlInterface** description) override {
        FAIL_IF_SCRIPTED();
        return Answer(description, new ControlDescription(m_audio, part.controls.at(index)));
    }
    STDMETHODIMP EnumPartsIncoming(IPartsList** parts) override {
        FAIL_IF_SCRIPTED();
        return part.incoming.empty() ? E_NOTFOUND : Answer(parts, new IncomingParts(m_audio, part));
    }
    STDMETHODIMP Activate(DWORD, REFIID iid, void** object) override {
        FAIL_IF_SCRIPTED();
        if (std::ranges::count(part.controls, iid) == 0) return E_NOINTERFACE;
        if (iid == __uuidof(IAudioVolumeLevel)) return Answer(object, new VolumeLevel(m_audio, part));
        return iid == __uuidof(IAudioMute) ? Answer(object, new Mute(m_audio, part)) : E_NOINTERFACE;
    }
    STDMETHODIMP RegisterControlChangeCallback(REFGUID iid, IControlChangeNotify* callback) override {
        FAIL_IF_SCRIPTED();
        return std::ranges::count(part.controls, iid) > 0 ? part.callbacks.Add(callback) : E_INVALIDARG;
    }
    STDMETHODIMP UnregisterControlChangeCallback(IControlChangeNotify* callback) override {
        return part.callbacks.Remove(callback);
    }
    STDMETHODIMP GetType(ConnectorType* type) override {
        FAIL_IF_SCRIPTED();
        return Answer(type, part.connector.value());
    }
    STDMETHODIMP GetConnectedTo(IConnector** connector) override {
        FAIL_IF_SCRIPTED();
        return other ? Answer(connector, new Part(m_audio, *other)) : E_NOTFOUND;
    }

    STDMETHODIMP GetGlobalId(LPWSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP EnumPartsOutgoing(IPartsList**) override { return E_NOTIMPL; }
    STDMETHODIMP GetTopologyObjects(IDeviceTopology**) override { return E_NOTIMPL; }
    STDMETHODIMP GetDataFlow(DataFlow*) override { return E_NOTIMPL; }
    STDMETHODIMP ConnectTo(IConnector*) override { return E_NOTIMPL; }
    STDMETHODIMP Disconnect() override { return E_NOTIMPL; }
    STDMETHODIMP IsConnected(BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP GetConnectorIdConnectedTo(LPWSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP GetDeviceIdConnectedTo(LPWSTR*) override { return E_NOTIMPL; }

    // The far side of a connector that is plugged in.
    ScriptedPart* other = nullptr;
};

STDMETHODIMP IncomingParts::GetPart(UINT index, IPart** result) {
    FAIL_IF_SCRIPTED();
    return Answer(result, new Part(m_audio, *part.incoming.at(index)));
}

struct Topology : PartObject<IDeviceTopology> {
    using PartObject::PartObject;

    STDMETHODIMP GetConnector(UINT index, IConnector** connector) override {
        FAIL_IF_SCRIPTED();
        if (index != 0) return E_INVALIDARG;
        auto* const plug = new Part(m_audio, m_audio.AddPart());
        plug->part.connector = Physical_External;
        plug->other = &part;
        return Answer(connector, plug);
    }

    STDMETHODIMP GetConnectorCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetSubunitCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetSubunit(UINT, ISubUnit**) override { return E_NOTIMPL; }
    STDMETHODIMP GetPartById(UINT, IPart**) override { return E_NOTIMPL; }
    STDMETHODIMP GetDeviceId(LPWSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP GetSignalPath(IPart*, IPart*, BOOL, IPartsList**) override { return E_NOTIMPL; }
};

}  // namespace

IDeviceTopology* NewScriptedTopology(ScriptedCoreAudio& audio, ScriptedPart& jack) { return new Topology(audio, jack); }
