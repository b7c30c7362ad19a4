/*
 * Drives the panel's sound mode, output size and master controls, by clicks or by parameters that
 * the host sets, and checks that all views of the state agree: the messages sent, the lit buttons,
 * the parameter values and the stored registry settings. Reading Messages() also empties the list,
 * so each check sees what came since the last one. SizeObject plays the codec maker's COM object
 * and records the sizes it is given. Where a switch is impossible or made elsewhere, the buttons
 * must still show the effect's stored state.
 */
#include <set>

#include "panel/CodecSpeakerSize.h"
#include "tests/support/PanelFixture.h"

using namespace testing;

namespace {

// The codec maker's object and its factory in one, registered for as long as it lives.
class SizeObject : public ISlvTreskApi, public IClassFactory {
public:
    // COM in this process now finds this object when the class is requested, without a registry
    // entry or a DLL.
    SizeObject() {
        CoRegisterClassObject(CLSID_SlvTreskApi, static_cast<IClassFactory*>(this), CLSCTX_INPROC_SERVER,
                              REGCLS_MULTIPLEUSE, &m_registration);
    }
    ~SizeObject() {
        // COM holds a reference of its own while the class is registered, so revoking comes before
        // the count. The fixture's host can outlive this object, so the panel must have released
        // its interfaces by now.
        CoRevokeClassObject(m_registration);
        EXPECT_EQ(m_references, 0);
    }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        *object = nullptr;
        if (iid == IID_ISlvTreskApi) *object = static_cast<ISlvTreskApi*>(this);
        // Both bases derive from IUnknown, so one of them has to be chosen; IUnknown always goes
        // through IClassFactory, which gives the object a single identity for COM.
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IClassFactory)) *object = static_cast<IClassFactory*>(this);
        if (*object) AddRef();
        return *object ? S_OK : E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_references; }
    // Nothing is deleted at zero, because the tests keep the object on the stack.
    STDMETHODIMP_(ULONG) Release() override { return --m_references; }
    // No new object is made: all clients share this one, and so all calls end up in one list.
    STDMETHODIMP CreateInstance(IUnknown*, REFIID iid, void** object) override { return QueryInterface(iid, object); }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }
    STDMETHODIMP SetSpeakerSize(LPCWSTR endpointId, ESlvDeviceKind kind, UINT size) override {
        // An empty endpoint id leaves the text starting with a space, as in " kind 2 size 0".
        calls.push_back(Format("%s kind %u size %u", ToAnsi(endpointId).c_str(), kind, size));
        return S_OK;
    }

    std::vector<std::string> calls;

private:
    DWORD m_registration = 0;
    int m_references = 0;
};

class Modes : public PanelFixture {
protected:
    // Stored gives texts such as "dword 5"; cutting six characters leaves the number. The output
    // comes first, so "5,1" is output 5 with sound mode 1.
    static std::string ActivePair() {
        return Stored(kGeneral, "ActiveOutputMode").substr(6) + "," + Stored(kGeneral, "ActiveSoundMode").substr(6);
    }
    static std::set<std::string> AllTypes() {
        std::set<std::string> types;
        // Seven outputs with five sound modes each: pair 34 is output 6, mode 4. The set keeps
        // each distinct type once, so a single element means that all 35 agree.
        for (int pair = 0; pair < 35; ++pair) types.insert(Stored(UserKey(pair / 5, pair % 5), "Type"));
        return types;
    }
    // Registers the built-in presets without those that the predicate picks.
    static void RemoveDefaults(auto unwanted) {
        // The predicate names what to drop, while RegisterDefaults expects what to keep, hence the
        // negation.
        RegisterDefaults([&](const CVeltoAudioPreset& preset) { return !unwanted(preset); });
    }
    // The output modes that have been broadcast under that name and not yet dispatched.
    std::vector<int> TakeBroadcasts(const char* name) {
        // Windows gives every caller the same number for the same name, so the panel's message can
        // be picked out of the queue by it.
        const UINT number = RegisterWindowMessageA(name);
        std::vector<int> outputs;
        for (MSG message; PeekMessageW(&message, nullptr, number, number, PM_REMOVE);) {
            // A broadcast reaches every top-level window, so only the copy for the host's window
            // counts; the others are removed uncounted.
            if (message.hwnd == host->TopWindow()) outputs.push_back(message.wParam);
        }
        return outputs;
    }
};

TEST_F(Modes, ASoundModeIsSwitchedUnderTheBypassAndItsValuesAreShown) {
    Open();
    Click("Movies");
    // The order matters: bypass on, then the new values in one message, then bypass off, so that
    // no half-changed preset is heard.
    EXPECT_THAT(Messages(), ElementsAre("parameter 1=1", HasSubstr(" 4=70 "), "parameter 1=0"));
    EXPECT_EQ(ActivePair(), "0,0");
    EXPECT_THAT(LitModes(), ElementsAre(PARAM_SOUND_MODE_MOVIES));
    EXPECT_EQ(Value(PARAM_VELTO_BASS_INTENSITY), 70);
    EXPECT_EQ(Value(PARAM_LEVELLER_ACTIVE), 1);

    Click("Movies");
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(Modes, TheMasterSwitchesEveryPresetOffAndEachEditionHasItsWayBack) {
    const struct {
        const char* layout;
        // Tells whether clearing the master parameter is enough to bring the presets back; if not,
        // only choosing a sound mode does it.
        bool masterToggles;
    } editions[] = {{"ORRA", true}, {"ORRB", false}, {"ORRD", false}};
    for (const auto& [layout, masterToggles] : editions) {
        SCOPED_TRACE(layout);
        Open(layout);
        Click("Master");
        // Off is stored in all 35 pairs, not just in the active one.
        EXPECT_THAT(AllTypes(), ElementsAre("dword 1"));
        EXPECT_THAT(Messages(), ElementsAre(HasSubstr(" 6=0 ")));
        EXPECT_EQ(Value(PARAM_MASTERBP), 1);
        EXPECT_THAT(LitModes(), IsEmpty());

        Set(PARAM_MASTERBP, 0);
        // Where the master does not toggle, it springs back to 1, and the presets stay off until
        // Music is clicked.
        EXPECT_EQ(Value(PARAM_MASTERBP), !masterToggles);
        if (!masterToggles) Click("Music");
        // Each preset has its own leveller setting back.
        EXPECT_THAT(AllTypes(), ElementsAre("dword 4", "dword 8"));
        EXPECT_EQ(StoredParameter(kGeneral, 6), 1);
        EXPECT_EQ(StoredParameter(kGeneral, 1), 0);
        EXPECT_EQ(Value(PARAM_MASTERBP), 0);
        EXPECT_THAT(LitModes(), ElementsAre(PARAM_SOUND_MODE_MUSIC));
        // Discards the messages of this edition, since the next pass expects exactly one after its
        // own click.
        Messages();
    }
}

TEST_F(Modes, AHiddenPanelDoesNotSwitchOff) {
    for (const char* layout : {"ORRA", "ORRB"}) {
        Open(layout);
        ShowWindow(host->TopWindow(), SW_HIDE);
        Set(PARAM_MASTERBP, 1);
        EXPECT_THAT(AllTypes(), Not(Contains("dword 1")));
        // The parameter itself falls back to 0, so the host does not keep showing a switch that
        // had no effect.
        EXPECT_EQ(Value(PARAM_MASTERBP), 0) << layout;
    }
}

TEST_F(Modes, WhatTheEffectLacksLeavesTheButtonsOnItsRealState) {
    // Large headphones are output 5, so they lose their presets along with the Speech mode used
    // below.
    RemoveDefaults([](const auto& preset) { return preset.GetSoundMode() > kGaming || preset.GetOutputMode() > 4; });
    SwitchTo(kSmallHeadphones, kMusic);
    Open("ORRB");
    Click("Large");
    EXPECT_THAT(LitSizes(), ElementsAre(PARAM_OUTPUT_MODE_SIZE_SMALL));
    Click("Speech");
    EXPECT_THAT(LitModes(), ElementsAre(PARAM_SOUND_MODE_MUSIC));

    Click("Master");
    // A mode without a preset cannot serve as the way back from the master either: the panel stays
    // off and the pair unchanged.
    Click("Speech");
    EXPECT_THAT(LitModes(), IsEmpty());
    EXPECT_EQ(Value(PARAM_MASTERBP), 1);
    EXPECT_EQ(ActivePair(), "1,1");
}

TEST_F(Modes, WhatTheEffectRefusesLeavesTheButtonsOnItsRealState) {
    // The effect cannot create the key of another pair below a volatile one.
    Configure("VeltoAudioGUIType", 0x100);
    SwitchTo(kSmallHeadphones, kMusic);
    const SizeObject driver;
    // The tree must go first, because opening an existing key would not make it volatile. Parent
    // and active pair are then created volatile; Windows refuses a lasting subkey below such a
    // parent, so just the pair 1,1 is available.
    RegDeleteTreeA(StoreKey("VeltoAudio\\Presets").get(), "User");
    for (const std::string& path : {std::string("VeltoAudio\\Presets\\User"), UserKey(kSmallHeadphones, kMusic)}) {
        UniqueKey key;
        RegCreateKeyExA(StoreKey("").get(), path.c_str(), 0, nullptr, REG_OPTION_VOLATILE, KEY_READ, nullptr, Out(key),
                        nullptr);
    }
    Open();
    Click("Large");
    Click("Gaming");
    EXPECT_EQ(ActivePair(), "1,1");
    EXPECT_THAT(LitSizes(), ElementsAre(PARAM_OUTPUT_MODE_SIZE_SMALL));
    EXPECT_THAT(LitModes(), ElementsAre(PARAM_SOUND_MODE_MUSIC));
    // The one call comes from opening the panel; the refused size never reaches the codec's
    // object. The id is empty because Open was given no endpoint.
    EXPECT_THAT(driver.calls, ElementsAre(" kind 2 size 0"));
    // The bypass must not stay on after a switch that failed.
    EXPECT_EQ(StoredParameter(kGeneral, 1), 0);
}

TEST_F(Modes, SettingsSavedInAnotherModeLeaveTheButtonsOnTheEffectsState) {
    Open("ORRB");
    const std::string saved = host->Chunk();
    // The effect moves on while the saved settings still describe the earlier mode; restoring them
    // must not move the buttons back.
    SwitchTo(kLargeHeadphones, kGaming);
    Open();
    host->SetChunk(saved);
    EXPECT_EQ(Value(PARAM_VELTO_BASS_INTENSITY), 55);
    EXPECT_THAT(LitModes(), ElementsAre(PARAM_SOUND_MODE_GAMING));
    EXPECT_THAT(LitSizes(), ElementsAre(PARAM_OUTPUT_MODE_SIZE_LARGE));
    EXPECT_EQ(Value(PARAM_COLLAPSE), 0);
}

TEST_F(Modes, APairWithoutATypeGetsItsDefaultOrElseOff) {
    RemoveDefaults([](const auto& preset) { return preset.GetSoundMode() == kSpeech && preset.GetSubTypeMask() != 0; });
    RegDeleteValueA(StoreKey(UserKey(kSmallSpeakers, kMovies)).get(), "Type");
    Open();
    EXPECT_EQ(Stored(UserKey(kSmallSpeakers, kMovies), "Type"), "dword 40");
    // With no default to fall back on, the pair gets type 1, the one that the master stores for
    // off.
    EXPECT_EQ(Stored(UserKey(kSmallSpeakers, kSpeech), "Type"), "dword 1");
}

TEST_F(Modes, ASizeIsBroadcastForSomebodyElseToSwitch) {
    const std::pair<DWORD, const char*> variants[] = {{0, "VAExternalOutputMode"},
                                                      {0x400, "WM_TreskFX_QEL_ExternalOutputMode"}};
    for (const auto& [guiType, message] : variants) {
        Configure("VeltoAudioGUIType", guiType);
        SwitchTo(kSmallSpeakers, kMusic);
        Open();
        host->Click(Centre("Medium"));
        // The message carries the complete output mode, not just the size: Medium on speakers is
        // 2, which is also the first number of the pair below.
        EXPECT_THAT(TakeBroadcasts(message), ElementsAre(kMediumSpeakers));
        EXPECT_THAT(LitSizes(), ElementsAre(PARAM_OUTPUT_MODE_SIZE_MEDIUM));
        EXPECT_EQ(ActivePair(), "2,1");
    }
}

TEST_F(Modes, WithTheCodecsObjectThePanelSwitchesTheSizeItself) {
    Configure("VeltoAudioGUIType", 0x100);
    PrepareEndpoint(speakers.Id(), kSmallHeadphones);
    // The target pair is switched off beforehand, so that the panel has to show the master on and
    // no lit mode once it arrives there.
    TreskFX_Preset_SetType(OpenEffect().get(), kLargeHeadphones, kMusic, 1);
    const SizeObject driver;
    OpenWith({.endpointId = speakers.Id()});

    host->Click(Centre("Large"));
    EXPECT_THAT(TakeBroadcasts("VAExternalOutputMode"), IsEmpty());
    // The object is told the current size on opening and the new one on the click, each with the
    // id of the endpoint.
    EXPECT_THAT(driver.calls, ElementsAre(speakers.Id() + " kind 2 size 0", speakers.Id() + " kind 2 size 2"));
    EXPECT_EQ(ActivePair(), "5,1");
    EXPECT_THAT(LitSizes(), ElementsAre(PARAM_OUTPUT_MODE_SIZE_LARGE));
    EXPECT_EQ(Value(PARAM_VELTO_BASS_FREQUENCY), 55);
    EXPECT_EQ(Value(PARAM_MASTERBP), 1);
    EXPECT_THAT(LitModes(), IsEmpty());
}

TEST_F(Modes, UndoDoesNotCarryAValueOverToAnotherOutput) {
    Open();
    for (const int notches : {1, 2}) host->Wheel(Centre("Bass"), notches);
    host->Key('Z', TP_MODIFIER_PRIMARY);
    // Undo takes back only the second turn of the wheel, so the value after the first, 56,
    // remains. That first turn could still be undone.
    EXPECT_EQ(StoredParameter(kGeneral, 4), 56);

    SwitchTo(kLargeHeadphones, kMusic);
    // SwitchTo goes past the panel, which learns of the new output through this parameter. The
    // step left over belongs to the old output and must not be written to the new one.
    host->SetState(PARAM_PRESET_CHANGE_NOTIFICATION, 1);
    host->Key('Z', TP_MODIFIER_PRIMARY);
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(Modes, TheHostsSwitchLeavesNoHistoryForTheOtherMode) {
    const struct {
        uint32_t there, back;
        DWORD guiType;
    } switches[] = {{PARAM_SOUND_MODE_MOVIES, PARAM_SOUND_MODE_MUSIC, 0},
                    // With the codec's object the panel switches the output itself.
                    {PARAM_OUTPUT_MODE_SIZE_LARGE, PARAM_OUTPUT_MODE_SIZE_SMALL, 0x100}};
    const SizeObject driver;
    for (const auto& [there, back, guiType] : switches) {
        SCOPED_TRACE(there);
        Configure("VeltoAudioGUIType", guiType);
        SwitchTo(kSmallHeadphones, kMusic);
        Open();
        // Leaves a step to undo and one to redo.
        const auto twoStepsAndUndo = [&] {
            for (const int notches : {1, 2}) host->Wheel(Centre("Bass"), notches);
            host->Key('Z', TP_MODIFIER_PRIMARY);
            Messages();
        };
        const auto historyDoesNothing = [&] {
            // Comparing the whole store also catches a write that sends no message, or one into
            // another pair.
            const auto before = WholeStore();
            host->Key('Z', TP_MODIFIER_PRIMARY);
            host->Key('Y', TP_MODIFIER_PRIMARY);
            EXPECT_THAT(Messages(), IsEmpty());
            EXPECT_EQ(WholeStore(), before);
        };
        twoStepsAndUndo();
        host->SetState(there, 1);
        // Makes sure that the switch took place; otherwise an idle history would prove nothing.
        EXPECT_NE(ActivePair(), "1,1");
        Messages();
        historyDoesNothing();

        // New steps are made in the second mode, so the way back is tested with a history of its
        // own. Steps from the first round must not come back to life either.
        twoStepsAndUndo();
        host->SetState(back, 1);
        EXPECT_EQ(ActivePair(), "1,1");
        Messages();
        historyDoesNothing();
    }
}

TEST_F(Modes, ThePresetNotificationFollowsANewOutput) {
    Open();
    EXPECT_TRUE(IsDisabled(PARAM_OUTPUT_MODE_SIZE_SMALL));
    SwitchTo(kMediumHeadphones, kSpeech);
    // One notification must refresh everything at once: size, mode, which buttons are enabled, and
    // the values. The panel only reads here, hence no messages.
    host->SetState(PARAM_PRESET_CHANGE_NOTIFICATION, 1);
    EXPECT_THAT(LitSizes(), ElementsAre(PARAM_OUTPUT_MODE_SIZE_MEDIUM));
    EXPECT_THAT(LitModes(), ElementsAre(PARAM_SOUND_MODE_SPEECH));
    EXPECT_FALSE(IsDisabled(PARAM_OUTPUT_MODE_SIZE_SMALL));
    EXPECT_FALSE(IsDisabled(PARAM_OUTPUT_MODE_TYPE_HEADPHONES));
    EXPECT_EQ(Value(PARAM_VELTO_BASS_FREQUENCY), 80);
    EXPECT_EQ(Value(PARAM_LEVELLER_ACTIVE), 1);
    EXPECT_THAT(Messages(), IsEmpty());

    // A type that cannot be read is not taken for "on".
    Click("Master");
    RegDeleteValueA(StoreKey(UserKey(kMediumHeadphones, kSpeech)).get(), "Type");
    host->SetState(PARAM_PRESET_CHANGE_NOTIFICATION, 1);
    // The master was on before the type vanished, and it has to stay on.
    EXPECT_EQ(Value(PARAM_MASTERBP), 1);

    // Output 7 lies outside the seven stored outputs, 0 to 6, and the panel answers with the
    // explanatory text.
    SwitchTo(7, kMusic);
    host->SetState(PARAM_PRESET_CHANGE_NOTIFICATION, 1);
    EXPECT_EQ(Label("DisableText"), "VeltoAudio processes internal speakers output only\r\n");
}

}  // namespace
