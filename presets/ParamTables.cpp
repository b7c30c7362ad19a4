// The two parameter tables. The compiler spells out the rows of the band blocks, so that both are constant data.

#include <initializer_list>
#include <string_view>

#include "presets/ParamMap.h"

namespace {

constexpr ParamMapRow kAudioSingleRows[] = {
    {71, 0, "VAAP_SYSTEM_TYPE"},
    {73, 2, "VAAP_MUTE"},
    {74, 1, "VAAP_BYPASS_ALL"},
    {75, 11, "VAAP_VELTO_3D_SPAN"},
    {76, 12, "VAAP_VELTO_3D_LOW_FREQUENCY"},
    {92, 15, "VAAP_IVOLUME_DYNAMIC"},
    {93, 16, "VAAP_IVOLUME_LOW_LEVEL_GAIN"},
    {94, 17, "VAAP_IVOLUME_GATE"},
    {95, 8, "VAAP_VELTO_HF_FREQUENCY"},
    {96, 5, "VAAP_VELTO_BASS_FREQUENCY"},
    {99, 14, "VAAP_IVOLUME_GAIN"},
    {100, 10, "VAAP_VELTO_3D_EFFECT"},
    {101, 7, "VAAP_VELTO_HF_EFFECT"},
    {102, 4, "VAAP_VELTO_BASS_EFFECT"},
    {103, 18, "VAAP_IVOLUME_A_LEVELER_ACTIVE"},
    {104, 3, "VAAP_BALANCE"},
    {105, 21, "VAAP_IPEQ_ACTIVE"},
    {106, 6, "VAAP_VELTO_BASS_ACTIVE"},
    {107, 9, "VAAP_VELTO_HF_ACTIVE"},
    {108, 13, "VAAP_VELTO_3D_ACTIVE"},
    {109, 20, "VAAP_IVOLUME_ACTIVE"},
    {110, 19, "VAAP_IVOLUME_HARDKNEE"},
    {111, 23, "VAAP_IVOLUME_A_LEVELER_THRESHOLD"},
    {112, 24, "VAAP_IVOLUME_B_LEVELER_ACTIVE"},
    {113, 25, "VAAP_IVOLUME_B_LEVELER_THRESHOLD"},
    {114, 26, "VAAP_IVOLUME_LEVELER_SELECT"},
    {115, 27, "VAAP_IVOLUME_TRIM_OUTPUT"},
    {116, 30, "VAAP_AEQ_ACTIVE"},
    {119, 28, "VAAP_VELTO_BASS_HIGH_PASS_ACTIVE"},
    {120, 29, "VAAP_VELTO_BASS_HIGH_PASS_FREQ"},
    {149, 32, "VAAP_TRIM_INPUT"},
    {150, 33, "VAAP_IVOLUME_RANGE_FACTOR"},
    {151, 34, "VAAP_VELTO_BASS_RANGE_FACTOR"},
    {152, 35, "VAAP_VELTO_HF_RANGE_FACTOR"},
    {153, 36, "VAAP_VELTO_3D_RANGE_FACTOR"},
    {154, 37, "VAAP_VELTO_BASS_ORIGINAL_BASS"},
    {155, 157, "VAAP_VELTO_BASS_COMP_INT"},
    {156, 158, "VAAP_VELTO_BASS_CUTOFF_RATIO"},
    {157, 159, "VAAP_VELTO_BASS_INTENSITY_RATIO"},
    {158, 160, "VAAP_VELTO_BASS_OUTPUT_LP_RATIO_A"},
    {159, 161, "VAAP_VELTO_BASS_OUTPUT_LP_RATIO_B"},
    {160, 162, "VAAP_VELTO_BASS_INPUT_HP_RATIO"},
    {161, 163, "VAAP_VELTO_BASS_AMOUNT"},
    {162, 150, "VAAP_CENTER_ACTIVE"},
    {163, 151, "VAAP_CENTER_GAIN_CENTER"},
    {164, 152, "VAAP_CENTER_GAIN_LEFTRIGHT"},
    {165, 153, "VAAP_LEVELER_ACTIVE"},
    {166, 154, "VAAP_LEVELER_TARGET"},
    {167, 155, "VAAP_LEVELER_RANGE"},
    {169, 156, "VAAP_LEVELER_CURVE"},
    {172, 38, "VAAP_INTERNAL_MODE"},
    {174, 39, "VAAP_IPEQ_2_ACTIVE"},
    {229, 164, "VAAP_VOLUME_COMPRESSOR_ACTIVE"},
    {230, 167, "VAAP_VOLUME_COMPRESSOR_ATTACK"},
    {231, 168, "VAAP_VOLUME_COMPRESSOR_RELEASE"},
    {232, 165, "VAAP_VOLUME_COMPRESSOR_RATIO"},
    {233, 166, "VAAP_VOLUME_COMPRESSOR_THRESHOLD"},
    {234, 169, "VAAP_VOLUME_COMPRESSOR_MAKEUP"},
    {235, 170, "VAAP_VOLUME_COMPRESSOR_KNEE"},
    {236, 171, "VAAP_LEVELER_ATTACK"},
    {237, 172, "VAAP_LEVELER_RELEASE"},
    {238, 173, "VAAP_LEVELER_Q"},
    {239, 174, "VAAP_DISCRETE_EQ_MODE"},
    {261, 180, "VAAP_MULTIBAND_ACTIVE"},
    {391, 175, "VAAP_ECHO_CANCELLER_SUPPORT"},
    {392, 176, "VAAP_IVOLUME_CEILING"},
    {394, 177, "VAAP_SURROUND_UPMIX_ACTIVE"},
    {395, 178, "VAAP_SURROUND_UPMIX_MODE"},
    {396, 179, "VAAP_SURROUND_UPMIX_EFFECT"},
    {397, 901, "VAAP_VV_LINK_MODE"},
    {398, 902, "VAAP_LEVELER_MODE"},
    {399, 903, "VAAP_LEVELER_WEIGHT_FRONT"},
    {400, 904, "VAAP_LEVELER_WEIGHT_CENTER"},
    {401, 905, "VAAP_LEVELER_WEIGHT_LFE"},
    {402, 906, "VAAP_LEVELER_WEIGHT_REAR_SIDES"},
    {403, 907, "VAAP_THRESHOLD_HIGH_FRONT"},
    {404, 908, "VAAP_THRESHOLD_HIGH_CENTER"},
    {405, 909, "VAAP_THRESHOLD_HIGH_LFE"},
    {406, 910, "VAAP_THRESHOLD_HIGH_REAR_SIDES"},
    {407, 911, "VAAP_THRESHOLD_LOW_FRONT"},
    {408, 912, "VAAP_THRESHOLD_LOW_CENTER"},
    {409, 913, "VAAP_THRESHOLD_LOW_LFE"},
    {410, 914, "VAAP_THRESHOLD_LOW_REAR_SIDES"},
    {411, 915, "VAAP_LOW_LEVEL_GAIN_FRONT"},
    {412, 916, "VAAP_LOW_LEVEL_GAIN_CENTER"},
    {413, 917, "VAAP_LOW_LEVEL_GAIN_LFE"},
    {414, 918, "VAAP_LOW_LEVEL_GAIN_REAR_SIDES"},
    {415, 919, "VAAP_VV_OUTPUT_GAIN_FRONT"},
    {416, 920, "VAAP_VV_OUTPUT_GAIN_CENTER"},
    {417, 921, "VAAP_VV_OUTPUT_GAIN_LFE"},
    {418, 922, "VAAP_VV_OUTPUT_GAIN_REAR_SIDES"},
    {419, 923, "VAAP_OUTPUT_VOLUME_FRONT"},
    {420, 924, "VAAP_OUTPUT_VOLUME_CENTER"},
    {421, 925, "VAAP_OUTPUT_VOLUME_LFE"},
    {422, 926, "VAAP_OUTPUT_VOLUME_REAR"},
    {423, 927, "VAAP_OUTPUT_VOLUME_SIDES"},
    {424, 928, "VAAP_DELAY_REAR"},
    {425, 929, "VAAP_DELAY_SIDES"},
    {426, 930, "VAAP_ACTIVE_CENTER"},
    {427, 931, "VAAP_MUTE_ACTIVE_CENTER"},
    {428, 932, "VAAP_VELTOEQ_ACTIVE_CENTER"},
    {429, 933, "VAAP_VELTOBASS_ACTIVE_CENTER"},
    {430, 934, "VAAP_VELTOBASS_CUTOFF_CENTER"},
    {431, 935, "VAAP_VELTOBASS_INTENSITY_CENTER"},
    {482, 936, "VAAP_VELTOTREBLE_ACTIVE_CENTER"},
    {483, 937, "VAAP_VELTOTREBLE_CUTOFF_CENTER"},
    {484, 938, "VAAP_VELTOTREBLE_INTENSITY_CENTER"},
    {485, 939, "VAAP_ACTIVE_LFE"},
    {486, 940, "VAAP_MUTE_ACTIVE_LFE"},
    {487, 941, "VAAP_VELTOEQ_ACTIVE_LFE"},
    {488, 942, "VAAP_VELTOBASS_ACTIVE_LFE"},
    {489, 943, "VAAP_VELTOBASS_CUTOFF_LFE"},
    {490, 944, "VAAP_VELTOBASS_INTENSITY_LFE"},
    {541, 945, "VAAP_ACTIVE_REAR"},
    {542, 946, "VAAP_MUTE_ACTIVE_REAR"},
    {543, 947, "VAAP_VELTOEQ_ACTIVE_REAR"},
    {544, 948, "VAAP_VELTOBASS_ACTIVE_REAR"},
    {545, 949, "VAAP_VELTOBASS_CUTOFF_REAR"},
    {546, 950, "VAAP_VELTOBASS_INTENSITY_REAR"},
    {597, 951, "VAAP_VELTOTREBLE_ACTIVE_REAR"},
    {598, 952, "VAAP_VELTOTREBLE_CUTOFF_REAR"},
    {599, 953, "VAAP_VELTOTREBLE_INTENSITY_REAR"},
    {600, 954, "VAAP_ACTIVE_SIDES"},
    {601, 955, "VAAP_MUTE_ACTIVE_SIDES"},
    {602, 956, "VAAP_VELTOEQ_ACTIVE_SIDES"},
    {603, 957, "VAAP_VELTOBASS_ACTIVE_SIDES"},
    {604, 958, "VAAP_VELTOBASS_CUTOFF_SIDES"},
    {605, 959, "VAAP_VELTOBASS_INTENSITY_SIDES"},
    {656, 960, "VAAP_VELTOTREBLE_ACTIVE_SIDES"},
    {657, 961, "VAAP_VELTOTREBLE_CUTOFF_SIDES"},
    {658, 962, "VAAP_VELTOTREBLE_INTENSITY_SIDES"},
    {665, 965, "VAAP_NUMBER_CHANNELS_LFX"},
};

constexpr ParamMapRow kVoiceSingleRows[] = {
    {0, 1000, "VVAP_MAIN_ACTIVE"},
    {1, 1051, "VVAP_BEAMFORMING_FOCUS"},
    {2, 1052, "VVAP_BEAMFORMING_DIRECTION"},
    {3, 1053, "VVAP_BEAMFORMING_OOBSILENCE"},
    {4, 1054, "VVAP_BEAMFORMING_OOBFOCUS"},
    {5, 1055, "VVAP_BEAMFORMING_OOBLIMITDB"},
    {6, 1056, "VVAP_BEAMFORMING_OOBTHRESHOLD"},
    {7, 1057, "VVAP_BEAMFORMING_DIFFGAINDB"},
    {8, 1058, "VVAP_BEAMFORMING_NC"},
    {9, 1059, "VVAP_BEAMFORMING_NCSTRENGTHDB"},
    {60, 1004, "VVAP_EQ_ACTIVE"},
    {61, 1005, "VVAP_BEAMFORMING_ACTIVE"},
    {62, 1002, "VVAP_CNS_ACTIVE"},
    {63, 1021, "VVAP_CNS_THRESHOLD"},
    {64, 1022, "VVAP_CNS_RESIDUAL_EC_ACTIVE"},
    {65, 1023, "VVAP_CNS_RESIDUAL_EC"},
    {66, 1024, "VVAP_CNS_REDUCTION_MIN"},
    {67, 1025, "VVAP_CNS_SMOOTHING"},
    {68, 1026, "VVAP_CNS_FC_MIN"},
    {69, 1027, "VVAP_CNS_FC_MAX"},
    {70, 1003, "VVAP_AEC_ACTIVE"},
    {71, 1102, "VVAP_LEARN_RATE"},
    {72, 1103, "VVAP_END_THRESH"},
    {73, 1104, "VVAP_EC_3"},
    {74, 1105, "VVAP_HD_FAREND_TH"},
    {75, 1101, "VVAP_EC_HALF_DUPLEX"},
    {76, 1028, "VVAP_CNS_RESIDUAL_ATT"},
    {77, 1029, "VVAP_CNS_RESIDUAL_REL"},
    {78, 1030, "VVAP_CNS_EXPNDR_MAX_ATTEN"},
    {79, 1035, "VVAP_CNS_OFFSET_HOLD_THR"},
    {80, 1031, "VVAP_CNS_APPLY_GLOBAL_HP"},
    {81, 1001, "VVAP_VELTO_VOLUME_ACTIVE"},
    {82, 1121, "VVAP_VOLUME_GAIN"},
    {83, 1122, "VVAP_VOLUME_NOISE_GATE"},
    {84, 1123, "VVAP_VOLUME_HARD_KNEE"},
    {85, 1124, "VVAP_VOLUME_INPUT"},
    {86, 1125, "VVAP_VOLUME_OUTPUT"},
    {87, 1081, "VVAP_COMPRESSOR_ACTIVE"},
    {88, 1082, "VVAP_COMPRESSOR_MU_GAIN"},
    {89, 1083, "VVAP_COMPRESSOR_THRESH"},
    {90, 1084, "VVAP_COMPRESSOR_RATIO"},
    {91, 1085, "VVAP_COMPRESSOR_ATTACK"},
    {92, 1086, "VVAP_COMPRESSOR_RELEASE"},
    {93, 1087, "VVAP_COMPRESSOR_HARD_KNEE"},
    {94, 1060, "VVAP_BEAMFORMING_DMIC"},
    {95, 1064, "VVAP_BEAMFORMING_MIC_TYPE"},
    {96, 1061, "VVAP_BEAMFORMING_SWAPMIC"},
    {97, 1062, "VVAP_BEAMFORMING_LOWTHROUGH"},
    {99, 1006, "VVAP_DEESSER_ACTIVE"},
    {100, 1032, "VVAP_CNS_APPLY_GLOBAL_LP"},
    {101, 1033, "VVAP_CNS_NUM_ACTIVE_BANDS"},
    {102, 1034, "VVAP_CNS_ENVIRONMENT_ACTIVE"},
    {104, 1007, "VVAP_SWAP_LEFT_RIGHT"},
    {105, 1106, "VVAP_EC_5"},
    {106, 1107, "VVAP_VELTO_ATTENUATION"},
    {107, 1110, "VVAP_EC_NON_LINEAR"},
    {108, 1108, "VVAP_NOISE_THRESH"},
    {109, 1008, "VVAP_CAPTURE_GAIN_OFFSET"},
    {110, 1126, "VVAP_KEYBOARD_ACTIVE"},
    {111, 1128, "VVAP_KEYBOARD_OS_EVENTS_ACTIVE"},
    {112, 1127, "VVAP_KEYBOARD_DETECTION_THRESHOLD"},
    {113, 1129, "VVAP_KEYBOARD_OS_EVENT_LATENCY"},
    {114, 1142, "VVAP_HDP_MICROPHONE_THREASHOLD"},
    {115, 1143, "VVAP_HDP_SPEAKER_THREASHOLD"},
    {116, 1140, "VVAP_HDP_MICROPHONE_ATTENUATION"},
    {117, 1141, "VVAP_HDP_SPEAKER_ATTENUATION"},
    {118, 1065, "VVAP_BEAMFORMING_LOWCUT"},
    {119, 1066, "VVAP_BEAMFORMING_OOBSDIRECT"},
    {120, 1270, "VVAP_LAB_TOGGLE_OUTPUT"},
    {121, 1271, "VVAP_LAB_DIFF_OUTPUT"},
};

// Bands of one equaliser that follow each other in the plug-in's parameter list.
struct BandRun {
    std::string_view prefix;
    std::string_view channel;
    int firstBand;
    int lastBand;
    int firstPluginIndex;
    int idOfBandOne;
};

constexpr BandRun kAudioBands[] = {
    {"VAAP_BAND", "", 1, 5, 0, 40},           {"VAAP_BAND", "", 6, 10, 121, 40},
    {"VAAP_BAND", "_R", 1, 6, 30, 340},       {"VAAP_BAND", "_R", 7, 10, 240, 340},
    {"VAAP_PEQ2_BAND", "", 1, 10, 175, 45},   {"VAAP_CENTER_BAND", "", 1, 10, 432, 440},
    {"VAAP_LFE_BAND", "", 1, 10, 491, 540},   {"VAAP_REAR_BAND", "", 1, 10, 547, 640},
    {"VAAP_SIDES_BAND", "", 1, 10, 606, 740},
};
constexpr BandRun kVoiceBands = {"VVAP_EQ_BAND", "", 1, 10, 10, 1160};

// In the order of their plug-in indexes.
struct BandField {
    std::string_view suffix;
    int idOffset;
};
constexpr BandField kBandFields[] = {{"_ACTIVE", 4}, {"_TYPE", 0}, {"_GAIN", 2}, {"_FREQ", 1}, {"_Q", 3}};
constexpr int kIdsPerBand = 10;

constexpr int kMultibandCount = 8;
constexpr int kMultibandFirstPluginIndex = 262;
constexpr int kMultibandFirstId = 181;
constexpr std::string_view kMultibandFields[] = {
    "_ONOFF",      "_SOLO",      "_FILT_TYPE", "_FREQUENCY", "_Q",          "_MAKEUP",   "_REF_MODE",     "_CHAN_MODE",
    "_COMP_ONOFF", "_COMP_KNEE", "_COMP_ATK",  "_COMP_REL",  "_COMP_RATIO", "_COMP_THR", "_LIMITER_MODE",
};

constexpr std::string_view kBandNumbers[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

// Rows with the storage for their names. One row or character too many does not compile.
template <size_t Count>
struct ComputedRows {
    struct Row {
        int pluginIndex = 0;
        int paramId = 0;
        char name[28] = {};
    };

    constexpr void Add(int pluginIndex, int paramId, std::initializer_list<std::string_view> nameParts) {
        Row& row = rows[size++] = {pluginIndex, paramId};
        char* end = row.name;
        for (const std::string_view part : nameParts) end += part.copy(end, part.size());
        *end = '\0';
    }

    constexpr void AddBands(const BandRun& run) {
        int pluginIndex = run.firstPluginIndex;
        for (int band = run.firstBand; band <= run.lastBand; ++band) {
            for (const BandField& field : kBandFields) {
                Add(pluginIndex++, run.idOfBandOne + kIdsPerBand * (band - 1) + field.idOffset,
                    {run.prefix, kBandNumbers[band], run.channel, field.suffix});
            }
        }
    }

    Row rows[Count] = {};
    size_t size = 0;
};

constexpr auto kAudioComputedRows = [] {
    ComputedRows<AudioParamTable.size() - std::size(kAudioSingleRows)> rows;
    for (const BandRun& run : kAudioBands) rows.AddBands(run);
    int offset = 0;
    for (int band = 0; band < kMultibandCount; ++band) {
        for (const std::string_view field : kMultibandFields) {
            rows.Add(kMultibandFirstPluginIndex + offset, kMultibandFirstId + offset,
                     {"VAAP_VVBAND", kBandNumbers[band], field});
            ++offset;
        }
    }
    return rows;
}();
static_assert(kAudioComputedRows.size == std::size(kAudioComputedRows.rows));

constexpr auto kVoiceComputedRows = [] {
    ComputedRows<VoiceParamTable.size() - std::size(kVoiceSingleRows)> rows;
    rows.AddBands(kVoiceBands);
    return rows;
}();
static_assert(kVoiceComputedRows.size == std::size(kVoiceComputedRows.rows));

template <size_t SingleCount, size_t ComputedCount>
constexpr auto MakeTable(const ParamMapRow (&singleRows)[SingleCount], const ComputedRows<ComputedCount>& computed) {
    std::array<ParamMapRow, SingleCount + ComputedCount> table = {};
    size_t size = 0;
    for (const ParamMapRow& row : singleRows) table[size++] = row;
    for (const auto& row : computed.rows) table[size++] = {row.pluginIndex, row.paramId, row.name};
    return table;
}

}  // namespace

constinit decltype(AudioParamTable) AudioParamTable = MakeTable(kAudioSingleRows, kAudioComputedRows);
constinit decltype(VoiceParamTable) VoiceParamTable = MakeTable(kVoiceSingleRows, kVoiceComputedRows);
