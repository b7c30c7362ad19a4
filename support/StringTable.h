#pragma once

// Strings of a module's string tables in a language that the caller names. Neither the thread's locale nor its
// user-interface language takes part, so a text is the same on every platform that runs us.

#include <string>

#include "support/Win32.h"

// Entry `id` of the table in `language`. A module without that table answers from another variant of the language,
// else from US English. Cut at 499 characters; empty when neither has the entry.
std::wstring LoadText(HMODULE module, UINT id, LANGID language);
