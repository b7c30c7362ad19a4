#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "audio/APOList.h"
#include "audio/Endpoint.h"
#include "support/Com.h"
#include "support/RegistryHelpers.h"

// The code with the system's message for it; empty when the system has none.
std::string FormatSystemError(HRESULT code);

// A snapshot of all endpoints of one kind, whatever their state. It keeps its thread in a COM apartment, so it is made,
// used and destroyed on one thread. Names, GUIDs and CLSIDs match in any letter case.
class CMyEndpointList {
public:
    explicit CMyEndpointList(EndpointKind kind);
    virtual ~CMyEndpointList() = default;

    // Replaces the endpoints, and stores the effects found on them in the kind's registration list.
    void Enumerate();

    // Installs the effect on every endpoint with that description or key name. For each one changed, the lists, which
    // may be null, receive its key name and its former effect. False when none matched or a write failed.
    bool SetEffect(const std::string& name, const std::string& clsid, bool enable, StringList* changedKeyNames,
                   StringList* previousClsids);

    // The first such endpoint, valid until the next Enumerate, or null.
    CMyEndpoint* FindByEffectClsid(const std::string& clsid) const;
    CMyEndpoint* FindFirstInactive() const;
    CMyEndpoint* FindDefault() const;

    // The id must match exactly.
    bool IsEndpointActiveAndEnabled(const std::string& deviceId) const;
    // Both are empty when there is no such device.
    std::string GetDefaultEndpointId(bool capture) const;
    std::string GetDeviceIdForKey(const std::string& endpointGuid) const;

    // A VT_UI4 in the device's property store. Only a failure writes the error text.
    bool SetEndpointPropertyDword(const std::string& deviceId, const PROPERTYKEY& key, DWORD value,
                                  std::string& error) const;
    bool GetEndpointPropertyDword(const std::string& deviceId, const PROPERTYKEY& key, DWORD& value,
                                  std::string& error) const;

    size_t GetCount() const { return m_endpoints.size(); }
    CMyEndpoint& GetAt(size_t index) const { return *m_endpoints.at(index); }
    const CMyAPOList& GetEffects() const { return m_effects; }

private:
    CMyAPOList m_effects;
    ComApartment m_apartment;
    std::vector<std::unique_ptr<CMyEndpoint>> m_endpoints;
    EndpointKind m_kind;
    std::unordered_map<std::string, std::string> m_deviceIdsByGuid;
};
