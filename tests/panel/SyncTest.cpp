/*
 * Checks that the panel, the registry store and the running effect agree, whichever side a change
 * comes from. In one direction a test sets a parameter, clicks, turns the wheel or types, and
 * compares the stored value with the messages that the effect received. In the other it writes to
 * the store and raises the change notification, upon which the panel reads back and informs the
 * host. Reading the messages also removes them, so a bare call of Messages() discards what the
 * preparation caused.
 */
#include <cmath>

#include "support/Security.h"
#include "tests/support/PanelFixture.h"

using namespace testing;

namespace {

// Both helpers work on the user's copy of the internal Music preset, so that an id alone names a
// value. For any other key the tests call the free functions.
class Sync : public PanelFixture {
protected:
    // Without the leading scope operator the name would find this member again, which hides the
    // free function.
    static void StoreParameter(unsigned id, double value) { ::StoreParameter(UserKey(kInternal, kMusic), id, value); }
    static std::optional<double> UserValue(unsigned id) { return StoredParameter(UserKey(kInternal, kMusic), id); }
};

TEST_F(Sync, OpeningShowsWhatIsStoredAndChangesNothing) {
    StoreParameter(4, 17.25);
    StoreParameter(151, 60);
    // Too much for the first band's shelf, so the panel shows less.
    StoreParameter(43, 3);
    // The snapshot is taken after the preparation and before the first panel, so any write made by
    // opening or closing shows up as a difference.
    const auto before = WholeStore();

    for (const char* layout : {"ORRA", "ORRB", "ORRD"}) {
        Open(layout);
        EXPECT_EQ(Value(PARAM_VELTO_BASS_INTENSITY), 17.25);
        EXPECT_EQ(Value(PARAM_VELTO_TREBLE_INTENSITY), 45);
        EXPECT_EQ(Value(PARAM_CENTER_GAIN_C), 60);
        // Both centre knobs stand for the stored value 151, but the second shows it less 50: 60
        // becomes 10.
        EXPECT_EQ(Value(PARAM_CENTER_GAIN_C_2), 10);
        EXPECT_EQ(Value(BandParam(9, PARAM_BAND_1_GAIN)), 3);
        EXPECT_EQ(Value(PARAM_MASTERBP), 0);
        EXPECT_THAT(LitModes(), ElementsAre(PARAM_SOUND_MODE_MUSIC));
        EXPECT_FALSE(ShowsOverlay());

        // Initialising the algorithm again must not put a default in place of the value read from
        // the store.
        host->tp.InitAlgToHardware(&host->instance, nullptr, 0, 32000);
        EXPECT_EQ(Value(PARAM_VELTO_BASS_INTENSITY), 17.25);
        // The panel goes before the comparison, so that a write made while closing would be caught
        // too.
        host.reset();
        EXPECT_EQ(WholeStore(), before) << layout;
        EXPECT_THAT(Messages(), IsEmpty());
    }
}

TEST_F(Sync, AChangeIsStoredAndSentOnceAndTheSameValueNotAtAll) {
    // A row gives the last field only where the effect gets another number than the panel was set
    // to, as with parameter 135, where -10 is sent as 40. Elsewhere it repeats the value.
    struct Change {
        uint32_t param;
        double value;
        unsigned id;
        double sent = value;
    };
    std::vector<Change> changes = {
        {75, 1, 11},   {76, 3, 12},    {77, -30, 15},  {78, 9, 16},     {79, -70, 17}, {80, 600, 8},
        {81, 90, 5},   {82, 12.5, 14}, {83, 11, 10},   {84, 12, 7},     {85, 41, 4},   {86, -20, 3},
        {87, 0, 21},   {88, 0, 6},     {89, 0, 9},     {90, 0, 13},     {92, 1, 19},   {119, -6, 32},
        {120, 0, 150}, {121, 61, 151}, {122, 62, 152}, {125, 0, 26, 1}, {126, 0, 0},   {135, -10, 151, 40},
    };
    // The upper five bands have their panel parameters in a separate block: the fifth band starts
    // at 41 and the sixth at 94. The effect's ids run on evenly in tens, from 40 to 130. Within a
    // band the two sides order their five values differently, hence the uneven offsets.
    for (unsigned band = 0; band < 10; ++band) {
        const unsigned state = band < 5 ? 21 + 5 * band : 69 + 5 * band, id = 40 + 10 * band;
        changes.insert(changes.end(), {{state, 0, id + 4},
                                       {state + 1, 3, id},
                                       {state + 2, -12, id + 2},
                                       {state + 3, 16, id + 1},
                                       {state + 4, 5, id + 3}});
    }
    Open();
    // The first switch that goes by the preset's type rewrites the type that the defaults gave.
    Set(PARAM_LEVELLER_MODE, 1);
    Messages();

    for (const auto& [param, value, id, sent] : changes) {
        SCOPED_TRACE(param);
        Set(param, value);
        EXPECT_THAT(Messages(), ElementsAre(Format("parameter %u=%g", id, sent)));
        EXPECT_THAT(UserValue(id), Optional(DoubleEq(sent)));
        // The same value again must cause no message, so a host that repeats its automation does
        // not flood the effect.
        Set(param, value);
        EXPECT_THAT(Messages(), IsEmpty());
    }

    // Every leveller preset overrides the output trim, so it is only stored. The others have no counterpart.
    Set(PARAM_VOLUMN_TRIM_OUTPUT, -8);
    EXPECT_EQ(UserValue(27), -8);
    const auto before = WholeStore();
    for (const uint32_t param : {PARAM_BASS_INTENSITY, PARAM_LEVELLER_TARGET, PARAM_EQ_ACTIVE})
        host->SetState(param, 1);
    EXPECT_EQ(WholeStore(), before);
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(Sync, AKnobWorksOnTheStoreWhileTheEffectIsNotRunning) {
    // The effect ends before the panel opens, so the store alone can supply and take the value.
    effect.reset();
    Open();
    // Two notches raise the bass from its default of 55 to 57.
    host->Wheel(Centre("Bass"), 2);
    EXPECT_EQ(UserValue(4), 57);
}

TEST_F(Sync, AFrequencyMayBeTypedWithTheUnitThatItsFieldShows) {
    Open();
    Click("Treble Frequency");
    host->Type(L"6.5 kHz");
    host->Key(VK_RETURN);
    EXPECT_EQ(UserValue(8), 6500);
}

// A typed value goes to the nearest state, as the knob would put it, so that the field shows what is stored and sent.
TEST_F(Sync, ATypedValueIsShownAsItIsStored) {
    // Band frequencies have 1000 logarithmic states from 16 Hz to 22 kHz.
    const auto frequencyOf = [](int state) { return 16 * std::pow(1375, state / 1000.0); };
    // Typing 1000 falls between state 572, about 998 Hz, and state 573, about 1005 Hz, so the
    // nearer 998 is shown. The bass has whole steps and ends at 100, which turns 12.7 into 13 and
    // 140 into 100. A comma is taken as a decimal point.
    const struct {
        const char* control;
        const wchar_t* typed;
        unsigned id;
        const char* shown;
        double stored;
    } cases[] = {
        {"Bass", L"12.7", 4, "13", 13},
        {"Bass", L"20,2", 4, "20", 20},
        {"Bass", L"140", 4, "100", 100},
        {"Band 1 Freq", L"1000", 41, "998", frequencyOf(572)},
        {"Band 1 Freq", L"100", 41, "100", frequencyOf(254)},
        {"Band 6 Freq", L"1000", 91, "998", frequencyOf(572)},
        {"Band 6 Freq", L"1.5 kHz", 91, "1496", frequencyOf(628)},
        {"Band 6 Freq", L"22000", 91, "22000", 22000},
        {"Band 6 Gain", L"-3.27", 92, "-3.3", -3.3},
    };
    Open();
    for (const auto& [control, typed, id, shown, stored] : cases) {
        SCOPED_TRACE(testing::Message() << control << " typed " << typed);
        // The double click has to land on the value field and not on the rest of the control, so
        // its centre is worked out from the field's own rectangle.
        const TURect<short> field = Control(control).GetParamDataVec()->front().GetValueWin()->GetDrawableRect();
        host->DoubleClick({int16_t((field.left + field.right) / 2), int16_t((field.top + field.bottom) / 2)});
        host->Type(typed);
        host->Key(VK_RETURN);
        host->Idle();
        EXPECT_EQ(Control(control).GetValueWinText(0), shown);
        EXPECT_THAT(UserValue(id), Optional(DoubleNear(stored, 1e-9)));
        EXPECT_THAT(Messages(), ElementsAre(Format("parameter %u=%g", id, stored)));
    }
}

TEST_F(Sync, TheHostsEndpointChoosesTheStoreAndTheStatus) {
    ScriptedEndpoint& second = audio.AddEndpoint();
    PrepareEndpoint(speakers.Id());
    RunningEffect secondEffect(registry, second.Id(), kLargeHeadphones);
    // The first endpoint gets a format that is not supported. An overlay would therefore reveal
    // that the panel looked at the wrong one.
    speakers.SetFormat(6, 48000, 16);

    OpenWith({.endpointId = second.Id()});
    EXPECT_FALSE(ShowsOverlay());
    EXPECT_THAT(LitSizes(), ElementsAre(PARAM_OUTPUT_MODE_SIZE_LARGE));
    Set(PARAM_BALANCE, 5);
    Set(PARAM_SYSTEM_VOLUME, 50);
    EXPECT_THAT(secondEffect.TakeMessages(), ElementsAre("parameter 3=5"));
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(second.Volume(), 0.5);
}

TEST_F(Sync, TheNotificationReadsBackAndTellsTheHostOfWhatChanged) {
    Open();
    StoreParameter(7, 80);
    // Of the four stored values only the 80 may come through. NaN and infinity are ignored, so the
    // bass keeps 55, and 153 by itself does not switch the leveller on.
    StoreParameter(4, NAN);
    StoreParameter(52, INFINITY);
    StoreParameter(153, 1);
    host->SetState(PARAM_PARAMETER_CHANGE_NOTIFICATION, 1);

    // The value with id 7 is parameter 84 of the panel. The host has to get the complete gesture
    // of touch, value and release, in that order.
    EXPECT_THAT(host->TakeAutomation(),
                ElementsAre(AutomationCall{TP_PARAMETER_TOUCHED, 84, 80}, AutomationCall{TP_PARAMETER_VALUE, 84, 80},
                            AutomationCall{TP_PARAMETER_RELEASED, 84, 80}));
    EXPECT_EQ(Value(PARAM_VELTO_BASS_INTENSITY), 55);
    EXPECT_EQ(Value(PARAM_LEVELLER_ACTIVE), 0);
}

// Another program, a damaged import or a disk error may leave a value that is no number. The next change replaces it.
TEST_F(Sync, AChangeReplacesAStoredValueThatIsNoNumber) {
    const std::string settings = kGeneral, preset = UserKey(kInternal, kMusic);
    const struct {
        // The rows refer to the two strings above, which therefore have to outlive the table.
        const std::string& key;
        double damaged;
    } cases[] = {{settings, NAN}, {settings, INFINITY}, {settings, -INFINITY},
                 {preset, NAN},   {preset, INFINITY},   {preset, -INFINITY}};
    // The value rises with each case, from 31 to 36, because setting the one already shown would
    // send nothing.
    int bass = 30;
    for (const auto& [key, damaged] : cases) {
        SCOPED_TRACE(testing::Message() << key << " holds " << damaged);
        ::StoreParameter(key, 4, damaged);
        Open();
        Set(PARAM_VELTO_BASS_INTENSITY, ++bass);
        EXPECT_THAT(Messages(), ElementsAre(Format("parameter 4=%d", bass)));
        EXPECT_EQ(StoredParameter(settings, 4), bass);
        EXPECT_EQ(StoredParameter(preset, 4), bass);
        EXPECT_EQ(Value(PARAM_VELTO_BASS_INTENSITY), bass);
    }
}

TEST_F(Sync, AValueThatCannotBeReadIsNotWritten) {
    // Neither the active preset nor its defaults hold the bass.
    RegisterDefaults([](CVeltoAudioPreset& preset) {
        preset.RemoveParameter(4);
        return true;
    });
    RegDeleteValueA(StoreKey(UserKey(kInternal, kMusic)).get(), "Param4");
    Open();
    Messages();
    // Taken after opening, so the comparison is about the change alone.
    const auto before = WholeStore();
    Set(PARAM_VELTO_BASS_INTENSITY, 41);
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(WholeStore(), before);
}

TEST_F(Sync, TheCurveFollowsABandFromEitherSide) {
    Open();
    // The idle call comes first, so that the point is read from a curve that already includes the
    // latest change.
    const auto heightAt2kHz = [&] {
        host->Idle();
        return Algorithm().GetParam(PARAM_GRAPH_PEQ).GetGraphPoints(kSetupA)[66].v;
    };
    // In tenths of a decibel. The band starts at 1.5 dB.
    const short start = heightAt2kHz();
    // From 1.5 to 11.5 dB is a rise of 10 dB, or 100 tenths. Below, -8.5 dB lies as far under the
    // start. The id 102 is this band's gain, 40 + 10 * 6 + 2.
    Set(BandParam(6, PARAM_BAND_1_GAIN), 11.5);
    EXPECT_NEAR(heightAt2kHz(), start + 100, 2);
    StoreParameter(102, -8.5);
    host->SetState(PARAM_PARAMETER_CHANGE_NOTIFICATION, 1);
    EXPECT_NEAR(heightAt2kHz(), start - 100, 2);
}

TEST_F(Sync, ABandThatChangesItsShapeGivesTheEffectTheQThatItShows) {
    StoreParameter(43, 3);
    StoreParameter(53, 3);
    Open();
    Set(BandParam(1, PARAM_BAND_1_TYPE), 1);
    // The effect gets the Q that the panel shows and not the stored 3, and it gets it before the
    // new type.
    EXPECT_THAT(Messages(), ElementsAre("parameter 53=1.41421", "parameter 50=1"));
    // The first band was a shelf already when the panel opened.
    Set(PARAM_BAND_1_TYPE, 0);
    EXPECT_THAT(Messages(), ElementsAre("parameter 43=1.41421", "parameter 40=0"));
}

TEST_F(Sync, SavedSettingsBringTheCentreGainBackWhicheverKnobSetIt) {
    Open();
    // The second knob's offset of 50 means that 30 on it is held as 80, while the first knob's 30
    // is held as it is.
    for (const auto& [knob, held] : {std::pair{PARAM_CENTER_GAIN_C, 30}, {PARAM_CENTER_GAIN_C_2, 80}}) {
        Set(knob, 30);
        const std::string saved = host->Chunk();
        // The value has to move away from the saved one first, or bringing the settings back would
        // change nothing and send no message.
        Set(knob, 10);
        host->SetState(PARAM_PARAMETER_CHANGE_NOTIFICATION, 1);
        Messages();
        host->SetChunk(saved);
        EXPECT_THAT(Messages(), ElementsAre(Format("parameter 151=%d", held)));
        EXPECT_EQ(Value(knob), 30);
    }
}

TEST_F(Sync, TheVolumeAndLevellerSwitchesGoThroughThePresetType) {
    Open();
    // Each click starts from the type that the one before it left, so the order of the rows
    // matters.
    const std::pair<const char*, const char*> steps[] = {
        {"Leveler Switch", "dword 8"}, {"Leveler Mode", "dword 16"}, {"Volume Switch", "dword 18"},
        {"Leveler Switch", "dword 6"}, {"Volume Switch", "dword 4"},
    };
    for (const auto& [control, type] : steps) {
        Click(control);
        EXPECT_EQ(Stored(UserKey(kInternal, kMusic), "Type"), type) << control;
        EXPECT_EQ(UserValue(153), Value(PARAM_LEVELLER_ACTIVE));
        EXPECT_EQ(StoredParameter(kGeneral, 153), Value(PARAM_LEVELLER_ACTIVE));
        // The general settings hold an amount for the volume and not a switch: 3.125 or 0.
        EXPECT_EQ(StoredParameter(kGeneral, 14), Value(PARAM_VELTO_VOLUME_BYPASS) ? 3.125 : 0);
    }
}

TEST_F(Sync, ResetRestoresTheActivePresetUnlessTheEffectIsOff) {
    Open();
    Set(PARAM_VELTO_BASS_INTENSITY, 10);
    Set(BandParam(7, PARAM_BAND_1_GAIN), -9);
    Click("Leveler Switch");
    Click("Master");
    Click("Reset");
    // With the master switched off the reset did nothing, so the changed bass is still stored.
    EXPECT_EQ(UserValue(4), 10);

    Click("Master");
    Messages();
    Click("Reset");
    // The new values arrive together in one message, between setting parameter 1 and clearing it
    // again.
    EXPECT_THAT(Messages(), ElementsAre("parameter 1=1", HasSubstr(" 4=55 "), "parameter 1=0"));
    EXPECT_EQ(Value(PARAM_VELTO_BASS_INTENSITY), 55);
    EXPECT_EQ(Value(BandParam(7, PARAM_BAND_1_GAIN)), 3.5);
    EXPECT_EQ(Value(PARAM_LEVELLER_ACTIVE), 0);
    // The user's own value is removed and not overwritten with the default; the 55 shown above
    // comes from the defaults.
    EXPECT_EQ(UserValue(4), std::nullopt);
}

TEST_F(Sync, AResetThatCannotBeStoredLeavesTheValuesThatTheEffectKeeps) {
    Open();
    const uint32_t fifthGain = BandParam(4, PARAM_BAND_1_GAIN), sixthGain = BandParam(5, PARAM_BAND_1_GAIN);
    Set(fifthGain, -9);
    Set(sixthGain, -9);
    host->TakeAutomation();
    // A key that the user may not remove, as one that an installer left, keeps the preset from being reverted.
    const UniqueKey locked = StoreKey(UserKey(kInternal, kMusic) + "\\Locked", true);
    // The first descriptor has a protected access list without entries, which grants nobody
    // anything. The second gives everyone full access to the key.
    SecurityAttributes nobody("D:P"), everybody("D:P(A;;KA;;;WD)");
    RegSetKeySecurity(locked.get(), DACL_SECURITY_INFORMATION, nobody.get()->lpSecurityDescriptor);
    Click("Reset");
    // The handle keeps the rights it was opened with, so it can still lift the lock. Left in
    // place, the lock would hinder any later removal of the key.
    RegSetKeySecurity(locked.get(), DACL_SECURITY_INFORMATION, everybody.get()->lpSecurityDescriptor);

    EXPECT_EQ(UserValue(92), -9);
    EXPECT_EQ(Value(fifthGain), -9);
    EXPECT_EQ(Value(sixthGain), -9);
    // The lower five bands show their defaults first, so the host hears the fifth at -3 dB (state 150) on its way
    // back. The upper five are read as they are in force: the sixth does not go to its default of -1 dB and back.
    const std::vector<AutomationCall> calls = host->TakeAutomation();
    EXPECT_THAT(calls, Contains(AutomationCall{TP_PARAMETER_VALUE, fifthGain, 150}));
    EXPECT_THAT(calls, Not(Contains(Field(&AutomationCall::parameter, sixthGain))));
}

TEST_F(Sync, BeforeItsWindowIsActiveThePanelKeepsValuesToItself) {
    const auto before = WholeStore();
    // The host gets its plug-in here but opens no window, unlike Open in the other tests.
    host.emplace();
    const uint32_t lastFrequency = BandParam(9, PARAM_BAND_1_FREQ);
    EXPECT_EQ(Value(lastFrequency), 16384);
    EXPECT_EQ(Algorithm().GetParam(lastFrequency).GetResetRealWorld(), 16384);
    // The gain moves in steps of 0.1 dB and state 150 is -3 dB, so 361 states reach from -18 to 18
    // dB.
    EXPECT_EQ(host->Info(TP_INFO_NUM_STATES, BandParam(9, PARAM_BAND_1_GAIN)), 361);

    for (const uint32_t param : {PARAM_LEVELLER_ACTIVE, PARAM_SOUND_MODE_GAMING, PARAM_RESET}) Set(param, 1);
    EXPECT_EQ(Value(PARAM_LEVELLER_ACTIVE), 1);
    EXPECT_THAT(LitModes(), ElementsAre(PARAM_SOUND_MODE_GAMING));
    EXPECT_EQ(WholeStore(), before);
}

TEST_F(Sync, TheSmallerEditionsHaveFiveConfinedBandsAndWriteNothing) {
    const auto before = WholeStore();
    OpenPlain("GNEQ");
    Set(PARAM_BAND_1_FREQ, 200);
    // The band is confined to its own range, so 200 Hz ends at the upper limit of 128.
    EXPECT_EQ(Value(PARAM_BAND_1_FREQ), 128);
    Set(PARAM_VELTO_BASS_INTENSITY, 10);
    Set(PARAM_LEVELER_OFF, 1);
    Set(PARAM_LEVELER_NORMAL, 1);
    // The leveller buttons exclude one another: the one set last is the only one lit.
    EXPECT_THAT(Lit(PARAM_LEVELER_OFF, PARAM_LEVELER_MIDNIGHT), ElementsAre(PARAM_LEVELER_NORMAL));
    EXPECT_EQ(Algorithm().GetPresetsManager(), nullptr);
    EXPECT_EQ(WholeStore(), before);
}

}  // namespace
