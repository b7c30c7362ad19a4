#include "support/RegistryHelpers.h"

#include <shlwapi.h>

#include <algorithm>

#include "support/Registry.h"

namespace {

constexpr REGSAM kReadWrite = KEY_READ | KEY_WRITE;

UniqueKey OpenWithCallersAccess(HKEY root, const char* subkey, LSTATUS* status = nullptr) {
    return OpenKey(root, subkey, MAXIMUM_ALLOWED, status);
}

}  // namespace

bool WriteRegString(const char* subkey, const char* valueName, const char* text, REGSAM view) {
    if (!subkey) return false;
    if (!valueName) return RegDeleteKeyExA(HKEY_LOCAL_MACHINE, subkey, view, 0) == ERROR_SUCCESS;
    const UniqueKey key = CreateKey(HKEY_LOCAL_MACHINE, subkey, kReadWrite | view);
    return key && SetText(key.get(), valueName, text) == ERROR_SUCCESS;
}

std::string ReadRegString(HKEY root, const char* subkey, const char* valueName, REGSAM view) {
    constexpr DWORD kMaxSize = 1024;
    char text[kMaxSize + 1] = {};
    QueryAtMost(OpenKey(root, subkey, KEY_READ | view).get(), valueName, text, kMaxSize);
    return text;
}

bool WriteDisableSysFx(const char* fxPropertiesKey, DWORD value, REGSAM view) {
    const UniqueKey key = CreateKey(HKEY_LOCAL_MACHINE, fxPropertiesKey, kReadWrite | view);
    return key && SetDWord(key.get(), kDisableSysFxValue, value) == ERROR_SUCCESS;
}

DWORD ReadDWordAndClose(UniqueKey key, const char* valueName) {
    DWORD value = 0;
    QueryAtMost(key.get(), valueName, &value, sizeof value);
    return value;
}

LSTATUS ReadRegValue(HKEY root, const char* subkey, const char* valueName, void* buffer, DWORD bufferSize,
                     DWORD* size) {
    LSTATUS status;
    const UniqueKey key = OpenWithCallersAccess(root, subkey, &status);
    if (!key) return status;

    BYTE* const bytes = static_cast<BYTE*>(buffer);
    if (bytes && bufferSize > 0) bytes[0] = 0;
    status = RegQueryValueExA(key.get(), valueName, nullptr, nullptr, bytes, &bufferSize);
    if (size) *size = bufferSize;
    return status;
}

LSTATUS ReadRegBinary(const char* subkey, const char* valueName, std::vector<uint8_t>& bytes) {
    LSTATUS status;
    const UniqueKey key = OpenWithCallersAccess(HKEY_LOCAL_MACHINE, subkey, &status);
    return key ? QueryBytes(key.get(), valueName, bytes) : status;
}

LSTATUS WriteGuidList(const char* valueName, const StringList& list) {
    const UniqueKey key = CreateKey(HKEY_LOCAL_MACHINE, kGuidListKey, kReadWrite);
    if (!key) return E_FAIL;

    std::string joined;
    for (const std::string& entry : list) joined.append(entry).push_back('\0');
    return SetValue(key.get(), valueName, REG_MULTI_SZ, joined.c_str(), joined.size() + 1);
}

LSTATUS ReadGuidList(const char* valueName, StringList& list) {
    list.clear();
    std::vector<uint8_t> bytes;
    QueryBytes(OpenKey(HKEY_LOCAL_MACHINE, kGuidListKey, KEY_READ).get(), valueName, bytes);
    for (size_t at = 0; at < bytes.size() && bytes[at] != 0; at += list.back().size() + 1) {
        list.emplace_back(bytes.begin() + at, std::find(bytes.begin() + at, bytes.end(), 0));
    }
    return ERROR_SUCCESS;
}

bool EnumSubKeyNames(UniqueKey key, StringList& names) {
    names = SubKeyNames(key.get());
    return true;
}

bool EnumValueNames(const char* subkey, StringList& names) {
    const UniqueKey key = OpenWithCallersAccess(HKEY_LOCAL_MACHINE, subkey);
    if (key) names = ValueNames(key.get());
    return key != nullptr;
}

LSTATUS DeleteRegTree(HKEY root, const char* subkey) {
    // A path of nothing but separators names the root too.
    if (!subkey || std::string_view(subkey).find_first_not_of('\\') == std::string_view::npos) {
        return ERROR_INVALID_PARAMETER;
    }
    // Creating the key first makes deleting a missing one a success.
    LSTATUS status;
    if (!CreateKey(root, subkey, kReadWrite, nullptr, &status)) return status;
    return SHDeleteKeyA(root, subkey);
}
