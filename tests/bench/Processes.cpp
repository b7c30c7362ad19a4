// The delivered host beside a program that shows an empty window of the same size, both seen from outside.

#include "support/Handles.h"

#include <psapi.h>

#include <filesystem>

#include "support/Text.h"
#include "tests/bench/Figures.h"
#include "tests/bench/Measuring.h"
#include "tests/bench/OpenPanel.h"
#include "tests/support/ChildProcess.h"

namespace {

constexpr char kEmptyWindow[] = "an empty window";
constexpr double kMegabyte = 1e6;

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
        constexpr DWORD kSettlingMs = 2000;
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

    // The most that was resident at any time up to the picture.
    double MeasureMemory() const {
        WaitForEmptyScreen();
        const ChildProcess process = Start();
        WaitForPicture();
        Sleep(500);
        DWORD id = 0;
        GetWindowThreadProcessId(FindOwnWindow(), &id);
        const UniqueHandle handle(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id));
        PROCESS_MEMORY_COUNTERS memory{};
        GetProcessMemoryInfo(handle.get(), &memory, sizeof memory);
        Require(memory.PeakWorkingSetSize > 0, "the system does not tell the memory of " + m_name);
        return memory.PeakWorkingSetSize / kMegabyte;
    }

private:
    ChildProcess Start() const { return ChildProcess(m_name + ".exe", m_arguments); }
    HWND FindOwnWindow() const { return FindWindowA(m_name.c_str(), nullptr); }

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

// Measures the host with a layout, and the empty window.
Medians Compare(const char* layout, int rounds, double (WindowProgram::*measure)() const) {
    std::optional<OpenPanel> panel(layout);
    const Picture expected = panel->Look();
    const SIZE size = panel->GetPlugin().GetSize();
    panel.reset();

    const WindowProgram host("VeltoAudioHost", layout);
    Require(host.GetPicture() == expected, "the host does not show the panel");
    const WindowProgram empty("EmptyWindow", Format("%ld %ld", size.cx, size.cy));
    return Interleave(
        rounds, [&] { return (host.*measure)(); }, [&] { return (empty.*measure)(); });
}

double LibrarySize() {
    const CPluginLibrary library;
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(library.GetModule(), path, MAX_PATH);
    return std::filesystem::file_size(path) / kMegabyte;
}

}  // namespace

Figures MeasureStart() {
    const auto [work, baseline] = Compare(kAdvanced, 15, &WindowProgram::TimeStart);
    return {{"process start to the first picture", kEmptyWindow, "ms", work, baseline, Figure::kRatio, 2}};
}

Figures MeasureMemory() {
    const auto [work, baseline] = Compare(kAdvancedAt150, 3, &WindowProgram::MeasureMemory);
    return {{"memory of the host, 150 %", kEmptyWindow, "MB", work, baseline, Figure::kDifference, 24},
            {"size of the DLL", "", "MB", LibrarySize(), 0, Figure::kAmount, 8}};
}
