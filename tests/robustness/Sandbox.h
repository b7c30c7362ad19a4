#pragma once

#include <functional>
#include <string>

#include "support/Handles.h"

// Keeps the library loaded, with some of its imports replaced: it starts no program and does not sleep, its timers wait
// to be fired, and the memory that it has just got or given back holds rubbish. One library at a time.
class Sandbox {
public:
    // Throws when the library cannot be loaded.
    explicit Sandbox(const std::wstring& library);

    // One tick of each timer that runs.
    static void FireTimers();
    // Lets that many of the library's allocations pass during the work and fails the next. False when there was none.
    static bool FailAllocation(int passing, const std::function<void()>& work);

    // Those of one window, or all.
    static int RunningTimers(HWND window = nullptr);
    // Entries into COM that have not been left.
    static int HeldApartments();
    static int HeldFonts();

private:
    UniqueModule m_library;
};
