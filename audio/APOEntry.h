#pragma once

#include <string>

// One audio effect (Audio Processing Object), known by its COM class.
class CMyAPOEntry {
public:
    // Looks up the class's in-process server. True when it has one; the text is kept either way.
    bool SetClsid(std::string clsid);

    const std::string& GetClsid() const { return m_clsid; }
    // The server's file name, or the CLSID when the class is not registered.
    std::string GetDisplayName() const;
    bool IsRegistered() const { return !m_serverPath.empty(); }
    bool IsOwnEffect() const;

private:
    std::string m_clsid;
    std::string m_serverPath;
};
