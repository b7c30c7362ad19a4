#include "support/KeySecurity.h"

#include <algorithm>
#include <vector>

#include "support/Registry.h"

namespace {

struct AdministratorsSid {
    alignas(SID) BYTE bytes[SECURITY_MAX_SID_SIZE];

    bool Create() {
        DWORD size = sizeof bytes;
        return CreateWellKnownSid(WinBuiltinAdministratorsSid, nullptr, bytes, &size);
    }
};

bool IsDenyEntry(const ACE_HEADER* entry) {
    switch (entry->AceType) {
        case ACCESS_DENIED_ACE_TYPE:
        case ACCESS_DENIED_OBJECT_ACE_TYPE:
        case ACCESS_DENIED_CALLBACK_ACE_TYPE:
        case ACCESS_DENIED_CALLBACK_OBJECT_ACE_TYPE: return true;
        default: return false;
    }
}

// They point into the descriptor. A missing list has none.
std::vector<ACE_HEADER*> AccessEntries(PSECURITY_DESCRIPTOR descriptor) {
    BOOL present = FALSE, defaulted = FALSE;
    ACL* list = nullptr;
    std::vector<ACE_HEADER*> entries;
    if (GetSecurityDescriptorDacl(descriptor, &present, &list, &defaulted) && present && list) {
        for (void* entry; GetAce(list, entries.size(), &entry);) entries.push_back(static_cast<ACE_HEADER*>(entry));
    }
    return entries;
}

// The bytes of an access list with the entries and one for the account. Empty when it cannot be made.
std::vector<BYTE> ListGrantingFullControl(const std::vector<ACE_HEADER*>& entries, PSID account) {
    size_t size = sizeof(ACL) + offsetof(ACCESS_ALLOWED_ACE, SidStart) + GetLengthSid(account);
    for (const ACE_HEADER* entry : entries) size += entry->AceSize;
    std::vector<BYTE> bytes(size);
    ACL* const list = reinterpret_cast<ACL*>(bytes.data());

    const auto append = [&](bool denyEntries) {
        return std::ranges::all_of(entries, [&](ACE_HEADER* entry) {
            // Windows takes an object entry only with the later revision, and raises the list's own to it.
            const DWORD revision = entry->AceType > ACCESS_MAX_MS_V2_ACE_TYPE ? ACL_REVISION_DS : ACL_REVISION;
            return IsDenyEntry(entry) != denyEntries || AddAce(list, revision, MAXDWORD, entry, entry->AceSize);
        });
    };
    const bool built = InitializeAcl(list, size, ACL_REVISION) && append(true) &&
                       AddAccessAllowedAceEx(list, ACL_REVISION, CONTAINER_INHERIT_ACE | OBJECT_INHERIT_ACE,
                                             KEY_ALL_ACCESS, account) &&
                       append(false);
    if (!built) bytes.clear();
    return bytes;
}

void EnableTakeOwnership(HANDLE token, bool enable) {
    LUID privilege;
    if (token && LookupPrivilegeValueA(nullptr, "SeTakeOwnershipPrivilege", &privilege)) {
        EnablePrivilege(token, privilege, enable);
    }
}

}  // namespace

bool EnablePrivilege(HANDLE token, LUID privilege, bool enable) {
    TOKEN_PRIVILEGES change{1, {{privilege, enable ? DWORD{SE_PRIVILEGE_ENABLED} : 0}}};
    return AdjustTokenPrivileges(token, FALSE, &change, 0, nullptr, nullptr) &&
           GetLastError() != ERROR_NOT_ALL_ASSIGNED;
}

LSTATUS SetKeyOwnerToAdministrators(const char* subkey, REGSAM view) {
    LSTATUS status;
    // WRITE_OWNER alone: it is all that the take-ownership privilege grants on a key that lets nobody read it.
    const UniqueKey key = CreateKey(HKEY_LOCAL_MACHINE, subkey, WRITE_OWNER | view, nullptr, &status);
    if (!key) return status;

    AdministratorsSid administrators;
    SECURITY_DESCRIPTOR descriptor;
    if (!administrators.Create() || !InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) ||
        !SetSecurityDescriptorOwner(&descriptor, administrators.bytes, FALSE)) {
        return GetLastError();
    }
    return RegSetKeySecurity(key.get(), OWNER_SECURITY_INFORMATION, &descriptor);
}

LSTATUS GrantAdministratorsFullControl(const char* subkey, REGSAM view) {
    LSTATUS status;
    // No more than the rebuild needs: a key with an empty access list still yields these to its owner.
    const UniqueKey key = CreateKey(HKEY_LOCAL_MACHINE, subkey, READ_CONTROL | WRITE_DAC | view, nullptr, &status);
    if (!key) return status;

    DWORD size = 100000;  // An access list is at most 64 KB.
    std::vector<BYTE> current(size);
    status = RegGetKeySecurity(key.get(), DACL_SECURITY_INFORMATION, current.data(), &size);
    if (status != ERROR_SUCCESS) return status;

    AdministratorsSid administrators;
    if (!administrators.Create()) return GetLastError();
    std::vector<BYTE> list = ListGrantingFullControl(AccessEntries(current.data()), administrators.bytes);

    SECURITY_DESCRIPTOR descriptor;
    if (list.empty() || !InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) ||
        !SetSecurityDescriptorDacl(&descriptor, TRUE, reinterpret_cast<ACL*>(list.data()), FALSE)) {
        return E_FAIL;
    }
    return RegSetKeySecurity(key.get(), DACL_SECURITY_INFORMATION, &descriptor);
}

LSTATUS TakeKeyOwnership(const char* subkey, REGSAM view) {
    UniqueHandle token;
    OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES, Out(token));

    EnableTakeOwnership(token.get(), true);
    LSTATUS status = SetKeyOwnerToAdministrators(subkey, view);
    if (status == ERROR_SUCCESS) status = GrantAdministratorsFullControl(subkey, view);
    EnableTakeOwnership(token.get(), false);
    return status;
}
