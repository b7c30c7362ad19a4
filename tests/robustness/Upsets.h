#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "Shared/MeterIPC.h"
#include "standins/effect/EffectServer.h"
#include "tests/robustness/Dice.h"
#include "tests/support/ScriptedCoreAudio.h"

// What happens to the machine around the panel: the effect stops and starts, the store and the shared memory are
// damaged, and the endpoint changes. It starts with a new store and a running effect. Needs a PrivateRegistry.
class Upsets {
public:
    Upsets(Dice& dice, ScriptedCoreAudio& audio, ScriptedEndpoint& endpoint);

    void CauseOne();
    void DamageStore();

    // Those that the effect got, and those of them that it could not read.
    int Messages() const { return m_messages; }
    int MalformedMessages() const { return m_malformedMessages; }

private:
    // Brings back the effect and the endpoint. The store stays as it is.
    void Calm();
    void StartEffect();
    void DamageValue(const std::string& key, const std::string& name);
    void ChangeEndpoint();

    Dice& m_dice;
    ScriptedCoreAudio& m_audio;
    ScriptedEndpoint& m_endpoint;
    std::string m_channelName;
    CMeterIPC m_meters;
    std::atomic<int> m_messages = 0;
    std::atomic<int> m_malformedMessages = 0;
    std::optional<CEffectServer> m_effect;
};
