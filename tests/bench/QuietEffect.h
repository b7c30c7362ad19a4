#pragma once

#include "tests/support/ChildProcess.h"

// The effect in a process of its own. Unlike the delivered stand-in it prints nothing before it acknowledges, which
// would pad every baseline, and it leaves the meters still.
class QuietEffect {
public:
    // The argument for which this program must call Serve.
    static constexpr char kOption[] = "--effect";
    static void Serve();

    QuietEffect();

    // How many messages have arrived since the last call.
    int TakeMessageCount();

private:
    ChildProcess m_process;
};
