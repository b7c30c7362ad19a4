#pragma once

// Text helpers that need no operating system.

#include <algorithm>
#include <cstdarg>
#include <span>
#include <string>
#include <string_view>

// printf into a string of any length.
[[gnu::format(gnu_printf, 1, 2)]] std::string Format(const char* format, ...);
std::string FormatList(const char* format, va_list arguments);

// The text without the blanks, tabs and line ends around it.
std::string_view Trim(std::string_view text);

// Copies as much of the text as fits before a terminator. True when that was all of it.
template <typename Char>
bool CopyTerminated(std::span<Char> buffer, std::basic_string_view<Char> text) {
    if (buffer.empty()) return false;
    const size_t length = std::min(text.size(), buffer.size() - 1);
    std::copy_n(text.begin(), length, buffer.begin());
    buffer[length] = Char{};
    return length == text.size();
}
inline bool CopyText(std::span<char> buffer, std::string_view text) { return CopyTerminated(buffer, text); }
inline bool CopyText(std::span<wchar_t> buffer, std::wstring_view text) { return CopyTerminated(buffer, text); }
