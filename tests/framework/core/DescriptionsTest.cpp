// The plug-in's own description resources, as the framework reads them.

#include <gmock/gmock.h>

#include <sstream>

#include "framework/core/Algorithm.h"

namespace {

using testing::ElementsAre;

// Reads the resources linked into the test program itself, since a null module name means the
// running executable. The algorithm keeps to the container it is given, so resources is declared
// first and outlives it.
class Descriptions : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running on a half-made algorithm.
    void SetUp() override { ASSERT_EQ(algorithm.FinishCreate(), kNoError); }

    TTResContainerType resources{GetModuleHandleW(nullptr)};
    cALGORITHM algorithm{{"ORRA"}, &resources};
};

TEST_F(Descriptions, AllEightAreWellFormedAndBelongToNoLanguage) {
    const struct {
        const char* type;
        long id;
        const char* root;
    } documents[] = {{"XPRM", 1000, "Parameter_List"},       {"XPST", 1000, "PresetXMLTree"},
                     {"XCLI", 1000, "ComponentDefinitions"}, {"XCLI", 1001, "ComponentDefinitions"},
                     {"XALG", 1001, "cALGORITHMs"},          {"XINF", 1000, "PluginInfoDefault"},
                     {"XSIG", 1, "BuildSigniture"},          {"XDAE", 1000, "DAEFlags"}};
    for (const auto& [type, id, root] : documents) {
        EXPECT_EQ(resources.ReadXML(type, id).value().GetName(), root);
        std::vector<WORD> languages;
        // Windows calls this once for each language of the resource; the last argument carries the
        // vector, and TRUE asks for the next one.
        const auto collect = [](HMODULE, LPCSTR, LPCSTR, WORD language, LONG_PTR found) WINAPI -> BOOL {
            reinterpret_cast<std::vector<WORD>*>(found)->push_back(language);
            return TRUE;
        };
        EnumResourceLanguagesA(nullptr, type, MAKEINTRESOURCEA(id), collect, reinterpret_cast<LONG_PTR>(&languages));
        // One entry of 0 means a single copy, marked language neutral, so the lookup does not
        // depend on the user's language.
        EXPECT_THAT(languages, ElementsAre(0)) << type;
    }
    // A resource number has 16 bits. Cut down to them, this one would be 1000 again and find the
    // list, so it has to be turned away before that.
    EXPECT_TRUE(resources.GetResource("XPRM", 1000 + 0x10000).empty());
}

TEST_F(Descriptions, ParametersLoadWithTheirOddities) {
    // State and value are listed apart because neither follows from the other by sight: parameter
    // 22 has the value 2 at state 1.
    const struct {
        uint32_t number;
        const char* name;
        long numStates;
        double realWorld, state;
        unsigned long flags;
        const char* label;
    } expected[] = {
        {0, "PARAM_VELTOAUDIO_ACTIVE", 2, 0, 0, 0x4, "VeltoAudioActive"},
        {22, "PARAM_BAND_1_TYPE", 2, 2, 1, 0, "Type"},
        {46, "PARAM_GRAPH_PEQ", 1001, 16, 0, 0x24, ""},
        // A label of one blank is a label, not surrounding blanks.
        {56, "PARAM_NON_ACTIVE_LAYER", 0, 0, 0, 0x24, " "},
        {63, "PARAM_VU_OUT_L", 301, -30, 0, 0x20, "Out VU L"},
        {71, "PARAM_LOGO_VELTO_AUDIO", 2, 0, 0, 0x4, "Logo VeltoAudio"},
        {77, "PARAM_VOLUME_DYN_RANGE", 61, 0, 0, 0, "VolDynRange"},
        {80, "PARAM_VELTO_TREBLE_FREQUENCY", 195001, 508, 80, 0, "TrebleFreq"},
        {82, "PARAM_VELTO_VOLUME_SLIDER", 27, 0, 0, 0, "VeltoVolume"},
        {116, "PARAM_BAND_10_GAIN", 181, 0.5, 95, 0, "Gain"},
        {134, "PARAM_PRESET_CHANGE_NOTIFICATION", 0, 0, 0, 0x24, "Preset Change Notification"},
        {147, "PARAM_LEVELER_QUIET", 0, 0, 0, 0x24, "QUIET"},
    };
    // Stops here on a wrong count, as the rows below reach up to number 147.
    ASSERT_EQ(algorithm.GetNumParams(), 148u);
    for (const auto& param : expected) {
        SCOPED_TRACE(param.name);
        // Looking the number up by name pins the order of the list, on which the numbers depend.
        EXPECT_EQ(algorithm.FindParam(param.name), param.number);
        EXPECT_EQ(algorithm.GetParamNumStates(param.number), param.numStates);
        EXPECT_EQ(algorithm.GetParamRealWorld(param.number), param.realWorld);
        EXPECT_EQ(algorithm.GetParamState(param.number), param.state);
        EXPECT_EQ(algorithm.GetParam(param.number).GetFlags().Value(), param.flags);
        EXPECT_EQ(algorithm.GetParam(param.number).GetLabelString(), param.label);
    }
    EXPECT_EQ(algorithm.GetParam(46).GetGraphSize(kSetupB), 400u);
    // Meters are counted on their own: parameter 64 has index 1.
    EXPECT_EQ(algorithm.GetMeterManager().GetMeterIndex(64), 1u);
}

TEST_F(Descriptions, EveryStateOfEveryParameterSurvivesTheWayThroughItsValue) {
    for (const sCONTROL_PARAM& param : *algorithm.GetParamVector()) {
        // With equal bounds all states share one value, and none can be told from it.
        if (param.GetScale().minimum == param.GetScale().maximum) continue;
        for (long state = 0; state < param.GetNumStates(); ++state) {
            // An assertion rather than an expectation, so that a broken scale with 195001 states
            // reports once.
            ASSERT_EQ(param.RealWorldToState(param.StateToRealWorld(state)), state) << param.GetName();
        }
    }
}

TEST_F(Descriptions, FullResetHasAValueForExactlyTheSavableParametersThatItReaches) {
    const tqXML::CXMLElement presets = resources.ReadXML("XPST", algorithm.GetPresetResourceNumber()).value();
    const tqXML::CXMLElement* reset = presets.FindChild("Preset", "Name", "Full Reset");
    ASSERT_TRUE(reset);
    std::istringstream list(reset->Child("PresetData").Child("Parameters").GetText());
    // Splits the text at blanks and line breaks into one entry per parameter, in the order of
    // their numbers; the empty iterator marks the end.
    const std::vector<std::string> values{std::istream_iterator<std::string>(list), {}};
    ASSERT_EQ(values.size(), 127u);
    for (uint32_t param = 0; param < values.size(); ++param) {
        // A star stands in the place of a parameter that is not saved, so the position still gives
        // the number. The list ends at 126, and later parameters are not reached.
        EXPECT_EQ(values[param] != "*", algorithm.GetParam(param).IsSavable()) << param;
    }
    // Checks 114 to 118 by value, which a list shifted by one place would fail.
    EXPECT_THAT(std::span(values).subspan(114, 5), ElementsAre("0", "2", "0", "16384", "1"));
}

TEST_F(Descriptions, IdentityAndInformationAreRead) {
    EXPECT_EQ(algorithm.GetAlgType(), TCFourCC("SVVL"));
    EXPECT_EQ(algorithm.GetUndoLevel(), 20u);
    EXPECT_EQ(algorithm.GetTreskInfo()->GetInternalVersion(), 9.3);

    tqXML::CXMLElement description("cALGORITHM"), info("PluginInfoDefault");
    // Written out again and compared as a whole, so anything lost or altered in reading shows up
    // without being named here.
    EXPECT_EQ(*algorithm.WriteToXML(&description), resources.ReadXML("XALG", 1001)->Child("cALGORITHM"));
    EXPECT_EQ(*algorithm.GetTreskInfo()->WriteToXML(&info), resources.ReadXML("XINF", 1000));
}

TEST_F(Descriptions, EachLayoutMergesItsChainOverTheDefaults) {
    CProcessCodeManager& manager = algorithm.GetProcessCodeManager();
    for (const char letter : std::string_view("ABCDEHIJKLOPQRS")) {
        manager.SelectSubComponent(TCFourCC::Parse(std::string("ORR") + letter).value());
        // Fetched anew after each selection, because selecting a layout may rebuild the
        // descriptions.
        CProcCodeDesc* native = manager.FindProcCodeDesc(kProcessNative);
        ASSERT_TRUE(native);
        EXPECT_EQ(native->ProcessorFamily(), kProcessorX86);
        EXPECT_EQ(native->Outputs(), 2u);
        EXPECT_EQ(native->GetMaxSampleRate(), 192000u);
        EXPECT_EQ(native->ResID_(), 4400);
        EXPECT_EQ(native->NumStates(), 13);
        EXPECT_STREQ(native->GetProcessFuncName().c_str(), "PEQSproc");
        EXPECT_EQ(native->ExternBuffDescs().size(), 1u);
    }

    // With a name that matches no layout, the native description is still found and takes its
    // number from this base, where the layouts above gave 4400.
    manager.SetResBase(77);
    manager.SelectSubComponent("NONE");
    EXPECT_EQ(manager.GetSubComponentName(), "");
    EXPECT_EQ(manager.FindProcCodeDesc(kProcessNative)->ResID_(), 77);
}

TEST(ResourceContainer, IsSharedUntilTheLastDetach) {
    const HMODULE key = GetModuleHandleW(nullptr);
    TTResContainerType *first = nullptr, *second = nullptr;
    EXPECT_EQ(RMAttachResContainer(nullptr, &first), kErrNoResContainer);
    // An address beside the module's start is no module handle.
    EXPECT_EQ(RMAttachResContainer(key + 1, &first), kErrNoResContainer);
    ASSERT_EQ(RMAttachResContainer(key, &first), kNoError);
    ASSERT_EQ(RMAttachResContainer(key, &second), kNoError);
    EXPECT_EQ(first, second);

    EXPECT_EQ(RMDetachResContainer(key), kNoError);
    // Getting the container does not count as attaching: the single detach that follows still
    // removes it.
    EXPECT_EQ(RMGetResContainer(key, &second), kNoError);
    EXPECT_FALSE(second->GetResource("XSIG", 1).empty());
    EXPECT_EQ(RMDetachResContainer(key), kNoError);
    EXPECT_EQ(RMGetResContainer(key, &second), kErrNoResContainer);
    // One detach more than there were attaches is an error and does not count below zero.
    EXPECT_EQ(RMDetachResContainer(key), kErrNoResContainer);
}

}  // namespace
