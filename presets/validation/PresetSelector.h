#pragma once

#include <string_view>
#include <vector>

#include "presets/VeltoAudioPresetSet.h"
#include "presets/validation/IdLists.h"
#include "presets/validation/IntegerSet.h"
#include "presets/validation/PresetKey.h"

// Picks presets by a text such as "1-6|*|0,5|27": output modes, sound modes, sub-type numbers and, optionally,
// parameter ids. A field is "*" or a list of numbers and inclusive ranges.
class CPresetSelector {
public:
    // A text can name billions of ids or combinations; the two lists below end after this many.
    static constexpr size_t kMaxListLength = 4096;

    explicit CPresetSelector(std::string_view text) { Parse(text); }

    // Rejects nothing: reading ends where no number or "*" stands, and a field that stays empty matches nothing.
    void Parse(std::string_view text);

    bool Matches(int outputMode, int soundMode, int subType) const;
    // In the database's order. The presets stay the database's.
    void FilterPresets(CVeltoAudioPresetSet& database, std::vector<CVeltoAudioPreset*>& presets) const;
    // In ascending order. None when a mode or the sub-type is "*".
    void FindMissingCombinations(const CVeltoAudioPresetSet& database, std::vector<PresetKey>& missing) const;

    // In ascending order. A "*" among the ids is no wildcard but the id -2.
    void GetParamIds(IdList& ids) const;
    bool ListsParamId(int32_t id) const { return m_paramIds.Contains(id); }

private:
    IntegerSet m_outputModes;
    IntegerSet m_soundModes;
    IntegerSet m_subTypes;
    IntegerSet m_paramIds;
    bool m_anyOutputMode = false;
    bool m_anySoundMode = false;
    bool m_anySubType = false;
};
