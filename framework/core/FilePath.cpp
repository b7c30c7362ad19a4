#include "framework/core/FilePath.h"

#include "support/Encoding.h"
#include "support/Win32.h"

namespace tqFM {

TCStPath::TCStPath() = default;
TCStPath::TCStPath(std::wstring path) : m_path(std::move(path)) {}
TCStPath::TCStPath(const TCStPath&) = default;
TCStPath::TCStPath(TCStPath&&) noexcept = default;
TCStPath& TCStPath::operator=(const TCStPath&) = default;
TCStPath& TCStPath::operator=(TCStPath&&) noexcept = default;
TCStPath::~TCStPath() = default;

const std::wstring& TCStPath::Text() const { return m_path; }
bool TCStPath::IsEmpty() const { return m_path.empty(); }
bool TCStPath::Exists() const { return GetFileAttributesW(m_path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::wstring TCStPath::Stem() const {
    const std::wstring name = m_path.substr(m_path.find_last_of(L"\\/") + 1);
    return name.substr(0, name.rfind(L'.'));
}

TCStPath TCStPath::operator/(std::wstring_view name) const {
    const bool separated = m_path.empty() || m_path.ends_with(L'\\') || m_path.ends_with(L'/');
    return TCStPath(m_path + (separated ? L"" : L"\\") + std::wstring(name));
}

bool TCStPath::operator==(const TCStPath& other) const { return EqualsIgnoringCase(m_path, other.m_path); }

TCStCachePath::TCStCachePath() = default;
TCStCachePath::TCStCachePath(const TCStPath& path) : TCStPath(path) {}
TCStCachePath::TCStCachePath(const TCStCachePath&) = default;
TCStCachePath& TCStCachePath::operator=(const TCStCachePath&) = default;

}  // namespace tqFM
