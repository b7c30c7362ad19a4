#pragma once

#include <filesystem>
#include <string>

#include "support/Win32.h"

// An empty folder of this process's own, removed with its contents at the end.
class TempFolder {
public:
    TempFolder() {
        static int count = 0;
        m_path = std::filesystem::temp_directory_path() /
                 ("VeltoAudioTest" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++count));
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};
