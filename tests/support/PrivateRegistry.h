#pragma once

#include <string>

#include "support/Handles.h"

// While it lives, HKEY_LOCAL_MACHINE is an empty key of this process's own. Make COM objects of the system first:
// their registrations are out of sight afterwards.
//
// Each one is a new key in the root of its process, below HKEY_CURRENT_USER. The root is named for the process and
// the time it started, so no later run meets it, and it is removed at the end, with whatever keys a test locked.
// Roots that ended processes left, after a crash, are removed when the next private registry is made.
class PrivateRegistry {
public:
    PrivateRegistry();
    // Shares the key of another process, which passed its Path() on and stays the owner.
    explicit PrivateRegistry(std::string path);
    ~PrivateRegistry();

    // Where the key really is, below HKEY_CURRENT_USER.
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    bool m_owner = false;
    UniqueKey m_key;
};
