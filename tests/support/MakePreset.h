#pragma once

#include <string>
#include <utility>
#include <vector>

#include "presets/VeltoAudioPreset.h"

using Parameters = std::vector<std::pair<uint32_t, double>>;

// Link `presets`.
inline CVeltoAudioPreset MakePreset(int output, int sound, uint32_t mask, const Parameters& parameters = {},
                                    const std::string& name = {}) {
    CVeltoAudioPreset preset;
    preset.SetName(name);
    preset.SetModes(output, sound);
    preset.SetSubTypeMask(mask);
    for (const auto& [id, value] : parameters) preset.AppendParameter(id, value);
    return preset;
}
