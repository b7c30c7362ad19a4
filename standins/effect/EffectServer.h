#pragma once

#include <functional>
#include <string>

#include "Shared/InterProcessComm.h"
#include "standins/effect/EffectMessage.h"

// The effect's side of a channel, for as long as it lives.
class CEffectServer final : private CInterProcessComm {
public:
    // Runs on the server's thread before the acknowledgement, so it has run when the sender's call succeeds.
    using Listener = std::function<void(const EffectMessage&)>;

    // Throws std::runtime_error when the channel cannot be opened.
    explicit CEffectServer(const std::string& channelName, Listener listener = {});
    ~CEffectServer() override;

private:
    void OnMessage() override;

    const Listener m_listener;
};
