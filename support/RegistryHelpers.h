#pragma once

// Single reads and writes by key path. Each opens and closes its own key, under HKEY_LOCAL_MACHINE unless it takes a
// root. Reads accept any stored type. A code is 0 or the system's error. A view is 0 for the process's own, or a
// KEY_WOW64_ flag.

#include <cstdint>
#include <string>
#include <vector>

#include "support/Handles.h"

using StringList = std::vector<std::string>;

// Holds the lists of effect registrations.
inline constexpr char kGuidListKey[] = "SOFTWARE\\Tresk Audio\\DAVIdurira\\General";
// PKEY_AudioEndpoint_Disable_SysFx, as a value of an endpoint's FxProperties key.
inline constexpr char kDisableSysFxValue[] = "{1da5d803-d492-4edd-8c23-e0c0ffee7f0e},5";

// A null text deletes the value; a null value name deletes the subkey, unless it has subkeys of its own.
bool WriteRegString(const char* subkey, const char* valueName, const char* text, REGSAM view = 0);
// Empty when the value is missing or longer than 1024 bytes.
std::string ReadRegString(HKEY root, const char* subkey, const char* valueName, REGSAM view = 0);

bool WriteDisableSysFx(const char* fxPropertiesKey, DWORD value, REGSAM view = 0);
// 0 when the value cannot be read.
DWORD ReadDWordAndClose(UniqueKey key, const char* valueName);

// size, if given, receives the size that the read reported: the room needed when the buffer was too small.
LSTATUS ReadRegValue(HKEY root, const char* subkey, const char* valueName, void* buffer, DWORD bufferSize, DWORD* size);
// bytes is untouched when the key cannot be opened, and empty when the value cannot be read.
LSTATUS ReadRegBinary(const char* subkey, const char* valueName, std::vector<uint8_t>& bytes);

// E_FAIL when the list key cannot be had.
LSTATUS WriteGuidList(const char* valueName, const StringList& list);
// Always 0: a list that cannot be read is an empty one.
LSTATUS ReadGuidList(const char* valueName, StringList& list);

bool EnumSubKeyNames(UniqueKey key, StringList& names);
// names is untouched when the key cannot be opened.
bool EnumValueNames(const char* subkey, StringList& names);

// Deletes the key with everything below it. A null or empty subkey is refused.
LSTATUS DeleteRegTree(HKEY root, const char* subkey);
