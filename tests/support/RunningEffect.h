#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "standins/effect/EffectServer.h"
#include "standins/effect/Installer.h"
#include "tests/support/PrivateRegistry.h"

// The effect stand-in inside the test's own process: it puts the built-in presets and an active pair into the private
// store, and answers on the real channel for as long as it lives. For a store without an effect, call PrepareEndpoint.
// Link `effect_standin`, and LOCK effect.
class RunningEffect {
public:
    explicit RunningEffect(const PrivateRegistry&, const std::string& endpointId = {}, std::optional<int> output = {})
        : m_channelName(PrepareEndpoint(endpointId, output).channelName),
          m_server(m_channelName, [this](const EffectMessage& message) {
              const std::lock_guard lock(m_mutex);
              m_messages.push_back(DescribeMessage(message));
          }) {}

    // What arrived since the last call, such as "parameter 4=41" and "parameters 4=41 7=20". It includes a message
    // whose sender has given up waiting.
    std::vector<std::string> TakeMessages() {
        const UniqueHandle unread(OpenEventA(SYNCHRONIZE, FALSE, ("Global\\" + m_channelName + "_Ready").c_str()));
        while (WaitForSingleObject(unread.get(), 0) == WAIT_OBJECT_0) Sleep(1);
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_messages, {});
    }

private:
    const std::string m_channelName;
    std::mutex m_mutex;
    std::vector<std::string> m_messages;
    const CEffectServer m_server;
};
