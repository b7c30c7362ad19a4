#pragma once

#include <string>
#include <string_view>

// 8-bit text in the calling thread's ANSI code page, to and from UTF-16.
std::wstring ToWide(std::string_view text);
std::string ToAnsi(std::wstring_view text);

// The system's ANSI code page, whatever the thread's locale: that of file names and of text files.
std::wstring SystemAnsiToWide(std::string_view text);

// For text that comes from or goes into XML.
std::wstring Utf8ToWide(std::string_view text);
std::string WideToUtf8(std::wstring_view text);

// Letter case as the system sees it, accented letters included. 8-bit text is in the thread's ANSI code page.
bool EqualsIgnoringCase(std::wstring_view a, std::wstring_view b);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// For text that may come from either: what is not valid UTF-8 is taken to be in the ANSI code page.
std::wstring Utf8OrAnsiToWide(std::string_view text);
