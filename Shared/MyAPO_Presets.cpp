// The active pair, the user's preset keys, and their way into the settings key.

#include <algorithm>
#include <vector>

#include "Shared/EffectIds.h"
#include "Shared/MyAPO.h"
#include "support/Text.h"

namespace {

constexpr char kTypeValue[] = "Type";

std::string SoundModeValue(int output) { return Format("SoundModeOnOutput%d", output); }

// Leaves the mode alone when the value cannot be read.
bool ReadMode(const CVeltoAudioRegistryPreset& key, const char* name, int& mode) {
    unsigned stored = 0;
    if (!key.ReadDword(name, stored)) return false;
    mode = static_cast<int>(stored);
    return true;
}

}  // namespace

void CMyAPO::ReadActiveModes() {
    ReadMode(m_settingsKey, kActiveOutputValue, m_active.output);
    ReadMode(m_settingsKey, kActiveSoundValue, m_active.sound);
    RestoreActiveModes();
}

void CMyAPO::RestoreActiveModes() {
    if (m_settingsKey.GetReopenCount() == m_seenReopenCount) return;
    m_seenReopenCount = m_settingsKey.GetReopenCount();
    const auto restore = [&](const char* name, int mode) {
        if (unsigned size = 0; !m_settingsKey.ReadBinary(size, name, nullptr)) m_settingsKey.WriteDword(name, mode);
    };
    restore(kActiveOutputValue, m_active.output);
    restore(kActiveSoundValue, m_active.sound);
}

ModePair CMyAPO::Resolve(int output, int sound) const {
    return {output < 0 ? m_active.output : output, sound < 0 ? m_active.sound : sound};
}

ModePair CMyAPO::RefreshAndResolve(int output, int sound) {
    ReadActiveModes();
    return Resolve(output, sound);
}

void CMyAPO::StoreActiveOutput(int output) {
    m_active.output = output;
    m_settingsKey.WriteDword(kActiveOutputValue, output);
}

void CMyAPO::StoreActiveSound(int sound) {
    m_active.sound = sound;
    m_settingsKey.WriteDword(kActiveSoundValue, sound);
}

bool CMyAPO::RememberSoundMode(ModePair modes) {
    return m_settingsKey.WriteDword(SoundModeValue(modes.output).c_str(), modes.sound);
}

void CMyAPO::ChooseSoundMode(ModePair modes) {
    RememberSoundMode(modes);
    if (modes.output == m_active.output) StoreActiveSound(modes.sound);
}

void CMyAPO::StoreDefaultType(CVeltoAudioRegistryPreset& key, ModePair modes, const CVeltoAudioPresetSet& defaults) {
    if (const unsigned type = defaults.DefaultSubTypeMask(modes.output, modes.sound)) key.WriteDword(kTypeValue, type);
}

CVeltoAudioRegistryPreset* CMyAPO::GetPresetKey(ModePair modes, bool create) {
    if (modes.output < 0 || modes.sound < 0 || m_userPresetsPath.empty()) return nullptr;
    if (const auto cached = m_presetKeys.find(modes); cached != m_presetKeys.end()) return cached->second.get();

    auto key = std::make_unique<CVeltoAudioRegistryPreset>();
    const std::string path = m_userPresetsPath + Format("\\Mode %d,%d,%u", modes.output, modes.sound, 0u);
    if (!key->Open(path, create)) return nullptr;
    key->SetDefaultPreset(FindDefaultPreset(modes, 0));
    return m_presetKeys.emplace(modes, std::move(key)).first->second.get();
}

const CVeltoAudioPreset& CMyAPO::ActiveOverlay() {
    unsigned type = 0;
    if (!Preset_GetType(kActiveMode, kActiveMode, &type)) type = 0;
    // Reading the defaults may empty the overlay.
    const CVeltoAudioPresetSet* defaults = type != 0 ? &LoadDefaultPresets() : nullptr;
    if (!m_overlay || m_overlay->modes != m_active || m_overlay->type != type) {
        CVeltoAudioPreset values;
        if (defaults) defaults->ApplySubPresets(values, m_active.output, m_active.sound, type);
        m_overlay = Overlay{m_active, type, std::move(values)};
    }
    return m_overlay->values;
}

void CMyAPO::ApplyActivePreset(const CVeltoAudioRegistryPreset& key) {
    LoadDefaultPresets();
    CopyPresetToSettings(&m_settingsKey, &key, ActiveOverlay());
}

bool CMyAPO::CopyPresetToSettings(CVeltoAudioRegistryPreset* target, const CVeltoAudioRegistryPreset* source,
                                  const CVeltoAudioPreset& overlay) {
    if (!target || !source) return true;
    const bool live = target == &m_settingsKey;

    bool ok = true;
    std::vector<unsigned> changedIds;
    std::vector<double> changedValues;
    const auto copy = [&](unsigned id) {
        double value = 0, current = 0;
        if (!overlay.FindParameter(id, value) && !source->ReadParameter(id, &value)) return;
        if (!live) {
            ok &= target->WriteParameter(id, value);
        } else if (!GetParameter(id, &current) || current != value) {
            changedIds.push_back(id);
            changedValues.push_back(value);
        }
    };
    std::ranges::for_each(kAudioParameterIds, copy);
    std::ranges::for_each(kVoiceParameterIds, copy);
    StoreAndSendAll(changedIds, changedValues);

    // The chunk is only stored, not sent.
    uint8_t chunk[kMaxPresetChunkSize];
    unsigned size = sizeof chunk;
    if (source->ReadChunk(kPresetChunkId, chunk, &size)) ok &= target->WriteChunk(kPresetChunkId, chunk, size);

    if (ok && live) SignalBothChanges();
    return ok;
}

bool CMyAPO::Preset_SetActive(int output, int sound) {
    ReadActiveModes();
    if (output == kActiveMode) output = m_active.output;
    if (sound == kActiveMode && !ReadMode(m_settingsKey, SoundModeValue(output).c_str(), sound)) sound = m_active.sound;

    if (output < 0 || sound < 0) {
        if ((output < 0 && output != kNoMode) || (sound < 0 && sound != kNoMode)) return false;
        if (output == kNoMode) StoreActiveOutput(kNoMode);
        if (sound == kNoMode) StoreActiveSound(kNoMode);
        return true;
    }

    const ModePair modes{output, sound};
    CVeltoAudioRegistryPreset* key = GetPresetKey(modes, true);
    if (!key) return false;
    if (unsigned type; !key->ReadDword(kTypeValue, type)) StoreDefaultType(*key, modes, LoadDefaultPresets());
    RememberSoundMode(modes);
    StoreActiveOutput(output);
    StoreActiveSound(sound);
    ApplyActivePreset(*key);
    return true;
}

bool CMyAPO::Preset_GetActive(int* output, int* sound) {
    ReadActiveModes();
    if (output) *output = m_active.output;
    if (sound) *sound = m_active.sound;
    return output || sound;
}

bool CMyAPO::Preset_GetSoundMode(int* sound, int output) {
    output = RefreshAndResolve(output, kActiveMode).output;
    return sound && ReadMode(m_settingsKey, SoundModeValue(output).c_str(), *sound);
}

bool CMyAPO::Preset_SetSoundMode(int sound, int output) {
    const ModePair modes{RefreshAndResolve(output, kActiveMode).output, sound};
    return FindDefaultPreset(modes, 0) && RememberSoundMode(modes);
}

bool CMyAPO::Preset_SetParameter(unsigned id, double value, int output, int sound) {
    if (output < 0 || sound < 0) ReadActiveModes();
    const ModePair modes = Resolve(output, sound);
    CVeltoAudioRegistryPreset* key = GetPresetKey(modes, false);
    if (!key) return false;

    const bool stored = key->WriteParameter(id, value);
    if (modes == m_active && ActiveOverlay().FindParameterIndex(id) < 0) SetParameter(id, value);
    return stored;
}

bool CMyAPO::Preset_GetParameter(unsigned id, double* value, int output, int sound) {
    if (output < 0 || sound < 0) ReadActiveModes();
    const CVeltoAudioRegistryPreset* key = GetPresetKey(Resolve(output, sound), false);
    return key && key->ReadParameter(id, value);
}

bool CMyAPO::Preset_SetType(int output, int sound, unsigned type) {
    const ModePair modes = RefreshAndResolve(output, sound);
    CVeltoAudioRegistryPreset* key = GetPresetKey(modes, false);
    if (!key) return false;

    key->WriteDword(kTypeValue, type);
    if (modes == m_active) {
        ApplyActivePreset(*key);
        SignalBothChanges();
    }
    return true;
}

bool CMyAPO::Preset_GetType(int output, int sound, unsigned* type) {
    const CVeltoAudioRegistryPreset* key = GetPresetKey(Resolve(output, sound), false);
    return key && type && key->ReadDword(kTypeValue, *type);
}

bool CMyAPO::Preset_SetProperty(unsigned id, const void* data, unsigned size, int output, int sound) {
    CVeltoAudioRegistryPreset* key = GetPresetKey(RefreshAndResolve(output, sound), false);
    return key && key->WriteProperty(id, data, size);
}

bool CMyAPO::Preset_GetProperty(unsigned id, void* data, unsigned size, unsigned* sizeOut, int output, int sound) {
    const CVeltoAudioRegistryPreset* key = GetPresetKey(RefreshAndResolve(output, sound), false);
    return key && key->ReadProperty(id, data, size, sizeOut);
}

bool CMyAPO::Preset_RevertToDefault(int output, int sound) {
    const ModePair modes = RefreshAndResolve(output, sound);
    const CVeltoAudioPreset* preset = FindDefaultPreset(modes, 0);
    CVeltoAudioRegistryPreset* key = GetPresetKey(modes, false);
    if (!preset || !key || !key->DeleteKey()) return false;

    if (preset->IsDefault()) ChooseSoundMode(modes);
    StoreDefaultType(*key, modes, m_defaultPresets);
    if (modes == m_active) ApplyActivePreset(*key);
    return true;
}
