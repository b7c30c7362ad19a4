#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "tests/support/ChildProcess.h"
#include "tests/support/EffectStore.h"
#include "tests/support/PrivateRegistry.h"

// For what has to happen in time. A busy machine can hold any thread up for longer, but not every time.
inline bool InOneOfFiveTries(const std::function<bool()>& attempt) {
    for (int tries = 0; tries < 5; ++tries) {
        if (attempt()) return true;
    }
    return false;
}

// An effect in another process; see ScriptedEffect.cpp. It is silent until it is told to take a message. Given a
// private registry, it sees that store.
class ScriptedEffect : public ChildProcess {
public:
    explicit ScriptedEffect(const char* channel = "TRVAAPO", int payloadSize = 8192,
                            const PrivateRegistry* registry = nullptr)
        : ChildProcess("scripted_effect.exe",
                       Format("%s %d %s", channel, payloadSize, registry ? registry->Path().c_str() : "")) {
        EXPECT_EQ(ReadLine(), "up");
    }

    // The start of the message that send delivers. A send that fails is repeated, as the effect may have been late.
    // storedValue, "KEY NAME", adds that value of the store as it stood when the message arrived.
    std::optional<std::string> Takes(int bytes, const std::function<bool()>& send,
                                     const std::string& storedValue = {}) {
        std::optional<std::string> message;
        EXPECT_TRUE(InOneOfFiveTries([&] {
            WriteLine(Format("take %d %s", bytes, storedValue.c_str()));
            const bool acknowledged = send();
            message = ReadLine();
            return acknowledged || !message;
        }));
        return message;
    }
    bool HasPendingMessage() {
        WriteLine("pending");
        return ReadLine() == "yes";
    }
};

class EffectTest : public testing::Test {
protected:
    PrivateRegistry registry;
};
