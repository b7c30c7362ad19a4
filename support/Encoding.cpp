#include "support/Encoding.h"

#include "support/Win32.h"

namespace {

std::wstring Decode(UINT codePage, std::string_view text) {
    const auto convert = [&](wchar_t* buffer, size_t size) {
        return MultiByteToWideChar(codePage, 0, text.data(), text.size(), buffer, size);
    };
    std::wstring wide(convert(nullptr, 0), L'\0');
    convert(wide.data(), wide.size());
    return wide;
}

std::string Encode(UINT codePage, std::wstring_view text) {
    const auto convert = [&](char* buffer, size_t size) {
        return WideCharToMultiByte(codePage, 0, text.data(), text.size(), buffer, size, nullptr, nullptr);
    };
    std::string narrow(convert(nullptr, 0), '\0');
    convert(narrow.data(), narrow.size());
    return narrow;
}

}  // namespace

std::wstring ToWide(std::string_view text) { return Decode(CP_THREAD_ACP, text); }
std::string ToAnsi(std::wstring_view text) { return Encode(CP_THREAD_ACP, text); }
std::wstring SystemAnsiToWide(std::string_view text) { return Decode(CP_ACP, text); }
std::wstring Utf8ToWide(std::string_view text) { return Decode(CP_UTF8, text); }
std::string WideToUtf8(std::wstring_view text) { return Encode(CP_UTF8, text); }

bool EqualsIgnoringCase(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    return a.empty() || CompareStringOrdinal(a.data(), a.size(), b.data(), b.size(), TRUE) == CSTR_EQUAL;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return EqualsIgnoringCase(ToWide(a), ToWide(b)); }

std::wstring Utf8OrAnsiToWide(std::string_view text) {
    const bool isUtf8 = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), text.size(), nullptr, 0) > 0;
    return isUtf8 ? Utf8ToWide(text) : ToWide(text);
}
