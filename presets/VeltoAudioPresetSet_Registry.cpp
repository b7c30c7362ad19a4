#include "presets/VeltoAudioPresetSet.h"
#include "support/RegistryHelpers.h"

bool CVeltoAudioPresetSet::LoadDefaultPresetsFromRegistry(const char* keyPath) {
    StringList valueNames;
    EnumValueNames(keyPath, valueNames);

    bool anyLoaded = false;
    bool anyDamaged = false;
    for (const std::string& valueName : valueNames) {
        if (!valueName.starts_with(kDefaultPresetValueName)) continue;
        std::vector<uint8_t> bytes;
        CVeltoAudioPresetSet value;
        if (ReadRegBinary(keyPath, valueName.c_str(), bytes) != ERROR_SUCCESS || !value.ParseAnyPresetData(bytes, {})) {
            anyDamaged = true;
            continue;
        }
        if (!anyLoaded) Clear();
        anyLoaded = true;
        AppendPresetCopies(value);
        m_header = value.m_header;
    }
    return anyDamaged ? Fail("Failed to read from registry") : anyLoaded;
}

bool CVeltoAudioPresetSet::LoadDefaultPresetsForProduct(ProductKind kind) {
    const char* keyPath = GetProductInfo(kind).defaultPresetKey;
    return keyPath && LoadDefaultPresetsFromRegistry(keyPath);
}
