/*
 * Checks the tables behind CParamMap, which tie a plug-in index, an effect id and a name together,
 * against the same rows built here by rule. Compact runs and band formulas unfold into plain rows,
 * which are sorted and compared with the map's own walk, so a number that differs on either side
 * shows up as one missing and one unexpected row. Further tests cover the two walking cursors,
 * rows supplied by a caller, display names and failed lookups. A change to the map's tables has to
 * be repeated here.
 */
#include "presets/ParamMap.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "support/Text.h"

namespace {

// Plug-in index, effect id, name.
using Row = std::tuple<int, int, std::string>;

// Names at consecutive plug-in indexes and consecutive effect ids.
struct RowRun {
    // Numbers of the first name; the name at position i gets both numbers plus i. {75, 11, {A, B}}
    // stands for (75, 11, A) and (76, 12, B).
    int pluginIndex, paramId;
    std::vector<std::string> names;
};

// A new run starts wherever either number jumps. Indexes 73 and 74 are neighbours but carry ids 2
// and 1, and ids 935 and 936 are split because the center bands fill indexes 432 to 481 between
// them. Rows with a band pattern belong in AudioRows; repeating one here would break the count of
// 602.
const RowRun kAudioSingleRows[] = {
    {71, 0, {"VAAP_SYSTEM_TYPE"}},
    {73, 2, {"VAAP_MUTE"}},
    {74, 1, {"VAAP_BYPASS_ALL"}},
    {75, 11, {"VAAP_VELTO_3D_SPAN", "VAAP_VELTO_3D_LOW_FREQUENCY"}},
    {92, 15, {"VAAP_IVOLUME_DYNAMIC", "VAAP_IVOLUME_LOW_LEVEL_GAIN", "VAAP_IVOLUME_GATE"}},
    {95, 8, {"VAAP_VELTO_HF_FREQUENCY"}},
    {96, 5, {"VAAP_VELTO_BASS_FREQUENCY"}},
    {99, 14, {"VAAP_IVOLUME_GAIN"}},
    {100, 10, {"VAAP_VELTO_3D_EFFECT"}},
    {101, 7, {"VAAP_VELTO_HF_EFFECT"}},
    {102, 4, {"VAAP_VELTO_BASS_EFFECT"}},
    {103, 18, {"VAAP_IVOLUME_A_LEVELER_ACTIVE"}},
    {104, 3, {"VAAP_BALANCE"}},
    {105, 21, {"VAAP_IPEQ_ACTIVE"}},
    {106, 6, {"VAAP_VELTO_BASS_ACTIVE"}},
    {107, 9, {"VAAP_VELTO_HF_ACTIVE"}},
    {108, 13, {"VAAP_VELTO_3D_ACTIVE"}},
    {109, 20, {"VAAP_IVOLUME_ACTIVE"}},
    {110, 19, {"VAAP_IVOLUME_HARDKNEE"}},
    {111,
     23,
     {"VAAP_IVOLUME_A_LEVELER_THRESHOLD", "VAAP_IVOLUME_B_LEVELER_ACTIVE", "VAAP_IVOLUME_B_LEVELER_THRESHOLD",
      "VAAP_IVOLUME_LEVELER_SELECT", "VAAP_IVOLUME_TRIM_OUTPUT"}},
    {116, 30, {"VAAP_AEQ_ACTIVE"}},
    {119, 28, {"VAAP_VELTO_BASS_HIGH_PASS_ACTIVE", "VAAP_VELTO_BASS_HIGH_PASS_FREQ"}},
    {149,
     32,
     {"VAAP_TRIM_INPUT", "VAAP_IVOLUME_RANGE_FACTOR", "VAAP_VELTO_BASS_RANGE_FACTOR", "VAAP_VELTO_HF_RANGE_FACTOR",
      "VAAP_VELTO_3D_RANGE_FACTOR", "VAAP_VELTO_BASS_ORIGINAL_BASS"}},
    {155,
     157,
     {"VAAP_VELTO_BASS_COMP_INT", "VAAP_VELTO_BASS_CUTOFF_RATIO", "VAAP_VELTO_BASS_INTENSITY_RATIO",
      "VAAP_VELTO_BASS_OUTPUT_LP_RATIO_A", "VAAP_VELTO_BASS_OUTPUT_LP_RATIO_B", "VAAP_VELTO_BASS_INPUT_HP_RATIO",
      "VAAP_VELTO_BASS_AMOUNT"}},
    {162,
     150,
     {"VAAP_CENTER_ACTIVE", "VAAP_CENTER_GAIN_CENTER", "VAAP_CENTER_GAIN_LEFTRIGHT", "VAAP_LEVELER_ACTIVE",
      "VAAP_LEVELER_TARGET", "VAAP_LEVELER_RANGE"}},
    {169, 156, {"VAAP_LEVELER_CURVE"}},
    {172, 38, {"VAAP_INTERNAL_MODE"}},
    {174, 39, {"VAAP_IPEQ_2_ACTIVE"}},
    {229, 164, {"VAAP_VOLUME_COMPRESSOR_ACTIVE"}},
    {230, 167, {"VAAP_VOLUME_COMPRESSOR_ATTACK", "VAAP_VOLUME_COMPRESSOR_RELEASE"}},
    {232, 165, {"VAAP_VOLUME_COMPRESSOR_RATIO", "VAAP_VOLUME_COMPRESSOR_THRESHOLD"}},
    {234,
     169,
     {"VAAP_VOLUME_COMPRESSOR_MAKEUP", "VAAP_VOLUME_COMPRESSOR_KNEE", "VAAP_LEVELER_ATTACK", "VAAP_LEVELER_RELEASE",
      "VAAP_LEVELER_Q", "VAAP_DISCRETE_EQ_MODE"}},
    {261, 180, {"VAAP_MULTIBAND_ACTIVE"}},
    {391, 175, {"VAAP_ECHO_CANCELLER_SUPPORT", "VAAP_IVOLUME_CEILING"}},
    {394, 177, {"VAAP_SURROUND_UPMIX_ACTIVE", "VAAP_SURROUND_UPMIX_MODE", "VAAP_SURROUND_UPMIX_EFFECT"}},
    {397,
     901,
     {"VAAP_VV_LINK_MODE",
      "VAAP_LEVELER_MODE",
      "VAAP_LEVELER_WEIGHT_FRONT",
      "VAAP_LEVELER_WEIGHT_CENTER",
      "VAAP_LEVELER_WEIGHT_LFE",
      "VAAP_LEVELER_WEIGHT_REAR_SIDES",
      "VAAP_THRESHOLD_HIGH_FRONT",
      "VAAP_THRESHOLD_HIGH_CENTER",
      "VAAP_THRESHOLD_HIGH_LFE",
      "VAAP_THRESHOLD_HIGH_REAR_SIDES",
      "VAAP_THRESHOLD_LOW_FRONT",
      "VAAP_THRESHOLD_LOW_CENTER",
      "VAAP_THRESHOLD_LOW_LFE",
      "VAAP_THRESHOLD_LOW_REAR_SIDES",
      "VAAP_LOW_LEVEL_GAIN_FRONT",
      "VAAP_LOW_LEVEL_GAIN_CENTER",
      "VAAP_LOW_LEVEL_GAIN_LFE",
      "VAAP_LOW_LEVEL_GAIN_REAR_SIDES",
      "VAAP_VV_OUTPUT_GAIN_FRONT",
      "VAAP_VV_OUTPUT_GAIN_CENTER",
      "VAAP_VV_OUTPUT_GAIN_LFE",
      "VAAP_VV_OUTPUT_GAIN_REAR_SIDES",
      "VAAP_OUTPUT_VOLUME_FRONT",
      "VAAP_OUTPUT_VOLUME_CENTER",
      "VAAP_OUTPUT_VOLUME_LFE",
      "VAAP_OUTPUT_VOLUME_REAR",
      "VAAP_OUTPUT_VOLUME_SIDES",
      "VAAP_DELAY_REAR",
      "VAAP_DELAY_SIDES",
      "VAAP_ACTIVE_CENTER",
      "VAAP_MUTE_ACTIVE_CENTER",
      "VAAP_VELTOEQ_ACTIVE_CENTER",
      "VAAP_VELTOBASS_ACTIVE_CENTER",
      "VAAP_VELTOBASS_CUTOFF_CENTER",
      "VAAP_VELTOBASS_INTENSITY_CENTER"}},
    {482,
     936,
     {"VAAP_VELTOTREBLE_ACTIVE_CENTER", "VAAP_VELTOTREBLE_CUTOFF_CENTER", "VAAP_VELTOTREBLE_INTENSITY_CENTER",
      "VAAP_ACTIVE_LFE", "VAAP_MUTE_ACTIVE_LFE", "VAAP_VELTOEQ_ACTIVE_LFE", "VAAP_VELTOBASS_ACTIVE_LFE",
      "VAAP_VELTOBASS_CUTOFF_LFE", "VAAP_VELTOBASS_INTENSITY_LFE"}},
    {541,
     945,
     {"VAAP_ACTIVE_REAR", "VAAP_MUTE_ACTIVE_REAR", "VAAP_VELTOEQ_ACTIVE_REAR", "VAAP_VELTOBASS_ACTIVE_REAR",
      "VAAP_VELTOBASS_CUTOFF_REAR", "VAAP_VELTOBASS_INTENSITY_REAR"}},
    {597,
     951,
     {"VAAP_VELTOTREBLE_ACTIVE_REAR", "VAAP_VELTOTREBLE_CUTOFF_REAR", "VAAP_VELTOTREBLE_INTENSITY_REAR",
      "VAAP_ACTIVE_SIDES", "VAAP_MUTE_ACTIVE_SIDES", "VAAP_VELTOEQ_ACTIVE_SIDES", "VAAP_VELTOBASS_ACTIVE_SIDES",
      "VAAP_VELTOBASS_CUTOFF_SIDES", "VAAP_VELTOBASS_INTENSITY_SIDES"}},
    {656, 960, {"VAAP_VELTOTREBLE_ACTIVE_SIDES", "VAAP_VELTOTREBLE_CUTOFF_SIDES", "VAAP_VELTOTREBLE_INTENSITY_SIDES"}},
    {665, 965, {"VAAP_NUMBER_CHANNELS_LFX"}},
};

// Voice ids start at 1000, above the highest audio id of 965, and the first test uses that to pick
// the lookup function. Plug-in indexes do overlap: 71 is VAAP_SYSTEM_TYPE in the audio table and
// VVAP_LEARN_RATE here.
const RowRun kVoiceSingleRows[] = {
    {0, 1000, {"VVAP_MAIN_ACTIVE"}},
    {1,
     1051,
     {"VVAP_BEAMFORMING_FOCUS", "VVAP_BEAMFORMING_DIRECTION", "VVAP_BEAMFORMING_OOBSILENCE",
      "VVAP_BEAMFORMING_OOBFOCUS", "VVAP_BEAMFORMING_OOBLIMITDB", "VVAP_BEAMFORMING_OOBTHRESHOLD",
      "VVAP_BEAMFORMING_DIFFGAINDB", "VVAP_BEAMFORMING_NC", "VVAP_BEAMFORMING_NCSTRENGTHDB"}},
    {60, 1004, {"VVAP_EQ_ACTIVE", "VVAP_BEAMFORMING_ACTIVE"}},
    {62, 1002, {"VVAP_CNS_ACTIVE"}},
    {63,
     1021,
     {"VVAP_CNS_THRESHOLD", "VVAP_CNS_RESIDUAL_EC_ACTIVE", "VVAP_CNS_RESIDUAL_EC", "VVAP_CNS_REDUCTION_MIN",
      "VVAP_CNS_SMOOTHING", "VVAP_CNS_FC_MIN", "VVAP_CNS_FC_MAX"}},
    {70, 1003, {"VVAP_AEC_ACTIVE"}},
    {71, 1102, {"VVAP_LEARN_RATE", "VVAP_END_THRESH", "VVAP_EC_3", "VVAP_HD_FAREND_TH"}},
    {75, 1101, {"VVAP_EC_HALF_DUPLEX"}},
    {76, 1028, {"VVAP_CNS_RESIDUAL_ATT", "VVAP_CNS_RESIDUAL_REL", "VVAP_CNS_EXPNDR_MAX_ATTEN"}},
    {79, 1035, {"VVAP_CNS_OFFSET_HOLD_THR"}},
    {80, 1031, {"VVAP_CNS_APPLY_GLOBAL_HP"}},
    {81, 1001, {"VVAP_VELTO_VOLUME_ACTIVE"}},
    {82,
     1121,
     {"VVAP_VOLUME_GAIN", "VVAP_VOLUME_NOISE_GATE", "VVAP_VOLUME_HARD_KNEE", "VVAP_VOLUME_INPUT",
      "VVAP_VOLUME_OUTPUT"}},
    {87,
     1081,
     {"VVAP_COMPRESSOR_ACTIVE", "VVAP_COMPRESSOR_MU_GAIN", "VVAP_COMPRESSOR_THRESH", "VVAP_COMPRESSOR_RATIO",
      "VVAP_COMPRESSOR_ATTACK", "VVAP_COMPRESSOR_RELEASE", "VVAP_COMPRESSOR_HARD_KNEE"}},
    {94, 1060, {"VVAP_BEAMFORMING_DMIC"}},
    {95, 1064, {"VVAP_BEAMFORMING_MIC_TYPE"}},
    {96, 1061, {"VVAP_BEAMFORMING_SWAPMIC", "VVAP_BEAMFORMING_LOWTHROUGH"}},
    {99, 1006, {"VVAP_DEESSER_ACTIVE"}},
    {100, 1032, {"VVAP_CNS_APPLY_GLOBAL_LP", "VVAP_CNS_NUM_ACTIVE_BANDS", "VVAP_CNS_ENVIRONMENT_ACTIVE"}},
    {104, 1007, {"VVAP_SWAP_LEFT_RIGHT"}},
    {105, 1106, {"VVAP_EC_5", "VVAP_VELTO_ATTENUATION"}},
    {107, 1110, {"VVAP_EC_NON_LINEAR"}},
    {108, 1108, {"VVAP_NOISE_THRESH"}},
    {109, 1008, {"VVAP_CAPTURE_GAIN_OFFSET"}},
    {110, 1126, {"VVAP_KEYBOARD_ACTIVE"}},
    {111, 1128, {"VVAP_KEYBOARD_OS_EVENTS_ACTIVE"}},
    {112, 1127, {"VVAP_KEYBOARD_DETECTION_THRESHOLD"}},
    {113, 1129, {"VVAP_KEYBOARD_OS_EVENT_LATENCY"}},
    {114, 1142, {"VVAP_HDP_MICROPHONE_THREASHOLD", "VVAP_HDP_SPEAKER_THREASHOLD"}},
    {116, 1140, {"VVAP_HDP_MICROPHONE_ATTENUATION", "VVAP_HDP_SPEAKER_ATTENUATION"}},
    {118, 1065, {"VVAP_BEAMFORMING_LOWCUT", "VVAP_BEAMFORMING_OOBSDIRECT"}},
    {120, 1270, {"VVAP_LAB_TOGGLE_OUTPUT", "VVAP_LAB_DIFF_OUTPUT"}},
};

std::vector<Row> Expand(std::span<const RowRun> runs) {
    std::vector<Row> rows;
    for (const auto& [pluginIndex, paramId, names] : runs) {
        for (size_t i = 0; i < names.size(); ++i) rows.emplace_back(pluginIndex + i, paramId + i, names[i]);
    }
    return rows;
}

// Bands 1 to 10, five rows each, at the plug-in indexes that firstIndex gives for the band.
void AddBands(std::vector<Row>& rows, const std::string& prefix, const std::string& channel,
              const std::function<int(int)>& firstIndex, int base) {
    // Listed in plug-in order, so the place in this list is the offset from the band's first
    // index. The number is the offset of the effect id, which follows another order. With first
    // index 0 and base 40, _GAIN of band 1 is third in the list and gets index 2 and id 42.
    const std::pair<const char*, int> fields[] = {{"_ACTIVE", 4}, {"_TYPE", 0}, {"_GAIN", 2}, {"_FREQ", 1}, {"_Q", 3}};
    for (int band = 1; band <= 10; ++band) {
        for (int field = 0; field < 5; ++field) {
            // Bands lie ten ids apart though each uses five, which leaves room for a second set:
            // the first band of VAAP_BAND takes ids 40 to 44 and that of VAAP_PEQ2_BAND 45 to 49.
            rows.emplace_back(firstIndex(band) + field, base + 10 * (band - 1) + fields[field].second,
                              prefix + std::to_string(band) + channel + fields[field].first);
        }
    }
}

// Gives the rows in the order they are built, not by index, so a caller that needs order has to
// sort. There are 132 single rows, seven sets of ten bands with five rows each, and 8 * 15 rows of
// VAAP_VVBAND: 132 + 350 + 120 = 602.
std::vector<Row> AudioRows() {
    std::vector<Row> rows = Expand(kAudioSingleRows);
    // Bands 1 to 5 take indexes 0 to 24, and bands 6 to 10 continue at 121.
    AddBands(
        rows, "VAAP_BAND", "", [](int n) { return n <= 5 ? 5 * (n - 1) : 121 + 5 * (n - 6); }, 40);
    // Here the break comes one band later: band 6 starts at 30 + 25 = 55 and band 7 at 240. Ids
    // run on regardless, from 390 for the type of band 6 to 400 for that of band 7.
    AddBands(
        rows, "VAAP_BAND", "_R", [](int n) { return n <= 6 ? 30 + 5 * (n - 1) : 240 + 5 * (n - 7); }, 340);
    // Name, plug-in index of band 1, effect id base.
    const std::tuple<const char*, int, int> blocks[] = {
        {"VAAP_PEQ2_BAND", 175, 45},  {"VAAP_CENTER_BAND", 432, 440}, {"VAAP_LFE_BAND", 491, 540},
        {"VAAP_REAR_BAND", 547, 640}, {"VAAP_SIDES_BAND", 606, 740},
    };
    // These sets have no break. VAAP_SIDES_BAND ends with band 10 at 651 to 655, just before the
    // single run at 656.
    for (const auto& [name, first, base] : blocks) {
        AddBands(
            rows, name, "", [first](int n) { return first + 5 * (n - 1); }, base);
    }
    // Both numbers follow this order, so moving a name changes its index and its id.
    const char* parts[] = {"ONOFF",    "SOLO",     "FILT_TYPE",  "FREQUENCY",  "Q",
                           "MAKEUP",   "REF_MODE", "CHAN_MODE",  "COMP_ONOFF", "COMP_KNEE",
                           "COMP_ATK", "COMP_REL", "COMP_RATIO", "COMP_THR",   "LIMITER_MODE"};
    // These bands count from 0, not from 1 as in AddBands. The last part of band 7 gets index 262
    // + 105 + 14 = 381 and id 181 + 105 + 14 = 300.
    for (int band = 0; band < 8; ++band) {
        for (int part = 0; part < 15; ++part) {
            rows.emplace_back(262 + 15 * band + part, 181 + 15 * band + part,
                              "VAAP_VVBAND" + std::to_string(band) + "_" + parts[part]);
        }
    }
    return rows;
}

std::vector<Row> VoiceRows() {
    std::vector<Row> rows = Expand(kVoiceSingleRows);
    // Ten bands of five fill the indexes 10 to 59 that the single rows leave free, and bring the
    // total to 70 + 50 = 120.
    AddBands(
        rows, "VVAP_EQ_BAND", "", [](int n) { return 10 + 5 * (n - 1); }, 1160);
    return rows;
}

// Gives the rows of the first list that the second lacks, as text for the failure message. Both
// lists must already be sorted by index, then id, then name, because set_difference walks them
// side by side.
std::vector<std::string> Difference(const std::vector<Row>& of, const std::vector<Row>& from) {
    std::vector<Row> rows;
    std::ranges::set_difference(of, from, std::back_inserter(rows));
    std::vector<std::string> texts;
    for (const auto& [pluginIndex, paramId, name] : rows)
        texts.push_back(Format("%d %d %s", pluginIndex, paramId, name.c_str()));
    return texts;
}

// These rows are literal numbers, independent of the formulas above, and touch places where a
// pattern starts, ends or breaks, such as band 6 at index 121.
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

TEST(ParamMap, HoldsEveryRowOfBothTablesAndNoOther) {
    // 0 selects the audio table and 1 the voice table. The literal counts catch a row lost from
    // the lists above even if the map lacked it too.
    for (const auto& [table, expectedRows, count] : {std::tuple(0, AudioRows(), 602u), {1, VoiceRows(), 120u}}) {
        SCOPED_TRACE(table);
        CParamMap map(table);
        std::vector<Row> rows, expected = expectedRows;
        for (const ParamMapRow* row = map.FirstByPluginIndex(); row; row = map.NextByPluginIndex()) {
            rows.emplace_back(row->pluginIndex, row->paramId, row->name);
        }
        // Only expected is sorted. The map's rows have to arrive in rising index order by
        // themselves, or Difference would report false gaps.
        std::ranges::sort(expected);
        EXPECT_EQ(expected.size(), count);
        EXPECT_THAT(Difference(expected, rows), testing::IsEmpty()) << "missing";
        EXPECT_THAT(Difference(rows, expected), testing::IsEmpty()) << "unexpected";
        for (const auto& [pluginIndex, paramId, name] : expected) {
            // Two rows sharing an id would fail here, since one lookup cannot return both.
            const ParamMapRow* row = map.FindByParamId(paramId);
            EXPECT_TRUE(row && row->name == name && row->pluginIndex == pluginIndex) << name;
        }
    }
}

// Moves both cursors in step to show that neither disturbs the other. Table 2 has no rows, so the
// loop is skipped and the calls around it must still give null.
TEST(ParamMap, WalksEveryRowOnceInBothOrdersAtTheSameTime) {
    for (const auto& [table, rowCount] : {std::pair{0, 602u}, {1, 120u}, {2, 0u}}) {
        CParamMap map(table);
        EXPECT_EQ(map.NextByParamId(), nullptr);
        std::set<std::string> names;
        int lastIndex = -1, lastId = -1;
        const ParamMapRow* byIndex = map.FirstByPluginIndex();
        const ParamMapRow* byId = map.FirstByParamId();
        for (; byIndex && byId; byIndex = map.NextByPluginIndex(), byId = map.NextByParamId()) {
            // exchange returns the previous index while storing the current one, so each row is
            // compared with the one before it, and the start value -1 lets index 0 pass. A strict
            // rise also rules out duplicates.
            EXPECT_LT(std::exchange(lastIndex, byIndex->pluginIndex), byIndex->pluginIndex);
            EXPECT_LT(std::exchange(lastId, byId->paramId), byId->paramId);
            names.insert(byId->name);
        }
        EXPECT_EQ(names.size(), rowCount);
        // The loop has already run the cursors off the end; asking again must not wrap round to
        // the first row.
        EXPECT_EQ(map.NextByPluginIndex(), nullptr);
        EXPECT_EQ(map.NextByParamId(), nullptr);
    }
}

TEST(ParamMap, OrdersACallersRowsAsUnsignedAndPrefersTheLaterOne) {
    const ParamMapRow rows[] = {{-1, 7, "first"}, {3, 7, "second"}};
    // The expectations compare addresses, so the map hands out pointers into this array, which
    // must outlive it.
    CParamMap map(rows);
    // Both rows have id 7. The later one wins the lookup, yet both stay in the walk by index,
    // where -1 counts as the largest unsigned number and comes after 3.
    EXPECT_EQ(map.FindByParamId(7), &rows[1]);
    EXPECT_EQ(map.FirstByPluginIndex(), &rows[1]);
    EXPECT_EQ(map.NextByPluginIndex(), &rows[0]);
}

TEST(ParamMap, DisplayNamesLosePrefixAndUnderscores) {
    EXPECT_EQ(ParamDisplayName(42), "BAND1 GAIN");
    EXPECT_EQ(ParamDisplayName(1160), "EQ BAND1 TYPE");
    // An id without a row is printed as a signed number, so 0xFFFFFFFE reads -2.
    EXPECT_EQ(ParamDisplayName(999), "<Unknown 999>");
    EXPECT_EQ(ParamDisplayName(0xFFFFFFFE), "<Unknown -2>");
}

// Audio index 25 lies between the end of band 5 and the first _R row at 30, voice index 98 between
// the rows at 97 and 99. A failed lookup prints one line and leaves the result variable alone,
// which the 77 set beforehand shows.
TEST(ParamMap, ReportsAnIndexWithoutARow) {
    uint32_t paramId = 77;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(MapAudioPluginIndex(25, paramId));
    EXPECT_FALSE(MapVoicePluginIndex(98, paramId));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Unknown Param 25\nUnknown Param 98\n");
    EXPECT_EQ(paramId, 77u);
}

}  // namespace
