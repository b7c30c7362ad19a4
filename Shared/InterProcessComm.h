#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "support/Handles.h"

// Who was present when any party last looked. It is the first byte of the shared memory.
enum ChannelState : uint8_t {
    kChannelEmpty = 0,
    kChannelClientOnly = 1,
    kChannelServerOnly = 2,
    kChannelConnected = 3,
};

// A mailbox for one message, from control clients to the effect in another process. The sender fills the shared
// memory and sets "_Ready"; the receiver resets that and sets "_Read". Either side may come first. Senders are not
// serialised: one may replace another's message before it is read.
class CInterProcessComm {
public:
    static constexpr DWORD kAcknowledgeTimeoutMs = 300;

    CInterProcessComm() = default;
    virtual ~CInterProcessComm();

    // Joins as a client, taking whatever it does not hold yet; a view that it holds keeps its size. Fails, and closes,
    // when the effect's mapping is smaller than asked for. An exclusive claim lasts until Close.
    bool Open(std::string_view channelName, uint32_t payloadSize, bool exclusive);
    // Joins as the effect, and calls OnMessage on a thread of its own until Close.
    bool Serve(std::string_view channelName, uint32_t payloadSize);
    // Waits for a running OnMessage, so a class that overrides that must call this in its destructor.
    void Close();

    // True when the effect acknowledged in time. Fails at once when it is known to be absent or the message does not
    // fit. The message may have been composed at the start of the message area.
    bool Send(std::span<const uint8_t> message);
    // Empty while closed. Other processes can write to it at any time.
    std::span<uint8_t> GetMessageArea() const;

    // Brings the state up to date.
    void Discover();
    // Trusts a state of connected, so it misses an effect that died until a send times out.
    bool IsConnected();
    // A ChannelState, unless somebody scribbled on it; 0 while closed.
    uint8_t GetState() const;
    void SetState(uint8_t state);

    // Whether anybody has the exclusive claim.
    bool IsExclusiveActive() const;
    // False while somebody else has it.
    bool IsWriteAllowed() const;

    // The event that a server or a client holds while it is present. False before the first Open.
    bool GetRoleEventName(std::string& name, bool server) const;
    // Creates the event for an instant when it is missing. One that refuses access exists.
    static bool EventExists(const char* name);
    // Creates or opens a manual-reset event in the global namespace, with the access list of the channel's own.
    static UniqueHandle CreateGlobalEvent(std::string_view name);

protected:
    // The message is in the message area. It is acknowledged when this returns.
    virtual void OnMessage() {}

private:
    bool Join(std::string_view channelName, uint32_t payloadSize, bool server, bool exclusive);
    bool IsPresent(bool server) const;
    void WithdrawIfAlone();
    static DWORD WINAPI ServerThreadProc(void* self);
    void ServerLoop();

    UniqueHandle m_readyEvent;
    UniqueHandle m_readEvent;
    UniqueHandle m_serverThread;
    UniqueHandle m_serverStopEvent;
    UniqueHandle m_mapping;
    UniqueHandle m_roleEvent;
    // Every party holds it open. No client acquires it.
    UniqueHandle m_syncMutex;
    UniqueHandle m_exclusiveEvent;
    // The names outlive Close, so that a claim is respected even when the channel could not be opened.
    // Kept whole, so that closing needs no memory.
    std::string m_clientEventName;
    std::string m_serverEventName;
    std::string m_exclusiveName;
    UniqueView m_view;
    uint32_t m_payloadSize = 0;
};
