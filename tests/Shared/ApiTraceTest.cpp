#include <regex>

#include "presets/VeltoAudioPresetSet.h"
#include "support/Trace.h"
#include "tests/Shared/EffectFixture.h"
#include "tests/support/TraceCapture.h"

namespace {

using testing::ElementsAre;

class ApiTrace : public EffectTest {
protected:
    ~ApiTrace() override { SetTraceLevel(-1); }

    // Each line as its level and its message.
    std::vector<std::string> TakeMessages() {
        static const std::regex frame(R"(\{TreskFX\} TreskVeltoAudioGeneric\.cpp\(\d+\) \[(\d)\]: trace (.*)\n)");
        std::vector<std::string> lines = capture.TakeLines();
        for (std::string& line : lines) line = std::regex_replace(line, frame, "$1 $2");
        return lines;
    }

    TraceCapture capture;
};

TEST_F(ApiTrace, EveryInitializeReadsTheLevel) {
    Store(kGeneral, "Debug", {"\7\0\0\0", 4});
    OpenEffect();
    EXPECT_THAT(TakeMessages(), ElementsAre());

    SetDWord(StoreKey(kGeneral).get(), "Debug", 4);
    EXPECT_FALSE(TreskFX_Uninitialize(TreskFX_Initialize("Unknown;1", 2, nullptr)));
    EXPECT_THAT(TakeMessages(), ElementsAre(R"x(4 TreskFX_Initialize([tfx==0x0] "Unknown;1", 2, "(null)"))x",
                                            "4 TreskFX_Uninitialize(0x0)"));
}

TEST_F(ApiTrace, ResultLinesShowWhatCameOut) {
    CVeltoAudioPresetSet presets;
    presets.FindOrAddPreset("Music", 2, 1)->SetParameter(4, 0.5);
    ASSERT_TRUE(presets.SaveDefaultToEffect(kProductAudio));
    const UniqueEffect fx = OpenEffect();
    SetTraceLevel(7);

    double value = 0;
    int outputs = 0;
    wchar_t name[16];
    TreskFX_Preset_GetParameter(fx.get(), 4, &value, 2, 1);
    TreskFX_Preset_GetCount(fx.get(), &outputs, nullptr);
    TreskFX_Preset_GetNameW(fx.get(), name, 16, 2, 1, 0);
    TreskFX_Preset_SetType(fx.get(), 2, 1, 26);
    TreskFX_GetParameter(fx.get(), 4, nullptr);

    const std::string handle = Format("0x%x", reinterpret_cast<unsigned>(fx.get()));
    EXPECT_THAT(
        TakeMessages(),
        ElementsAre("4 TreskFX_Preset_GetParameter(" + handle + ", 4, *, 2, 1)",
                    "7 TreskFX_Preset_GetParameter(_, _, 0.5, _, _)=1",
                    "4 TreskFX_Preset_GetCount(" + handle + ", *, *)", "7 TreskFX_Preset_GetCount(_, 3, NULL, _)=1",
                    "4 TreskFX_Preset_GetNameW(" + handle + ", *, 16, 2, 1, 0)",
                    "7 Preset_GetNameW(_, Music, _, _, _, _)=1",
                    "4 TreskFX_Preset_SetType(" + handle + ", 2, 1, 0x0000001a)", "7 TreskFX_Preset_SetType(...)=1",
                    "4 TreskFX_GetParameter(" + handle + ", 4, *)", "7 TreskFX_GetParameter(_, _, NULL)=0"));
}

TEST_F(ApiTrace, NullArgumentsAndUnfilledBuffersAreNotRead) {
    SetTraceLevel(7);
    char unfilled[] = {'o', 'l', 'd'};
    EXPECT_FALSE(TreskFX_Preset_GetName(nullptr, unfilled, 200, -1, -1, 0));
    EXPECT_FALSE(TreskFX_CreatePluginWindow(nullptr, nullptr, nullptr, 5, nullptr, nullptr));
    EXPECT_FALSE(TreskFX_Preset_RegisterFile(nullptr, nullptr, nullptr, 0));
    EXPECT_THAT(TakeMessages(), ElementsAre("4 TreskFX_Preset_GetName(0x0, *, 200, -1, -1, 0x00000000)",
                                            "7 TreskFX_Preset_GetName(_, , _, _, _, _)=0",
                                            "4 TreskFX_CreatePluginWindow(0x0, 0x0, {0,0,0,0}, 5, 0x0, 0x0)",
                                            "7 TreskFX_CreatePluginWindow(...)=0",
                                            R"x(4 TreskFX_Preset_RegisterFile(0x0, "(null)", "(null)", 0))x",
                                            "7 TreskFX_Preset_RegisterFile(...)=0"));
}

}  // namespace
