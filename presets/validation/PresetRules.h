#pragma once

// Rules about single presets and about the presets of one output and sound mode. Each appends a line to the report for
// everything it finds wrong, and does nothing about a null preset. Where a rule's presets are missing it is silent:
// that is for the two existence rules to say.

#include <cstdint>
#include <string>

#include "presets/VeltoAudioPresetSet.h"

// Sub-preset k is the one of mask 1 << k.
void CheckSubPresetExists(const CVeltoAudioPresetSet& database, int output, int sound, int k, std::string& report);
// The main preset and sub-presets 0 to subTypeCount - 1.
void CheckPresetAndSubPresets(const CVeltoAudioPresetSet& database, int output, int sound, int subTypeCount,
                              std::string& report);
// No two presets share their modes and mask.
void CheckDuplicatePresets(const CVeltoAudioPresetSet& database, std::string& report);

// checkPresence: the parameter is there if mustExist, and otherwise is not. checkValue: where it is there, it has the
// expected value, exactly for a scale of 1 and in steps of 1 / scale for any other.
void CheckParameter(const CVeltoAudioPreset* preset, uint32_t id, std::string& report, bool checkPresence,
                    bool checkValue, double expected, bool mustExist, int scale);
// Every id of `a` is in `b`; and the same both ways.
void CheckParamsContained(const CVeltoAudioPreset* a, const CVeltoAudioPreset* b, std::string& report);
void CheckSameParamIds(const CVeltoAudioPreset* a, const CVeltoAudioPreset* b, std::string& report);

// The leveller's three sub-presets hold the same ids, the default one follows the main preset's leveller switch, and
// the one for "off" otherwise repeats the main preset. They are sub-presets 0 to 2 in the five-preset product and 2 to
// 4 in the later ones, where the last demand ends with major version 3.
void CheckOffNormalMidnight(const CVeltoAudioPresetSet& database, int output, int sound, std::string& report);
void CheckLevelerOffNormalMidnight(const CVeltoAudioPresetSet& database, int output, int sound, std::string& report,
                                   uint8_t majorVersion);
// Sub-preset 1 makes the volume stage neutral, and is default exactly when the main preset has that stage off.
void CheckVolumeOffSubPreset(const CVeltoAudioPresetSet& database, int output, int sound, std::string& report);
// Sub-preset 0 leaves the leveller's target and range as the main preset has them.
void CheckLevelerParamsEqualBase(const CVeltoAudioPresetSet& database, int output, int sound, std::string& report);
// The same, and sub-preset 0 switches every feature off and is not default.
void CheckFeaturesOffSubPreset(const CVeltoAudioPresetSet& database, int output, int sound, std::string& report);

// The second equaliser starts flat: with five bands in the main preset, or with ten in sub-preset 5 and only there.
void CheckPeq2Defaults(const CVeltoAudioPresetSet& database, int output, int sound, std::string& report);
void CheckPeq2SubPreset(const CVeltoAudioPresetSet& database, int output, int sound, std::string& report);
