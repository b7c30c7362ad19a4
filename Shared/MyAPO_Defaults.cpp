// The default presets: loading them, asking them and registering new ones.

#include <algorithm>
#include <vector>

#include "Shared/MyAPO.h"
#include "presets/PresetFiles.h"
#include "support/Encoding.h"
#include "support/Registry.h"
#include "support/Text.h"

namespace {

bool ReadEitherBlob(CVeltoAudioPresetSet& presets, std::span<const uint8_t> blob, bool clearFirst) {
    return presets.ReadShortBlob(blob, {}, clearFirst) || presets.ReadSectionedBlob(blob, clearFirst);
}

// A name that had to be cut is a success too.
template <typename Char>
bool CopyName(Char* buffer, int size, const std::basic_string<Char>& name) {
    if (!buffer || size < 1) return false;
    CopyText(std::span(buffer, size), name);
    return true;
}

}  // namespace

const CVeltoAudioPresetSet& CMyAPO::LoadDefaultPresets() {
    if (m_defaultPresets.GetPresetCount() > 0) return m_defaultPresets;
    CVeltoAudioRegistryPreset key;
    if (!key.Open(m_effect.defaultPresetKey, false)) return m_defaultPresets;

    m_defaultPresets.Clear();
    m_overlay.reset();
    std::vector<uint8_t> blob;
    for (const std::string& name : ValueNames(key.GetKey())) {
        if (name.starts_with(kDefaultPresetValueName) &&
            QueryBytes(key.GetKey(), name.c_str(), blob) == ERROR_SUCCESS) {
            ReadEitherBlob(m_defaultPresets, blob, false);
        }
    }
    // Keys that were opened before anybody had registered defaults get theirs now.
    for (const auto& [modes, presetKey] : m_presetKeys) {
        presetKey->SetDefaultPreset(m_defaultPresets.FindPreset(modes.output, modes.sound, 0));
    }
    return m_defaultPresets;
}

const CVeltoAudioPreset* CMyAPO::FindDefaultPreset(ModePair modes, unsigned subTypeMask) {
    return LoadDefaultPresets().FindPreset(modes.output, modes.sound, subTypeMask);
}

bool CMyAPO::Preset_GetDefaultParameter(unsigned id, double* value, int output, int sound) {
    const CVeltoAudioPreset* preset = FindDefaultPreset(Resolve(output, sound), 0);
    return preset && value && preset->FindParameter(id, *value);
}

bool CMyAPO::Preset_GetDefaultType(int output, int sound, unsigned* type) {
    const ModePair modes = Resolve(output, sound);
    const unsigned mask = LoadDefaultPresets().DefaultSubTypeMask(modes.output, modes.sound);
    if (!type || mask == 0) return false;
    *type = mask;
    return true;
}

bool CMyAPO::Preset_GetName(TRESKFX, char* buffer, int size, int output, int sound, unsigned type) {
    const CVeltoAudioPreset* preset = FindDefaultPreset(Resolve(output, sound), type);
    return preset && CopyName(buffer, size, preset->GetName());
}

bool CMyAPO::Preset_GetNameW(wchar_t* buffer, int size, int output, int sound, unsigned type) {
    const CVeltoAudioPreset* preset = FindDefaultPreset(Resolve(output, sound), type);
    return preset && CopyName(buffer, size, ToWide(preset->GetName()));
}

bool CMyAPO::Preset_GetOutputName(char* buffer, int size, int output) {
    const auto id = static_cast<uint8_t>(Resolve(output, kActiveMode).output);
    const std::vector<OutputModeName>& names = LoadDefaultPresets().Header().outputModes;
    const auto found = std::ranges::find(names, id, &OutputModeName::id);
    return found != names.end() && CopyName(buffer, size, found->name);
}

bool CMyAPO::Preset_GetCount(int* outputs, int* sounds) {
    ModePair highest;
    for (const auto& preset : LoadDefaultPresets().Presets()) {
        highest.output = std::max(highest.output, preset->GetOutputMode());
        highest.sound = std::max(highest.sound, preset->GetSoundMode());
    }
    if (outputs) *outputs = highest.output + 1;
    if (sounds) *sounds = highest.sound + 1;
    return true;
}

bool CMyAPO::Preset_RegisterMem(const void* data, unsigned size, const char* name, unsigned flags) {
    if (flags == kReuseRegisteredPresets) {
        SeedPresetKeys(LoadDefaultPresets());
    } else {
        if (!data) return false;
        const std::span blob(static_cast<const uint8_t*>(data), size);
        CVeltoAudioPresetSet presets;
        if (!ReadEitherBlob(presets, blob, true) || !StoreDefaultBlob(blob, name)) return false;
        SeedPresetKeys(presets);
    }

    ClearPresetKeyCache();
    m_defaultPresets.Clear();
    m_overlay.reset();
    std::map<int, std::set<int>> soundModes;
    LoadDefaultPresets().CollectSoundModesByOutput(soundModes);
    for (const auto& [output, sounds] : soundModes) {
        for (const int sound : sounds) {
            // A preset whose modes are not set belongs to no pair; to the revert it would stand for the active one.
            if (output >= 0 && sound >= 0) Preset_RevertToDefault(output, sound);
        }
    }
    return true;
}

bool CMyAPO::Preset_RegisterFile(const char* path, const char* name, unsigned flags) {
    if (flags == kReuseRegisteredPresets) return Preset_RegisterMem(nullptr, 0, "", flags);
    std::vector<uint8_t> blob;
    return ReadFileToBuffer(path, blob) && Preset_RegisterMem(blob.data(), blob.size(), name, flags);
}

bool CMyAPO::StoreDefaultBlob(std::span<const uint8_t> blob, const char* name) {
    const std::string valueName = std::string(kDefaultPresetValueName) + (name ? name : "");
    CVeltoAudioRegistryPreset key;
    return valueName.size() < MAX_PATH && key.Open(m_effect.defaultPresetKey, true) &&
           key.WriteBinary(valueName.c_str(), blob.data(), blob.size());
}

void CMyAPO::SeedPresetKeys(const CVeltoAudioPresetSet& presets) {
    ReadActiveModes();
    for (const auto& preset : presets.Presets()) {
        const ModePair modes{preset->GetOutputMode(), preset->GetSoundMode()};
        if (modes.output < 0 || modes.sound < 0) continue;

        CVeltoAudioRegistryPreset* key = GetPresetKey(modes, true);
        if (preset->IsDefault() && preset->GetSubTypeMask() == 0) ChooseSoundMode(modes);
        if (key) StoreDefaultType(*key, modes, presets);
    }
}
