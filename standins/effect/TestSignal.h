#pragma once

#include <thread>

#include "Shared/MeterIPC.h"

// While it lives, the two output meters show something like music. They are left silent.
class CTestSignal {
public:
    // The first levels are there when this returns. Throws std::runtime_error when the meter memory cannot be opened.
    CTestSignal();
    ~CTestSignal();

private:
    void Publish(double seconds);

    CMeterIPC m_meters;
    UniqueHandle m_stop;
    std::thread m_thread;
};
