/*
 * Checks that registered callbacks hear of changes announced by another process, another handle or
 * a bare Win32 event, and that none is lost. A registration ties a callback to a named event; once
 * that is set, the callback runs while the test pumps its message queue, and adds a line of text
 * to a vector that the test waits on. The harder cases clear the event straight after setting it,
 * so that only a listener already waiting can notice.
 */
#include <atomic>
#include <functional>
#include <set>
#include <thread>

#include "tests/Shared/EffectFixture.h"
#include "tests/support/TestWindow.h"

#include <tlhelp32.h>

namespace {

using testing::ElementsAre;

class Notifications : public EffectTest {
protected:
    using Calls = std::vector<std::string>;

    static void OnPreset(int output, int sound, void* calls) {
        static_cast<Calls*>(calls)->push_back(Format("preset %d %d", output, sound));
    }
    static void OnParameter(int id, double value, void* calls) {
        static_cast<Calls*>(calls)->push_back(Format("parameter %d %g", id, value));
    }

    // The 30 seconds apply to each wait for a message and not to the whole, so a test ends after
    // that long a silence instead of hanging. It returns without saying which way it ended;
    // callers check their condition again.
    static void PumpUntil(const std::function<bool()>& done) {
        while (!done() && MsgWaitForMultipleObjects(0, nullptr, FALSE, 30'000, QS_ALLINPUT) == WAIT_OBJECT_0)
            PumpMessages();
    }
    static HWND HiddenWindow(HWND after = nullptr) {
        return FindWindowExA(nullptr, after, "TreskNotifications", "ChangeNotify");
    }

    // The base class has set up the private registry by the time this opens, so the handle works
    // on that store.
    UniqueEffect fx = OpenEffect();
    Calls calls;
};

TEST_F(Notifications, AnotherProcessIsHeardThroughTheMessageLoop) {
    EXPECT_FALSE(HiddenWindow());
    Calls replaced;
    ASSERT_TRUE(TreskFX_Preset_RegisterChangeNotification(fx.get(), OnPreset, &replaced));
    // A handle has one preset callback: the second registration takes the place of the first,
    // whose vector stays empty.
    ASSERT_TRUE(TreskFX_Preset_RegisterChangeNotification(fx.get(), OnPreset, &calls));
    ASSERT_TRUE(TreskFX_RegisterChangeNotification(fx.get(), 0, OnParameter, &calls));
    ASSERT_TRUE(HiddenWindow());
    EXPECT_FALSE(HiddenWindow(HiddenWindow()));

    ScriptedEffect other;
    // Writing to the store directly raises no signal. The callback reports 5 and 2 because the
    // modes are read once the signal comes.
    SetDWord(StoreKey(kGeneral).get(), "ActiveOutputMode", 5);
    SetDWord(StoreKey(kGeneral).get(), "ActiveSoundMode", 2);
    other.WriteLine("signal PresetChangeNotification0");
    PumpUntil([&] { return calls.size() == 1; });
    other.WriteLine("signal ParameterChangeNotification0");
    PumpUntil([&] { return calls.size() == 2; });
    EXPECT_THAT(calls, ElementsAre("preset 5 2", "parameter 0 0"));
    EXPECT_TRUE(replaced.empty());

    fx.reset();
    EXPECT_FALSE(HiddenWindow());
}

TEST_F(Notifications, AChangeRightAfterACallbackIsNeverLost) {
    ASSERT_TRUE(TreskFX_RegisterChangeNotification(fx.get(), 0, OnParameter, &calls));
    const UniqueHandle change(OpenEventA(EVENT_MODIFY_STATE, FALSE, "Global\\ParameterChangeNotification0"));
    for (size_t round = 1; round <= 500; ++round) {
        SetEvent(change.get());
        // Waiting for at least this many calls lets a surplus one end the wait too, and the exact
        // comparison then catches it.
        PumpUntil([&] { return calls.size() >= round; });
        ASSERT_EQ(calls.size(), round);
    }
}

// Another program's change comes just after the registration has returned, and another listener clears its signal.
TEST_F(Notifications, AChangeRightAfterTheRegistrationIsHeard) {
    const UniqueHandle change(OpenEventA(EVENT_MODIFY_STATE, FALSE, "Global\\ParameterChangeNotification0"));
    ASSERT_TRUE(TreskFX_RegisterChangeNotification(fx.get(), 0, OnParameter, &calls));
    SetEvent(change.get());
    // SetEvent releases the threads that are waiting at that moment, even if the event is reset
    // right after. The change is therefore heard only if the listener was already waiting when the
    // registration returned.
    ResetEvent(change.get());
    PumpUntil([&] { return !calls.empty(); });
    EXPECT_THAT(calls, ElementsAre("parameter 0 0"));
}

// The threads of this process.
std::set<DWORD> OwnThreads() {
    std::set<DWORD> threads;
    // A thread snapshot covers the whole system whatever process id is given, hence the comparison
    // with the owner below.
    const UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot.get(), &entry); more; more = Thread32Next(snapshot.get(), &entry)) {
        if (entry.th32OwnerProcessID == GetCurrentProcessId()) threads.insert(entry.th32ThreadID);
    }
    return threads;
}

// Keeps one thread of ours busy on the first processor, for as long as it lives.
class BusyProcessor {
public:
    BusyProcessor()
        : m_thread([this] {
              SetThreadAffinityMask(GetCurrentThread(), 1);
              while (!m_stop) {
              }
          }) {}
    ~BusyProcessor() {
        // The thread leaves its loop only on this flag, so it has to be set before the join.
        m_stop = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};

// Each callback stands for a program that changes the store at once, and whose signal another listener clears at once.
// The listener's worker shares a busy processor at the lowest priority, so it is slow to go back to waiting; a
// callback that came before it was back would lose that change for good.
TEST_F(Notifications, AChangeWhoseSignalAnotherListenerClearsAtOnceIsStillHeard) {
    // Static, because a lambda has to be free of captures to serve as the callback pointer. The
    // UniqueHandle below owns the event.
    static HANDLE change = nullptr;
    const UniqueHandle event(OpenEventA(EVENT_MODIFY_STATE, FALSE, "Global\\ParameterChangeNotification0"));
    change = event.get();
    const auto changeAndClear = [](int id, double value, void* calls) {
        OnParameter(id, value, calls);
        SetEvent(change);
        ResetEvent(change);
    };
    const std::set<DWORD> before = OwnThreads();
    ASSERT_TRUE(TreskFX_RegisterChangeNotification(fx.get(), 0, changeAndClear, &calls));
    const BusyProcessor busy;
    // The threads that are new since the first look are the listener's and the one of
    // BusyProcessor. Both end up on the first processor at idle priority and have to take turns
    // there.
    for (const DWORD id : OwnThreads()) {
        if (before.contains(id)) continue;
        const UniqueHandle worker(OpenThread(THREAD_SET_INFORMATION | THREAD_QUERY_INFORMATION, FALSE, id));
        SetThreadAffinityMask(worker.get(), 1);
        SetThreadPriority(worker.get(), THREAD_PRIORITY_IDLE);
    }

    // One signal from outside starts the chain, and from then on each callback raises the next. A
    // single lost change would stop it short of 300.
    SetEvent(change);
    PumpUntil([&] { return calls.size() >= 300; });
    EXPECT_GE(calls.size(), 300u);
    // Ends the chain.
    TreskFX_RegisterChangeNotification(fx.get(), 0, OnParameter, &calls);
}

TEST_F(Notifications, ListenersComeAndGoBesideOneThatKeepsResettingTheEvents) {
    ASSERT_TRUE(TreskFX_RegisterChangeNotification(fx.get(), 0, OnParameter, &calls));
    ASSERT_TRUE(TreskFX_Preset_RegisterChangeNotification(fx.get(), nullptr, nullptr));
    for (int round = 0; round < 30; ++round) {
        // The handle closes at the end of each round, so listeners register and leave 30 times.
        const UniqueEffect passing = OpenEffect();
        ASSERT_TRUE(TreskFX_RegisterChangeNotification(passing.get(), 0, nullptr, nullptr));
        ASSERT_TRUE(TreskFX_Preset_RegisterChangeNotification(passing.get(), nullptr, nullptr));
    }
    // Each of them signalled as it left.
    PumpUntil([&] { return !calls.empty(); });
    EXPECT_FALSE(calls.empty());
    EXPECT_FALSE(HiddenWindow(HiddenWindow()));
}

}  // namespace
