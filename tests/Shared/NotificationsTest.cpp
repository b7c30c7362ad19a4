#include <functional>

#include "tests/Shared/EffectFixture.h"
#include "tests/support/TestWindow.h"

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

    static void PumpUntil(const std::function<bool()>& done) {
        while (!done() && MsgWaitForMultipleObjects(0, nullptr, FALSE, 30'000, QS_ALLINPUT) == WAIT_OBJECT_0)
            PumpMessages();
    }
    static HWND HiddenWindow(HWND after = nullptr) {
        return FindWindowExA(nullptr, after, "TreskNotifications", "ChangeNotify");
    }

    UniqueEffect fx = OpenEffect();
    Calls calls;
};

TEST_F(Notifications, AnotherProcessIsHeardThroughTheMessageLoop) {
    EXPECT_FALSE(HiddenWindow());
    Calls replaced;
    ASSERT_TRUE(TreskFX_Preset_RegisterChangeNotification(fx.get(), OnPreset, &replaced));
    ASSERT_TRUE(TreskFX_Preset_RegisterChangeNotification(fx.get(), OnPreset, &calls));
    ASSERT_TRUE(TreskFX_RegisterChangeNotification(fx.get(), 0, OnParameter, &calls));
    ASSERT_TRUE(HiddenWindow());
    EXPECT_FALSE(HiddenWindow(HiddenWindow()));

    ScriptedEffect other;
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
        PumpUntil([&] { return calls.size() >= round; });
        ASSERT_EQ(calls.size(), round);
    }
}

TEST_F(Notifications, ListenersComeAndGoBesideOneThatKeepsResettingTheEvents) {
    ASSERT_TRUE(TreskFX_RegisterChangeNotification(fx.get(), 0, OnParameter, &calls));
    ASSERT_TRUE(TreskFX_Preset_RegisterChangeNotification(fx.get(), nullptr, nullptr));
    for (int round = 0; round < 30; ++round) {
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
