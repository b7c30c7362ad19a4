/*
 * Holds parameters in two parallel arrays and chunks in a list, all in insertion order. Lookups
 * scan from the front, and the Set methods build on them: they overwrite the first match or fall
 * back to appending. Any change to one parameter array must be made to the other at the same
 * position, because indexes found in the ids are used on the values.
 */
#include "presets/VeltoAudioPreset.h"

#include <algorithm>
#include <map>

#include "presets/Comparisons.h"

void CVeltoAudioPreset::SetModes(int output, int sound) {
    m_outputMode = output;
    m_soundMode = sound;
}

bool CVeltoAudioPreset::GetParameterAt(int index, uint32_t& id, double& value) const {
    if (index < 0 || index >= GetParameterCount()) return false;
    id = m_parameterIds[index];
    value = m_parameterValues[index];
    return true;
}

bool CVeltoAudioPreset::FindParameter(uint32_t id, double& value, int* index) const {
    const int found = FindParameterIndex(id);
    if (found < 0) return false;
    value = m_parameterValues[found];
    if (index) *index = found;
    return true;
}

int CVeltoAudioPreset::FindParameterIndex(uint32_t id) const {
    const auto found = std::ranges::find(m_parameterIds, id);
    return found == m_parameterIds.end() ? -1 : static_cast<int>(found - m_parameterIds.begin());
}

int CVeltoAudioPreset::FindChunkIndex(uint32_t id) const {
    const auto found = std::ranges::find(m_chunks, id, &PresetChunk::id);
    return found == m_chunks.end() ? -1 : static_cast<int>(found - m_chunks.begin());
}

bool CVeltoAudioPreset::GetChunkAt(int index, std::vector<uint8_t>& bytes) const {
    if (index < 0 || index >= GetChunkCount()) return false;
    bytes = m_chunks[index].bytes;
    return true;
}

// An index out of range and a chunk without bytes both give 0, so the size alone cannot tell them
// apart.
unsigned CVeltoAudioPreset::GetChunkSizeAt(int index) const {
    return index < 0 || index >= GetChunkCount() ? 0 : static_cast<unsigned>(m_chunks[index].bytes.size());
}

// Later duplicates of the id keep their old values, which lookups do not reach while the first
// entry stands.
void CVeltoAudioPreset::SetParameter(uint32_t id, double value) {
    const int index = FindParameterIndex(id);
    if (index < 0) return AppendParameter(id, value);
    m_parameterValues[index] = value;
}

void CVeltoAudioPreset::SetChunk(uint32_t id, std::vector<uint8_t> bytes) {
    const int index = FindChunkIndex(id);
    if (index < 0) return AppendChunk(id, std::move(bytes));
    m_chunks[index].bytes = std::move(bytes);
}

void CVeltoAudioPreset::AppendParameter(uint32_t id, double value) {
    m_parameterIds.push_back(id);
    m_parameterValues.push_back(value);
}

void CVeltoAudioPreset::AppendChunk(uint32_t id, std::vector<uint8_t> bytes) {
    m_chunks.push_back({id, std::move(bytes)});
}

bool CVeltoAudioPreset::RemoveParameterAt(int index) {
    if (index < 0 || index >= GetParameterCount()) return false;
    m_parameterIds.erase(m_parameterIds.begin() + index);
    m_parameterValues.erase(m_parameterValues.begin() + index);
    return true;
}

bool CVeltoAudioPreset::RemoveChunkAt(int index) {
    if (index < 0 || index >= GetChunkCount()) return false;
    m_chunks.erase(m_chunks.begin() + index);
    return true;
}

bool CVeltoAudioPreset::RemoveParameter(uint32_t id) {
    const int countBefore = GetParameterCount();
    // Runs from the back, because an erase moves down only the entries behind it, which have been
    // examined already.
    for (int index = countBefore - 1; index >= 0; --index) {
        if (m_parameterIds[index] == id) RemoveParameterAt(index);
    }
    return GetParameterCount() != countBefore;
}

void CVeltoAudioPreset::SortParameters() {
    std::map<uint32_t, double> sorted;
    // Assignment through the map's key is what makes the last duplicate win: (5, 1.0), (2, 3.0),
    // (5, 2.0) becomes (2, 3.0), (5, 2.0).
    for (size_t i = 0; i < m_parameterIds.size(); ++i) sorted[m_parameterIds[i]] = m_parameterValues[i];
    m_parameterIds.clear();
    m_parameterValues.clear();
    for (const auto& [id, value] : sorted) AppendParameter(id, value);
}

void CVeltoAudioPreset::ClearItems() {
    m_parameterIds.clear();
    m_parameterValues.clear();
    m_chunks.clear();
}

// The description, modes, flags, sub-type mask and priority keep their values.
void CVeltoAudioPreset::Clear() {
    ClearItems();
    m_name.clear();
    m_pluginName.clear();
    m_source.clear();
}

// Our own priority does not change here, so in a series of merges each preset is compared with the
// same number. With ours at 1, presets of priority 2 and then 3 both replace values, and so would
// 3 and then 2: the later merge wins. The other's chunks are not taken.
void CVeltoAudioPreset::MergePreset(const CVeltoAudioPreset& other) {
    const bool higher = other.m_priority > m_priority;
    // The count is taken first, because other may be this preset.
    for (size_t i = 0, count = other.m_parameterIds.size(); i < count; ++i) {
        if (higher) {
            SetParameter(other.m_parameterIds[i], other.m_parameterValues[i]);
        } else {
            // Merging a preset with itself lands here, since its priority is not higher than
            // itself. The arguments go by value, so growing the arrays cannot invalidate them.
            AppendParameter(other.m_parameterIds[i], other.m_parameterValues[i]);
        }
    }
}

bool CVeltoAudioPreset::operator==(const CVeltoAudioPreset& other) const {
    return IsEqualIdList(m_parameterIds, other.m_parameterIds) &&
           IsEqualValueList(m_parameterValues, other.m_parameterValues) && IsEqualChunkList(m_chunks, other.m_chunks);
}
