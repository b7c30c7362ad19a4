#include "support/RegistryEx.h"

#include "support/Registry.h"
#include "support/Security.h"
#include "support/Text.h"

namespace {

// The panel runs as the signed-in user and the effect as a service, and both write here. So authenticated users get
// KEY_READ | KEY_WRITE; only the system and administrators may delete keys or change their security.
constexpr char kSharedKeySecurity[] = "D:P(A;CI;KA;;;SY)(A;CI;KA;;;BA)(A;CI;0x2001F;;;AU)";

}  // namespace

CRegistryEx::CRegistryEx()
    : m_company("Tresk Audio\\VeltoAudio"),
      m_root(HKEY_LOCAL_MACHINE),
      m_access(KEY_WRITE | KEY_QUERY_VALUE | KEY_NOTIFY) {}

CRegistryEx::CRegistryEx(Empty) {}

void CRegistryEx::Init(REGSAM access) {
    SetCompany(nullptr, nullptr);
    ClearSection();
    m_access = access;
}

void CRegistryEx::LoadCompany(UINT stringId, HKEY root) {
    char company[MAX_PATH] = {};
    LoadStringA(GetModuleHandleA(nullptr), stringId, company, MAX_PATH);
    SetCompany(root, company);
}

void CRegistryEx::SetCompany(HKEY root, const char* company) {
    m_root = root;
    m_company = company ? company : "";
}

void CRegistryEx::ClearSection() {
    m_section.clear();
    m_subsection.clear();
}

UniqueKey CRegistryEx::Create(HKEY parent, const char* path) const {
    if (!parent) return nullptr;
    return CreateKey(parent, path, m_access, SecurityAttributes(kSharedKeySecurity).get());
}

UniqueKey CRegistryEx::OpenBaseKey() const {
    std::string path = "Software\\" + m_company;
    if (!m_section.empty()) path += '\\' + m_section;
    if (!m_subsection.empty()) path += '\\' + m_subsection;
    if (m_company.empty() || path.size() >= MAX_PATH) return nullptr;
    if (m_root != HKEY_CURRENT_USER) return Create(m_root, path.c_str());

    // The predefined key would stay with the process's user while the thread impersonates another.
    UniqueKey userRoot;
    RegOpenCurrentUser(m_access, Out(userRoot));
    return Create(userRoot.get(), path.c_str());
}

UniqueKey CRegistryEx::OpenSubKey(const char* subkey) const { return Create(OpenBaseKey().get(), subkey); }

bool CRegistryEx::WriteDWord(const char* subkey, const char* name, DWORD value) const {
    return SetDWord(OpenSubKey(subkey).get(), name, value) == ERROR_SUCCESS;
}

bool CRegistryEx::ReadDWord(const char* subkey, const char* name, DWORD& value) const {
    return QueryAtMost(OpenSubKey(subkey).get(), name, &value, sizeof value);
}

bool CRegistryEx::WriteDouble(const char* subkey, const char* name, double value) const {
    return SetValue(OpenSubKey(subkey).get(), name, REG_BINARY, &value, sizeof value) == ERROR_SUCCESS;
}

bool CRegistryEx::ReadDouble(const char* subkey, const char* name, double& value) const {
    return QueryAtMost(OpenSubKey(subkey).get(), name, &value, sizeof value);
}

bool CRegistryEx::WriteString(const char* subkey, const char* name, const char* text) const {
    if (name) return SetText(OpenSubKey(subkey).get(), name, text) == ERROR_SUCCESS;
    return subkey && RegDeleteKeyA(OpenBaseKey().get(), subkey) == ERROR_SUCCESS;
}

bool CRegistryEx::ReadString(const char* subkey, const char* name, const char* defaultText,
                             std::span<char> buffer) const {
    std::vector<uint8_t> bytes;
    if (ReadBinary(subkey, name, bytes) && bytes.size() <= buffer.size()) {
        CopyText(buffer, std::string(bytes.begin(), bytes.end()));
    } else {
        CopyText(buffer, defaultText ? defaultText : "");
    }
    return true;
}

bool CRegistryEx::WriteStdString(const char* subkey, const char* name, const std::string& text) const {
    return WriteString(subkey, name, text.c_str());
}

bool CRegistryEx::ReadStdString(const char* subkey, const char* name, std::string& text) const {
    const std::optional<std::string> stored = QueryText(OpenSubKey(subkey).get(), name);
    if (stored) text = *stored;
    return stored.has_value();
}

bool CRegistryEx::WriteBinary(const char* subkey, const char* name, std::span<const uint8_t> bytes) const {
    return SetValue(OpenSubKey(subkey).get(), name, REG_BINARY, bytes.data(), bytes.size()) == ERROR_SUCCESS;
}

bool CRegistryEx::ReadBinary(const char* subkey, const char* name, std::vector<uint8_t>& bytes) const {
    return QueryBytes(OpenSubKey(subkey).get(), name, bytes) == ERROR_SUCCESS;
}

bool CRegistryEx::ReadOptions(DWORD& optionBits) const { return ReadDWord("General", "VeltoAudioOptions", optionBits); }
