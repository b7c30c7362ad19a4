#pragma once

#include <set>
#include <string>
#include <vector>

#include "tests/robustness/Dice.h"
#include "tests/support/PluginHost.h"

// A host that makes every kind of call in any order, with values in and out of range, also from inside its callback.
// It fails the test when a call throws inside the library, writes beyond a buffer or breaks the rules of a gesture.
// The host must have a GUI, and the storm must outlive its instance.
class Storm {
public:
    Storm(Dice& dice, PluginHost& host);

    void Strike();

    int Gestures() const { return m_gestures; }
    const std::set<uint32_t>& OpenGestures() const { return m_touched; }

private:
    // Storm.cpp
    template <typename Proc, typename... Arguments>
    long Call(Proc TPEntryPoints::*entry, Arguments... arguments) {
        return Judge((m_host.tp.*entry)(&m_host.instance, arguments...));
    }
    static long Judge(long status);
    static long __cdecl OnAutomation(long self, long opcode, void* parameter, void* state, void* extra);
    void Initialise(long sampleRate);
    void CallParameter();
    void CallController();
    void CallMeter();
    void CallChunk();
    void CallProcessing();

    // Storm_Input.cpp
    void UseMouse();
    void UseKeys();
    void UseWindow();
    // Lets go of the mouse and shows a whole GUI again.
    void Calm();
    TPPoint Somewhere();
    TPEvent AnyEvent();

    Dice& m_dice;
    PluginHost& m_host;
    TPPoint m_pointer{};
    std::string m_chunk;
    std::set<uint32_t> m_touched;
    int m_gestures = 0;
    bool m_inCallback = false;
};
