#pragma once

#include <string>
#include <string_view>

#include "framework/core/Export.h"

namespace tqFM {

// The path of a file or a folder, empty at first.
class TRESK_API TCStPath {
public:
    TCStPath();
    explicit TCStPath(std::wstring path);
    TCStPath(const TCStPath& other);
    TCStPath(TCStPath&& other) noexcept;
    TCStPath& operator=(const TCStPath& other);
    TCStPath& operator=(TCStPath&& other) noexcept;
    ~TCStPath();

    const std::wstring& Text() const;
    bool IsEmpty() const;
    bool Exists() const;
    // The file's name without folder and extension.
    std::wstring Stem() const;
    TCStPath operator/(std::wstring_view name) const;
    // Ignores case, as the file system does.
    bool operator==(const TCStPath& other) const;

private:
    std::wstring m_path;
};

// The path of a file that can be made again when it is lost.
class TRESK_API TCStCachePath : public TCStPath {
public:
    TCStCachePath();
    explicit TCStCachePath(const TCStPath& path);
    TCStCachePath(const TCStCachePath& other);
    TCStCachePath& operator=(const TCStCachePath& other);
};

}  // namespace tqFM
