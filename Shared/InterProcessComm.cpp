#include "Shared/InterProcessComm.h"

#include <cstring>

#include "Shared/SharedObjects.h"

namespace {

constexpr size_t kMaxNameLength = MAX_PATH - 1;
constexpr uint32_t kStateSize = 1;

std::string GlobalName(std::string_view name) { return std::string("Global\\").append(name); }

}  // namespace

CInterProcessComm::~CInterProcessComm() { Close(); }

bool CInterProcessComm::Open(std::string_view channelName, uint32_t payloadSize, bool exclusive) {
    return Join(channelName, payloadSize, false, exclusive);
}

bool CInterProcessComm::Serve(std::string_view channelName, uint32_t payloadSize) {
    Close();
    if (!Join(channelName, payloadSize, true, false)) return false;

    m_serverStopEvent.reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    if (m_serverStopEvent) m_serverThread.reset(CreateThread(nullptr, 0, ServerThreadProc, this, 0, nullptr));
    if (!m_serverThread) Close();
    return m_serverThread != nullptr;
}

bool CInterProcessComm::Join(std::string_view channelName, uint32_t payloadSize, bool server, bool exclusive) {
    const std::string base = GlobalName(channelName);
    // No other suffix is longer.
    if ((base + "_Discovery_Client").size() > kMaxNameLength) return false;
    m_clientEventName = base + "_Discovery_Client";
    m_serverEventName = base + "_Discovery_Server";
    m_exclusiveName = base + "_Exclusive";

    if (!m_syncMutex) m_syncMutex = CreateSharedMutex((base + "_Sync").c_str());
    if (!m_mapping) m_mapping = CreateSharedMapping((base + "_Mem").c_str(), kStateSize + payloadSize);
    if (m_mapping && !m_view) {
        m_view = MapSharedView(m_mapping.get(), kStateSize + payloadSize);
        m_payloadSize = payloadSize;
    }
    if (m_view) {
        if (!m_readEvent) m_readEvent = CreateSharedEvent((base + "_Read").c_str());
        if (!m_readyEvent) m_readyEvent = CreateSharedEvent((base + "_Ready").c_str());
        if (std::string name; !m_roleEvent && GetRoleEventName(name, server)) {
            m_roleEvent = CreateSharedEvent(name.c_str());
        }
        if (exclusive && !m_exclusiveEvent) m_exclusiveEvent = CreateSharedEvent(m_exclusiveName.c_str(), true);
    }
    if (!m_view || !m_readEvent || !m_readyEvent) {
        Close();
        return false;
    }
    Discover();
    return true;
}

void CInterProcessComm::Close() {
    if (m_serverThread) {
        SetEvent(m_serverStopEvent.get());
        WaitForSingleObject(m_serverThread.get(), INFINITE);
    }
    m_serverThread.reset();
    m_serverStopEvent.reset();

    // Those who stay learn from the state that we left.
    m_roleEvent.reset();
    Discover();

    m_view.reset();
    m_mapping.reset();
    m_readyEvent.reset();
    m_readEvent.reset();
    m_syncMutex.reset();
    m_exclusiveEvent.reset();
}

bool CInterProcessComm::Send(std::span<const uint8_t> message) {
    const std::span<uint8_t> area = GetMessageArea();
    if (message.size() > area.size() || !IsConnected()) {
        WithdrawIfAlone();
        return false;
    }
    if (!message.empty() && message.data() != area.data()) std::memmove(area.data(), message.data(), message.size());

    // The late acknowledgement of an earlier message must not pass for this one's.
    ResetEvent(m_readEvent.get());
    SetEvent(m_readyEvent.get());
    const DWORD outcome = WaitForSingleObject(m_readEvent.get(), kAcknowledgeTimeoutMs);
    if (outcome == WAIT_TIMEOUT) {
        Discover();
        WithdrawIfAlone();
    }
    ResetEvent(m_readEvent.get());
    return outcome == WAIT_OBJECT_0;
}

// An effect that starts again reads the store, and must not then replay an older value that its predecessor left
// unread.
void CInterProcessComm::WithdrawIfAlone() {
    if (GetState() == kChannelClientOnly) ResetEvent(m_readyEvent.get());
}

std::span<uint8_t> CInterProcessComm::GetMessageArea() const {
    if (!m_view) return {};
    return {static_cast<uint8_t*>(m_view.get()) + kStateSize, m_payloadSize};
}

void CInterProcessComm::Discover() {
    if (!m_view) return;
    SetState((IsPresent(false) ? kChannelClientOnly : kChannelEmpty) |
             (IsPresent(true) ? kChannelServerOnly : kChannelEmpty));
}

bool CInterProcessComm::IsConnected() {
    if (GetState() == kChannelConnected) return true;
    Discover();
    return GetState() == kChannelConnected;
}

uint8_t CInterProcessComm::GetState() const {
    if (!m_view) return kChannelEmpty;
    return *static_cast<const volatile uint8_t*>(m_view.get());
}

void CInterProcessComm::SetState(uint8_t state) {
    if (m_view && GetState() != state) *static_cast<volatile uint8_t*>(m_view.get()) = state;
}

bool CInterProcessComm::IsExclusiveActive() const {
    if (m_exclusiveEvent) return true;
    if (m_exclusiveName.empty()) return false;
    const UniqueHandle claim(OpenEventA(READ_CONTROL, FALSE, m_exclusiveName.c_str()));
    return claim || GetLastError() == ERROR_ACCESS_DENIED;
}

bool CInterProcessComm::IsWriteAllowed() const { return m_exclusiveEvent || !IsExclusiveActive(); }

bool CInterProcessComm::GetRoleEventName(std::string& name, bool server) const {
    if (m_clientEventName.empty()) return false;
    name = server ? m_serverEventName : m_clientEventName;
    return true;
}

bool CInterProcessComm::IsPresent(bool server) const {
    const std::string& name = server ? m_serverEventName : m_clientEventName;
    return !name.empty() && EventExists(name.c_str());
}

bool CInterProcessComm::EventExists(const char* name) {
    const UniqueHandle event = CreateSharedEvent(name);
    return GetLastError() == (event ? ERROR_ALREADY_EXISTS : ERROR_ACCESS_DENIED);
}

UniqueHandle CInterProcessComm::CreateGlobalEvent(std::string_view name) {
    return CreateSharedEvent(GlobalName(name).c_str());
}

DWORD WINAPI CInterProcessComm::ServerThreadProc(void* self) {
    static_cast<CInterProcessComm*>(self)->ServerLoop();
    return 0;
}

void CInterProcessComm::ServerLoop() {
    const HANDLE events[] = {m_serverStopEvent.get(), m_readyEvent.get()};
    while (WaitForMultipleObjects(std::size(events), events, FALSE, INFINITE) == WAIT_OBJECT_0 + 1) {
        OnMessage();
        ResetEvent(m_readyEvent.get());
        SetEvent(m_readEvent.get());
    }
}
