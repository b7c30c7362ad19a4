/*
 * Wraps Core Audio lookups so that a failure shows as a null pointer or an empty result. Opening
 * and listing devices both start from a new enumerator. A device then yields its id or its
 * property store, from which the two readers take single values.
 */
#include "support/CoreAudio.h"

#include "support/Encoding.h"

ComPtr<IMMDeviceEnumerator> CreateDeviceEnumerator(HRESULT* result) {
    ComPtr<IMMDeviceEnumerator> enumerator;
    const HRESULT created =
        CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_ALL, IID_PPV_ARGS(enumerator.GetAddressOf()));
    if (result) *result = created;
    return enumerator;
}

ComPtr<IMMDevice> OpenAudioDevice(std::string_view id) {
    const ComPtr<IMMDeviceEnumerator> enumerator = CreateDeviceEnumerator();
    if (!enumerator) return nullptr;

    ComPtr<IMMDevice> device;
    if (id.empty()) {
        enumerator->GetDefaultAudioEndpoint(eRender, eMultimedia, &device);
    } else {
        enumerator->GetDevice(ToWide(id).c_str(), &device);
    }
    return device;
}

std::vector<ComPtr<IMMDevice>> ListAudioDevices(EDataFlow flow, DWORD stateMask) {
    const ComPtr<IMMDeviceEnumerator> enumerator = CreateDeviceEnumerator();
    ComPtr<IMMDeviceCollection> collection;
    UINT count = 0;
    // The order matters: the enumerator and the collection are used only after the test before has
    // shown that they exist.
    if (!enumerator || FAILED(enumerator->EnumAudioEndpoints(flow, stateMask, &collection)) ||
        FAILED(collection->GetCount(&count))) {
        return {};
    }
    std::vector<ComPtr<IMMDevice>> devices(count);
    // A failed Item leaves its null pointer in place, so positions still match the collection's.
    for (UINT index = 0; index < count; ++index) collection->Item(index, &devices[index]);
    return devices;
}

std::optional<std::string> DeviceIdOf(IMMDevice* device) {
    UniqueCoTask<wchar_t> id;
    if (device) device->GetId(Out(id));
    // Catches a null device as well as a failed GetId, since both leave id null.
    if (!id) return std::nullopt;
    return ToAnsi(id.get());
}

ComPtr<IPropertyStore> ReadablePropertiesOf(IMMDevice* device) {
    ComPtr<IPropertyStore> store;
    if (device) device->OpenPropertyStore(STGM_READ, &store);
    return store;
}

std::optional<std::string> ReadTextProperty(IPropertyStore* store, const PROPERTYKEY& key) {
    PropVariant value;
    // A property that is not there can still answer S_OK with an empty variant, so the type must
    // be checked before the pointer is read.
    if (!store || store->GetValue(key, &value) != S_OK || value.vt != VT_LPWSTR || !value.pwszVal) return std::nullopt;
    // Converted before the return, because value frees its string when it goes out of scope.
    return ToAnsi(value.pwszVal);
}

std::optional<DWORD> ReadDWordProperty(IPropertyStore* store, const PROPERTYKEY& key) {
    PropVariant value;
    if (!store || FAILED(store->GetValue(key, &value)) || value.vt != VT_UI4) return std::nullopt;
    return value.ulVal;
}
