/*
 * Loads default presets from a registry key, given by path or looked up by product kind.
 * ReadDefaultPresetValues gets the names of the key's values and a callback that yields nothing
 * for a value it cannot read.
 */
#include "presets/VeltoAudioPresetSet.h"
#include "support/RegistryHelpers.h"

bool CVeltoAudioPresetSet::LoadDefaultPresetsFromRegistry(const char* keyPath) {
    StringList valueNames;
    EnumValueNames(keyPath, valueNames);
    return ReadDefaultPresetValues(valueNames, [keyPath](const std::string& valueName) {
        std::vector<uint8_t> bytes;
        const bool read = ReadRegBinary(keyPath, valueName.c_str(), bytes) == ERROR_SUCCESS;
        return read ? std::optional(std::move(bytes)) : std::nullopt;
    });
}

bool CVeltoAudioPresetSet::LoadDefaultPresetsForProduct(ProductKind kind) {
    const char* keyPath = GetProductInfo(kind).defaultPresetKey;
    // A product without a key gives false before the registry is touched.
    return keyPath && LoadDefaultPresetsFromRegistry(keyPath);
}
