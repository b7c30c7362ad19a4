#pragma once

#include <string>

#include "resources/strings/StringIds.h"
#include "support/Win32.h"

// An entry of the module's string table in the thread's language, cut at 499 characters. Empty when there is none.
inline std::wstring LoadText(HINSTANCE module, UINT id) {
    wchar_t text[500] = {};
    return {text, static_cast<size_t>(LoadStringW(module, id, text, std::size(text)))};
}
