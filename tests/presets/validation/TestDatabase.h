/*
 * Builds small preset databases for tests and edits them in place. Add stores a copy of a made
 * preset and returns a reference to the stored one, while the other editing methods find a preset
 * again by output, sound and mask. ReportOf joins lines into one text.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "presets/VeltoAudioPresetSet.h"
#include "tests/support/MakePreset.h"

using Params = std::initializer_list<std::pair<uint32_t, double>>;
using Lines = std::vector<std::string>;

constexpr bool kDefault = true;

// A database with short ways to build and to damage it. Presets are addressed by output, sound and mask.
class TestDatabase : public CVeltoAudioPresetSet {
public:
    explicit TestDatabase(uint32_t productId = 0, uint8_t majorVersion = 0) {
        Header().productId = productId;
        SetVersion(majorVersion, 0, 0);
    }

    CVeltoAudioPreset& Add(int output, int sound, uint32_t mask, Params params = {}, bool isDefault = false,
                           const std::string& name = {}) {
        // AddPresetCopy answers with the index of the copy, so the flags below land on the stored
        // preset.
        CVeltoAudioPreset& preset = *GetPreset(AddPresetCopy(MakePreset(output, sound, mask, params, name)));
        preset.SetFlags(isDefault);
        return preset;
    }

    // The preset must exist, because the found pointer is dereferenced as it is. Remove, Set and
    // ToggleDefault depend on this too.
    CVeltoAudioPreset& At(int output, int sound, uint32_t mask) { return *FindPreset(output, sound, mask); }
    void Remove(int output, int sound, uint32_t mask) { RemovePresetAt(FindPresetIndex(&At(output, sound, mask))); }

    void Set(int output, int sound, uint32_t mask, Params params) {
        for (const auto& [id, value] : params) At(output, sound, mask).SetParameter(id, value);
    }

    void ToggleDefault(int output, int sound, uint32_t mask) {
        At(output, sound, mask).SetFlags(!At(output, sound, mask).IsDefault());
    }
};

inline std::string ReportOf(const Lines& lines) {
    std::string report;
    // The last line gets its line end as well, and no lines give an empty report.
    for (const std::string& line : lines) report += line + "\r\n";
    return report;
}
