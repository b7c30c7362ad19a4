#pragma once

// A registry value exactly as it is stored. The 8-bit reads add a terminator that a text lacks, so this reads with the
// wide call, and gives each unit of a text as one character ('?' beyond ASCII), its zeros included.

#include <optional>
#include <string>
#include <vector>

#include "support/Encoding.h"
#include "support/Win32.h"

struct StoredValue {
    DWORD type = REG_NONE;
    std::string bytes;
};

inline bool IsTextType(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ; }

inline std::optional<StoredValue> ReadStored(HKEY key, const char* name) {
    const std::wstring wideName = ToWide(name);
    StoredValue value;
    DWORD size = 0;
    if (RegQueryValueExW(key, wideName.c_str(), nullptr, &value.type, nullptr, &size) != ERROR_SUCCESS) return {};
    std::vector<BYTE> raw(size);
    if (RegQueryValueExW(key, wideName.c_str(), nullptr, &value.type, raw.data(), &size) != ERROR_SUCCESS) return {};
    raw.resize(size);
    if (!IsTextType(value.type)) {
        value.bytes.assign(raw.begin(), raw.end());
        return value;
    }
    for (size_t at = 0; at + 1 < raw.size(); at += 2) {
        const unsigned unit = raw[at] | raw[at + 1] << 8;
        value.bytes += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    if (raw.size() % 2) value.bytes += '?';  // half a unit
    return value;
}
