#include "tests/support/PrivateRegistry.h"

#include <cctype>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "support/Registry.h"
#include "support/Security.h"
#include "support/Text.h"

namespace {

constexpr char kRootsKey[] = "Software\\VeltoAudioTests";

// The name of a running process's root: its number and the time it started, which no other process shares.
std::optional<std::string> RootName(DWORD process) {
    const UniqueHandle handle(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process));
    FILETIME start, end, kernel, user;
    if (!handle || !GetProcessTimes(handle.get(), &start, &end, &kernel, &user)) return std::nullopt;
    return Format("%lu.%08lx%08lx", process, start.dwHighDateTime, start.dwLowDateTime);
}

// A root begins with the number of its process. It is stale unless that process still runs, and is the same one.
bool IsStaleRoot(const std::string& name) {
    if (name.empty() || !std::isdigit(static_cast<unsigned char>(name[0]))) return false;
    return RootName(std::strtoul(name.c_str(), nullptr, 10)) != name;
}

// Gives everybody full access to the key: as its creator, or else as an administrator who takes it over, we may.
void Unlock(HKEY parent, const std::string& name) {
    UniqueKey key = OpenKey(parent, name.c_str(), WRITE_DAC);
    if (!key) {
        SecurityAttributes administrators("O:BA");
        RegSetKeySecurity(OpenKey(parent, name.c_str(), WRITE_OWNER).get(), OWNER_SECURITY_INFORMATION,
                          administrators.get()->lpSecurityDescriptor);
        key = OpenKey(parent, name.c_str(), WRITE_DAC);
    }
    SecurityAttributes everybody("D:P(A;;KA;;;WD)");
    RegSetKeySecurity(key.get(), DACL_SECURITY_INFORMATION, everybody.get()->lpSecurityDescriptor);
}

// Deletes the key with everything below it, also keys whose access list a test left refusing us.
void RemoveTree(HKEY parent, const std::string& name) {
    if (RegDeleteTreeA(parent, name.c_str()) == ERROR_SUCCESS) return;
    Unlock(parent, name);
    if (const UniqueKey key = OpenKey(parent, name.c_str(), KEY_READ)) {
        for (const std::string& subkey : SubKeyNames(key.get())) RemoveTree(key.get(), subkey);
    }
    RegDeleteTreeA(parent, name.c_str());
}

// This process's root, removed when the process ends.
class ProcessRoot {
public:
    ProcessRoot() : m_path(Format("%s\\%s", kRootsKey, RootName(GetCurrentProcessId()).value().c_str())) {}
    ~ProcessRoot() { RemoveTree(HKEY_CURRENT_USER, m_path); }

    // A key that no private registry of this process had before.
    std::string NewPath() { return Format("%s\\%u", m_path.c_str(), ++m_made); }

private:
    const std::string m_path;
    unsigned m_made = 0;
};

std::string NewPath() {
    const UniqueKey roots = CreateKey(HKEY_CURRENT_USER, kRootsKey, KEY_ALL_ACCESS);
    for (const std::string& name : SubKeyNames(roots.get())) {
        if (IsStaleRoot(name)) RemoveTree(roots.get(), name);
    }
    static ProcessRoot root;
    return root.NewPath();
}

}  // namespace

PrivateRegistry::PrivateRegistry() : PrivateRegistry(NewPath()) { m_owner = true; }

PrivateRegistry::PrivateRegistry(std::string path)
    : m_path(std::move(path)), m_key(CreateKey(HKEY_CURRENT_USER, m_path.c_str(), KEY_ALL_ACCESS)) {
    if (!m_key || RegOverridePredefKey(HKEY_LOCAL_MACHINE, m_key.get()) != ERROR_SUCCESS) {
        throw std::runtime_error("HKEY_LOCAL_MACHINE cannot be redirected");
    }
}

PrivateRegistry::~PrivateRegistry() {
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    m_key.reset();
    if (m_owner) RemoveTree(HKEY_CURRENT_USER, m_path);
}
