#include "tests/support/ImportTable.h"

#include <span>

namespace {

// The module's import descriptors, one for each library, up to the empty one that ends them.
std::span<const IMAGE_IMPORT_DESCRIPTOR> Descriptors(const char* base) {
    const auto* headers =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const DWORD directory = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    if (!directory) return {};
    const auto* first = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + directory);
    const auto* end = first;
    while (end->Name) ++end;
    return {first, end};
}

}  // namespace

std::vector<Import> ImportsByName(HMODULE module) {
    char* const base = reinterpret_cast<char*>(module);
    std::vector<Import> imports;
    for (const IMAGE_IMPORT_DESCRIPTOR& library : Descriptors(base)) {
        void** slot = reinterpret_cast<void**>(base + library.FirstThunk);
        for (auto* name = reinterpret_cast<DWORD*>(base + library.OriginalFirstThunk); *name; ++name, ++slot) {
            if (IMAGE_SNAP_BY_ORDINAL(*name)) continue;
            imports.push_back({reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + *name)->Name, slot});
        }
    }
    return imports;
}

void** ImportSlot(HMODULE module, std::string_view function) {
    for (const Import& import : ImportsByName(module)) {
        if (import.function == function) return import.slot;
    }
    return nullptr;
}

std::vector<std::string_view> ImportedLibraries(HMODULE module) {
    const char* const base = reinterpret_cast<const char*>(module);
    std::vector<std::string_view> libraries;
    for (const IMAGE_IMPORT_DESCRIPTOR& library : Descriptors(base)) libraries.emplace_back(base + library.Name);
    return libraries;
}

void OverwriteImport(void** slot, void* target) {
    DWORD protection = 0;
    VirtualProtect(slot, sizeof *slot, PAGE_EXECUTE_READWRITE, &protection);
    *slot = target;
    VirtualProtect(slot, sizeof *slot, protection, &protection);
}
