/*
 * Keeps settings as values of one registry key under HKEY_LOCAL_MACHINE, named by kind and number,
 * such as Param5 or Chunk2. Access goes through OnKey, which opens the key again by its path when
 * it is not open or was deleted, so an object stays usable after a failed Open. Parameters and
 * chunks that the key lacks are looked up in m_defaultPreset; properties are not. Open first
 * closes what was there and forgets the default preset, so that has to be set after Open.
 */
#include "Shared/VeltoAudioRegistryPreset.h"

#include <algorithm>
#include <vector>

#include "presets/VeltoAudioPreset.h"
#include "support/Registry.h"
#include "support/Text.h"

namespace {

// All that we ask for on the store. It does not include enumerating subkeys.
constexpr REGSAM kStoreAccess = KEY_QUERY_VALUE | KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_NOTIFY | READ_CONTROL;
// 1 + 2 + 4 + 0x10 + 0x20000. The absent 8 is KEY_ENUMERATE_SUB_KEYS.
static_assert(kStoreAccess == 0x20017);

std::string ParameterName(unsigned id) { return Format("Param%u", id); }
std::string ChunkName(unsigned id) { return Format("Chunk%u", id); }
std::string PropertyName(unsigned id) { return Format("Property%u", id); }

UniqueKey OpenStoreKey(const std::string& path, bool create) {
    return create ? CreateKey(HKEY_LOCAL_MACHINE, path.c_str(), kStoreAccess)
                  : OpenKey(HKEY_LOCAL_MACHINE, path.c_str(), kStoreAccess);
}

template <typename T>
LSTATUS QueryExactly(HKEY key, const char* name, T& value) {
    // Read into a local first, so that value keeps its content on failure.
    T stored{};
    DWORD size = sizeof stored;
    const LSTATUS status = RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(&stored), &size);
    if (status != ERROR_SUCCESS) return status;
    // A shorter value, such as 4 bytes where a double needs 8, is still a success for the query.
    if (size != sizeof stored) return ERROR_INVALID_DATA;
    value = stored;
    return ERROR_SUCCESS;
}

// Calls remove(key, name) for the first entry that firstName(buffer, &length) names, until there is none. It works
// in UTF-16, so that it reaches every name.
template <typename FirstName, typename Remove>
bool RemoveAll(HKEY key, FirstName firstName, Remove remove) {
    constexpr DWORD kLongestName = 16383;
    std::vector<wchar_t> name(kLongestName + 1);
    for (;;) {
        // The call overwrites length, so the capacity is set anew on each pass.
        DWORD length = name.size();
        // Index 0 each time, because a removal moves the others up and a rising index would skip
        // entries. RegEnumKeyExW and RegEnumValueW both fit this argument list.
        const LSTATUS status = firstName(key, 0, name.data(), &length, nullptr, nullptr, nullptr, nullptr);
        if (status != ERROR_SUCCESS) return status == ERROR_NO_MORE_ITEMS;
        // Going on after a failure would meet the same entry again, without end.
        if (remove(key, name.data()) != ERROR_SUCCESS) return false;
    }
}

}  // namespace

bool CVeltoAudioRegistryPreset::Open(const std::string& path, bool create) {
    Close();
    if (path.empty()) return false;
    // Kept even when opening fails, since OnKey tries this path again on the next access.
    m_path = path;
    m_create = create;
    m_key = OpenStoreKey(path, create);
    return m_key != nullptr;
}

void CVeltoAudioRegistryPreset::Close() {
    m_key.reset();
    m_path.clear();
    m_defaultPreset = nullptr;
}

// call may run twice, so it must set its in and out variables itself each time. With an empty
// path, as after Close, nothing is reopened.
template <typename Call>
LSTATUS CVeltoAudioRegistryPreset::OnKey(bool write, Call call) const {
    const LSTATUS status = m_key ? call(m_key.get()) : ERROR_INVALID_HANDLE;
    if ((m_key && status != ERROR_KEY_DELETED) || m_path.empty()) return status;
    // A write creates a missing key even if Open was told not to create one.
    m_key = OpenStoreKey(m_path, m_create || write);
    if (!m_key) return status;
    ++m_reopenCount;
    return call(m_key.get());
}

bool CVeltoAudioRegistryPreset::ReadParameter(unsigned id, double* value) const {
    if (!value) return false;
    return ReadDouble(ParameterName(id).c_str(), *value) ||
           (m_defaultPreset && m_defaultPreset->FindParameter(id, *value));
}

bool CVeltoAudioRegistryPreset::WriteParameter(unsigned id, double value) {
    return WriteDouble(ParameterName(id).c_str(), value);
}

bool CVeltoAudioRegistryPreset::DeleteParameter(unsigned id) {
    const std::string name = ParameterName(id);
    // False also when there was no such value. After a success, ReadParameter falls back to the
    // default preset.
    return OnKey(true, [&](HKEY key) { return RegDeleteValueA(key, name.c_str()); }) == ERROR_SUCCESS;
}

bool CVeltoAudioRegistryPreset::ReadChunk(unsigned id, void* data, unsigned* size) const {
    if (!data || !size) return false;
    // ReadBinary sets *size to 0 for a missing chunk. With room for 64 bytes and a default of 40,
    // a later test against *size would compare 40 with 0 and fail.
    const unsigned capacity = *size;
    if (ReadBinary(*size, ChunkName(id).c_str(), data)) return true;

    std::vector<uint8_t> bytes;
    if (!m_defaultPreset || !m_defaultPreset->GetChunkAt(static_cast<int>(id), bytes) || bytes.size() > capacity) {
        return false;
    }
    std::ranges::copy(bytes, static_cast<uint8_t*>(data));
    *size = bytes.size();
    return true;
}

bool CVeltoAudioRegistryPreset::WriteChunk(unsigned id, const void* data, unsigned size) {
    return WriteBinary(ChunkName(id).c_str(), data, size);
}

bool CVeltoAudioRegistryPreset::ReadProperty(unsigned id, void* data, unsigned capacity, unsigned* sizeOut) const {
    unsigned size = capacity;
    if (!ReadBinary(size, PropertyName(id).c_str(), data)) return false;
    if (sizeOut) *sizeOut = size;
    return true;
}

bool CVeltoAudioRegistryPreset::WriteProperty(unsigned id, const void* data, unsigned size) {
    return WriteBinary(PropertyName(id).c_str(), data, size);
}

// A value that is too large leaves size alone; a missing or empty one sets it to 0. Both answer
// false. Null data asks for the size, without a limit.
bool CVeltoAudioRegistryPreset::ReadBinary(unsigned& size, const char* name, void* data) const {
    std::vector<uint8_t> bytes;
    OnKey(false, [&](HKEY key) { return QueryBytes(key, name, bytes); });
    if (data && bytes.size() > size) return false;
    if (data) std::ranges::copy(bytes, static_cast<uint8_t*>(data));
    size = bytes.size();
    return !bytes.empty();
}

// Unlike ReadBinary, this accepts an empty value and does not tell how many bytes came. Bytes of
// data beyond them keep their content.
bool CVeltoAudioRegistryPreset::ReadValue(const char* name, void* data, unsigned size) const {
    std::vector<uint8_t> bytes;
    if (OnKey(false, [&](HKEY key) { return QueryBytes(key, name, bytes); }) != ERROR_SUCCESS || bytes.size() > size) {
        return false;
    }
    std::ranges::copy(bytes, static_cast<uint8_t*>(data));
    return true;
}

bool CVeltoAudioRegistryPreset::ReadDouble(const char* name, double& value) const {
    return OnKey(false, [&](HKEY key) { return QueryExactly(key, name, value); }) == ERROR_SUCCESS;
}

bool CVeltoAudioRegistryPreset::ReadDword(const char* name, unsigned& value) const {
    return OnKey(false, [&](HKEY key) { return QueryExactly(key, name, value); }) == ERROR_SUCCESS;
}

// Stored as 8 bytes of REG_BINARY, which ReadDouble accepts because QueryExactly checks the size
// and not the type.
bool CVeltoAudioRegistryPreset::WriteDouble(const char* name, double value) {
    return WriteBinary(name, &value, sizeof value);
}

bool CVeltoAudioRegistryPreset::WriteDword(const char* name, unsigned value) {
    return OnKey(true, [&](HKEY key) { return SetDWord(key, name, value); }) == ERROR_SUCCESS;
}

// Null data is allowed only with size 0. ReadBinary counts the resulting empty value as missing.
bool CVeltoAudioRegistryPreset::WriteBinary(const char* name, const void* data, unsigned size) {
    return (data || size == 0) &&
           OnKey(true, [&](HKEY key) { return SetValue(key, name, REG_BINARY, data, size); }) == ERROR_SUCCESS;
}

bool CVeltoAudioRegistryPreset::WriteString(const char* name, const std::string& text) {
    return OnKey(true, [&](HKEY key) { return SetText(key, name, text.c_str()); }) == ERROR_SUCCESS;
}

bool CVeltoAudioRegistryPreset::EnumValueName(unsigned index, char* name, DWORD& nameSize, DWORD& dataSize) const {
    const DWORD capacity = nameSize;
    const LSTATUS status = OnKey(false, [&](HKEY key) {
        // Set inside the lambda, as a first run on a deleted key may have changed both.
        nameSize = capacity;
        dataSize = 0;
        return RegEnumValueA(key, index, name, &nameSize, nullptr, nullptr, nullptr, &dataSize);
    });
    return status == ERROR_SUCCESS && dataSize != 0;
}

// Empties the key but leaves it in place, so handles to it stay valid. Subkeys go first; if one
// cannot be removed, the values stay.
bool CVeltoAudioRegistryPreset::DeleteKey() {
    // Our own handle cannot enumerate subkeys.
    UniqueKey key;
    const LSTATUS status = OnKey(true, [&](HKEY own) {
        LSTATUS opened;
        // An empty name opens the same key again with more rights. Its status goes back to OnKey,
        // which can then replace a deleted key and retry.
        key = OpenKey(own, "", KEY_READ | KEY_SET_VALUE, &opened);
        return opened;
    });
    return status == ERROR_SUCCESS && RemoveAll(key.get(), RegEnumKeyExW, RegDeleteTreeW) &&
           RemoveAll(key.get(), RegEnumValueW, RegDeleteValueW);
}
