#pragma once

#include <optional>
#include <string>

#include "support/Handles.h"

// A program from the test program's own folder, with pipes for its input and for both of its outputs. One that is still
// running at the end is killed. No wait lasts longer than half a minute.
class ChildProcess {
public:
    // Throws when the program cannot be started.
    explicit ChildProcess(const std::string& program, const std::string& arguments = {});
    ~ChildProcess() { Kill(); }

    // Without its end. Nothing once the program has ended, or when it stays silent.
    std::optional<std::string> ReadLine();
    void WriteLine(const std::string& line);

    // As Ctrl-C does, or the console event given. It needs no console.
    void Interrupt(DWORD consoleEvent = CTRL_C_EVENT);
    // Returns when the program is gone.
    void Kill();
    // STILL_ACTIVE when the program does not end.
    DWORD WaitForExit();

private:
    UniqueHandle m_process, m_input, m_output;
    std::string m_unread;
};
