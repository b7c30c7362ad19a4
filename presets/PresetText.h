#pragma once

// Reading data that may hold several databases, as an export of the preset keys from the registry does.

#include "presets/VeltoAudioPresetSet.h"

// Appends the databases of a registry script, or else the one database of any other preset form.
bool ReadPresetText(std::span<const uint8_t> data, std::string_view sourceName, PresetSetList& sets);

// "Product - ValueName" for a value of a product's default-preset key; empty for any other key.
std::string DefaultPresetSetName(std::string_view keyPath, std::string_view valueName);

// Null unless the bytes are a preset form that holds at least one preset.
std::unique_ptr<CVeltoAudioPresetSet> ParseBlobToSet(std::string name, std::span<const uint8_t> bytes);

inline bool IsDefaultPresetValueName(std::string_view text) { return text == kDefaultPresetValueName; }

// In a list of values, a lone asterisk holds the place of a parameter that has none.
inline bool IsPresentToken(std::string_view text) { return text != "*"; }

// Appends the values of a Parameters list of an XML preset file, by their positions in the plug-in of the generic type:
// "VTAD" or "VVAP"; a preset of any other type gets none.
void AppendXmlValues(CVeltoAudioPreset& preset, std::string_view genericType, std::string_view values);
