#pragma once

#include <string>
#include <thread>
#include <vector>

#include "support/Handles.h"

// Receives what this process passes to OutputDebugStringA, as a debug-output viewer does. A Wine prefix has room for
// one viewer, so a capture waits until that of another test program has ended.
class TraceCapture {
public:
    TraceCapture();
    ~TraceCapture();

    // The lines written since the last call.
    std::vector<std::string> TakeLines();

private:
    void Listen();

    UniqueHandle m_turn, m_mapping, m_bufferFree, m_dataReady, m_caughtUp;
    UniqueView m_view;
    std::vector<std::string> m_lines;
    std::jthread m_listener;
};
