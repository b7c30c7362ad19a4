#pragma once

// The named kernel objects that the effect's service and the panels of all users share. The system and administrators
// get full access; LOCAL SERVICE and interactive users get just what the protocols need. Each function opens an object
// that exists already, asking for no more than that, so it does not matter who came first.

#include "support/Handles.h"

// Manual reset. After a success the last error is ERROR_ALREADY_EXISTS when the event was there before.
UniqueHandle CreateSharedEvent(const char* name, bool signalled = false);
UniqueHandle CreateSharedMutex(const char* name);
// A new mapping is filled with zeros. Creating one in the global namespace takes a privilege; opening it does not.
UniqueHandle CreateSharedMapping(const char* name, DWORD size, bool* existed = nullptr);
// For reading and writing. Fails when the mapping is smaller.
UniqueView MapSharedView(HANDLE mapping, DWORD size);
