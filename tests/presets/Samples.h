#pragma once

// Short ways to write down presets and bytes.

#include <gmock/gmock.h>

#include <utility>

#include "presets/VeltoAudioPresetSet.h"
#include "support/Text.h"
#include "tests/support/MakePreset.h"

using Bytes = std::vector<uint8_t>;
using Texts = std::vector<std::string>;

// "01 02 'ab' ff": hexadecimal bytes, and words in single quotes.
inline Bytes BytesOf(std::string_view text) {
    Bytes bytes;
    for (const std::string_view token : SplitTokens(text, " \n")) {
        if (token.starts_with('\'')) {
            bytes.insert(bytes.end(), token.begin() + 1, token.end() - 1);
        } else {
            bytes.push_back(std::stoi(std::string(token), nullptr, 16));
        }
    }
    return bytes;
}

inline CVeltoAudioPresetSet MakeSet(std::initializer_list<CVeltoAudioPreset> presets) {
    CVeltoAudioPresetSet set;
    for (const CVeltoAudioPreset& preset : presets) set.AddPresetCopy(preset);
    return set;
}

inline Parameters ParametersOf(const CVeltoAudioPreset& preset) {
    Parameters parameters;
    std::pair<uint32_t, double> entry;
    while (preset.GetParameterAt(parameters.size(), entry.first, entry.second)) parameters.push_back(entry);
    return parameters;
}

// "name(output,sound) id=value #chunkId:size" for each preset.
inline Texts Describe(const CVeltoAudioPresetSet& set) {
    Texts lines;
    for (const auto& preset : set.Presets()) {
        std::string line = preset->GetName() + Format("(%d,%d)", preset->GetOutputMode(), preset->GetSoundMode());
        for (const auto& [id, value] : ParametersOf(*preset)) line += Format(" %u=%g", id, value);
        for (const PresetChunk& chunk : preset->Chunks()) line += Format(" #%u:%zu", chunk.id, chunk.bytes.size());
        lines.push_back(line);
    }
    return lines;
}

// "source name: preset" for each preset of each database.
inline Texts Describe(const PresetSetList& sets) {
    Texts lines;
    for (const auto& set : sets) {
        for (const std::string& line : Describe(*set)) lines.push_back(set->GetSourceName() + ": " + line);
    }
    return lines;
}

// A short blob as INF files and registry scripts write it: 0.5 for one parameter of output 1, sound 2.
inline std::string ShortBlobText(int id) {
    return Format("53,56,56,54,10,00,00,00,01,02,%02x,00,00,00,00,00,00,00,00,00,00,00,e0,3f", id);
}
