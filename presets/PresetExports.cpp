// Presets as CSV and as C source.

#include <bit>

#include "presets/ParamMap.h"
#include "presets/VeltoAudioPresetSet.h"
#include "support/Text.h"

namespace {

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char character : UpToZero(text)) quoted.append(character == '"' ? 2 : 1, character);
    return quoted + '"';
}

std::string CsvHeading(const std::set<uint32_t>& ids, bool withSubType) {
    std::string line = "Name,Default,Output Mode,Sound Mode";
    if (withSubType) line += ",Subtype";
    // The brackets do not match, but whoever reads these files knows the columns by this heading.
    for (const uint32_t id : ids) line += Format(",[%u} %s", id, ParamDisplayName(id).c_str());
    return line + "\r\n";
}

std::string CsvRow(const CVeltoAudioPreset& preset, const std::set<uint32_t>& ids, bool withSubType) {
    std::string line = Format("%s,%s,%u,%u", Quoted(preset.GetName()).c_str(), preset.IsDefault() ? "Yes" : "",
                              preset.GetOutputMode(), preset.GetSoundMode());
    if (withSubType) {
        line += ',';
        if (const uint32_t mask = preset.GetSubTypeMask()) line += std::to_string(std::bit_width(mask - 1));
    }
    for (const uint32_t id : ids) {
        line += ',';
        if (double value = 0; preset.FindParameter(id, value)) line += Format("%g", value);
    }
    return line + "\r\n";
}

}  // namespace

bool CVeltoAudioPresetSet::ExportCsv(std::vector<uint8_t>& csv, uint32_t subTypeFilter) const {
    std::vector<const CVeltoAudioPreset*> rows;
    std::set<uint32_t> ids;
    for (const auto& preset : m_presets) {
        if (preset->GetSubTypeMask() != 0 && (preset->GetSubTypeMask() & subTypeFilter) == 0) continue;
        rows.push_back(preset.get());
        ids.insert(preset->ParameterIds().begin(), preset->ParameterIds().end());
    }

    std::string text = CsvHeading(ids, subTypeFilter != 0);
    for (const CVeltoAudioPreset* preset : rows) text += CsvRow(*preset, ids, subTypeFilter != 0);
    text += '\0';
    csv.assign(text.begin(), text.end());
    return true;
}

std::string CVeltoAudioPreset::ExportCSource() const {
    if (m_parameterIds.empty()) return {};
    std::string ids, values;
    for (size_t i = 0; i < m_parameterIds.size(); ++i) {
        const std::string name = ParamRawName(m_parameterIds[i]);
        ids += Format("\t%s,\r\n", name.c_str());
        values += Format("\t%g,\t// %s,\r\n", m_parameterValues[i], name.c_str());
    }
    return Format(
        "const int cnParamCount = %u;\r\n"
        "unsigned int anParamIDs[cnParamCount] = \r\n{\r\n%s};\r\n\r\n"
        "double adParamValues[cnParamCount] = \r\n{\r\n%s};\r\n\r\n"
        "bool WriteVeltoAudioPreset(TRESKFX hTreskFX)\r\n{\r\n"
        "\treturn TreskFX_SetParametersArray(hTreskFX, &anParamIDs[0], &adParamValues[0], cnParamCount);\r\n}\r\n",
        GetParameterCount(), ids.c_str(), values.c_str());
}
