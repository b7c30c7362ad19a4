// A host may set a C locale of its own, which the library shares; the texts that the library composes are English.

#include "presets/validation/PresetRules.h"
#include "support/Trace.h"
#include "tests/support/HostLocale.h"
#include "tests/support/MakePreset.h"
#include "tests/support/PanelFixture.h"
#include "tests/support/TraceCapture.h"

using namespace testing;

namespace {

using HostLocaleStatus = PanelFixture;

TEST_F(HostLocaleStatus, TheSampleRateHasADecimalPoint) {
    Configure("VeltoAudioOptions", 1);
    // 22050 Hz gives 22.05 kHz, so the text must contain a separator; a rate such as 48000 Hz has
    // no fraction to show it.
    speakers.SetFormat(2, 22050, 16);
    for (const char* name : kCommaLocales) {
        const HostLocale locale(name);
        // Without a comma in force, the text would pass even if it were formatted by the locale,
        // so the loop stops here.
        ASSERT_TRUE(locale.HasDecimalComma()) << name;
        Open("ORRD");
        EXPECT_THAT(Label("DisableText"), EndsWith("configured to 22.05kHz and 2 channels")) << name;
    }
}

TEST(HostLocale, ReportAndTraceLinesHaveADecimalPoint) {
    const CVeltoAudioPreset preset = MakePreset(0, 0, 0, {{43, 0.5}});
    TraceCapture capture;
    for (const char* name : kCommaLocales) {
        const HostLocale locale(name);
        ASSERT_TRUE(locale.HasDecimalComma()) << name;
        std::string report;
        CheckParameter(&preset, 43, report, true, true, 0.707107, true, 1000000);
        EXPECT_EQ(report, "[0, 0] Parameter \"BAND1 Q\" (param 43) value must be 0.707107\r\n") << name;

        // Empties the capture, so that the exact match below sees one line in each pass.
        capture.TakeLines();
        SetTraceLevel(3);
        // 1234.56 rounds to +1.235e+03, ten characters; the width of 11 puts one zero after the
        // sign.
        WriteTrace(3, "a.cpp", 1, nullptr, "gain %g, %.2f, %+011.3e", 1.5, -0.25, 1234.56);
        SetTraceLevel(-1);
        EXPECT_THAT(capture.TakeLines(), ElementsAre("{TreskFX} a.cpp(1) [3]: trace gain 1.5, -0.25, +01.235e+03\n"))
            << name;
    }
}

}  // namespace
