/*
 * Checks the panel's rule functions by feeding them plain values, and the reading of an endpoint
 * ID from a window. Most of the tests run a function over a table of inputs and expected results,
 * so another case is just another row. The enable rules are asked about each parameter number in
 * turn, and the resulting set is compared as a whole. Only the last test needs the system, for
 * protected memory pages and a real window.
 */
#include <gmock/gmock.h>

#include "panel/DisplayFunctions.h"
#include "panel/HostWindow.h"
#include "panel/Modes.h"
#include "panel/PresetType.h"
#include "panel/StatusRules.h"
#include "tests/support/TestWindow.h"

using namespace testing;

namespace {

TEST(ModeRules, MapButtonsToTheEffectsNumbers) {
    // The index is size + 1, so the outer entries stand for the sizes -1 and 3, which are out of
    // range and give mode 0. Size 1 gives 3 for headphones and 4 for speakers.
    const int headphones[] = {0, 1, 3, 5, 0}, speakers[] = {0, 2, 4, 6, 0};
    for (int size = -1; size <= 3; ++size) {
        EXPECT_EQ(SizeToOutputMode(false, size), headphones[size + 1]);
        EXPECT_EQ(SizeToOutputMode(true, size), speakers[size + 1]);
    }
    // The way back drops the kind of output: 3 and 4 both give size 1. The outputs 0 and 7 belong
    // to no valid size and fall back to 0.
    const int sizes[] = {0, 0, 0, 1, 1, 2, 2, 0};
    for (int output = 0; output < 8; ++output) EXPECT_EQ(OutputModeToSize(output), sizes[output]);
    // The numbers 0 and 1 change places in both directions and 2 to 4 stay. For 5, which is out of
    // range, one function answers -1 and the other 0.
    const int modes[] = {1, 0, 2, 3, 4, -1}, buttons[] = {1, 0, 2, 3, 4, 0};
    for (int number = 0; number < 6; ++number) {
        EXPECT_EQ(SoundModeToEffectMode(number), modes[number]);
        EXPECT_EQ(EffectModeToSoundMode(number), buttons[number]);
    }
}

TEST(PresetType, IsComposedFromFourValues) {
    const std::pair<PresetTypeValues, unsigned> cases[] = {
        {{true, 0, 1, 1}, 1},   {{false, 0, 0, 1}, 6}, {{false, 1, 0, 0}, 4},
        {{false, 0, 1, 0}, 10}, {{false, 1, 1, 0}, 8}, {{false, 0.5, 2, 3}, 16},
    };
    for (const auto& [values, type] : cases) EXPECT_EQ(ComposePresetType(values), type);
}

TEST(StatusRules, GiveTheFirstReasonThatApplies) {
    const char* const kOnlySpeakers = "VeltoAudio processes internal speakers output only\r\n";
    // A row names only the facts it is about; the others keep the defaults of StatusFacts. A
    // preset called "disabled" counts as none, so its name comes out empty.
    const struct {
        StatusFacts facts;
        bool unsupported;
        const char* message;
        const char* name;
    } cases[] = {
        {{.formatSupported = true, .presetName = "Music"}, false, "", "Music"},
        {{.formatSupported = true}, true, kOnlySpeakers, ""},
        {{.formatSupported = true, .presetName = "disabled"}, true, kOnlySpeakers, ""},
        {{.channels = 6},
         true,
         "VeltoAudio supports stereo output only\r\nThe system is currently configured to 6 channels",
         ""},
        {{.channels = 1, .sampleRate = 22050, .strictRates = true, .presetName = "Music"},
         true,
         "VeltoAudio supports sample rates from 32kHz to 96kHz and stereo output only\r\n"
         "The system is currently configured to 22.05kHz and 1 channels",
         "Music"},
        {{.enhancementsDisabled = true, .strictRates = true},
         true,
         "Audio enhancement for this device is disabled.\r\n ",
         ""},
        {{.enhancementsDisabled = true, .hasTooltip = true, .presetName = "Music"}, true, "", "Music"},
        {{.hasTooltip = true}, true, kOnlySpeakers, ""},
    };
    for (const auto& [facts, unsupported, message, name] : cases) {
        const Status status = JudgeStatus(facts);
        EXPECT_EQ(status.unsupported, unsupported) << message;
        EXPECT_EQ(status.message, message);
        EXPECT_EQ(status.presetName, name) << message;
    }
}

// With true this lists the disabled parameters, with false those still enabled.
std::vector<uint32_t> ParamsWith(bool disabled, const EnableFacts& facts) {
    std::vector<uint32_t> params;
    for (uint32_t param = 0; param < 148; ++param) {
        if (IsParamDisabled(param, facts) == disabled) params.push_back(param);
    }
    return params;
}

TEST(EnableRules, FollowTheStatusAndTheOutput) {
    EXPECT_THAT(ParamsWith(true, {.output = 7}), ElementsAre(56, 57, 128, 129, 130, 131, 132));
    EXPECT_THAT(ParamsWith(true, {.output = 3}), ElementsAre(56, 57, 132, 133, 137));
    EXPECT_THAT(ParamsWith(true, {.output = 6, .severalSoundModes = false}),
                ElementsAre(54, 55, 56, 57, 131, 133, 137));
    // An unsupported status disables nearly everything, so the short list of what stays enabled is
    // compared instead.
    EXPECT_THAT(ParamsWith(false, {.unsupported = true}), ElementsAre(11, 12, 56, 57, 67, 68, 127, 133, 137));
}

TEST(DisplayFunctions, GoByTheWholePart) {
    // The fraction is cut, not rounded: 1.9 counts as 1 and gives "Normal". The value 1e300 fits
    // no integer type and must still give a text.
    const std::tuple<decltype(&DisplayKnee), double, const char*> cases[] = {
        {DisplayStereoSpan, 0, "Narrow"},   {DisplayStereoSpan, 1.9, "Normal"}, {DisplayStereoSpan, 2, "Wide"},
        {DisplayStereoSpan, 3, "Narrow"},   {DisplayKnee, 1, "Hard"},           {DisplayKnee, 1e300, "Soft"},
        {DisplayDynamicRange, -45.7, "45"}, {DisplayDynamicRange, 0, "0"},
    };
    for (const auto& [display, value, expected] : cases) {
        // The old content shows that the function replaces the string and does not append to it.
        std::string text = "stale";
        display(0, value, text);
        EXPECT_EQ(text, expected);
    }
}

TEST(EndpointIdOfWindow, IsReadOnlyFromReadableMemory) {
    constexpr size_t kPage = 4096;
    auto* const pages = static_cast<char*>(VirtualAlloc(nullptr, 3 * kPage, MEM_COMMIT, PAGE_READWRITE));
    // The filling has to come before the protection changes, since a write to the later pages
    // would fault afterwards.
    std::fill_n(pages, 3 * kPage, '{');
    // The copy includes the terminator, 11 bytes in all: four end the writable page and seven
    // begin the read-only one.
    std::ranges::copy("{0.0}.{id}", pages + kPage - 4);
    DWORD before;
    VirtualProtect(pages + kPage, kPage, PAGE_READONLY, &before);
    VirtualProtect(pages + 2 * kPage, kPage, PAGE_NOACCESS, &before);

    // Text must begin with a brace to count as an ID. The page full of braces has no end in reach,
    // so the result stops at 259 characters, and the text that runs into the inaccessible page
    // gives just its three readable ones.
    const std::pair<const char*, std::string> cases[] = {
        {nullptr, ""},
        {reinterpret_cast<const char*>(7), ""},
        {reinterpret_cast<const char*>(-1), ""},
        {"speakers", ""},
        {pages + kPage - 4, "{0.0}.{id}"},
        {pages, std::string(259, '{')},
        {pages + 2 * kPage - 3, "{{{"},
        {pages + 2 * kPage, ""},
    };
    const UniqueWindow window = MakeTestWindow({0, 0, 10, 10});
    for (const auto& [userData, id] : cases) {
        SetWindowLongPtrA(window.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(userData));
        EXPECT_EQ(ReadEndpointIdFromWindow(window.get()), id);
    }
    VirtualFree(pages, 0, MEM_RELEASE);
}

}  // namespace
