#include "audio/AudioProperties.h"

#include "support/RawBytes.h"

namespace {

constexpr size_t kMaxIdLength = MAX_PATH - 1;
constexpr DWORD kLowestRate = 32000;

// The driver sets this property to this value on the speakers that it wants enhanced.
constexpr PROPERTYKEY kDriverMarkProperty = {
    {0xa4a2c5a8, 0xd979, 0x4939, {0xb4, 0xd5, 0xaa, 0x85, 0xd6, 0xf0, 0x81, 0x62}}, 0};
constexpr DWORD kSpeakerMark = 16;

constexpr WORD MostChannels(int formatClass) { return formatClass > 4 ? 8 : 2; }
constexpr DWORD HighestRate(int formatClass, bool strictRates) {
    return formatClass > (strictRates ? 3 : 2) ? 192000 : 96000;
}

EndpointKind KindOf(const ComPtr<IMMDevice>& device) {
    ComPtr<IMMEndpoint> endpoint;
    EDataFlow flow = eRender;
    const bool known = SUCCEEDED(device.As(&endpoint)) && SUCCEEDED(endpoint->GetDataFlow(&flow));
    return known && flow == eCapture ? kCapture : kRenderBeforeMix;
}

}  // namespace

STDMETHODIMP CAudioProperties::QueryInterface(REFIID iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (iid != __uuidof(IUnknown) && iid != __uuidof(IMMNotificationClient)) return E_NOINTERFACE;
    *object = static_cast<IMMNotificationClient*>(this);
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) CAudioProperties::AddRef() { return ++m_references; }
STDMETHODIMP_(ULONG) CAudioProperties::Release() { return --m_references; }

STDMETHODIMP CAudioProperties::OnDeviceStateChanged(LPCWSTR deviceId, DWORD newState) {
    if (CPropChangeEvent* const listener = m_listener) listener->OnEndpointStateChanged(deviceId, newState);
    return S_OK;
}

STDMETHODIMP CAudioProperties::OnPropertyValueChanged(LPCWSTR, const PROPERTYKEY) {
    if (CPropChangeEvent* const listener = m_listener) listener->OnEndpointPropertyChanged();
    return S_OK;
}

CAudioProperties::~CAudioProperties() { UnregisterEndpointNotifications(); }

void CAudioProperties::SetEndpointId(std::string_view id) { m_endpointId = id.size() <= kMaxIdLength ? id : ""; }

void CAudioProperties::OpenEndpoint() {
    const ComPtr<IMMDevice> device = OpenAudioDevice(m_endpointId);
    m_properties = ReadablePropertiesOf(device.Get());
    if (const auto guid = ReadTextProperty(m_properties.Get(), kEndpointGuidProperty)) {
        m_endpoint = std::make_unique<CMyEndpoint>(KindOf(device), *guid);
    }
}

bool CAudioProperties::RefreshEndpointFormat() {
    if (!m_properties) OpenEndpoint();
    PropVariant value;
    if (!m_properties || FAILED(m_properties->GetValue(kDeviceFormatProperty, &value)) || value.vt != VT_BLOB) {
        return false;
    }

    const auto format = FromRawBytes<DeviceFormat>({value.blob.pBlobData, value.blob.cbSize});
    if (format == m_format) return false;
    m_format = format;
    return true;
}

const DeviceFormat& CAudioProperties::GetDeviceFormat() {
    RefreshEndpointFormat();
    return m_format;
}

bool CAudioProperties::IsFormatSupported(int formatClass, bool strictRates) {
    const DWORD rate = m_format.Format.nSamplesPerSec;
    const WORD bits = m_format.Format.wBitsPerSample;
    return m_format.Format.nChannels <= MostChannels(formatClass) && rate >= kLowestRate &&
           rate <= HighestRate(formatClass, strictRates) && !IsEnhancementDisabled() &&
           (bits == 8 || bits == 16 || bits == 24 || bits == 32);
}

bool CAudioProperties::IsEnhancementDisabled() {
    if (!m_endpoint) return false;
    m_endpoint->RefreshState();
    return !m_endpoint->IsEnhancementEnabled();
}

void CAudioProperties::ResetEndpointProperties() {
    UnregisterEndpointNotifications();
    m_properties.Reset();
    m_format = {};
    m_endpoint.reset();
}

bool CAudioProperties::RegisterEndpointNotifications(CPropChangeEvent* listener) {
    if (!m_notifier) {
        const ComPtr<IMMDeviceEnumerator> enumerator = CreateDeviceEnumerator();
        if (!enumerator || FAILED(enumerator->RegisterEndpointNotificationCallback(this))) return false;
        m_notifier = enumerator;
        AddRef();
    }
    m_listener = listener;
    return true;
}

bool CAudioProperties::UnregisterEndpointNotifications() {
    if (!m_notifier || FAILED(m_notifier->UnregisterEndpointNotificationCallback(this))) return false;
    m_notifier.Reset();
    Release();
    m_listener = nullptr;
    return true;
}

void CAudioProperties::FindSpeakerEndpoint(bool skip) {
    if (skip) return;
    m_endpointId.clear();
    for (const ComPtr<IMMDevice>& device : ListAudioDevices(eRender, DEVICE_STATE_ACTIVE)) {
        const ComPtr<IPropertyStore> properties = ReadablePropertiesOf(device.Get());
        if (!properties) return;
        if (ReadDWordProperty(properties.Get(), kFormFactorProperty) == DWORD{Speakers} &&
            ReadDWordProperty(properties.Get(), kDriverMarkProperty) == kSpeakerMark) {
            const auto id = DeviceIdOf(device.Get());
            if (!id) return;
            SetEndpointId(*id);
        }
    }
}

HRESULT CAudioProperties::GetEndpointFormFactor(std::wstring_view deviceId, UINT& formFactor) const {
    const ComPtr<IMMDeviceEnumerator> enumerator = CreateDeviceEnumerator();
    ComPtr<IMMDevice> device;
    if (enumerator && !deviceId.empty()) enumerator->GetDevice(std::wstring(deviceId).c_str(), &device);
    if (!device) return S_FALSE;

    ComPtr<IPropertyStore> properties;
    HRESULT result = device->OpenPropertyStore(STGM_READ, &properties);
    if (FAILED(result)) return result;

    PropVariant value;
    result = properties->GetValue(kFormFactorProperty, &value);
    formFactor = value.vt == VT_UI4 ? LOWORD(value.ulVal) : 0;
    return result;
}
