#include "audio/Endpoint.h"

#include "audio/EndpointKeys.h"
#include "support/CoreAudio.h"
#include "support/KeySecurity.h"
#include "support/Paths.h"
#include "support/RegistryHelpers.h"

CMyEndpoint::CMyEndpoint(EndpointKind kind, const std::string& endpointGuid)
    : m_keyPath(EndpointsKeyPath(kind) + "\\" + endpointGuid), m_keyName(endpointGuid), m_kind(kind) {
    RefreshState();
}

CMyEndpoint::CMyEndpoint(std::string keyPath, std::string description, std::string adapterName, std::string effectClsid,
                         EndpointKind kind, bool enhancementsOn, DWORD deviceState, std::string deviceId,
                         bool isDefault)
    : m_keyPath(std::move(keyPath)),
      m_keyName(FileNameOf(m_keyPath.c_str())),
      m_description(std::move(description)),
      m_adapterName(std::move(adapterName)),
      m_deviceId(std::move(deviceId)),
      m_kind(kind),
      m_enhancementsOn(enhancementsOn),
      m_deviceState(deviceState),
      m_isDefault(isDefault) {
    m_effect.SetClsid(std::move(effectClsid));
}

void CMyEndpoint::RefreshState() {
    m_deviceState = ReadDeviceState(m_keyPath);
    m_enhancementsOn = ReadEnhancementsOn(m_keyPath);
}

bool CMyEndpoint::SetEffectClsid(const std::string& clsid) {
    TakeOverKeys();
    const char* const text = clsid.empty() ? nullptr : clsid.c_str();
    if (!WriteRegString(FxKeyPath(m_keyPath).c_str(), EffectValueName(m_kind), text, kAudioServiceView)) return false;
    m_effect.SetClsid(clsid);
    return true;
}

bool CMyEndpoint::EnableEnhancements() {
    TakeOverKeys();
    if (!WriteDisableSysFx(FxKeyPath(m_keyPath).c_str(), 0, kAudioServiceView)) return false;
    m_enhancementsOn = true;
    return true;
}

// Windows keeps flags of its own in the upper half of the stored state.
bool CMyEndpoint::IsActive() const { return LOWORD(m_deviceState) == DEVICE_STATE_ACTIVE; }

// The results do not matter: the keys may be writable as they are, and the write that follows tells.
void CMyEndpoint::TakeOverKeys() const {
    TakeKeyOwnership(m_keyPath.c_str(), kAudioServiceView);
    TakeKeyOwnership(FxKeyPath(m_keyPath).c_str(), kAudioServiceView);
}
