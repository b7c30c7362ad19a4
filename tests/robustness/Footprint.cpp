/*
 * Measures what the process holds, to show whether a piece of work gives everything back.
 * GrowthInEveryRun takes a footprint before and after each cycle and compares them measure by
 * measure. RemnantsOn looks for what is still attached to a pair of windows, and OpenNamedObjects
 * tells which of a fixed list of names are in use.
 */
#include "tests/robustness/Footprint.h"

#include <algorithm>
#include <array>

#include "support/Text.h"
#include "tests/robustness/Sandbox.h"
#include "tests/support/HeapBytes.h"
#include "tests/support/TestWindow.h"

namespace {

// Of views, or of libraries. Private pages are left to HeapBytes, since a heap keeps pages that it does not use.
template <DWORD Type>
long MappedBytes() {
    long bytes = 0;
    MEMORY_BASIC_INFORMATION region;
    // Each region begins where the last one ended, and VirtualQuery returns 0 beyond the highest
    // address a program can use, which ends the walk.
    for (const char* next = nullptr; VirtualQuery(next, &region, sizeof region); next += region.RegionSize) {
        if (region.Type == Type) bytes += region.RegionSize;
    }
    return bytes;
}

// A handle is an index into a table whose low entries are used first.
long CountHandles(UINT_PTR step, UINT_PTR entries, bool (*isValid)(HANDLE)) {
    long count = 0;
    // Entry 0 would be the null handle. With a step of 4 and 512 entries, the values 4 to 2044 are
    // tried; handles above that are not counted.
    for (UINT_PTR entry = 1; entry < entries; ++entry) count += isValid(reinterpret_cast<HANDLE>(entry * step));
    return count;
}

long KernelHandles() {
    return CountHandles(4, 512, [](HANDLE handle) {
        DWORD flags;
        return GetHandleInformation(handle, &flags) != 0;
    });
}

long GdiObjects() {
    return CountHandles(1, 4096, [](HANDLE handle) { return GetObjectType(handle) != 0; });
}

long Menus() {
    return CountHandles(2, 1024, [](HANDLE handle) { return IsMenu(static_cast<HMENU>(handle)) != 0; });
}

long Windows() {
    long count = 0;
    // Message-only windows are not found under the desktop and need a search of their own. Both
    // searches see other processes, hence the comparison below.
    for (const HWND parent : {HWND_DESKTOP, HWND_MESSAGE}) {
        for (HWND window = nullptr; (window = FindWindowExW(parent, window, nullptr, nullptr));) {
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            count += process == GetCurrentProcessId();
        }
    }
    return count;
}

// A process has only about a thousand. This is minus the number of free ones.
long ThreadLocalSlots() {
    std::array<DWORD, 2048> slots;
    // Takes slots until none is left, then gives them all back. If 1000 were free before and 999
    // after, the results are -1000 and -999, so a lost slot shows as a growth of 1 like in the
    // other measures.
    long free = 0;
    while (free < std::ssize(slots) && (slots[free] = TlsAlloc()) != TLS_OUT_OF_INDEXES) ++free;
    std::for_each_n(slots.begin(), free, TlsFree);
    return -free;
}

// In each measure a larger number means that more is held. The order here is also the order of the
// counts in a Footprint.
constexpr struct {
    const char* name;
    long (*count)();
} kMeasures[] = {
    {"thread-local slots", ThreadLocalSlots},
    {"kernel handles", KernelHandles},
    {"GDI objects", GdiObjects},
    {"menus", Menus},
    {"windows", Windows},
    {"timers", [] { return long{Sandbox::RunningTimers()}; }},
    {"apartments", [] { return long{Sandbox::HeldApartments()}; }},
    {"fonts", [] { return long{Sandbox::HeldFonts()}; }},
    {"bytes of views", MappedBytes<MEM_MAPPED>},
    {"bytes of libraries", MappedBytes<MEM_IMAGE>},
    {"heap bytes", HeapBytes},
};

using Footprint = std::array<long, std::size(kMeasures)>;

// Takes no memory itself.
Footprint TakeFootprint() {
    // Messages still in the queue may release or create things, so they are handled before
    // anything is counted.
    PumpMessages();
    Footprint counts;
    std::ranges::transform(kMeasures, counts.begin(), [](const auto& measure) { return measure.count(); });
    return counts;
}

std::string ClassOf(HWND window) {
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

}  // namespace

std::string GrowthInEveryRun(const std::function<void()>& cycle, long excusedHeapBytes) {
    constexpr int kMostRuns = 5;
    // Something set up once and kept, such as a library loaded by the first cycle, no longer grows
    // in the second, and the first run without growth ends the loop. What is reported is the
    // growth of the fifth run alone.
    for (int run = 1;; ++run) {
        const Footprint before = TakeFootprint();
        cycle();
        const Footprint after = TakeFootprint();

        std::string growth;
        for (size_t i = 0; i < after.size(); ++i) {
            // Only heap bytes have an allowance: if 100 are excused, +100 passes and +101 is
            // reported. A shrinking measure passes too.
            if (after[i] - before[i] <= (kMeasures[i].count == HeapBytes ? excusedHeapBytes : 0)) continue;
            growth += Format("%s%s +%ld", growth.empty() ? "" : ", ", kMeasures[i].name, after[i] - before[i]);
        }
        if (growth.empty() || run == kMostRuns) return growth;
    }
}

std::vector<std::string> RemnantsOn(HWND top, HWND child) {
    std::vector<std::string> remnants;
    // Once the top window is gone there is nothing to look at. The child may be gone by itself,
    // which the loop below allows for.
    if (!IsWindow(top)) return remnants;
    for (const HWND window : {top, child}) {
        if (!IsWindow(window)) continue;
        if (Sandbox::RunningTimers(window) > 0) remnants.push_back("a timer");
        // A window starts with the procedure of its class, so a different one means that somebody
        // has put their own in front.
        if (GetWindowLongPtrW(window, GWLP_WNDPROC) != LONG_PTR(GetClassLongPtrW(window, GCLP_WNDPROC))) {
            remnants.push_back("a subclass");
        }
    }
    for (const HWND parent : {HWND_DESKTOP, top, child}) {
        for (HWND window = nullptr; (window = FindWindowExW(parent, window, nullptr, nullptr));) {
            // HWND_DESKTOP is null, so that pass goes over top-level windows and asks for those
            // owned by the top one. The other passes go over children, where the known child
            // itself is expected.
            const bool tied = parent ? window != child : GetWindow(window, GW_OWNER) == top;
            // The system gives a thread's first window one for its input method.
            if (tied && !ClassOf(window).ends_with("IME")) remnants.push_back("a window of class " + ClassOf(window));
        }
    }
    return remnants;
}

std::vector<std::string> OpenNamedObjects() {
    std::vector<std::string> names = {"Meter_VeltoAudioGFX",
                                      "PresetChangeNotification0",
                                      "ParameterChangeNotification0",
                                      "TRVAAPO_Sync",
                                      "TRVAAPO_Mem",
                                      "TRVAAPO_Read",
                                      "TRVAAPO_Ready",
                                      "TRVAAPO_Discovery_Client"};
    // A semaphore can take a name only when no object of another kind has it.
    std::erase_if(names, [](const std::string& name) {
        // Creation succeeds for a free name, which is then dropped from the list. The handle
        // closes at once, so the probe does not keep the name in use.
        return UniqueHandle(CreateSemaphoreA(nullptr, 0, 1, ("Global\\" + name).c_str())) != nullptr;
    });
    return names;
}
