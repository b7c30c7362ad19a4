#include "presets/PresetText.h"

#include "support/Text.h"

bool CVeltoAudioPresetSet::ParseAnyPresetData(std::span<const uint8_t> data, std::string_view sourceName) {
    const std::string_view text = AsText(data);
    const bool parsed = ReadShortBlob(data, sourceName, true) || ReadPresetXml(text, sourceName) ||
                        ReadCodecInfBlobs(text) || ReadCodecInfValues(text) || ReadSectionedBlob(data, true);
    if (parsed) SortAllParameters();
    return parsed;
}

bool ReadPresetText(std::span<const uint8_t> data, std::string_view sourceName, PresetSetList& sets) {
    if (CVeltoAudioPresetSet::ReadRegText(AsText(data), sets)) return true;
    auto set = std::make_unique<CVeltoAudioPresetSet>();
    if (!set->ParseAnyPresetData(data, sourceName)) return false;
    sets.push_back(std::move(set));
    return true;
}

std::string DefaultPresetSetName(std::string_view keyPath, std::string_view valueName) {
    constexpr std::string_view kMakerKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Tresk Audio\\";
    if (!keyPath.starts_with(kMakerKey)) return {};
    keyPath.remove_prefix(kMakerKey.size());
    const size_t productEnd = keyPath.find("\\Presets\\Default");
    if (productEnd == keyPath.npos) return {};
    return std::string(keyPath.substr(0, productEnd)).append(" - ").append(valueName);
}

std::unique_ptr<CVeltoAudioPresetSet> ParseBlobToSet(std::string name, std::span<const uint8_t> bytes) {
    auto set = std::make_unique<CVeltoAudioPresetSet>(std::move(name));
    if (!set->ParseAnyPresetData(bytes, {}) || set->GetPresetCount() == 0) return nullptr;
    return set;
}
