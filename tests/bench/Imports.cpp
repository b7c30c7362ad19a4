#include "tests/bench/Imports.h"

#include <psapi.h>

#include <list>

#include "tests/bench/Measuring.h"

namespace {

struct Import {
    std::string_view function;
    void** slot;
};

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

void** FindSlot(HMODULE module, std::string_view function) {
    const std::vector<Import> imports = ImportsByName(module);
    const auto found = std::ranges::find(imports, function, &Import::function);
    Require(found != imports.end(), std::string(function) + " is not imported");
    return found->slot;
}

std::vector<HMODULE> LoadedModules() {
    std::vector<HMODULE> modules(1024);
    DWORD size = 0;
    EnumProcessModules(GetCurrentProcess(), modules.data(), modules.size() * sizeof(HMODULE), &size);
    modules.resize(size / sizeof(HMODULE));
    return modules;
}

void Overwrite(void** slot, void* target) {
    DWORD protection = 0;
    VirtualProtect(slot, sizeof *slot, PAGE_EXECUTE_READWRITE, &protection);
    *slot = target;
    VirtualProtect(slot, sizeof *slot, protection, &protection);
}

// Machine code that counts a call and passes it on, whatever its arguments.
struct [[gnu::packed]] CountingThunk {
    uint8_t increment[2] = {0xFF, 0x05};
    int* count;
    uint8_t push = 0x68;
    void* target;
    uint8_t ret = 0xC3;
};

}  // namespace

DivertedImport::DivertedImport(void** slot, void* replacement) : m_slot(slot), m_original(*slot) {
    Overwrite(m_slot, replacement);
}

DivertedImport::DivertedImport(HMODULE module, std::string_view function, void* replacement)
    : DivertedImport(FindSlot(module, function), replacement) {}

DivertedImport::~DivertedImport() { Overwrite(m_slot, m_original); }

CallCounts CountSystemCalls(std::initializer_list<std::string_view> words, const std::function<void()>& work) {
    const Unique<HANDLE, HeapDestroy> code(HeapCreate(HEAP_CREATE_ENABLE_EXECUTE, 0, 0));
    CallCounts counts;
    std::list<DivertedImport> diversions;
    for (const HMODULE module : LoadedModules()) {
        for (const auto& [function, slot] : ImportsByName(module)) {
            const auto isInName = [&](std::string_view word) { return function.find(word) != function.npos; };
            const bool inKernel = function.starts_with("Nt") && !function.starts_with("NtUser");
            if (!inKernel || std::ranges::none_of(words, isInName)) continue;
            diversions.emplace_back(slot, new (HeapAlloc(code.get(), 0, sizeof(CountingThunk)))
                                              CountingThunk{.count = &counts[std::string(function)], .target = *slot});
        }
    }
    work();
    diversions.clear();
    std::erase_if(counts, [](const auto& entry) { return entry.second == 0; });
    return counts;
}
