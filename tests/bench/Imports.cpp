/*
 * Redirects slots of import tables, and counts system calls that way. CountSystemCalls puts a
 * counting thunk before each matching import of the loaded modules, runs the work and restores the
 * slots. The diversions must end before the counters and the heap of thunks go, since a diverted
 * slot leads to both.
 */
#include "tests/bench/Imports.h"

#include <psapi.h>

#include <list>

#include "tests/bench/Measuring.h"
#include "tests/support/ImportTable.h"

namespace {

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

// Machine code that counts a call and passes it on, whatever its arguments.
struct [[gnu::packed]] CountingThunk {
    uint8_t increment[2] = {0xFF, 0x05};
    int* count;
    uint8_t push = 0x68;
    // Pushed and then returned to, so the target finds the stack as if the caller had called it
    // directly.
    void* target;
    uint8_t ret = 0xC3;
};

}  // namespace

DivertedImport::DivertedImport(void** slot, void* replacement) : m_slot(slot), m_original(*slot) {
    OverwriteImport(m_slot, replacement);
}

DivertedImport::DivertedImport(HMODULE module, std::string_view function, void* replacement)
    : DivertedImport(FindSlot(module, function), replacement) {}

DivertedImport::~DivertedImport() { OverwriteImport(m_slot, m_original); }

CallCounts CountSystemCalls(std::initializer_list<std::string_view> words, const std::function<void()>& work) {
    const Unique<HANDLE, HeapDestroy> code(HeapCreate(HEAP_CREATE_ENABLE_EXECUTE, 0, 0));
    CallCounts counts;
    std::list<DivertedImport> diversions;
    for (const HMODULE module : LoadedModules()) {
        for (const auto& [function, slot] : ImportsByName(module)) {
            const auto isInName = [&](std::string_view word) { return function.find(word) != function.npos; };
            // Without the second test, NtUserGetKeyState would count for the word "Key".
            const bool inKernel = function.starts_with("Nt") && !function.starts_with("NtUser");
            if (!inKernel || std::ranges::none_of(words, isInName)) continue;
            // Nodes of a map do not move, so a thunk can keep its counter's address. Modules that
            // import the same function share one counter.
            diversions.emplace_back(slot, new (HeapAlloc(code.get(), 0, sizeof(CountingThunk)))
                                              CountingThunk{.count = &counts[std::string(function)], .target = *slot});
        }
    }
    work();
    diversions.clear();
    // Imports that were diverted but not called drop out, so an empty result means that no call
    // matched.
    std::erase_if(counts, [](const auto& entry) { return entry.second == 0; });
    return counts;
}
