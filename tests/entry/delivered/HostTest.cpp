/*
 * Presses controls in the delivered DLL's panel and changes the effect behind its back, then
 * checks that each side hears of the other. The fixture opens its own handle on the effect, so a
 * test can write a setting and read the active modes without the panel. Changes reach the panel
 * through PlainHost_HearEffectChange, and presses come back through MakeOutputActive, which notes
 * each output in broadcasts. Each test makes one run first, so that the panel has started before
 * anything is pressed or changed.
 */
#include "tests/entry/delivered/Host.h"

#include <gmock/gmock.h>

#include "entry/VeltoAudioQnO.h"
#include "framework/core/FourCC.h"
#include "framework/gui/Control.h"
#include "framework/gui/StandardGUI.h"
#include "panel/ParamIds.h"
#include "tests/support/EffectStore.h"
#include "tests/support/RunningEffect.h"
#include "tests/support/ScriptedCoreAudio.h"

namespace {

constexpr const char* kLayouts[] = {"ORRA", "ORRB", "ORRE"};
constexpr int kSmallSpeakers = 2, kMediumSpeakers = 4;
constexpr int kMusic = 1, kGaming = 2;
constexpr unsigned kBassId = 4;

// The host in C, run on a machine with one endpoint and the effect on Music for small speakers. The test stands for the
// user and for the effect's change listener.
class DeliveredHost : public testing::Test {
protected:
    // The destructor body runs before the members go, so api and broadcasts still exist if closing
    // calls back.
    ~DeliveredHost() override { PlainHost_Close(host); }

    std::string Layout() {
        const PluginInstance* instance = PlainHost_Instance(host);
        return instance ? TCFourCC(instance->component.subComponent).ToString() : "none";
    }
    SIZE WindowSize() {
        // Stays empty when the call fails, which gives 0 by 0 and not leftover numbers.
        RECT rect{};
        GetWindowRect(PlainHost_Window(host), &rect);
        return {rect.right - rect.left, rect.bottom - rect.top};
    }

    // A press and a release in the middle of the control, through the host's window.
    void Click(const char* name) {
        const PluginInstance& instance = *PlainHost_Instance(host);
        const cControl_X* control = static_cast<const CStandardGUI_X*>(instance.gui)->FindControl(name);
        // A failed assertion leaves only this function; the calling test goes on.
        ASSERT_TRUE(control) << name;
        const TURect<short>& rect = control->GetDrawableRect();
        const LPARAM centre = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        const HWND window = static_cast<HWND>(instance.window->handle);
        // Posted messages wait in the queue until a run dispatches them. A run makes its idle call
        // last, so what the panel asks for there is carried out by the second run.
        PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, centre);
        PostMessageW(window, WM_LBUTTONUP, 0, centre);
        PlainHost_Run(host);
        PlainHost_Run(host);
    }

    std::pair<int, int> ActivePair() {
        std::pair<int, int> pair{-1, -1};
        TreskFX_Preset_GetActive(api.get(), &pair.first, &pair.second);
        return pair;
    }
    static void MakeOutputActive(void* self, int output) {
        DeliveredHost& test = *static_cast<DeliveredHost*>(self);
        test.broadcasts.push_back(output);
        // The sound mode is read before the switch and handed back with it: from 2 and 1, a press
        // on Medium leads to 4 and 1.
        TreskFX_Preset_SetActive(test.api.get(), output, test.ActivePair().second);
    }

    ScriptedCoreAudio audio;
    PrivateRegistry registry;
    ScriptedEndpoint& speakers = audio.AddEndpoint();
    RunningEffect effect{registry, {}, kSmallSpeakers};
    const UniqueEffect api = OpenEffect();
    std::vector<int> broadcasts;
    // Declared last because the callback gets this and uses api and broadcasts, which must be
    // built by then.
    PlainHost* const host = PlainHost_Open(DELIVERED_FOLDER L"/VeltoAudioQnO.dll", kLayouts, std::size(kLayouts),
                                           {this, &MakeOutputActive});
};

TEST_F(DeliveredHost, TellsThePanelOfChangesMadeElsewhere) {
    ASSERT_TRUE(host);
    PlainHost_Run(host);
    TreskFX_Preset_SetParameter(api.get(), kBassId, 13, kActiveMode, kActiveMode);
    PlainHost_HearEffectChange(host, false);
    EXPECT_EQ(PlainHost_State(host, PARAM_VELTO_BASS_INTENSITY), 13);

    TreskFX_Preset_SetActive(api.get(), kSmallSpeakers, kGaming);
    PlainHost_HearEffectChange(host, true);
    EXPECT_EQ(PlainHost_State(host, PARAM_SOUND_MODE_GAMING), 1);
    EXPECT_EQ(PlainHost_State(host, PARAM_SOUND_MODE_MUSIC), 0);
}

TEST_F(DeliveredHost, MakesTheBroadcastOutputModeTheActiveOne) {
    ASSERT_TRUE(host);
    PlainHost_Run(host);
    Click("Medium");
    // The panel announces the active output when it starts, and then the one that was pressed.
    EXPECT_THAT(broadcasts, testing::ElementsAre(kSmallSpeakers, kMediumSpeakers));
    EXPECT_EQ(ActivePair(), std::pair(kMediumSpeakers, kMusic));
    PlainHost_HearEffectChange(host, true);
    EXPECT_EQ(PlainHost_State(host, PARAM_OUTPUT_MODE_SIZE_MEDIUM), 1);
}

TEST_F(DeliveredHost, SwapsTheLayoutWhenTheViewButtonIsPressedAndMinimisesOnRequest) {
    ASSERT_TRUE(host);
    PlainHost_Run(host);
    const std::pair<const char*, SIZE> kCycle[] = {{"ORRB", {650, 371}}, {"ORRE", {415, 283}}, {"ORRA", {650, 679}}};
    for (const auto& [layout, size] : kCycle) {
        Click("Collapse");
        EXPECT_EQ(Layout(), layout);
        EXPECT_EQ(WindowSize().cx, size.cx) << layout;
        EXPECT_EQ(WindowSize().cy, size.cy) << layout;
    }
    Click("hide");
    // The cycle has ended on ORRA, so this control is looked up there.
    EXPECT_TRUE(IsIconic(PlainHost_Window(host)));
}

}  // namespace
