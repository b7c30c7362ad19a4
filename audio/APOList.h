#pragma once

#include <string>
#include <vector>

#include "audio/APOEntry.h"
#include "audio/EndpointKind.h"
#include "support/Win32.h"

// The registered effects that can be offered for one kind of endpoint. A code is 0 or the error of the write.
class CMyAPOList {
public:
    // The kind's stored registration list, then its built-in effects. Writes nothing.
    explicit CMyAPOList(EndpointKind kind);
    virtual ~CMyAPOList() = default;

    // Leaves out a class that is listed already or not registered. Saving does not depend on that.
    LSTATUS Add(const std::string& clsid, bool save);
    LSTATUS Save() const;
    void Clear() { m_entries.clear(); }

    const std::vector<CMyAPOEntry>& GetEntries() const { return m_entries; }

private:
    std::vector<CMyAPOEntry> m_entries;
    EndpointKind m_kind;
};
