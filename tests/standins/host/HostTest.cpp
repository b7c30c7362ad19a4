#include <gmock/gmock.h>

#include <filesystem>

#include "panel/ParamIds.h"
#include "standins/effect/Installer.h"
#include "standins/host/EffectWatcher.h"
#include "standins/host/HostWindow.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EffectStore.h"
#include "tests/support/PrivateRegistry.h"
#include "tests/support/ScriptedCoreAudio.h"
#include "tests/support/TestWindow.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;
using testing::StartsWith;

bool Eventually(const std::function<bool()>& condition) {
    const ULONGLONG deadline = GetTickCount64() + 30'000;
    for (PumpMessages(); !condition(); PumpMessages()) {
        if (GetTickCount64() > deadline) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
    }
    return true;
}

TEST(LayoutCycle, StaysWithinOneEditionAndOneScale) {
    const std::tuple<const char*, int, const char*> kCases[] = {
        {"ORRA", 144, "ORRA ORRB ORRE ORRA"},
        {"ORRL", 96, "ORRL ORRH ORRI ORRL"},
        {"ORRQ", 96, "ORRQ ORRS ORRQ ORRS"},
        {"ORRD", 96, "ORRD ORRD ORRD ORRD"},
        {"ORAC", 119, "ORRA ORRB ORRE ORRA"},
        {"ORAB", 120, "ORRJ ORRL ORRJ ORRL"},
        {"ORAA", 192, "ORRR ORRR ORRR ORRR"},
        {"orra", 96, ""},
        {"GNEQ", 96, ""},
    };
    for (const auto& [code, dpi, expected] : kCases) {
        std::optional<CLayoutCycle> cycle = CLayoutCycle::Find(code, dpi);
        std::string shown = cycle ? cycle->Current() : "";
        for (int press = 0; cycle && press < 3; ++press, cycle->Advance()) shown += " " + cycle->Next();
        EXPECT_EQ(shown, expected) << code;
    }
}

TEST(HostProgram, SaysWhatIsWrong) {
    const std::tuple<const char*, const char*, DWORD> kCases[] = {
        {"--help", "Usage: VeltoAudioHost", 0},
        {"--bogus", "VeltoAudioHost: --bogus is not an option; --help lists them", 2},
        {"-dpi 96", "VeltoAudioHost: -dpi is not an option; --help lists them", 2},
        {"--dpi", "VeltoAudioHost: --dpi wants a value", 2},
        {"--dpi abc", "VeltoAudioHost: --dpi wants a whole number of 1 or more, not abc", 2},
        {"--dpi 12x", "VeltoAudioHost: --dpi wants a whole number of 1 or more, not 12x", 2},
        {"--dpi 0", "VeltoAudioHost: --dpi wants a whole number of 1 or more, not 0", 2},
        // The least DPI is taken, so the next mistake is the one named.
        {"--dpi 1 --bogus", "VeltoAudioHost: --bogus is not an option; --help lists them", 2},
        {"ORRA ORRB", "VeltoAudioHost: ORRB is a second layout; give one", 2},
        {"--endpoint 3", "VeltoAudioHost: --endpoint wants an id that begins with {, not 3", 2},
        {"ORRZ", "VeltoAudioHost: ORRZ is neither a layout nor an edition; --help lists them", 1},
    };
    for (const auto& [arguments, message, exitCode] : kCases) {
        ChildProcess host("VeltoAudioHost.exe", arguments);
        EXPECT_THAT(host.ReadLine(), Optional(StartsWith(message))) << arguments;
        EXPECT_EQ(host.WaitForExit(), exitCode) << arguments;
    }
}

TEST(HostProgram, NamesTheLibraryWhenThatIsMissing) {
    namespace fs = std::filesystem;
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    const fs::path programs = fs::path(self).parent_path();
    fs::create_directory(programs / "alone");
    fs::remove(programs / "alone" / "VeltoAudioHost.exe");
    fs::copy_file(programs / "VeltoAudioHost.exe", programs / "alone" / "VeltoAudioHost.exe");

    ChildProcess host("alone\\VeltoAudioHost.exe");
    EXPECT_THAT(host.ReadLine(), Optional(HasSubstr("VeltoAudioQnO.dll is missing")));
    EXPECT_EQ(host.WaitForExit(), 1u);
}

// A notification comes at once and once more after the catch-up delay, however often the host asks, and then no more:
// left owed, it would have the panel read the whole store at every notification for ever.
TEST(EffectWatcher, OwesANotificationOnceAndOnceMoreAfterTheCatchUpDelay) {
    using Clock = CEffectWatcher::Clock;
    const PrivateRegistry registry;
    // Kept open: a handle that closes signals both events.
    const UniqueEffect other = OpenEffect("APORenderGFX;");
    TakeSignals();
    Clock::time_point since = Clock::now();
    CEffectWatcher watcher("");

    std::vector<uint32_t> taken;
    const auto take = [&] { return !(taken = watcher.TakeNotifications()).empty(); };
    // What changed before it listened, and then a change that it heard.
    for (const uint32_t owed : {PARAM_PRESET_CHANGE_NOTIFICATION, PARAM_PARAMETER_CHANGE_NOTIFICATION}) {
        SCOPED_TRACE(owed);
        ASSERT_TRUE(Eventually(take));
        EXPECT_THAT(taken, ElementsAre(owed));
        ASSERT_TRUE(Eventually(take));
        EXPECT_THAT(taken, ElementsAre(owed));
        EXPECT_GE(Clock::now() - since, CEffectWatcher::kCatchUpDelay);

        EXPECT_FALSE(take());
        const Clock::time_point dueAgain = Clock::now() + CEffectWatcher::kCatchUpDelay;
        ASSERT_TRUE(Eventually([&] { return Clock::now() > dueAgain; }));
        EXPECT_FALSE(take());

        since = Clock::now();
        TreskFX_SetParameter(other.get(), 4, 41);
    }
}

// The panel on the second of two endpoints, which has small headphones plugged in.
class Host : public testing::Test {
protected:
    static constexpr int kSmallHeadphones = 1, kLargeHeadphones = 5, kGaming = 2;
    static constexpr unsigned kBassId = 4;

    Host() {
        PrepareEndpoint(audio.AddEndpoint().Id());
        endpoint = audio.AddEndpoint().Id();
        PrepareEndpoint(endpoint, kSmallHeadphones);
        effect.reset(TreskFX_Initialize(("APORenderGFX;" + endpoint).c_str(), 0, nullptr));
    }

    void Open(const char* layout) { host.emplace(library, *CLayoutCycle::Find(layout, 96), endpoint); }
    CPlugin& Plugin() { return host->GetPluginWindow().GetPlugin(); }

    double Shown(EParamId parameter) {
        double state = -1;
        Plugin().Call(&TPEntryPoints::GetParamState, parameter, &state);
        return state;
    }

    std::pair<int, int> ActiveModes() {
        std::pair<int, int> modes;
        TreskFX_Preset_GetActive(effect.get(), &modes.first, &modes.second);
        return modes;
    }

    PrivateRegistry registry;
    ScriptedCoreAudio audio;
    std::string endpoint;
    UniqueEffect effect;
    CPluginLibrary library;
    std::optional<CHostWindow> host;
};

TEST_F(Host, MakesTheBroadcastOutputActiveAndKeepsTheSoundMode) {
    Open("ORRA");
    Plugin().SetParameter(PARAM_SOUND_MODE_GAMING, 1);
    const double bass = Shown(PARAM_VELTO_BASS_INTENSITY);
    Plugin().SetParameter(PARAM_OUTPUT_MODE_SIZE_LARGE, 1);
    EXPECT_TRUE(Eventually([&] { return Shown(PARAM_VELTO_BASS_INTENSITY) == bass - 10; }));

    for (const int nonsense : {-1, -2, 7}) {
        SendMessageA(host->GetHandle(), RegisterWindowMessageA("VAExternalOutputMode"), nonsense, 0);
        EXPECT_EQ(ActiveModes(), std::pair(kLargeHeadphones, kGaming)) << nonsense;
    }
}

TEST_F(Host, CatchesUpAfterBeingMinimised) {
    Open("ORRB");
    Plugin().SetParameter(PARAM_MINIMIZE, 1);
    ASSERT_TRUE(Eventually([&] { return IsIconic(host->GetHandle()); }));
    TreskFX_Preset_SetParameter(effect.get(), kBassId, 13, kActiveMode, kActiveMode);
    ShowWindow(host->GetHandle(), SW_RESTORE);
    EXPECT_TRUE(Eventually([&] { return Shown(PARAM_VELTO_BASS_INTENSITY) == 13; }));
    EXPECT_EQ(GetFocus(), host->GetPluginWindow().GetHandle());
}

// Another listener of the change events may reset one while the host's listener is not waiting. The value is then
// stored and its signal gone, which is what writing the store behind the host's back leaves too.
TEST_F(Host, ReadsAChangeWhoseSignalAnotherListenerCleared) {
    Open("ORRA");
    const ULONGLONG settled = GetTickCount64() + 1000;
    ASSERT_TRUE(Eventually([&] { return GetTickCount64() > settled; }));

    TreskFX_Preset_SetParameter(effect.get(), kBassId, 13, kActiveMode, kActiveMode);
    ASSERT_TRUE(Eventually([&] { return Shown(PARAM_VELTO_BASS_INTENSITY) == 13; }));
    const auto [output, sound] = ActiveModes();
    StoreParameter(Format("VeltoAudio\\Endpoint1\\Presets\\Mode %d,%d,0", output, sound), kBassId, 14);
    EXPECT_TRUE(Eventually([&] { return Shown(PARAM_VELTO_BASS_INTENSITY) == 14; }));
}

TEST_F(Host, PassesOnTheAreaThatIsToBeRepainted) {
    static std::vector<TPRect> areas;
    library.SetRefresh = [](PluginInstance*, const TPRect* area) -> long {
        areas.push_back(*area);
        return TP_OK;
    };
    Open("ORRB");
    PumpMessages();
    areas.clear();
    const HWND window = host->GetPluginWindow().GetHandle();
    // Left, top, right and bottom, each a different number.
    const RECT uncovered{30, 10, 90, 50};
    InvalidateRect(window, &uncovered, FALSE);
    UpdateWindow(window);
    EXPECT_THAT(areas, testing::ElementsAre(testing::FieldsAre(10, 30, 50, 90)));
}

// The system's check for the pointer's leaving runs from a timer, whose message comes before input that is still
// queued: on a busy machine the leave of a click's short trip comes before its release. The plug-in must still hear
// that the pointer has gone, or the control it last saw under the pointer stays lit.
TEST_F(Host, TellsThePlugInOfALeaveThatCameWhileAButtonWasDown) {
    static std::vector<std::pair<char, TPPoint>> events;
    library.DoMouseDown = [](PluginInstance*, const TPEvent* event) -> long {
        events.emplace_back('d', event->where);
        return TP_OK;
    };
    library.DoMouseUp = [](PluginInstance*, const TPEvent* event) -> long {
        events.emplace_back('u', event->where);
        return TP_OK;
    };
    library.DoMouseMove = [](PluginInstance*, const TPEvent* event) -> long {
        events.emplace_back('m', event->where);
        return TP_OK;
    };
    Open("ORRB");
    const HWND window = host->GetPluginWindow().GetHandle();
    const LPARAM point = MAKELPARAM(40, 50);
    const auto inside = [](const std::pair<char, TPPoint>& event) { return event.second.h == 40; };

    for (const bool leftWhilePressed : {false, true}) {
        SCOPED_TRACE(leftWhilePressed);
        events.clear();
        SendMessageA(window, WM_MOUSEMOVE, 0, point);
        SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
        if (leftWhilePressed) SendMessageA(window, WM_MOUSELEAVE, 0, 0);
        SendMessageA(window, WM_LBUTTONUP, 0, point);
        ASSERT_GE(events.size(), 3u);
        EXPECT_EQ(events[2].first, 'u');
        if (leftWhilePressed) {
            ASSERT_EQ(events.size(), 4u);
            EXPECT_EQ(events[3].first, 'm');
            EXPECT_FALSE(inside(events[3]));
        } else {
            EXPECT_EQ(events.size(), 3u);
        }
        // Leaves the pointer outside for the next round, as the system's own check would.
        SendMessageA(window, WM_MOUSELEAVE, 0, 0);
    }
}

TEST_F(Host, ClosesOnlyWhenThePlugInHasLeftItsOwnMessageLoop) {
    // In the place of a call that opens a menu.
    library.UpdateAlg = [](PluginInstance* instance) -> long {
        PostMessageA(GetParent(static_cast<HWND>(instance->window->handle)), WM_CLOSE, 0, 0);
        PumpMessages();
        return TP_OK;
    };
    Open("ORRE");
    Plugin().Call(&TPEntryPoints::UpdateAlg);
    ASSERT_TRUE(host->GetHandle());
    EXPECT_TRUE(Eventually([&] { return !host->GetHandle(); }));
}

}  // namespace
