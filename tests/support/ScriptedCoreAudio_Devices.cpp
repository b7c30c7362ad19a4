#include <cmath>

#include "support/Encoding.h"
#include "tests/support/ScriptedObject.h"

// The objects from the class factory down to an endpoint's volume. Nested, so that they share one friendship.
struct ScriptedDevices {
    static constexpr HRESULT kDeviceInvalidated = 0x88890004;  // AUDCLNT_E_DEVICE_INVALIDATED

    struct Volume : ScriptedObject<IAudioEndpointVolume> {
        static constexpr float kLowestDb = -96;
        ScriptedEndpoint& endpoint;

        explicit Volume(ScriptedEndpoint& owner) : ScriptedObject(owner.m_audio), endpoint(owner) {}

        template <typename Action>
        HRESULT WhileActive(Action action) {
            if (endpoint.m_state != DEVICE_STATE_ACTIVE) return kDeviceInvalidated;
            action();
            return S_OK;
        }

        STDMETHODIMP RegisterControlChangeNotify(IAudioEndpointVolumeCallback* callback) override {
            FAIL_IF_SCRIPTED();
            return endpoint.m_volumeCallbacks.Add(callback);
        }
        STDMETHODIMP UnregisterControlChangeNotify(IAudioEndpointVolumeCallback* callback) override {
            return endpoint.m_volumeCallbacks.Remove(callback);
        }
        STDMETHODIMP SetMasterVolumeLevel(float level, LPCGUID context) override {
            FAIL_IF_SCRIPTED();
            if (!(level >= kLowestDb && level <= 0)) return E_INVALIDARG;
            return WhileActive([&] { endpoint.SetVolume(std::pow(10.f, level / 20), context); });
        }
        STDMETHODIMP SetMasterVolumeLevelScalar(float scalar, LPCGUID context) override {
            FAIL_IF_SCRIPTED();
            if (!(scalar >= 0 && scalar <= 1)) return E_INVALIDARG;
            return WhileActive([&] { endpoint.SetVolume(scalar, context); });
        }
        STDMETHODIMP GetMasterVolumeLevel(float* level) override {
            FAIL_IF_SCRIPTED();
            return WhileActive([&] { *level = std::max(20 * std::log10(endpoint.Volume()), kLowestDb); });
        }
        STDMETHODIMP GetMasterVolumeLevelScalar(float* scalar) override {
            FAIL_IF_SCRIPTED();
            return WhileActive([&] { *scalar = endpoint.Volume(); });
        }
        STDMETHODIMP SetMute(BOOL mute, LPCGUID context) override {
            FAIL_IF_SCRIPTED();
            return WhileActive([&] { endpoint.SetMuted(mute, context); });
        }
        STDMETHODIMP GetMute(BOOL* mute) override {
            FAIL_IF_SCRIPTED();
            return WhileActive([&] { *mute = endpoint.Muted(); });
        }

        STDMETHODIMP GetChannelCount(UINT*) override { return E_NOTIMPL; }
        STDMETHODIMP SetChannelVolumeLevel(UINT, float, LPCGUID) override { return E_NOTIMPL; }
        STDMETHODIMP SetChannelVolumeLevelScalar(UINT, float, LPCGUID) override { return E_NOTIMPL; }
        STDMETHODIMP GetChannelVolumeLevel(UINT, float*) override { return E_NOTIMPL; }
        STDMETHODIMP GetChannelVolumeLevelScalar(UINT, float*) override { return E_NOTIMPL; }
        STDMETHODIMP GetVolumeStepInfo(UINT*, UINT*) override { return E_NOTIMPL; }
        STDMETHODIMP VolumeStepUp(LPCGUID) override { return E_NOTIMPL; }
        STDMETHODIMP VolumeStepDown(LPCGUID) override { return E_NOTIMPL; }
        STDMETHODIMP QueryHardwareSupport(DWORD*) override { return E_NOTIMPL; }
        STDMETHODIMP GetVolumeRange(float*, float*, float*) override { return E_NOTIMPL; }
    };

    struct Properties : ScriptedObject<IPropertyStore> {
        ScriptedEndpoint& endpoint;
        bool writable;
        std::vector<std::pair<PROPERTYKEY, DWORD>> uncommitted;

        Properties(ScriptedEndpoint& owner, DWORD access)
            : ScriptedObject(owner.m_audio), endpoint(owner), writable(access != STGM_READ) {}

        STDMETHODIMP GetValue(REFPROPERTYKEY key, PROPVARIANT* result) override {
            FAIL_IF_SCRIPTED();
            *result = {};
            const ScriptedEndpoint::Value value = endpoint.Property(key);
            if (const auto* number = std::get_if<DWORD>(&value)) {
                result->vt = VT_UI4;
                result->ulVal = *number;
            } else if (const auto* text = std::get_if<std::wstring>(&value)) {
                result->vt = VT_LPWSTR;
                return SHStrDupW(text->c_str(), &result->pwszVal);
            } else if (const auto* bytes = std::get_if<std::vector<BYTE>>(&value)) {
                result->vt = VT_BLOB;
                result->blob = {bytes->size(), static_cast<BYTE*>(CoTaskMemAlloc(bytes->size()))};
                std::ranges::copy(*bytes, result->blob.pBlobData);
            }
            return S_OK;
        }
        STDMETHODIMP SetValue(REFPROPERTYKEY key, REFPROPVARIANT value) override {
            FAIL_IF_SCRIPTED();
            if (!writable) return STG_E_ACCESSDENIED;
            if (value.vt != VT_UI4) return E_NOTIMPL;
            uncommitted.emplace_back(key, value.ulVal);
            return S_OK;
        }
        STDMETHODIMP Commit() override {
            FAIL_IF_SCRIPTED();
            for (const auto& [key, value] : uncommitted) endpoint.SetProperty(key, value);
            uncommitted.clear();
            return S_OK;
        }

        STDMETHODIMP GetCount(DWORD*) override { return E_NOTIMPL; }
        STDMETHODIMP GetAt(DWORD, PROPERTYKEY*) override { return E_NOTIMPL; }
    };

    struct Device : ScriptedObject<IMMDevice, IMMEndpoint> {
        ScriptedEndpoint& endpoint;

        explicit Device(ScriptedEndpoint& owner) : ScriptedObject(owner.m_audio), endpoint(owner) {}

        STDMETHODIMP Activate(REFIID iid, DWORD, PROPVARIANT*, void** object) override {
            FAIL_IF_SCRIPTED();
            if (endpoint.m_state != DEVICE_STATE_ACTIVE) return kDeviceInvalidated;
            if (iid == __uuidof(IAudioEndpointVolume)) return Answer(object, new Volume(endpoint));
            if (iid != __uuidof(IDeviceTopology) || !endpoint.jack) return E_NOINTERFACE;
            return Answer(object, NewScriptedTopology(m_audio, *endpoint.jack));
        }
        STDMETHODIMP OpenPropertyStore(DWORD access, IPropertyStore** store) override {
            FAIL_IF_SCRIPTED();
            return Answer(store, new Properties(endpoint, access));
        }
        STDMETHODIMP GetId(LPWSTR* id) override {
            FAIL_IF_SCRIPTED();
            return SHStrDupW(ToWide(endpoint.Id()).c_str(), id);
        }
        STDMETHODIMP GetState(DWORD* state) override {
            FAIL_IF_SCRIPTED();
            return Answer(state, endpoint.m_state);
        }
        STDMETHODIMP GetDataFlow(EDataFlow* flow) override {
            FAIL_IF_SCRIPTED();
            return Answer(flow, endpoint.m_flow);
        }
    };

    struct Collection : ScriptedObject<IMMDeviceCollection> {
        std::vector<ScriptedEndpoint*> endpoints;

        Collection(ScriptedCoreAudio& audio, std::vector<ScriptedEndpoint*> members)
            : ScriptedObject(audio), endpoints(std::move(members)) {}

        STDMETHODIMP GetCount(UINT* count) override {
            FAIL_IF_SCRIPTED();
            return Answer(count, endpoints.size());
        }
        STDMETHODIMP Item(UINT index, IMMDevice** device) override {
            FAIL_IF_SCRIPTED();
            return index < endpoints.size() ? Answer(device, new Device(*endpoints[index])) : E_INVALIDARG;
        }
    };

    struct Enumerator : ScriptedObject<IMMDeviceEnumerator> {
        using ScriptedObject::ScriptedObject;

        std::vector<ScriptedEndpoint*> Select(EDataFlow flow, DWORD stateMask) {
            std::vector<ScriptedEndpoint*> selected;
            for (ScriptedEndpoint& endpoint : m_audio.m_endpoints) {
                const bool flowMatches = flow == eAll || flow == endpoint.m_flow;
                if (flowMatches && (endpoint.m_state & stateMask)) selected.push_back(&endpoint);
            }
            return selected;
        }

        STDMETHODIMP EnumAudioEndpoints(EDataFlow flow, DWORD stateMask, IMMDeviceCollection** devices) override {
            FAIL_IF_SCRIPTED();
            return Answer(devices, new Collection(m_audio, Select(flow, stateMask)));
        }
        STDMETHODIMP GetDefaultAudioEndpoint(EDataFlow flow, ERole, IMMDevice** device) override {
            FAIL_IF_SCRIPTED();
            const std::vector<ScriptedEndpoint*> active = Select(flow, DEVICE_STATE_ACTIVE);
            if (active.empty()) return E_NOTFOUND;
            const auto chosen = std::ranges::find(active, m_audio.m_chosenDefault[flow]);
            return Answer(device, new Device(chosen != active.end() ? **chosen : *active.front()));
        }
        STDMETHODIMP GetDevice(LPCWSTR id, IMMDevice** device) override {
            FAIL_IF_SCRIPTED();
            for (ScriptedEndpoint* endpoint : Select(eAll, DEVICE_STATEMASK_ALL)) {
                if (lstrcmpiW(id, ToWide(endpoint->Id()).c_str()) == 0) return Answer(device, new Device(*endpoint));
            }
            return E_NOTFOUND;
        }
        STDMETHODIMP RegisterEndpointNotificationCallback(IMMNotificationClient* client) override {
            FAIL_IF_SCRIPTED();
            return m_audio.m_clients.Add(client);
        }
        STDMETHODIMP UnregisterEndpointNotificationCallback(IMMNotificationClient* client) override {
            return m_audio.m_clients.Remove(client);
        }
    };

    struct Factory : ScriptedObject<IClassFactory> {
        using ScriptedObject::ScriptedObject;

        STDMETHODIMP CreateInstance(IUnknown*, REFIID iid, void** object) override {
            FAIL_IF_SCRIPTED();
            ComPtr<IMMDeviceEnumerator> enumerator;
            *enumerator.GetAddressOf() = new Enumerator(m_audio);
            return enumerator.CopyTo(iid, object);
        }
        STDMETHODIMP LockServer(BOOL) override { return S_OK; }
    };
};

ComPtr<IClassFactory> ScriptedCoreAudio::MakeFactory() {
    ComPtr<IClassFactory> factory;
    *factory.GetAddressOf() = new ScriptedDevices::Factory(*this);
    return factory;
}
