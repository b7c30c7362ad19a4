#pragma once

#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "presets/validation/PresetSelector.h"

// The selected presets of one output and sound mode.
struct PresetGroup {
    CVeltoAudioPreset* main = nullptr;
    std::map<uint32_t, CVeltoAudioPreset*> subPresets;
};

// What tells a group's sub-presets apart and orders them. The two differ only for masks of several bits.
enum class GroupKey { kMask, kSubTypeNumber };

// What a selector text picks from a database, which must outlive it.
struct Selection {
    Selection(CVeltoAudioPresetSet& database, std::string_view selectorText);

    // By output mode, then sound mode. Of two presets in one place the later one counts.
    std::map<std::pair<int, int>, PresetGroup> Groups(GroupKey key) const;

    CPresetSelector selector;
    std::vector<CVeltoAudioPreset*> presets;
    IdList paramIds;
};
