#include "framework/gui/PrivateFonts.h"

#include <map>
#include <mutex>
#include <vector>

#include "support/Handles.h"
#include "support/Trace.h"

namespace {

struct Registration {
    int users = 0;
    std::vector<Unique<HANDLE, RemoveFontMemResourceEx>> fonts;
};

struct Registrations {
    std::mutex mutex;
    std::map<HMODULE, Registration> byModule;
};

Registrations& AllRegistrations() {
    static Registrations all;
    return all;
}

BOOL CALLBACK AddFont(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR registration) {
    const HRSRC resource = FindResourceW(module, name, type);
    void* bytes = LockResource(LoadResource(module, resource));
    DWORD count = 0;
    if (HANDLE font = AddFontMemResourceEx(bytes, SizeofResource(module, resource), nullptr, &count)) {
        reinterpret_cast<Registration*>(registration)->fonts.emplace_back(font);
    } else {
        TRACE(kLibraryTraceLevel, "An embedded font was refused");
    }
    return TRUE;
}

}  // namespace

PrivateFonts::PrivateFonts(HMODULE module) : m_module(module) {
    Registrations& all = AllRegistrations();
    const std::lock_guard lock(all.mutex);
    Registration& registration = all.byModule[module];
    if (registration.users++ == 0 && module) {
        EnumResourceNamesW(module, L"TTF", AddFont, reinterpret_cast<LONG_PTR>(&registration));
    }
}

PrivateFonts::~PrivateFonts() {
    Registrations& all = AllRegistrations();
    const std::lock_guard lock(all.mutex);
    if (--all.byModule[m_module].users == 0) all.byModule.erase(m_module);
}
