/*
 * Allocates uninitialised blocks on the process heap and defines an assignment that changes
 * nothing.
 */
#include "framework/core/MemUtils.h"

#include "support/Win32.h"

char* TCMemUtils::NewTTPtr(size_t size) { return static_cast<char*>(HeapAlloc(GetProcessHeap(), 0, size)); }

TCMemUtils& TCMemUtils::operator=(const TCMemUtils&) { return *this; }
