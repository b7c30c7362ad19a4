#pragma once

// The registry operations that everything else is built from. All take a null key as a key that could not be opened.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "support/Handles.h"

UniqueKey OpenKey(HKEY parent, const char* path, REGSAM access, LSTATUS* status = nullptr);
// Opens the key, creating it and its parents when they are missing. Only new keys get the security.
UniqueKey CreateKey(HKEY parent, const char* path, REGSAM access, SECURITY_ATTRIBUTES* security = nullptr,
                    LSTATUS* status = nullptr);

// The whole value, whatever its type and size. bytes is empty after a failure.
LSTATUS QueryBytes(HKEY key, const char* name, std::vector<uint8_t>& bytes, DWORD* type = nullptr);
// Only a REG_DWORD of four bytes counts.
std::optional<DWORD> QueryDWord(HKEY key, const char* name);
// The value's bytes up to the first zero, whatever its type. It need not be stored with a terminator.
std::optional<std::string> QueryText(HKEY key, const char* name);
// Fills the start of data with a value of any type and at most size bytes. A failure leaves data untouched.
bool QueryAtMost(HKEY key, const char* name, void* data, DWORD size);

LSTATUS SetValue(HKEY key, const char* name, DWORD type, const void* data, size_t size);
LSTATUS SetDWord(HKEY key, const char* name, DWORD value);
// Writes a REG_SZ; a null text deletes the value.
LSTATUS SetText(HKEY key, const char* name, const char* text);

// In enumeration order. Names of more than 259 characters are skipped.
std::vector<std::string> SubKeyNames(HKEY key);
std::vector<std::string> ValueNames(HKEY key);
