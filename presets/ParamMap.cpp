#include "presets/ParamMap.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "support/LoadOrder.h"
#include "support/Text.h"

[[gnu::init_priority(kLoadParamMaps)]] CParamMap AudioParamMap(CParamMap::kAudioTable);
[[gnu::init_priority(kLoadParamMaps)]] CParamMap VoiceParamMap(CParamMap::kVoiceTable);

namespace {

bool MapPluginIndex(CParamMap& map, int pluginIndex, uint32_t& paramId) {
    const ParamMapRow* row = map.FindByPluginIndex(pluginIndex);
    if (!row) {
        std::printf("Unknown Param %d\n", pluginIndex);
        return false;
    }
    paramId = row->paramId;
    return true;
}

}  // namespace

CParamMap::CParamMap(int tableNumber) {
    if (tableNumber == kAudioTable) m_rows = AudioParamTable;
    if (tableNumber == kVoiceTable) m_rows = VoiceParamTable;
}

const ParamMapRow* CParamMap::FindByPluginIndex(uint32_t pluginIndex) {
    return Built(m_byPluginIndex).Find(pluginIndex);
}
const ParamMapRow* CParamMap::FindByParamId(uint32_t paramId) { return Built(m_byParamId).Find(paramId); }

const ParamMapRow* CParamMap::FirstByPluginIndex() { return Built(m_byPluginIndex).First(); }
const ParamMapRow* CParamMap::NextByPluginIndex() { return m_byPluginIndex.Next(); }
const ParamMapRow* CParamMap::FirstByParamId() { return Built(m_byParamId).First(); }
const ParamMapRow* CParamMap::NextByParamId() { return m_byParamId.Next(); }

void CParamMap::BuildParamIndex() {
    for (const ParamMapRow& row : m_rows) {
        m_byPluginIndex.rows[row.pluginIndex] = &row;
        m_byParamId.rows[row.paramId] = &row;
    }
}

CParamMap::Index& CParamMap::Built(Index& index) {
    if (index.rows.empty()) BuildParamIndex();
    return index;
}

const ParamMapRow* CParamMap::Index::Find(uint32_t key) const {
    const auto found = rows.find(key);
    return found == rows.end() ? nullptr : found->second;
}

const ParamMapRow* CParamMap::Index::First() {
    cursor = rows.begin();
    return cursor == rows.end() ? nullptr : cursor->second;
}

const ParamMapRow* CParamMap::Index::Next() {
    if (cursor == rows.end() || ++cursor == rows.end()) return nullptr;
    return cursor->second;
}

std::string ParamRawName(uint32_t paramId) {
    const ParamMapRow* row = AudioParamMap.FindByParamId(paramId);
    if (!row) row = VoiceParamMap.FindByParamId(paramId);
    return row ? row->name : Format("<Unknown %d>", static_cast<int>(paramId));
}

std::string ParamDisplayName(uint32_t paramId) {
    std::string name = ParamRawName(paramId);
    for (const std::string_view prefix : {"VAAP_", "VVAP_"}) {
        if (!name.starts_with(prefix)) continue;
        name.erase(0, prefix.size());
        std::ranges::replace(name, '_', ' ');
    }
    return name;
}

bool MapAudioPluginIndex(int pluginIndex, uint32_t& paramId) {
    return MapPluginIndex(AudioParamMap, pluginIndex, paramId);
}

bool MapVoicePluginIndex(int pluginIndex, uint32_t& paramId) {
    return MapPluginIndex(VoiceParamMap, pluginIndex, paramId);
}
