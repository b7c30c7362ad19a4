/*
 * Resolves a selector text into presets and parameter ids, and sorts those presets into groups by
 * output and sound mode.
 */
#include "presets/validation/Selection.h"

Selection::Selection(CVeltoAudioPresetSet& database, std::string_view selectorText) : selector(selectorText) {
    selector.FilterPresets(database, presets);
    selector.GetParamIds(paramIds);
}

std::map<std::pair<int, int>, PresetGroup> Selection::Groups(GroupKey key) const {
    std::map<std::pair<int, int>, PresetGroup> groups;
    for (CVeltoAudioPreset* preset : presets) {
        // Creates the group on first sight, even for a sub-preset, so main stays null when the
        // selector leaves out sub-type 0.
        PresetGroup& group = groups[{preset->GetOutputMode(), preset->GetSoundMode()}];
        const uint32_t mask = preset->GetSubTypeMask();
        if (mask == 0) {
            group.main = preset;
        } else {
            group.subPresets[key == GroupKey::kMask ? mask : SubTypeIndexOfMask(mask)] = preset;
        }
    }
    return groups;
}
