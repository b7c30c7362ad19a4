#include "Shared/VeltoAudioRegistryPreset.h"

#include <algorithm>
#include <vector>

#include "presets/VeltoAudioPreset.h"
#include "support/Registry.h"
#include "support/Text.h"

namespace {

// All that we ask for on the store. It does not include enumerating subkeys.
constexpr REGSAM kStoreAccess = KEY_QUERY_VALUE | KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_NOTIFY | READ_CONTROL;
static_assert(kStoreAccess == 0x20017);

std::string ParameterName(unsigned id) { return Format("Param%u", id); }
std::string ChunkName(unsigned id) { return Format("Chunk%u", id); }
std::string PropertyName(unsigned id) { return Format("Property%u", id); }

template <typename T>
bool QueryExactly(HKEY key, const char* name, T& value) {
    T stored{};
    DWORD size = sizeof stored;
    const LSTATUS status = RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(&stored), &size);
    if (status != ERROR_SUCCESS || size != sizeof stored) return false;
    value = stored;
    return true;
}

// Calls remove(key, name) for the first entry that firstName(buffer, &length) names, until there is none. It works
// in UTF-16, so that it reaches every name.
template <typename FirstName, typename Remove>
bool RemoveAll(HKEY key, FirstName firstName, Remove remove) {
    constexpr DWORD kLongestName = 16383;
    std::vector<wchar_t> name(kLongestName + 1);
    for (;;) {
        DWORD length = name.size();
        const LSTATUS status = firstName(key, 0, name.data(), &length, nullptr, nullptr, nullptr, nullptr);
        if (status != ERROR_SUCCESS) return status == ERROR_NO_MORE_ITEMS;
        if (remove(key, name.data()) != ERROR_SUCCESS) return false;
    }
}

}  // namespace

bool CVeltoAudioRegistryPreset::Open(const std::string& path, bool create) {
    Close();
    if (path.empty()) return false;
    m_key = create ? CreateKey(HKEY_LOCAL_MACHINE, path.c_str(), kStoreAccess)
                   : OpenKey(HKEY_LOCAL_MACHINE, path.c_str(), kStoreAccess);
    return m_key != nullptr;
}

void CVeltoAudioRegistryPreset::Close() {
    m_key.reset();
    m_defaultPreset = nullptr;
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
    return RegDeleteValueA(m_key.get(), ParameterName(id).c_str()) == ERROR_SUCCESS;
}

bool CVeltoAudioRegistryPreset::ReadChunk(unsigned id, void* data, unsigned* size) const {
    if (!data || !size) return false;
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

bool CVeltoAudioRegistryPreset::ReadBinary(unsigned& size, const char* name, void* data) const {
    std::vector<uint8_t> bytes;
    QueryBytes(m_key.get(), name, bytes);
    if (data && bytes.size() > size) return false;
    if (data) std::ranges::copy(bytes, static_cast<uint8_t*>(data));
    size = bytes.size();
    return !bytes.empty();
}

bool CVeltoAudioRegistryPreset::ReadValue(const char* name, void* data, unsigned size) const {
    return QueryAtMost(m_key.get(), name, data, size);
}

bool CVeltoAudioRegistryPreset::ReadDouble(const char* name, double& value) const {
    return QueryExactly(m_key.get(), name, value);
}

bool CVeltoAudioRegistryPreset::ReadDword(const char* name, unsigned& value) const {
    return QueryExactly(m_key.get(), name, value);
}

bool CVeltoAudioRegistryPreset::WriteDouble(const char* name, double value) {
    return WriteBinary(name, &value, sizeof value);
}

bool CVeltoAudioRegistryPreset::WriteDword(const char* name, unsigned value) {
    return SetDWord(m_key.get(), name, value) == ERROR_SUCCESS;
}

bool CVeltoAudioRegistryPreset::WriteBinary(const char* name, const void* data, unsigned size) {
    return (data || size == 0) && SetValue(m_key.get(), name, REG_BINARY, data, size) == ERROR_SUCCESS;
}

bool CVeltoAudioRegistryPreset::WriteString(const char* name, const std::string& text) {
    return SetText(m_key.get(), name, text.c_str()) == ERROR_SUCCESS;
}

bool CVeltoAudioRegistryPreset::EnumValueName(unsigned index, char* name, DWORD& nameSize, DWORD& dataSize) const {
    dataSize = 0;
    const LSTATUS status = RegEnumValueA(m_key.get(), index, name, &nameSize, nullptr, nullptr, nullptr, &dataSize);
    return status == ERROR_SUCCESS && dataSize != 0;
}

bool CVeltoAudioRegistryPreset::DeleteKey() {
    // Our own handle cannot enumerate subkeys.
    const UniqueKey key = m_key ? OpenKey(m_key.get(), "", KEY_READ | KEY_SET_VALUE) : nullptr;
    return key && RemoveAll(key.get(), RegEnumKeyExW, RegDeleteTreeW) &&
           RemoveAll(key.get(), RegEnumValueW, RegDeleteValueW);
}
