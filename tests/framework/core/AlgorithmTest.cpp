/*
 * Runs algorithms built on a small sample parameter list and reads from their log which hooks and
 * host calls each step caused, and in what order. The first tests follow creation, the GUI, the
 * lock and disposal; the later ones follow a parameter change from the limit through the hook to
 * the host and the redraw list. Touch, value and release lines are expected only after
 * ConnectHost, and TakeLog and Redraw are called between steps so that each check sees its own
 * step alone.
 */
#include <future>

#include "tests/framework/core/SampleAlgorithm.h"

namespace {

using namespace sample;
using testing::ElementsAre;
using testing::IsEmpty;

// Refines its parameters at creation, as a plug-in does.
struct Plugin : Algorithm {
    using Algorithm::Algorithm;

    long PrepareDisplayFunctionsMapSelf(TTDisplayFunctionsMap& functions) override {
        // Ignores the state and turns the sign, so a value of -30 reads "30".
        functions["DisplayNegated"] = [](double, double value, std::string& text) { text = NumberToText(-value); };
        return kNoError;
    }
    long InitDataSelf() override {
        // The logged count and rate show that the parameters and the sample rate are known before
        // this hook runs.
        log.push_back("init " + std::to_string(GetNumParams()) + " at " + std::to_string(GetSampleRate()));
        // Written for setup A only. The first test finds -30 in setup B too, so the values must be
        // carried over after this hook.
        GetParam(kRange).SetRealWorld(-30, kSetupA);
        return kNoError;
    }
    long DestroyDefaultGUISelf(CStandardGUI_X*) override {
        // Counts the controls while the GUI is leaving: "gui goes with 1" means that the hook runs
        // before they are taken off the parameter.
        log.push_back("gui goes with " + std::to_string(GetParam(kGain).GetControls().size()));
        return kNoError;
    }
    void DisposeSelf() override { log.push_back("dispose"); }
};

using AlgorithmLife = sample::Test<Plugin>;
using ParamChanges = sample::Test<>;

TEST_F(AlgorithmLife, DataIsInitialisedOnceForBothSetupsAndDisposedOnce) {
    EXPECT_EQ(algorithm.ValueText(kRange), "30");
    EXPECT_EQ(algorithm.GetParam(kRange).GetRealWorld(kSetupB), -30);
    algorithm.Dispose();
    algorithm.Dispose();
    EXPECT_THAT(algorithm.log, ElementsAre("init 8 at 48000", "dispose"));
}

TEST(AlgorithmCreation, FailsWithoutAReadableParameterList) {
    // In the last case "a" names a parent that comes after it in the list; a parent has to be
    // declared first.
    const struct {
        const char* list;
        long error;
    } cases[] = {
        {"", kErrResourceNotFound},
        {"<Parameter_List>", kErrBadXML},
        {"<Parameter_List><Parameter Name='a' Parent='b'/><Parameter Name='b'/></Parameter_List>", kErrBadData},
    };
    for (const auto& [list, error] : cases) {
        Resources resources(list);
        Plugin algorithm(&resources);
        EXPECT_EQ(algorithm.FinishCreate(), error);
        // A failed creation must still bear an update: no hook runs, and the log stays without an
        // init line.
        algorithm.UpdateParamState(0, 1);
        EXPECT_THAT(algorithm.log, IsEmpty());
    }
    EXPECT_EQ(Plugin(nullptr).FinishCreate(), kErrNoResContainer);
}

TEST_F(AlgorithmLife, AGUIThatGoesLeavesNoPointerAndNoOpenGesture) {
    // Three addresses that serve only to tell objects apart. Nothing behind them may be read, as
    // no GUI or control is there.
    char objects[3];
    auto* gui = reinterpret_cast<CStandardGUI_X*>(&objects[0]);
    algorithm.SetGUI(gui);
    algorithm.GetParam(kGain).AddControl(reinterpret_cast<cControl_X*>(&objects[1]));
    // Two touches are open when the GUI goes. They must end in a single "release 0", and the late
    // Release below must add nothing.
    algorithm.Touch(kGain);
    algorithm.Touch(kGain);
    algorithm.ConnectHost();
    algorithm.TakeLog();

    // A GUI other than the current one is ignored, so a late farewell cannot drop its successor.
    algorithm.ReleaseGUI(reinterpret_cast<CStandardGUI_X*>(&objects[2]));
    EXPECT_EQ(algorithm.GetGUI(), gui);
    algorithm.ReleaseGUI(gui);
    algorithm.Release(kGain);
    EXPECT_THAT(algorithm.log, ElementsAre("gui goes with 1", "release 0"));
    EXPECT_EQ(algorithm.GetGUI(), nullptr);
    EXPECT_THAT(algorithm.GetParam(kGain).GetControls(), IsEmpty());
}

TEST_F(AlgorithmLife, ItsLockIsApartFromTheProcessLock) {
    const auto otherThreadGetsIt = [this] {
        const auto attempt = [this] {
            const bool taken = algorithm.TryLockAlg();
            if (taken) algorithm.UnLockAlg();
            return taken;
        };
        // The async policy forces a second thread; by default the attempt could run inside get()
        // on this one, which already holds the lock.
        return std::async(std::launch::async, attempt).get();
    };
    // Held to the end, so the success after UnLockAlg shows that the process lock does not stand
    // in the way.
    algorithm.GetProcessSemaphoreIDPtr()->obtain();
    algorithm.LockAlg();
    EXPECT_FALSE(otherThreadGetsIt());
    algorithm.UnLockAlg();
    EXPECT_TRUE(otherThreadGetsIt());
    algorithm.GetProcessSemaphoreIDPtr()->release();
}

TEST_F(ParamChanges, EveryUpdateIsLimitedStoredAndHookedButNotEchoedToTheHost) {
    algorithm.ConnectHost();
    // A disabled parameter still takes updates, as the kAction row shows.
    algorithm.GetParam(kAction).UpdateDisabledMode(true, kSetupA);
    // Gain has 0.1 per state from -9, so state 105 is 1.5 and -3 is limited to state 0, which is
    // -9. Giving 105 twice runs the hook twice: an equal value is not filtered out.
    const struct {
        uint32_t param;
        double given, state;
        const char* hook;
    } cases[] = {
        {kGain, 105, 105, "hook 0=1.5"}, {kGain, 105, 105, "hook 0=1.5"}, {kGain, -3, 0, "hook 0=-9"},
        {kGain, 1e12, 180, "hook 0=9"},  {kRange, 0, 0, "hook 2=-20"},    {kRange, 99, 60, "hook 2=-80"},
        {kAction, 0.6, 1, "hook 3=1"},   {kLogo, 1, 1, "hook 4=0"},       {kSignal, 0, 0, "hook 5=0"},
    };
    for (const auto& c : cases) {
        algorithm.Redraw();
        algorithm.UpdateParamState(c.param, c.given);
        EXPECT_THAT(algorithm.TakeLog(), ElementsAre(c.hook));
        EXPECT_EQ(algorithm.GetParamState(c.param), c.state) << c.hook;
        EXPECT_THAT(algorithm.Redraw(), ElementsAre(c.param));
    }
}

TEST_F(ParamChanges, UnknownParametersAndNaNsChangeNothing) {
    algorithm.ConnectHost();
    // The first number past the end and the largest one there is.
    for (const uint32_t param : {uint32_t{kNumParams}, ~0u}) {
        algorithm.Touch(param);
        algorithm.UpdateParamState(param, 1);
        algorithm.UpdateParamRealWorld(param, 1);
        algorithm.DragParam(param, 1);
        algorithm.ResetParam(param);
        algorithm.NotifyParamValue(param);
        algorithm.Release(param);
        algorithm.ApplyValues({{{param, 1}}});
        EXPECT_EQ(algorithm.GetParamState(param), 0);
    }
    algorithm.DragParam(kGain, NAN);
    algorithm.UpdateParamState(kGain, NAN);
    algorithm.UpdateParamRealWorld(kGain, NAN);
    algorithm.ApplyValues({{{kGain, NAN}}});
    EXPECT_THAT(algorithm.log, IsEmpty());
    EXPECT_THAT(algorithm.Redraw(), IsEmpty());
}

TEST_F(ParamChanges, AResetGivesTheResetValueEvenOutsideTheScale) {
    algorithm.ResetParam(kGain);
    algorithm.UpdateParamState(kRange, 0);
    algorithm.ResetParam(kRange);
    // The range scale runs from -20 to -80, yet its reset value 0 reaches the hook without being
    // limited to -20.
    EXPECT_THAT(algorithm.log, ElementsAre("hook 0=1", "hook 2=-20", "hook 2=0"));
}

TEST_F(ParamChanges, HostAndTextGetWhatTheHookMadeOfTheValue) {
    algorithm.ConnectHost();
    // The hook replaces the 9 that state 180 stands for. The host must then get the state of 2,
    // which is (2 + 9) * 10 = 110, so the value is sent after the hook.
    algorithm.onParamChanged = [this](uint32_t param) { algorithm.GetParam(param).SetRealWorld(2, kSetupA); };
    algorithm.DragParam(kGain, 180);
    EXPECT_THAT(algorithm.log, ElementsAre("hook 0=9", "value 0=110"));
    EXPECT_EQ(algorithm.ValueText(kGain), "2.0");
}

TEST_F(ParamChanges, AGestureInsideAnotherDoesNotEndIt) {
    algorithm.ConnectHost();
    algorithm.onParamChanged = [this](uint32_t) {
        for (const uint32_t param : {kGain, kFrequency}) {
            algorithm.Touch(param);
            algorithm.NotifyParamValue(param);
            algorithm.Release(param);
        }
    };
    // Nothing has been touched yet, so this logs nothing and must not upset the count of open
    // touches.
    algorithm.Release(kGain);
    algorithm.Touch(kGain);
    algorithm.DragParam(kGain, 100);
    algorithm.Release(kGain);
    // Gain is already open when the hook touches it, so only its value is logged there; frequency
    // is not, and gets a whole gesture. The second "value 0=100" is the drag's own, sent after the
    // hook.
    EXPECT_THAT(algorithm.log, ElementsAre("touch 0", "hook 0=1", "value 0=100", "touch 1", "value 1=250", "release 1",
                                           "value 0=100", "release 0"));
}

}  // namespace
