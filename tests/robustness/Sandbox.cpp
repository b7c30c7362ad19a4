#include "tests/robustness/Sandbox.h"

#include <malloc.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "support/Com.h"
#include "support/Encoding.h"
#include "tests/support/ImportTable.h"

namespace {

// As a pointer it leads nowhere, as a size it is huge, and as a flag it is neither true nor false.
constexpr int kRubbish = 0xDD;

std::map<std::pair<HWND, UINT_PTR>, TIMERPROC> timers;
int apartments = 0;
int fonts = 0;
std::optional<int> allocationsBeforeFailure;

void ForgetTimersOfDestroyedWindows() {
    std::erase_if(timers, [](const auto& timer) { return timer.first.first && !IsWindow(timer.first.first); });
}

namespace replaced {

HINSTANCE WINAPI ShellExecuteA(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT) { return nullptr; }
void WINAPI Sleep(DWORD) { ::Sleep(0); }

UINT_PTR WINAPI SetTimer(HWND window, UINT_PTR id, UINT, TIMERPROC procedure) {
    const UINT_PTR result = ::SetTimer(window, id, USER_TIMER_MAXIMUM, procedure);
    if (result) timers[{window, window ? id : result}] = procedure;
    return result;
}

BOOL WINAPI KillTimer(HWND window, UINT_PTR id) {
    timers.erase({window, id});
    return ::KillTimer(window, id);
}

HRESULT WINAPI CoInitializeEx(void* reserved, DWORD model) {
    const HRESULT result = ::CoInitializeEx(reserved, model);
    apartments += SUCCEEDED(result);
    return result;
}

void WINAPI CoUninitialize() {
    --apartments;
    ::CoUninitialize();
}

HANDLE WINAPI AddFontMemResourceEx(void* bytes, DWORD size, void* reserved, DWORD* count) {
    const HANDLE font = ::AddFontMemResourceEx(bytes, size, reserved, count);
    fonts += font != nullptr;
    return font;
}

void* malloc(size_t size) {
    if (allocationsBeforeFailure && (*allocationsBeforeFailure)-- == 0) {
        allocationsBeforeFailure.reset();
        return nullptr;
    }
    void* const block = std::malloc(size);
    return block ? std::memset(block, kRubbish, size) : nullptr;
}

void free(void* block) {
    // Called directly, it would be dropped as a write that nobody reads.
    static const volatile auto fill = std::memset;
    if (block) fill(block, kRubbish, _msize(block));
    std::free(block);
}

}  // namespace replaced

#define REPLACEMENT(name) \
    { #name, reinterpret_cast < void*>(&replaced::name) }

const std::map<std::string_view, void*> kReplacements = {REPLACEMENT(ShellExecuteA),
                                                         REPLACEMENT(Sleep),
                                                         REPLACEMENT(SetTimer),
                                                         REPLACEMENT(KillTimer),
                                                         REPLACEMENT(CoInitializeEx),
                                                         REPLACEMENT(CoUninitialize),
                                                         REPLACEMENT(AddFontMemResourceEx),
                                                         REPLACEMENT(malloc),
                                                         REPLACEMENT(free)};

size_t ReplaceImports(HMODULE module) {
    size_t count = 0;
    for (const auto& [function, slot] : ImportsByName(module)) {
        const auto found = kReplacements.find(function);
        if (found == kReplacements.end()) continue;
        OverwriteImport(slot, found->second);
        ++count;
    }
    return count;
}

}  // namespace

Sandbox::Sandbox(const std::wstring& library) : m_library(LoadLibraryW(library.c_str())) {
    if (!m_library) throw std::runtime_error("cannot load " + ToAnsi(library));
    if (ReplaceImports(m_library.get()) != kReplacements.size()) {
        throw std::runtime_error("the library no longer imports all that the sandbox replaces");
    }
}

void Sandbox::FireTimers() {
    ForgetTimersOfDestroyedWindows();
    for (const auto& [timer, procedure] : std::map(timers)) {
        if (timers.contains(timer)) procedure(timer.first, WM_TIMER, timer.second, GetTickCount());
    }
}

bool Sandbox::FailAllocation(int passing, const std::function<void()>& work) {
    allocationsBeforeFailure = passing;
    work();
    return !std::exchange(allocationsBeforeFailure, std::nullopt);
}

int Sandbox::RunningTimers(HWND window) {
    ForgetTimersOfDestroyedWindows();
    return std::ranges::count_if(timers, [&](const auto& timer) { return !window || timer.first.first == window; });
}

int Sandbox::HeldApartments() { return apartments; }
int Sandbox::HeldFonts() { return fonts; }
