#pragma once

// A parameter has two numbers: its effect id, which presets and the effect use, and its plug-in index, which is its
// position in the value list of an XML preset. The tables here tie both to the parameter's name.

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>

struct ParamMapRow {
    int32_t pluginIndex;
    int32_t paramId;
    const char* name;
};

extern const std::array<ParamMapRow, 602> AudioParamTable;
extern const std::array<ParamMapRow, 120> VoiceParamTable;

// Finds the rows of a table by either number. The first lookup builds the indexes, so one thread at a time.
class CParamMap {
public:
    static constexpr int kAudioTable = 0;
    static constexpr int kVoiceTable = 1;

    CParamMap() = default;
    // Any other number than the two above gives a map without rows.
    explicit CParamMap(int tableNumber);
    // The rows must outlive the map. Of two rows with the same number the later one counts.
    explicit CParamMap(std::span<const ParamMapRow> rows) : m_rows(rows) {}
    CParamMap(const CParamMap&) = delete;
    CParamMap& operator=(const CParamMap&) = delete;
    virtual ~CParamMap() = default;

    // Null when there is no such row.
    const ParamMapRow* FindByPluginIndex(uint32_t pluginIndex);
    const ParamMapRow* FindByParamId(uint32_t paramId);

    // Two independent walks in ascending order. Next gives null at the end, and before the walk's First.
    const ParamMapRow* FirstByPluginIndex();
    const ParamMapRow* NextByPluginIndex();
    const ParamMapRow* FirstByParamId();
    const ParamMapRow* NextByParamId();

    void BuildParamIndex();

private:
    struct Index {
        const ParamMapRow* Find(uint32_t key) const;
        const ParamMapRow* First();
        const ParamMapRow* Next();

        using Rows = std::map<uint32_t, const ParamMapRow*>;
        Rows rows;
        Rows::const_iterator cursor = rows.end();
    };

    Index& Built(Index& index);

    std::span<const ParamMapRow> m_rows;
    Index m_byPluginIndex;
    Index m_byParamId;
};

extern CParamMap AudioParamMap;
extern CParamMap VoiceParamMap;

// "VAAP_BAND1_GAIN" and "BAND1 GAIN" for 42; "<Unknown 999>" for an id that neither product has.
std::string ParamRawName(uint32_t paramId);
std::string ParamDisplayName(uint32_t paramId);

// An index without a row leaves paramId alone and is reported on the standard output.
bool MapAudioPluginIndex(int pluginIndex, uint32_t& paramId);
bool MapVoicePluginIndex(int pluginIndex, uint32_t& paramId);
