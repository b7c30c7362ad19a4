#pragma once

#include <string>

#include "support/Handles.h"

class CVeltoAudioPreset;

// A key below HKEY_LOCAL_MACHINE seen as a preset. A default preset, if one is attached, answers for the parameters and
// chunks that the key cannot give. No reader looks at a value's type. Everything fails while the key is closed.
//
// Other programs may delete the key while it is open, and it may refuse access when it is opened. So an operation that
// meets a deleted key, or none, opens the key again and tries once more: for a write, or for a key opened with create,
// it creates the key as Open does.
class CVeltoAudioRegistryPreset {
public:
    CVeltoAudioRegistryPreset() = default;
    virtual ~CVeltoAudioRegistryPreset() = default;

    // Closes first. A created key inherits its parent's security. An empty path fails. A path that fails is still
    // tried again by each later operation.
    bool Open(const std::string& path, bool create);
    // Also detaches the default preset, and forgets the path.
    void Close();
    // Null while closed, or while the key cannot be had.
    HKEY GetKey() const { return m_key.get(); }
    // Grows each time an operation had to open the key again, so that its owner can put back what it knows.
    unsigned GetReopenCount() const { return m_reopenCount; }
    // The preset must outlive every later read.
    void SetDefaultPreset(const CVeltoAudioPreset* preset) { m_defaultPreset = preset; }

    bool ReadParameter(unsigned id, double* value) const;
    bool WriteParameter(unsigned id, double value);
    bool DeleteParameter(unsigned id);

    // size works as for ReadBinary. The default preset's chunks are counted by position, not by their ids.
    bool ReadChunk(unsigned id, void* data, unsigned* size) const;
    bool WriteChunk(unsigned id, const void* data, unsigned size);

    // Null data asks for the size alone. sizeOut may be null, and a failure leaves it alone.
    bool ReadProperty(unsigned id, void* data, unsigned capacity, unsigned* sizeOut) const;
    bool WriteProperty(unsigned id, const void* data, unsigned size);

    // size is the capacity of data on entry. It becomes the stored size, or 0 when the value is missing or empty;
    // a value that does not fit leaves it alone. Null data asks for the size alone.
    bool ReadBinary(unsigned& size, const char* name, void* data) const;
    // Takes a value of at most that size.
    bool ReadValue(const char* name, void* data, unsigned size) const;
    // These two take only a value of exactly their size.
    bool ReadDouble(const char* name, double& value) const;
    bool ReadDword(const char* name, unsigned& value) const;

    bool WriteDouble(const char* name, double value);
    bool WriteDword(const char* name, unsigned value);
    bool WriteBinary(const char* name, const void* data, unsigned size);
    bool WriteString(const char* name, const std::string& text);

    // False beyond the last value, and also for one without data. nameSize is in characters, in and out.
    bool EnumValueName(unsigned index, char* name, DWORD& nameSize, DWORD& dataSize) const;
    // Removes all values and subkeys. The key itself stays.
    bool DeleteKey();

private:
    // Runs call(key), which gives a system error code, on the key, opening it again as the class comment says.
    template <typename Call>
    LSTATUS OnKey(bool write, Call call) const;

    std::string m_path;
    bool m_create = false;
    // Reads open the key again too.
    mutable UniqueKey m_key;
    mutable unsigned m_reopenCount = 0;
    const CVeltoAudioPreset* m_defaultPreset = nullptr;
};
