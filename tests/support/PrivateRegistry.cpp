#include "tests/support/PrivateRegistry.h"

#include <stdexcept>

#include "support/Registry.h"
#include "support/RegistryHelpers.h"
#include "support/Text.h"

namespace {

std::string EmptyPath() {
    std::string path = Format("Software\\VeltoAudioTests\\%lu", GetCurrentProcessId());
    DeleteRegTree(HKEY_CURRENT_USER, path.c_str());  // A test that crashed may have left it.
    return path;
}

}  // namespace

PrivateRegistry::PrivateRegistry() : PrivateRegistry(EmptyPath()) { m_owner = true; }

PrivateRegistry::PrivateRegistry(std::string path)
    : m_path(std::move(path)), m_key(CreateKey(HKEY_CURRENT_USER, m_path.c_str(), KEY_ALL_ACCESS)) {
    if (!m_key || RegOverridePredefKey(HKEY_LOCAL_MACHINE, m_key.get()) != ERROR_SUCCESS) {
        throw std::runtime_error("HKEY_LOCAL_MACHINE cannot be redirected");
    }
}

PrivateRegistry::~PrivateRegistry() {
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    if (m_owner) DeleteRegTree(HKEY_CURRENT_USER, m_path.c_str());
}
