// The members of the preset classes that talk to the effect. They live here so that presets/ needs no channel.

#include <algorithm>

#include "Shared/EffectHandle.h"
#include "Shared/EffectIds.h"
#include "presets/VeltoAudioPresetSet.h"

namespace {

// Gives a null handle one of its own, which lasts as long as the result.
[[nodiscard]] UniqueEffect OpenIfNull(TRESKFX& effect) {
    if (effect) return nullptr;
    effect = TreskFX_Initialize(nullptr, 0, nullptr);
    return UniqueEffect(effect);
}

}  // namespace

bool CVeltoAudioPreset::WriteToEffect(TRESKFX effect) const {
    const UniqueEffect own = OpenIfNull(effect);
    if (!effect) return false;

    // The calls report delivery, which fails without a running effect although the values are stored.
    bool wrote = !m_parameterIds.empty();
    if (wrote) {
        TreskFX_SetParametersArray(effect, m_parameterIds.data(), m_parameterValues.data(), m_parameterIds.size());
    }
    for (const PresetChunk& chunk : m_chunks) {
        if (chunk.bytes.empty()) continue;
        TreskFX_SetChunk(effect, chunk.id, chunk.bytes.data(), chunk.bytes.size());
        wrote = true;
    }
    return wrote;
}

bool CVeltoAudioPreset::ReadFromEffect(TRESKFX effect) {
    const UniqueEffect own = OpenIfNull(effect);
    if (!effect) return false;

    const auto read = [&](unsigned id) {
        if (double value = 0; TreskFX_GetParameter(effect, id, &value)) AppendParameter(id, value);
    };
    ClearItems();
    std::ranges::for_each(kAudioParameterIds, read);
    uint8_t chunk[kMaxPresetChunkSize];
    if (unsigned size = sizeof chunk; TreskFX_GetChunk(effect, kPresetChunkId, chunk, &size) && size > 0) {
        AppendChunk(kPresetChunkId, {chunk, chunk + size});
    }
    std::ranges::for_each(kVoiceParameterIds, read);
    return !IsEmpty();
}

bool CVeltoAudioPresetSet::SaveDefaultToEffect(ProductKind kind) const {
    std::vector<uint8_t> blob;
    if (!WriteSectionedBlob(blob)) return false;
    const UniqueEffect effect(TreskFX_Initialize(GetProductInfo(kind).effectName, 0, nullptr));
    return effect && TreskFX_Preset_SaveDefault2(effect.get(), blob.data(), blob.size());
}
