#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "support/Handles.h"

// Values in subkeys of a product's base key, "Software\<company>[\<section>][\<subsection>]". Holds no key between
// calls. Every operation, a read too, creates the keys that it misses; reads accept any stored type.
class CRegistryEx {
public:
    struct Empty {};

    // Our product's key under HKEY_LOCAL_MACHINE.
    CRegistryEx();
    // Fails every operation until it is given a company.
    explicit CRegistryEx(Empty);
    virtual ~CRegistryEx() = default;

    // Empties the object. Every key is opened with that access from now on.
    void Init(REGSAM access);
    // Takes the company from a string resource of the process's executable.
    void LoadCompany(UINT stringId, HKEY root);
    void SetCompany(HKEY root, const char* company);
    void ClearSection();

    UniqueKey OpenBaseKey() const;
    UniqueKey OpenSubKey(const char* subkey) const;

    bool WriteDWord(const char* subkey, const char* name, DWORD value) const;
    // The fixed-size reads fail for a longer value. A failed read leaves the result untouched.
    bool ReadDWord(const char* subkey, const char* name, DWORD& value) const;
    bool WriteDouble(const char* subkey, const char* name, double value) const;
    bool ReadDouble(const char* subkey, const char* name, double& value) const;

    // A null text deletes the value; a null name deletes the subkey, unless it has subkeys of its own.
    bool WriteString(const char* subkey, const char* name, const char* text) const;
    // Always true: a value that is missing or does not fit gives as much of the default text, which may be null, as
    // fits.
    bool ReadString(const char* subkey, const char* name, const char* defaultText, std::span<char> buffer) const;
    bool WriteStdString(const char* subkey, const char* name, const std::string& text) const;
    bool ReadStdString(const char* subkey, const char* name, std::string& text) const;

    bool WriteBinary(const char* subkey, const char* name, std::span<const uint8_t> bytes) const;
    // bytes is empty after a failure.
    bool ReadBinary(const char* subkey, const char* name, std::vector<uint8_t>& bytes) const;

    bool ReadOptions(DWORD& optionBits) const;

protected:
    // Left out of the path while empty.
    std::string m_section;
    std::string m_subsection;

private:
    UniqueKey Create(HKEY parent, const char* path) const;

    std::string m_company;
    HKEY m_root = nullptr;
    REGSAM m_access = KEY_READ | KEY_WRITE;
};
