// The delivered host beside a program that shows an empty window of the same size, both seen from outside.

#include "support/Handles.h"

#include <psapi.h>

#include <filesystem>
#include <set>

#include "support/Paths.h"
#include "support/Text.h"
#include "tests/bench/Figures.h"
#include "tests/bench/Measuring.h"
#include "tests/bench/OpenPanel.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ImportTable.h"

namespace {

constexpr char kHost[] = "VeltoAudioHost";
constexpr char kEmptyWindow[] = "an empty window";
constexpr char kLibrary[] = "VeltoAudioQnO.dll";
constexpr double kMegabyte = 1e6;
constexpr DWORD kSettlingMs = 2000;

void WaitUntil(const auto& condition, const std::string& complaint) {
    constexpr DWORD kPatienceMs = 30'000;
    for (const DWORD start = GetTickCount(); !condition(); Sleep(1)) {
        Require(GetTickCount() - start < kPatienceMs, complaint);
    }
}

// A first run shows where the program's window appears and what it comes to look like.
class WindowProgram {
public:
    WindowProgram(const std::string& name, const std::string& arguments) : m_name(name), m_arguments(arguments) {
        const ChildProcess process = Start();
        WaitUntil([&] { return IsWindowVisible(FindOwnWindow()); }, m_name + " shows no window");
        Sleep(kSettlingMs);
        m_rect = RectOnScreen(FindOwnWindow());
        m_picture.emplace(m_rect);
        m_column.emplace(MiddleColumn());
    }

    const Picture& GetPicture() const { return *m_picture; }

    // From before the process is made until the screen shows its picture.
    double TimeStart() const {
        WaitForEmptyScreen();
        std::optional<ChildProcess> process;
        const double time = MillisecondsOf([&] {
            process.emplace(m_name + ".exe", m_arguments);
            WaitForPicture();
        });
        Require(Picture(m_rect) == m_picture, m_name + " showed only a part of its picture");
        return time;
    }

    // The program's own memory, used or not, with all of the library's image. The system's libraries are shared.
    double MeasureCommitted() const {
        return InspectRunning([](HANDLE process) {
            SIZE_T total = 0;
            MEMORY_BASIC_INFORMATION region{};
            for (char* at = nullptr; VirtualQueryEx(process, at, &region, sizeof region); at += region.RegionSize) {
                char module[MAX_PATH] = {};
                if (region.Type == MEM_IMAGE) {
                    GetModuleBaseNameA(process, static_cast<HMODULE>(region.AllocationBase), module, MAX_PATH);
                }
                const bool written = region.Protect & (PAGE_READWRITE | PAGE_EXECUTE_READWRITE);
                const bool own = region.Type == MEM_PRIVATE || written || module == std::string_view(kLibrary);
                if (region.State == MEM_COMMIT && own) total += region.RegionSize;
            }
            return total;
        });
    }

    // With the pages of the system's libraries and, where Wine runs in an emulator, with the code that it translated.
    double MeasureWorkingSet() const {
        return InspectRunning([](HANDLE process) {
            PROCESS_MEMORY_COUNTERS memory{};
            GetProcessMemoryInfo(process, &memory, sizeof memory);
            return memory.PeakWorkingSetSize;
        });
    }

private:
    ChildProcess Start() const { return ChildProcess(m_name + ".exe", m_arguments); }
    HWND FindOwnWindow() const { return FindWindowA(m_name.c_str(), nullptr); }

    double InspectRunning(SIZE_T (*countBytes)(HANDLE process)) const {
        WaitForEmptyScreen();
        const ChildProcess child = Start();
        WaitForPicture();
        Sleep(kSettlingMs);
        DWORD id = 0;
        GetWindowThreadProcessId(FindOwnWindow(), &id);
        const UniqueHandle process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id));
        const SIZE_T bytes = countBytes(process.get());
        Require(bytes > 0, "the system does not tell the memory of " + m_name);
        return bytes / kMegabyte;
    }

    // Reading all of the window over and over would slow the program down.
    RECT MiddleColumn() const {
        const LONG middle = (m_rect.left + m_rect.right) / 2;
        return {middle, m_rect.top, middle + 1, m_rect.bottom};
    }

    void WaitForPicture() const {
        WaitUntil([&] { return Picture(MiddleColumn()) == m_column; }, m_name + " does not show its picture");
    }

    void WaitForEmptyScreen() const {
        WaitUntil([&] { return Picture(MiddleColumn()) != m_column; }, "the picture of " + m_name + " stays");
        Sleep(100);
    }

    const std::string m_name, m_arguments;
    RECT m_rect{};
    std::optional<Picture> m_picture, m_column;
};

// The system libraries that a program of this folder imports, in lower case.
std::set<std::string> SystemLibrariesOf(const std::string& program) {
    const UniqueModule image(
        LoadLibraryExA((HostFolder() + program + ".exe").c_str(), nullptr, LOAD_LIBRARY_AS_IMAGE_RESOURCE));
    Require(image != nullptr, "the system does not read " + program);
    // The handle of a module that was loaded for reading has its lowest bits set.
    const auto base = reinterpret_cast<HMODULE>(reinterpret_cast<uintptr_t>(image.get()) & ~uintptr_t{3});
    std::set<std::string> libraries;
    for (const std::string_view name : ImportedLibraries(base)) {
        std::string library(name);
        libraries.insert(CharLowerA(library.data()));
    }
    Require(libraries.contains("kernel32.dll"), "the imports of " + program + " were not found");
    return libraries;
}

// Measures the host with a layout, and an empty window.
Medians Compare(const char* layout, const char* emptyProgram, int blocks, int rounds,
                double (WindowProgram::*measure)() const) {
    std::optional<OpenPanel> panel(layout);
    const Picture expected = panel->Look();
    const SIZE size = panel->GetPlugin().GetSize();
    panel.reset();

    const WindowProgram host(kHost, layout);
    Require(host.GetPicture() == expected, "the host does not show the panel");
    const WindowProgram empty(emptyProgram, Format("%ld %ld", size.cx, size.cy));
    return Interleave(
        blocks, rounds, [&] { return (host.*measure)(); }, [&] { return (empty.*measure)(); });
}

}  // namespace

// Against a program that loads what any host must, so that the figure is the library's.
Figures MeasureStart() {
    constexpr char kEmptyHost[] = "EmptyHostWindow";
    Require(SystemLibrariesOf(kEmptyHost) == SystemLibrariesOf(kHost), "the empty window imports other libraries");
    const Medians medians = Compare(kAdvanced, kEmptyHost, 7, 5, &WindowProgram::TimeStart);
    return {{"process start to the first full picture", "an empty host window", "ms", medians.work, medians.baseline,
             Figure::kRatio, 1.8, medians.ratio}};
}

// Against the plain empty window, with which the bar was set.
Figures MeasureMemory() {
    const Medians committed = Compare(kAdvancedAt150, "EmptyWindow", 1, 1, &WindowProgram::MeasureCommitted);
    const Medians resident = Compare(kAdvancedAt150, "EmptyWindow", 1, 1, &WindowProgram::MeasureWorkingSet);
    const double size = std::filesystem::file_size(HostFolder() + kLibrary) / kMegabyte;
    Require(committed.work - committed.baseline > size, "the library's memory was not counted");
    return {{"host at 150 %, committed memory", kEmptyWindow, "MB", committed.work, committed.baseline,
             Figure::kDifference, 24},
            {"host at 150 %, peak working set", kEmptyWindow, "MB", resident.work, resident.baseline, Figure::kNone, 0},
            {"size of the DLL", "", "MB", size, 0, Figure::kAmount, 8}};
}
