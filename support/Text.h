#pragma once

// Text helpers that need no operating system.

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// printf into a string of any length. Numbers are written as in the C locale, whatever locale the host has set in
// the C runtime that it shares with the library. %n writes nothing.
[[gnu::format(gnu_printf, 1, 2)]] std::string Format(const char* format, ...);
std::string FormatList(const char* format, va_list arguments);
// The same into a buffer, cut to fit before a terminator, without the heap. The length that the whole text has.
[[gnu::format(gnu_printf, 2, 3)]] size_t FormatInto(std::span<char> buffer, const char* format, ...);
size_t FormatListInto(std::span<char> buffer, const char* format, va_list arguments);

// The text without the blanks, tabs and line ends around it.
std::string_view Trim(std::string_view text);

// The pieces between runs of separators; none is empty.
std::vector<std::string_view> SplitTokens(std::string_view text, std::string_view separators);

// For a menu item, where a single ampersand would mark an access key.
std::wstring EscapeAmpersands(std::wstring_view text);

inline std::string_view UpToZero(std::string_view text) { return text.substr(0, text.find('\0')); }

// The longest start of a UTF-8 text that has at most maxBytes bytes and splits no character.
std::string_view Utf8Prefix(std::string_view text, size_t maxBytes);

// The same memory, seen as the other.
inline std::string_view AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
inline std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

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
