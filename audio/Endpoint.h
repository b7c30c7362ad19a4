#pragma once

#include <string>

#include "audio/APOEntry.h"
#include "audio/EndpointKind.h"
#include "support/Win32.h"

// What the registry says of one audio endpoint: a snapshot that only RefreshState and the setters renew.
class CMyEndpoint {
public:
    // Reads the device state and the enhancement state; the texts stay empty.
    CMyEndpoint(EndpointKind kind, const std::string& endpointGuid);
    // keyPath is below HKEY_LOCAL_MACHINE.
    CMyEndpoint(std::string keyPath, std::string description, std::string adapterName, std::string effectClsid,
                EndpointKind kind, bool enhancementsOn, DWORD deviceState, std::string deviceId, bool isDefault);
    virtual ~CMyEndpoint() = default;

    void RefreshState();

    // Both take over the endpoint's keys, which needs an administrator's rights. A failure leaves the record as it was.
    // An empty CLSID removes the effect.
    bool SetEffectClsid(const std::string& clsid);
    bool EnableEnhancements();

    const CMyAPOEntry& GetEffect() const { return m_effect; }
    const std::string& GetEffectClsid() const { return m_effect.GetClsid(); }
    const std::string& GetDescription() const { return m_description; }
    const std::string& GetAdapterName() const { return m_adapterName; }
    // The endpoint's GUID.
    const std::string& GetKeyName() const { return m_keyName; }
    const std::string& GetDeviceId() const { return m_deviceId; }
    bool IsActive() const;
    bool IsEnhancementEnabled() const { return m_enhancementsOn; }
    bool IsDefault() const { return m_isDefault; }

private:
    void TakeOverKeys() const;

    CMyAPOEntry m_effect;
    std::string m_keyPath;
    std::string m_keyName;
    std::string m_description;
    std::string m_adapterName;
    std::string m_deviceId;
    EndpointKind m_kind;
    bool m_enhancementsOn = true;
    DWORD m_deviceState = 0;
    bool m_isDefault = false;
};
