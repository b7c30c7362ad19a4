#include "tests/support/TraceCapture.h"

#include <utility>

namespace {

struct DebugBuffer {
    DWORD process;
    char text[4092];
};

// Sent through the buffer itself, so that they arrive behind every earlier line.
constexpr char kCatchUp[] = "<catch up>";
constexpr char kStop[] = "<stop>";

}  // namespace

TraceCapture::TraceCapture() : m_turn(CreateMutexA(nullptr, FALSE, "VeltoAudioTraceCapture")) {
    WaitForSingleObject(m_turn.get(), INFINITE);
    m_mapping.reset(
        CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(DebugBuffer), "DBWIN_BUFFER"));
    m_view.reset(MapViewOfFile(m_mapping.get(), FILE_MAP_READ, 0, 0, 0));
    m_bufferFree.reset(CreateEventA(nullptr, FALSE, FALSE, "DBWIN_BUFFER_READY"));
    m_dataReady.reset(CreateEventA(nullptr, FALSE, FALSE, "DBWIN_DATA_READY"));
    m_caughtUp.reset(CreateEventA(nullptr, FALSE, FALSE, nullptr));
    m_listener = std::jthread([this] { Listen(); });
}

TraceCapture::~TraceCapture() {
    OutputDebugStringA(kStop);
    m_listener.join();
    m_view.reset();
    m_mapping.reset();
    m_bufferFree.reset();
    m_dataReady.reset();
    ReleaseMutex(m_turn.get());
}

std::vector<std::string> TraceCapture::TakeLines() {
    OutputDebugStringA(kCatchUp);
    WaitForSingleObject(m_caughtUp.get(), INFINITE);
    return std::exchange(m_lines, {});
}

void TraceCapture::Listen() {
    const auto* buffer = static_cast<const DebugBuffer*>(m_view.get());
    for (;;) {
        SetEvent(m_bufferFree.get());
        WaitForSingleObject(m_dataReady.get(), INFINITE);
        if (buffer->process != GetCurrentProcessId()) continue;

        std::string line = buffer->text;
        if (line == kStop) return;
        if (line == kCatchUp) {
            SetEvent(m_caughtUp.get());
        } else {
            m_lines.push_back(std::move(line));
        }
    }
}
