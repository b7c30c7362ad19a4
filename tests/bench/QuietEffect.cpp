/*
 * Runs the effect in a child process that counts the messages it gets. Serve answers each
 * character on its input with the count so far, and the parent asks through TakeMessageCount.
 */
#include "tests/bench/QuietEffect.h"

#include <atomic>
#include <cstdio>

#include "standins/effect/EffectServer.h"
#include "standins/effect/Installer.h"
#include "tests/bench/Measuring.h"

void QuietEffect::Serve() {
    std::atomic<int> count = 0;
    const CEffectServer server(PrepareEndpoint().channelName, [&](const EffectMessage&) { ++count; });
    while (std::getchar() != EOF) {
        // Reading and zeroing are one step, so a message that arrives meanwhile goes into the next
        // count.
        std::printf("%d\n", count.exchange(0));
        std::fflush(stdout);
    }
}

// The first answer comes once it serves.
QuietEffect::QuietEffect() : m_process("Bench.exe", kOption) { TakeMessageCount(); }

int QuietEffect::TakeMessageCount() {
    m_process.WriteLine("");
    const std::optional<std::string> answer = m_process.ReadLine();
    Require(answer.has_value(), "the effect does not answer");
    return std::stoi(*answer);
}
