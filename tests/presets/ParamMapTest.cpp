#include "presets/ParamMap.h"

#include <gmock/gmock.h>

#include <set>
#include <utility>

namespace {

TEST(ParamMap, TiesIndexIdAndNameTogether) {
    const ParamMapRow cases[] = {
        {2, 42, "VAAP_BAND1_GAIN"},
        {24, 83, "VAAP_BAND5_Q"},
        {121, 94, "VAAP_BAND6_ACTIVE"},
        {58, 391, "VAAP_BAND6_R_FREQ"},
        {241, 400, "VAAP_BAND7_R_TYPE"},
        {175, 49, "VAAP_PEQ2_BAND1_ACTIVE"},
        {477, 534, "VAAP_CENTER_BAND10_ACTIVE"},
        {492, 540, "VAAP_LFE_BAND1_TYPE"},
        {554, 652, "VAAP_REAR_BAND2_GAIN"},
        {655, 833, "VAAP_SIDES_BAND10_Q"},
        {262, 181, "VAAP_VVBAND0_ONOFF"},
        {381, 300, "VAAP_VVBAND7_LIMITER_MODE"},
        {665, 965, "VAAP_NUMBER_CHANNELS_LFX"},
        {0, 1000, "VVAP_MAIN_ACTIVE"},
        {11, 1160, "VVAP_EQ_BAND1_TYPE"},
        {114, 1142, "VVAP_HDP_MICROPHONE_THREASHOLD"},
    };
    for (const auto& [pluginIndex, paramId, name] : cases) {
        uint32_t mapped = 0;
        EXPECT_TRUE((paramId < 1000 ? MapAudioPluginIndex : MapVoicePluginIndex)(pluginIndex, mapped)) << name;
        EXPECT_EQ(static_cast<int>(mapped), paramId) << name;
        EXPECT_EQ(ParamRawName(paramId), name);
    }
}

TEST(ParamMap, WalksEveryRowOnceInBothOrdersAtTheSameTime) {
    for (const auto& [table, rowCount] : {std::pair{0, 602u}, {1, 120u}, {2, 0u}}) {
        CParamMap map(table);
        EXPECT_EQ(map.NextByParamId(), nullptr);
        std::set<std::string> names;
        int lastIndex = -1, lastId = -1;
        const ParamMapRow* byIndex = map.FirstByPluginIndex();
        const ParamMapRow* byId = map.FirstByParamId();
        for (; byIndex && byId; byIndex = map.NextByPluginIndex(), byId = map.NextByParamId()) {
            EXPECT_LT(std::exchange(lastIndex, byIndex->pluginIndex), byIndex->pluginIndex);
            EXPECT_LT(std::exchange(lastId, byId->paramId), byId->paramId);
            names.insert(byId->name);
        }
        EXPECT_EQ(names.size(), rowCount);
        EXPECT_EQ(map.NextByPluginIndex(), nullptr);
        EXPECT_EQ(map.NextByParamId(), nullptr);
    }
}

TEST(ParamMap, OrdersACallersRowsAsUnsignedAndPrefersTheLaterOne) {
    const ParamMapRow rows[] = {{-1, 7, "first"}, {3, 7, "second"}};
    CParamMap map(rows);
    EXPECT_EQ(map.FindByParamId(7), &rows[1]);
    EXPECT_EQ(map.FirstByPluginIndex(), &rows[1]);
    EXPECT_EQ(map.NextByPluginIndex(), &rows[0]);
}

TEST(ParamMap, DisplayNamesLosePrefixAndUnderscores) {
    EXPECT_EQ(ParamDisplayName(42), "BAND1 GAIN");
    EXPECT_EQ(ParamDisplayName(1160), "EQ BAND1 TYPE");
    EXPECT_EQ(ParamDisplayName(999), "<Unknown 999>");
    EXPECT_EQ(ParamDisplayName(0xFFFFFFFE), "<Unknown -2>");
}

TEST(ParamMap, ReportsAnIndexWithoutARow) {
    uint32_t paramId = 77;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(MapAudioPluginIndex(25, paramId));
    EXPECT_FALSE(MapVoicePluginIndex(98, paramId));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Unknown Param 25\nUnknown Param 98\n");
    EXPECT_EQ(paramId, 77u);
}

}  // namespace
