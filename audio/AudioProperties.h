#pragma once

#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "audio/Endpoint.h"
#include "support/CoreAudio.h"

// Called on a thread of the system, for every endpoint. Hand the work to your own thread and do not block.
class CPropChangeEvent {
public:
    virtual void OnEndpointPropertyChanged() {}
    virtual void OnEndpointStateChanged(const wchar_t* /*deviceId*/, DWORD /*newState*/) {}

protected:
    ~CPropChangeEvent() = default;
};

// The format that the audio engine runs an endpoint at. Bytes that the engine did not give are zero.
struct alignas(DWORD) DeviceFormat : WAVEFORMATEXTENSIBLE {
    DeviceFormat() : WAVEFORMATEXTENSIBLE{} {}
    bool operator==(const DeviceFormat& other) const { return std::memcmp(this, &other, sizeof other) == 0; }
};
static_assert(sizeof(DeviceFormat) == 40);

// Follows one endpoint's device format and enhancement state. Apart from the notifications it belongs to one thread,
// which stays in a COM apartment while the watcher is open or registered.
class CAudioProperties : public IMMNotificationClient {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    // Never deletes the watcher: its owner embeds it.
    STDMETHODIMP_(ULONG) Release() override;

    STDMETHODIMP OnDeviceStateChanged(LPCWSTR deviceId, DWORD newState) override;
    STDMETHODIMP OnDeviceAdded(LPCWSTR) override { return S_OK; }
    STDMETHODIMP OnDeviceRemoved(LPCWSTR) override { return S_OK; }
    STDMETHODIMP OnDefaultDeviceChanged(EDataFlow, ERole, LPCWSTR) override { return S_OK; }
    STDMETHODIMP OnPropertyValueChanged(LPCWSTR deviceId, const PROPERTYKEY key) override;

    virtual ~CAudioProperties();

    // Counts from the next opening. Empty means the default render endpoint; an id of 260 characters or more becomes
    // empty.
    void SetEndpointId(std::string_view id);
    const std::string& GetEndpointId() const { return m_endpointId; }

    // Opens the endpoint unless it is open, and reads its format. True only when the snapshot changed.
    bool RefreshEndpointFormat();
    // Refreshes first.
    const DeviceFormat& GetDeviceFormat();
    // The format as last read.
    const DeviceFormat& GetFormatSnapshot() const { return m_format; }

    // Judges the snapshot; false also while enhancements are switched off. Higher classes accept more: up to 192 kHz
    // from class 3 (4 with strict rates), up to eight channels from class 5.
    bool IsFormatSupported(int formatClass, bool strictRates);
    // Reads the registry afresh. False while no endpoint is open.
    bool IsEnhancementDisabled();

    // Unregisters, closes the endpoint and zeroes the snapshot. The id stays.
    void ResetEndpointProperties();

    // The listener is not owned. Registering again only replaces it.
    bool RegisterEndpointNotifications(CPropChangeEvent* listener);
    bool UnregisterEndpointNotifications();

    // Replaces the id by that of the last active speaker endpoint that its driver has marked; empty when there is none.
    void FindSpeakerEndpoint(bool skip);
    // S_FALSE, with formFactor untouched, when there is no such device.
    HRESULT GetEndpointFormFactor(std::wstring_view deviceId, UINT& formFactor) const;

private:
    void OpenEndpoint();

    std::atomic<LONG> m_references = 0;
    DeviceFormat m_format;
    std::atomic<CPropChangeEvent*> m_listener = nullptr;
    // Held while registered: a registration lasts only as long as the enumerator that took it.
    ComPtr<IMMDeviceEnumerator> m_notifier;
    ComPtr<IPropertyStore> m_properties;
    std::string m_endpointId;
    std::unique_ptr<CMyEndpoint> m_endpoint;
};
