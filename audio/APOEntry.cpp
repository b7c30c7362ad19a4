#include "audio/APOEntry.h"

#include <algorithm>

#include "audio/BuiltInEffects.h"
#include "audio/EndpointKeys.h"
#include "support/Encoding.h"
#include "support/Paths.h"
#include "support/RegistryHelpers.h"

bool CMyAPOEntry::SetClsid(std::string clsid) {
    m_clsid = std::move(clsid);
    const std::string serverKey = "CLSID\\" + m_clsid + "\\InprocServer32";
    m_serverPath = ReadRegString(HKEY_CLASSES_ROOT, serverKey.c_str(), "");
    // On 64-bit Windows an effect need have no 32-bit server.
    if (!IsRegistered()) m_serverPath = ReadRegString(HKEY_CLASSES_ROOT, serverKey.c_str(), "", kAudioServiceView);
    return IsRegistered();
}

std::string CMyAPOEntry::GetDisplayName() const { return IsRegistered() ? FileNameOf(m_serverPath.c_str()) : m_clsid; }

bool CMyAPOEntry::IsOwnEffect() const {
    return std::ranges::any_of(kBuiltInEffects, [this](const BuiltInEffect& effect) {
        return effect.maker == BuiltInEffect::kOwn && EqualsIgnoringCase(effect.clsid, m_clsid);
    });
}
