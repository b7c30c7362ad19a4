#include "tests/support/ChildProcess.h"

#include <stdexcept>

#include "support/Paths.h"

namespace {

constexpr DWORD kPatienceMs = 30'000;

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::string& arguments) {
    constexpr DWORD kPipeSize = 1 << 16;
    UniqueHandle childInput, childOutput;
    CreatePipe(Out(childInput), Out(m_input), nullptr, kPipeSize);
    CreatePipe(Out(m_output), Out(childOutput), nullptr, kPipeSize);
    for (HANDLE end : {childInput.get(), childOutput.get()}) {
        SetHandleInformation(end, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    }

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = childInput.get();
    startup.hStdOutput = startup.hStdError = childOutput.get();
    std::string command = '"' + HostFolder() + program + "\" " + arguments;
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, DETACHED_PROCESS, nullptr, nullptr, &startup,
                        &started)) {
        throw std::runtime_error("cannot start " + command);
    }
    const UniqueHandle thread(started.hThread);
    m_process.reset(started.hProcess);
}

std::optional<std::string> ChildProcess::ReadLine() {
    // An anonymous pipe cannot be waited for with a time limit.
    const ULONGLONG deadline = GetTickCount64() + kPatienceMs;
    while (m_unread.find('\n') == m_unread.npos) {
        char buffer[4096];
        DWORD size = 0;
        if (!PeekNamedPipe(m_output.get(), nullptr, 0, nullptr, &size, nullptr) || GetTickCount64() > deadline)
            return {};
        if (size == 0) {
            Sleep(1);
        } else if (ReadFile(m_output.get(), buffer, sizeof buffer, &size, nullptr)) {
            m_unread.append(buffer, size);
        }
    }
    std::string line = m_unread.substr(0, m_unread.find('\n'));
    m_unread.erase(0, line.size() + 1);
    if (line.ends_with('\r')) line.pop_back();
    return line;
}

void ChildProcess::WriteLine(const std::string& line) {
    const std::string text = line + '\n';
    DWORD written = 0;
    WriteFile(m_input.get(), text.data(), text.size(), &written, nullptr);
}

void ChildProcess::Interrupt(DWORD consoleEvent) {
    // This is the thread that a console starts in its programs. System libraries have one address in all processes.
    void* routine = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "CtrlRoutine"));
    const UniqueHandle thread(CreateRemoteThread(m_process.get(), nullptr, 0,
                                                 reinterpret_cast<LPTHREAD_START_ROUTINE>(routine),
                                                 UlongToPtr(consoleEvent), 0, nullptr));
}

void ChildProcess::Kill() {
    TerminateProcess(m_process.get(), 1);
    WaitForExit();
}

DWORD ChildProcess::WaitForExit() {
    WaitForSingleObject(m_process.get(), kPatienceMs);
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(m_process.get(), &code);
    return code;
}
