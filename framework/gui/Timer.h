#pragma once

#include "framework/core/Export.h"
#include "support/Handles.h"

// A mix-in that is called back periodically, from the message loop of the thread that started it.
class TRESK_API TCTimer {
public:
    TCTimer();
    // A copy takes the interval only: it does not start running.
    TCTimer(const TCTimer& other);
    TCTimer& operator=(const TCTimer& other);
    virtual ~TCTimer();

    // Starts over when it is running. Both may be called from the callback.
    virtual void Start();
    virtual void Stop();
    // Must not throw.
    virtual void YourCallbackFunc() = 0;

    // In seconds. Takes effect at the next Start.
    void SetInterval(double interval);
    double GetInterval() const;

private:
    double m_interval = 1;
    // Exists while the timer runs. A window's timer can have the object's address as its id.
    UniqueWindow m_window;
};
