#include "framework/gui/PrivateFonts.h"

#include <map>
#include <mutex>
#include <vector>

#include "support/Handles.h"
#include "support/Trace.h"

namespace {

// Unknown counts as ending.
bool ProcessIsEnding() {
    using Query = BOOLEAN(WINAPI*)();
    const auto query = reinterpret_cast<Query>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlDllShutdownInProgress")));
    return !query || query();
}

// When the process ends, its fonts go with it, and a thread that was stopped inside GDI may still hold its lock.
void RemoveUnlessProcessEnds(HANDLE font) {
    if (!ProcessIsEnding()) RemoveFontMemResourceEx(font);
}

using UniqueFontResource = Unique<HANDLE, RemoveUnlessProcessEnds>;

// Made at the first GUI and destroyed when the library unloads.
struct Registrations {
    std::mutex mutex;
    std::map<HMODULE, std::vector<UniqueFontResource>> byModule;
};

Registrations& AllRegistrations() {
    static Registrations all;
    return all;
}

BOOL CALLBACK AddFont(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR fonts) {
    const HRSRC resource = FindResourceW(module, name, type);
    void* bytes = LockResource(LoadResource(module, resource));
    DWORD count = 0;
    if (HANDLE font = AddFontMemResourceEx(bytes, SizeofResource(module, resource), nullptr, &count)) {
        reinterpret_cast<std::vector<UniqueFontResource>*>(fonts)->emplace_back(font);
    } else {
        TRACE(kLibraryTraceLevel, "An embedded font was refused");
    }
    return TRUE;
}

}  // namespace

void UsePrivateFonts(HMODULE module) {
    if (!module) return;
    Registrations& all = AllRegistrations();
    const std::lock_guard lock(all.mutex);
    const auto [entry, added] = all.byModule.try_emplace(module);
    if (added) EnumResourceNamesW(module, L"TTF", AddFont, reinterpret_cast<LONG_PTR>(&entry->second));
}
