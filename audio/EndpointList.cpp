#include "audio/EndpointList.h"

#include <algorithm>

#include "audio/EndpointKeys.h"
#include "support/CoreAudio.h"
#include "support/Encoding.h"
#include "support/Text.h"

namespace {

constexpr char kDescriptionValue[] = "{a45c254e-df1c-4efd-8020-67d146a850e0},2";
constexpr char kAdapterNameValue[] = "{b3f8fa53-0004-438e-9003-51a46e139bfc},6";

std::unordered_map<std::string, std::string> ReadDeviceIdsByGuid() {
    std::unordered_map<std::string, std::string> ids;
    for (const ComPtr<IMMDevice>& device : ListAudioDevices(eAll, DEVICE_STATEMASK_ALL)) {
        const auto id = DeviceIdOf(device.Get());
        const auto guid = ReadTextProperty(ReadablePropertiesOf(device.Get()).Get(), kEndpointGuidProperty);
        if (id && guid) ids[*guid] = *id;
    }
    return ids;
}

template <typename Predicate>
CMyEndpoint* FindFirst(const std::vector<std::unique_ptr<CMyEndpoint>>& endpoints, Predicate matches) {
    const auto found = std::ranges::find_if(endpoints, [&](const auto& endpoint) { return matches(*endpoint); });
    return found == endpoints.end() ? nullptr : found->get();
}

// Runs use(store), which answers an HRESULT, on the device's property store.
template <typename Use>
bool WithPropertyStore(const std::string& deviceId, DWORD access, std::string& error, Use use) {
    HRESULT result;
    const ComPtr<IMMDeviceEnumerator> enumerator = CreateDeviceEnumerator(&result);
    ComPtr<IMMDevice> device;
    ComPtr<IPropertyStore> store;
    if (SUCCEEDED(result)) result = enumerator->GetDevice(ToWide(deviceId).c_str(), &device);
    if (SUCCEEDED(result)) result = device->OpenPropertyStore(access, &store);
    if (SUCCEEDED(result)) result = use(*store.Get());
    if (FAILED(result)) error = FormatSystemError(result);
    return SUCCEEDED(result);
}

}  // namespace

std::string FormatSystemError(HRESULT code) {
    char* text = nullptr;
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<char*>(&text), 0, nullptr);
    const UniqueLocal<char> message(text);
    if (!message) return {};
    return Format("Error code = %d, Error description : %s", static_cast<int>(code), message.get());
}

CMyEndpointList::CMyEndpointList(EndpointKind kind)
    : m_effects(kind), m_kind(kind), m_deviceIdsByGuid(ReadDeviceIdsByGuid()) {
    Enumerate();
}

void CMyEndpointList::Enumerate() {
    m_endpoints.clear();
    const std::string parentPath = EndpointsKeyPath(m_kind);
    StringList keyNames;
    EnumSubKeyNames(OpenAudioKey(parentPath), keyNames);
    const std::string defaultId = GetDefaultEndpointId(m_kind == kCapture);

    for (const std::string& keyName : keyNames) {
        const std::string path = parentPath + "\\" + keyName;
        const std::string propertiesPath = path + "\\Properties";
        const std::string clsid = ReadAudioText(FxKeyPath(path), EffectValueName(m_kind));
        if (!clsid.empty()) m_effects.Add(clsid, true);

        const std::string deviceId = GetDeviceIdForKey(keyName);
        const bool isDefault = !deviceId.empty() && EqualsIgnoringCase(deviceId, defaultId);
        m_endpoints.push_back(std::make_unique<CMyEndpoint>(
            path, ReadAudioText(propertiesPath, kDescriptionValue), ReadAudioText(propertiesPath, kAdapterNameValue),
            clsid, m_kind, ReadEnhancementsOn(path), ReadDeviceState(path), deviceId, isDefault));
    }
}

bool CMyEndpointList::SetEffect(const std::string& name, const std::string& clsid, bool enable,
                                StringList* changedKeyNames, StringList* previousClsids) {
    bool matched = false, failed = false;
    for (const auto& endpoint : m_endpoints) {
        if (!EqualsIgnoringCase(endpoint->GetDescription(), name) &&
            !EqualsIgnoringCase(endpoint->GetKeyName(), name)) {
            continue;
        }
        matched = true;
        const std::string previous = endpoint->GetEffectClsid();
        if (!endpoint->SetEffectClsid(clsid)) {
            failed = true;
            continue;
        }
        if (enable && !endpoint->EnableEnhancements()) failed = true;
        if (changedKeyNames) changedKeyNames->push_back(endpoint->GetKeyName());
        if (previousClsids) previousClsids->push_back(previous);
    }
    return matched && !failed;
}

CMyEndpoint* CMyEndpointList::FindByEffectClsid(const std::string& clsid) const {
    return FindFirst(m_endpoints,
                     [&](const CMyEndpoint& endpoint) { return EqualsIgnoringCase(endpoint.GetEffectClsid(), clsid); });
}

CMyEndpoint* CMyEndpointList::FindFirstInactive() const {
    return FindFirst(m_endpoints, [](const CMyEndpoint& endpoint) { return !endpoint.IsActive(); });
}

CMyEndpoint* CMyEndpointList::FindDefault() const {
    return FindFirst(m_endpoints, [](const CMyEndpoint& endpoint) { return endpoint.IsDefault(); });
}

bool CMyEndpointList::IsEndpointActiveAndEnabled(const std::string& deviceId) const {
    const CMyEndpoint* const found =
        FindFirst(m_endpoints, [&](const CMyEndpoint& endpoint) { return endpoint.GetDeviceId() == deviceId; });
    return found && found->IsEnhancementEnabled() && found->IsActive();
}

std::string CMyEndpointList::GetDefaultEndpointId(bool capture) const {
    const ComPtr<IMMDeviceEnumerator> enumerator = CreateDeviceEnumerator();
    ComPtr<IMMDevice> device;
    if (enumerator) enumerator->GetDefaultAudioEndpoint(capture ? eCapture : eRender, eConsole, &device);
    return DeviceIdOf(device.Get()).value_or("");
}

std::string CMyEndpointList::GetDeviceIdForKey(const std::string& endpointGuid) const {
    for (const auto& [guid, id] : m_deviceIdsByGuid) {
        if (EqualsIgnoringCase(guid, endpointGuid)) return id;
    }
    return {};
}

bool CMyEndpointList::SetEndpointPropertyDword(const std::string& deviceId, const PROPERTYKEY& key, DWORD value,
                                               std::string& error) const {
    return WithPropertyStore(deviceId, STGM_WRITE, error, [&](IPropertyStore& store) {
        PropVariant variant;
        variant.vt = VT_UI4;
        variant.ulVal = value;
        const HRESULT result = store.SetValue(key, variant);
        return FAILED(result) ? result : store.Commit();
    });
}

bool CMyEndpointList::GetEndpointPropertyDword(const std::string& deviceId, const PROPERTYKEY& key, DWORD& value,
                                               std::string& error) const {
    return WithPropertyStore(deviceId, STGM_READ, error, [&](IPropertyStore& store) -> HRESULT {
        PropVariant variant;
        const HRESULT result = store.GetValue(key, &variant);
        if (FAILED(result)) return result;
        if (variant.vt != VT_UI4) return variant.vt == VT_EMPTY ? E_NOTFOUND : E_UNSUPPORTED_TYPE;
        value = variant.ulVal;
        return S_OK;
    });
}
