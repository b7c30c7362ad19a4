#include "support/Registry.h"

#include <algorithm>
#include <cstring>

namespace {

// nameAt(index, buffer, &length) is one step of an enumeration.
template <typename NameAt>
std::vector<std::string> CollectNames(NameAt nameAt) {
    std::vector<std::string> names;
    for (DWORD index = 0;; ++index) {
        char name[MAX_PATH];
        DWORD length = MAX_PATH;
        const LSTATUS status = nameAt(index, name, &length);
        if (status == ERROR_SUCCESS) {
            names.emplace_back(name, length);
        } else if (status != ERROR_MORE_DATA) {
            return names;
        }
    }
}

}  // namespace

UniqueKey OpenKey(HKEY parent, const char* path, REGSAM access, LSTATUS* status) {
    UniqueKey key;
    const LSTATUS result = RegOpenKeyExA(parent, path, 0, access, Out(key));
    if (status) *status = result;
    return key;
}

UniqueKey CreateKey(HKEY parent, const char* path, REGSAM access, SECURITY_ATTRIBUTES* security, LSTATUS* status) {
    UniqueKey key;
    DWORD disposition = 0;
    const LSTATUS result = path ? RegCreateKeyExA(parent, path, 0, nullptr, REG_OPTION_NON_VOLATILE, access, security,
                                                  Out(key), &disposition)
                                : ERROR_INVALID_PARAMETER;
    if (status) *status = result;
    if (key && security && disposition == REG_CREATED_NEW_KEY) {
        // Wine ignores the attributes when it creates a key.
        RegSetKeySecurity(OpenKey(parent, path, WRITE_DAC).get(), DACL_SECURITY_INFORMATION,
                          security->lpSecurityDescriptor);
    }
    return key;
}

LSTATUS QueryBytes(HKEY key, const char* name, std::vector<uint8_t>& bytes, DWORD* type) {
    DWORD size = 256;
    LSTATUS status;
    do {  // Another process may make the value longer between two tries.
        bytes.resize(size);
        status = RegQueryValueExA(key, name, nullptr, type, bytes.data(), &size);
    } while (status == ERROR_MORE_DATA && size > bytes.size());
    bytes.resize(status == ERROR_SUCCESS ? size : 0);
    return status;
}

std::optional<DWORD> QueryDWord(HKEY key, const char* name) {
    DWORD value = 0, type = REG_NONE, size = sizeof value;
    const LSTATUS status = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    if (status != ERROR_SUCCESS || type != REG_DWORD || size != sizeof value) return std::nullopt;
    return value;
}

std::optional<std::string> QueryText(HKEY key, const char* name) {
    std::vector<uint8_t> bytes;
    if (QueryBytes(key, name, bytes) != ERROR_SUCCESS) return std::nullopt;
    return std::string(bytes.begin(), std::ranges::find(bytes, 0));
}

bool QueryAtMost(HKEY key, const char* name, void* data, DWORD size) {
    std::vector<uint8_t> bytes;
    if (QueryBytes(key, name, bytes) != ERROR_SUCCESS || bytes.size() > size) return false;
    std::ranges::copy(bytes, static_cast<uint8_t*>(data));
    return true;
}

LSTATUS SetValue(HKEY key, const char* name, DWORD type, const void* data, size_t size) {
    return RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size);
}

LSTATUS SetDWord(HKEY key, const char* name, DWORD value) {
    return SetValue(key, name, REG_DWORD, &value, sizeof value);
}

LSTATUS SetText(HKEY key, const char* name, const char* text) {
    return text ? SetValue(key, name, REG_SZ, text, std::strlen(text) + 1) : RegDeleteValueA(key, name);
}

std::vector<std::string> SubKeyNames(HKEY key) {
    return CollectNames([key](DWORD index, char* name, DWORD* length) {
        return RegEnumKeyExA(key, index, name, length, nullptr, nullptr, nullptr, nullptr);
    });
}

std::vector<std::string> ValueNames(HKEY key) {
    return CollectNames([key](DWORD index, char* name, DWORD* length) {
        return RegEnumValueA(key, index, name, length, nullptr, nullptr, nullptr, nullptr);
    });
}
