/*
 * Gives tests a small algorithm with known parameters, and a fixture that creates it. Resources
 * puts the parameter list where the algorithm looks for it, and the fixture finishes the creation
 * in SetUp, after the constructors have run. From then on each parameter hook goes into one log,
 * joined by the host's callbacks once ConnectHost was called, so a test can check the order of
 * both kinds of event together.
 */
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/Algorithm.h"
#include "framework/core/Numbers.h"
#include "tests/support/MemoryResources.h"

namespace sample {

// One parameter of each kind. The first three are savable.
enum Param : uint32_t { kGain, kFrequency, kRange, kAction, kLogo, kSignal, kLeft, kRight, kNumParams };

// The order of the parameters must match the enum above. The gain has steps of 0.1 from -9, so
// state 90 is 0 and state 100 is 1.0. The range runs downwards, so state 10 is -30, and its
// initial value of 0 lies outside its scale. The last parameter has a parent and no definition of
// its own.
constexpr const char* kParameters = R"(<Parameter_List>
  <Parameter Name="gain">
    <Scale><ScaleType>linear</ScaleType><Minimum>-9</Minimum><Maximum>9</Maximum><Resolution>0.1</Resolution></Scale>
    <InitialValue Type="double">0</InitialValue><ResetValue Type="state">100</ResetValue>
    <Label>Gain</Label><Units>dB</Units><DisplayFunction>DisplayFloat1</DisplayFunction>
  </Parameter>
  <Parameter Name="frequency">
    <Scale><ScaleType>logarithmic</ScaleType><Minimum>10</Minimum><Maximum>100000</Maximum></Scale>
    <InitialValue Type="RealWorld">100</InitialValue><Units>Hz</Units>
  </Parameter>
  <Parameter Name="range">
    <Scale><ScaleType>linear</ScaleType><Minimum>-20</Minimum><Maximum>-80</Maximum><Resolution>1</Resolution></Scale>
    <InitialValue Type="double">0</InitialValue><DisplayFunction>DisplayNegated</DisplayFunction>
  </Parameter>
  <Parameter Name="action">
    <Scale><ScaleType>toggle</ScaleType><Minimum>0</Minimum><Maximum>1</Maximum><Resolution>2</Resolution></Scale>
    <DisplayFunction>DisplayState</DisplayFunction><Flags><DontSaveToPreset/></Flags>
  </Parameter>
  <Parameter Name="logo" Parent="action">
    <Scale><ScaleType>toggle</ScaleType><Minimum>0</Minimum><Maximum>0</Maximum><Resolution>2</Resolution></Scale>
  </Parameter>
  <Parameter Name="signal"><Flags><NotSavable/><DontSaveToPreset/></Flags></Parameter>
  <Parameter Name="left">
    <Scale><ScaleType>linear</ScaleType><Minimum>-30</Minimum><Maximum>0</Maximum><Resolution>0.1</Resolution></Scale>
    <DisplayFunction>DisplayVuHold</DisplayFunction><Flags><NotSavable/></Flags>
    <ExtensionClass Type="MeterWithClip">
      <Description><Orientation>TopRight</Orientation><MeterType>Input</MeterType></Description>
      <Dsp><ReadResetVal Type="Native">-1</ReadResetVal><ReadResetVal Type="DSP">0</ReadResetVal></Dsp>
      <Clip><ClipLevel>0.9</ClipLevel></Clip>
    </ExtensionClass>
  </Parameter>
  <Parameter Name="right" Parent="left"/>
</Parameter_List>)";

using Log = std::vector<std::string>;

// Logs its parameter hook as "hook 0=1.5" and what its host hears as "touch 0", "value 0=105" and "release 0".
class Algorithm : public cALGORITHM {
public:
    // Leaves the creation unfinished. Called later, FinishCreate reaches the overrides of a
    // derived class, which it could not do from this constructor.
    explicit Algorithm(TTResContainerType* resources) : cALGORITHM({"ORRA"}, resources) {}

    // The callback gets this object's address as a number, so the object must stay where it is
    // while the host is connected, and a long must be wide enough for a pointer.
    void ConnectHost() { SetExecCallBack(Host, reinterpret_cast<long>(this)); }
    // Empties the log as it returns it, so the next check sees just what happened since.
    Log TakeLog() { return std::exchange(log, {}); }

    std::string ValueText(uint32_t param) const {
        std::string text;
        GetParam(param).GetValueString(text);
        return text;
    }

    // Does what the GUI's idle work does, and returns the parameters that it would have redrawn.
    std::vector<uint32_t> Redraw() {
        std::vector<uint32_t> marked;
        for (uint32_t param = 0; param < GetNumParams(); ++param) {
            // Parameters without a pending change are neither reported nor acknowledged.
            if (GetParam(param).GetChangeMarker() != kChangePending) continue;
            marked.push_back(param);
            OnParamAcknowledged(param);
        }
        return marked;
    }

    long OnParamChanged(uint32_t param) override {
        log.push_back("hook " + std::to_string(param) + "=" + NumberToText(GetParamRealWorld(param)));
        // The log entry comes first, so that changes which the callback makes in turn are logged
        // after their cause.
        if (onParamChanged) onParamChanged(param);
        return kNoError;
    }

    Log log;
    std::function<void(uint32_t)> onParamChanged;

private:
    // Has to be static to serve as a plain function pointer, and so finds its object through the
    // first argument. The state is read as a double for a value alone; an opcode that is neither a
    // value nor a touch is logged as a release.
    static long __cdecl Host(long self, long opcode, void* param, void* state, void*) {
        const std::string number = std::to_string(*static_cast<uint32_t*>(param));
        Log& log = reinterpret_cast<Algorithm*>(self)->log;
        if (opcode == kExecParamValue) {
            log.push_back("value " + number + "=" + NumberToText(*static_cast<double*>(state)));
        } else {
            log.push_back((opcode == kExecTouchParam ? "touch " : "release ") + number);
        }
        return 0;
    }
};

struct Resources : MemoryResources {
    explicit Resources(std::string parameters = kParameters) { Set("XPRM", 1000, std::move(parameters)); }
};

template <typename AlgorithmType = Algorithm>
class Test : public testing::Test {
protected:
    // Runs after the constructor of a derived fixture, which can therefore still add resources or
    // prepare other objects.
    void SetUp() override { ASSERT_EQ(algorithm.FinishCreate(), kNoError); }

    // Must come before the algorithm, which is built with a pointer to it and has to be destroyed
    // first.
    Resources resources;
    AlgorithmType algorithm{&resources};
};

}  // namespace sample
