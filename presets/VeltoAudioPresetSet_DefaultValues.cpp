// The default presets of a key's values, apart from the registry calls that fetch them.

#include "presets/VeltoAudioPresetSet.h"

bool CVeltoAudioPresetSet::ReadDefaultPresetValues(std::span<const std::string> valueNames,
                                                   const DefaultPresetValueReader& read) {
    bool anyLoaded = false;
    bool anyDamaged = false;
    for (const std::string& valueName : valueNames) {
        if (!valueName.starts_with(kDefaultPresetValueName)) continue;
        const std::optional<std::vector<uint8_t>> bytes = read(valueName);
        // Parsed into a database of its own, so a damaged value cannot disturb the presets
        // collected so far.
        CVeltoAudioPresetSet value;
        if (!bytes || !value.ParseAnyPresetData(*bytes, {})) {
            anyDamaged = true;
            continue;
        }
        // Clears just once, at the first sound value; clearing later would drop what earlier
        // values gave.
        if (!anyLoaded) Clear();
        anyLoaded = true;
        AppendPresetCopies(value);
        m_header = value.m_header;
    }
    // The error is set after the loop, because Clear would erase it.
    return anyDamaged ? Fail("Failed to read from registry") : anyLoaded;
}
