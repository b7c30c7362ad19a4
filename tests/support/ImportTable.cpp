#include "tests/support/ImportTable.h"

std::vector<Import> ImportsByName(HMODULE module) {
    char* const base = reinterpret_cast<char*>(module);
    const auto* headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const DWORD directory = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;

    std::vector<Import> imports;
    for (auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + directory); directory && library->Name;
         ++library) {
        void** slot = reinterpret_cast<void**>(base + library->FirstThunk);
        for (auto* name = reinterpret_cast<DWORD*>(base + library->OriginalFirstThunk); *name; ++name, ++slot) {
            if (IMAGE_SNAP_BY_ORDINAL(*name)) continue;
            imports.push_back({reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + *name)->Name, slot});
        }
    }
    return imports;
}

void OverwriteImport(void** slot, void* target) {
    DWORD protection = 0;
    VirtualProtect(slot, sizeof *slot, PAGE_EXECUTE_READWRITE, &protection);
    *slot = target;
    VirtualProtect(slot, sizeof *slot, protection, &protection);
}
