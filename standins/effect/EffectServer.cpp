#include "standins/effect/EffectServer.h"

#include <stdexcept>

CEffectServer::CEffectServer(const std::string& channelName, Listener listener) : m_listener(std::move(listener)) {
    // A client may still hold the smaller mapping of an earlier effect.
    if (!Serve(channelName, kPayloadSize) && !Serve(channelName, kSmallPayloadSize)) {
        throw std::runtime_error("the channel " + channelName + " cannot be opened; run this as an administrator");
    }
}

CEffectServer::~CEffectServer() { Close(); }

void CEffectServer::OnMessage() {
    if (m_listener) m_listener(DecodeMessage(GetMessageArea()));
}
