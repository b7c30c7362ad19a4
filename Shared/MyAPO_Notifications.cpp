// The two change events. A worker for each turns its signals into messages to a hidden window, so that the callbacks
// run on the client's own thread.

#include "Shared/MyAPO.h"
#include "support/Com.h"
#include "support/Text.h"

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

bool CMyAPO::StartListening(ChangeEvent& change, LPTHREAD_START_ROUTINE threadProc) {
    if (!m_window &&
        !Create("TreskNotifications", nullptr, "ChangeNotify", {}, WS_POPUP | WS_CLIPSIBLINGS, 0, nullptr)) {
        return false;
    }
    if (!change.worker) change.worker.reset(CreateThread(nullptr, 0, threadProc, this, 0, nullptr));
    return change.worker != nullptr;
}

void CMyAPO::StopNotifications() {
    SetEvent(m_stopEvent.get());
    for (ChangeEvent* change : {&m_presetChange, &m_parameterChange}) {
        if (change->worker) WaitForSingleObject(change->worker.get(), INFINITE);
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

void CMyAPO::EventLoop(const ChangeEvent& change, UINT message) const {
    const ComApartment apartment;
    const HANDLE events[] = {m_stopEvent.get(), change.event.get()};
    while (WaitForMultipleObjects(std::size(events), events, FALSE, INFINITE) == WAIT_OBJECT_0 + 1) {
        // In this order, a change that comes after the callback has read the store signals anew.
        ResetEvent(events[1]);
        if (const HWND window = m_window) PostMessageA(window, message, 0, 0);
    }
}

LRESULT CMyAPO::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case PresetChangedMessage:
            if (m_presetCallback) {
                ReadActiveModes();
                m_presetCallback(m_active.output, m_active.sound, m_presetUser);
            }
            return 0;
        case ParameterChangedMessage:
            if (m_parameterCallback) m_parameterCallback(0, 0.0, m_parameterUser);
            return 0;
        default: return CGenericWindow::WindowProc(window, message, wParam, lParam);
    }
}
