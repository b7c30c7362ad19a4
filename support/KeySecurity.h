#pragma once

// Taking over a key under HKEY_LOCAL_MACHINE that Windows reserves to itself. A missing key is created. Without an
// administrator's rights the result is ERROR_ACCESS_DENIED and nothing changes. A view is 0 for the process's own, or a
// KEY_WOW64_ flag.

#include "support/Win32.h"

// False also when the token does not hold the privilege.
bool EnablePrivilege(HANDLE token, LUID privilege, bool enable);

LSTATUS SetKeyOwnerToAdministrators(const char* subkey, REGSAM view = 0);

// Adds an inherited full-control entry behind the access list's deny entries and before all others.
LSTATUS GrantAdministratorsFullControl(const char* subkey, REGSAM view = 0);

// Both of the above, with the take-ownership privilege enabled around them.
LSTATUS TakeKeyOwnership(const char* subkey, REGSAM view = 0);
