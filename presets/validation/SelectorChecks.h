#pragma once

// Checks of the presets that a selector text picks (see CPresetSelector), the caller's or one of their own. Each
// appends its findings to the report and answers whether there were none. Sub-types are given by number, 0 being the
// main preset.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "presets/VeltoAudioPresetSet.h"

bool CheckVoiceProductType(CVeltoAudioPresetSet& database, std::string& report);
constexpr int kAnyMinorVersion = -1;
bool CheckVersionOne(CVeltoAudioPresetSet& database, std::string& report, int minorVersion);

// Sub-types 0 to 3 of three sound modes on two outputs.
bool CheckPresetsExist(CVeltoAudioPresetSet& database, std::string& report);
bool CheckPresetNames(CVeltoAudioPresetSet& database, std::string& report, std::string_view selector,
                      const std::string& name);
bool CheckDefaultFlags(CVeltoAudioPresetSet& database, std::string& report, std::string_view selector,
                       bool mustBeDefault);
// Exactly one default main preset on every output that has a main preset.
bool CheckOneDefaultPerOutput(CVeltoAudioPresetSet& database, std::string& report);
// The line of that check for one output, if its count calls for one.
bool CheckDefaultCount(std::string& report, int output, int defaultCount);
// The numbers of modes and sub-types and the default sound modes, against ExpectedCounts.h.
bool CheckDatabaseStructure(CVeltoAudioPresetSet& database, std::string& report, uint32_t productType, bool extended,
                            bool checkOutputCount, bool variant);

struct ParamCheck {
    bool checkPresence;
    bool checkValue;
    uint32_t id;
    double value;
};

// These two answer true whatever they report.
bool CheckParamValue(CVeltoAudioPresetSet& database, std::string& report, std::string_view selector, bool mustExist,
                     uint32_t id, double value);
bool CheckParamValues(CVeltoAudioPresetSet& database, std::string& report, std::string_view selector,
                      std::span<const ParamCheck> rows);

// Sub-types 3 to 5 of output 0 have three parameters.
bool CheckParamCountThree(CVeltoAudioPresetSet& database, std::string& report);
// Where sub-type 4 is default, the main preset's volume gate is not below the threshold.
bool CheckMainParamAtLeast(CVeltoAudioPresetSet& database, std::string& report, double threshold);
// The listed parameters have the value: without useMainPreset, in the last selected default preset of each pair of
// modes; with it, in the main preset of the pairs where a selected sub-preset is default, or, with whenNoDefault, where
// none is.
bool CheckParamValueForDefault(CVeltoAudioPresetSet& database, std::string& report, std::string_view selector,
                               double value, bool useMainPreset, bool whenNoDefault);

// The remaining checks call SortParameters on the presets that they compare, and leave them so.

// All agree with the first in the listed parameters, or else in all but those.
bool CheckParamsMatchFirstPreset(CVeltoAudioPresetSet& database, std::string& report, std::string_view selector,
                                 bool onlyListed);
// The listed parameters of each sub-preset lie `offset` below the main preset's, to six decimals.
bool CheckParamsAgainstMainPreset(CVeltoAudioPresetSet& database, std::string& report, std::string_view selector,
                                  double offset);
// Sub-types 3 to 5 hold the output trim and the leveller switch.
bool CheckRequiredParams(CVeltoAudioPresetSet& database, std::string& report);
// Sub-types 3 to 5 each have that many parameters, or the same ids as each other. Counting sorts nothing.
constexpr int kSameParamIds = -1;
bool CheckSubPresetParamLists(CVeltoAudioPresetSet& database, std::string& report, int paramCount);
// Whichever of sub-types 3 to 5 is default only repeats values of the main preset.
bool CheckDefaultSubPresetsMatchMain(CVeltoAudioPresetSet& database, std::string& report);
// Where the main preset has the leveller off, sub-type 3 is default.
bool CheckDefaultWhenMainParamZero(CVeltoAudioPresetSet& database, std::string& report);
