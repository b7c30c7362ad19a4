#pragma once

// The import table of a loaded module, through which its calls can be sent elsewhere.

#include <string_view>
#include <vector>

#include "support/Win32.h"

struct Import {
    std::string_view function;
    // Where the module keeps the function's address.
    void** slot;
};

// Imports by ordinal are left out.
std::vector<Import> ImportsByName(HMODULE module);
// Where the module keeps the address of a function that it imports by name; null where it does not.
void** ImportSlot(HMODULE module, std::string_view function);
// The names of the libraries, as the module gives them.
std::vector<std::string_view> ImportedLibraries(HMODULE module);
void OverwriteImport(void** slot, void* target);
