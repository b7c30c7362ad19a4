// The two change events. A worker for each turns its signals into messages to a hidden window, so that the callbacks
// run on the client's own thread.

#include "Shared/MyAPO.h"
#include "support/Com.h"
#include "support/Text.h"

namespace {

// Queued to a worker, it ends the worker's wait and does nothing else.
void WINAPI EndWait(ULONG_PTR) {}

}  // namespace

void CMyAPO::ChangeEvent::Signal() const {
    if (event) SetEvent(event.get());
}

void CMyAPO::CreateChangeEvents() {
    if (!m_presetChange.event) {
        m_presetChange.event = m_channel.CreateGlobalEvent(Format("PresetChangeNotification%d", m_effect.kind));
    }
    if (!m_parameterChange.event) {
        m_parameterChange.event = m_channel.CreateGlobalEvent(Format("ParameterChangeNotification%d", m_effect.kind));
    }
}

void CMyAPO::SignalBothChanges() const {
    m_parameterChange.Signal();
    m_presetChange.Signal();
}

bool CMyAPO::RegisterChangeNotification(unsigned, ParameterChangeCallback callback, void* user) {
    m_parameterCallback = callback;
    m_parameterUser = user;
    return StartListening(m_parameterChange, ParameterThreadProc);
}

bool CMyAPO::Preset_RegisterChangeNotification(PresetChangeCallback callback, void* user) {
    m_presetCallback = callback;
    m_presetUser = user;
    return StartListening(m_presetChange, PresetThreadProc);
}

// Returns once the worker waits, so that what changes after the return is heard.
bool CMyAPO::StartListening(ChangeEvent& change, LPTHREAD_START_ROUTINE threadProc) {
    if (!m_window &&
        !Create("TreskNotifications", nullptr, "ChangeNotify", {}, WS_POPUP | WS_CLIPSIBLINGS, 0, nullptr)) {
        return false;
    }
    if (change.worker) return true;
    change.waiting.reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    if (!change.waiting) return false;
    change.worker.reset(CreateThread(nullptr, 0, threadProc, this, 0, nullptr));
    if (!change.worker) return false;
    const HANDLE started[] = {change.waiting.get(), change.worker.get()};
    WaitForMultipleObjects(std::size(started), started, FALSE, INFINITE);
    return true;
}

void CMyAPO::StopNotifications() {
    SetEvent(m_stopEvent.get());
    for (ChangeEvent* change : {&m_presetChange, &m_parameterChange}) {
        if (change->worker) {
            QueueUserAPC(EndWait, change->worker.get(), 0);
            WaitForSingleObject(change->worker.get(), INFINITE);
        }
        // The other listeners get one last notification from a party that leaves.
        change->Signal();
        *change = {};
    }
    if (m_window) DestroyWindow(m_window);
    ClearPresetKeyCache();
}

DWORD WINAPI CMyAPO::PresetThreadProc(void* self) {
    static_cast<const CMyAPO*>(self)->PresetEventLoop();
    return 0;
}

DWORD WINAPI CMyAPO::ParameterThreadProc(void* self) {
    static_cast<const CMyAPO*>(self)->ParameterEventLoop();
    return 0;
}

// Every listener resets the shared event once woken, so a signal that comes while this one is not waiting may be gone
// before it waits again. Its change is stored by then, and so the client hears of a wake-up only once the worker waits
// again.
void CMyAPO::EventLoop(const ChangeEvent& change, UINT message) const {
    const ComApartment apartment;
    const HANDLE event = change.event.get(), waiting = change.waiting.get();
    while (WaitForSingleObject(m_stopEvent.get(), 0) == WAIT_TIMEOUT) {
        // Alertable, so that a call queued by StopNotifications ends the wait.
        const DWORD woken = SignalObjectAndWait(waiting, event, INFINITE, TRUE);
        if (woken == WAIT_IO_COMPLETION) continue;
        if (woken != WAIT_OBJECT_0) return;
        ResetEvent(waiting);
        // In this order, a change that comes after the callback has read the store signals anew.
        ResetEvent(event);
        if (const HWND window = m_window) PostMessageA(window, message, 0, 0);
    }
}

// The timer looks again until the worker is back in its wait; the timer's id is the message.
void CMyAPO::OnWoken(UINT message) {
    const bool preset = message == PresetChangedMessage;
    const ChangeEvent& change = preset ? m_presetChange : m_parameterChange;
    const bool waits = WaitForSingleObject(change.waiting.get(), 0) == WAIT_OBJECT_0;
    // A worker that has ended waits no more.
    if (!waits && WaitForSingleObject(change.worker.get(), 0) == WAIT_TIMEOUT) {
        SetTimer(m_window, message, USER_TIMER_MINIMUM, nullptr);
        return;
    }
    KillTimer(m_window, message);
    if (!waits) return;
    if (preset && m_presetCallback) {
        ReadActiveModes();
        m_presetCallback(m_active.output, m_active.sound, m_presetUser);
    } else if (!preset && m_parameterCallback) {
        m_parameterCallback(0, 0.0, m_parameterUser);
    }
}

LRESULT CMyAPO::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case PresetChangedMessage:
        case ParameterChangedMessage: OnWoken(message); return 0;
        case WM_TIMER:
            if (wParam != PresetChangedMessage && wParam != ParameterChangedMessage) break;
            OnWoken(static_cast<UINT>(wParam));
            return 0;
    }
    return CGenericWindow::WindowProc(window, message, wParam, lParam);
}
