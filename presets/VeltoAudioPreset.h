#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CTreskVeltoAudioGeneric;

struct PresetChunk {
    uint32_t id = 0;
    std::vector<uint8_t> bytes;

    bool operator==(const PresetChunk&) const = default;
};

// The effect's settings for one output mode and one sound mode: parameter values and opaque chunks.
// An id may occur more than once in either list; every lookup takes the first.
class CVeltoAudioPreset {
public:
    static constexpr int kModeNotSet = -1;
    static constexpr uint16_t kDefaultFlag = 1;

    CVeltoAudioPreset() = default;
    CVeltoAudioPreset(const CVeltoAudioPreset&) = default;
    CVeltoAudioPreset(CVeltoAudioPreset&&) = default;
    CVeltoAudioPreset& operator=(const CVeltoAudioPreset&) = default;
    CVeltoAudioPreset& operator=(CVeltoAudioPreset&&) = default;
    virtual ~CVeltoAudioPreset() = default;

    std::string GetName() const { return m_name; }
    const std::string& GetPluginName() const { return m_pluginName; }
    // The path or tag of what the preset was read from.
    const std::string& GetSource() const { return m_source; }
    const std::string& GetDescription() const { return m_description; }
    int GetOutputMode() const { return m_outputMode; }
    int GetSoundMode() const { return m_soundMode; }
    uint16_t GetFlags() const { return m_flags; }
    bool IsDefault() const { return (m_flags & kDefaultFlag) != 0; }
    // 0 for the main preset of its modes. With bit k set, it overlays the main preset while preset type k is active.
    uint32_t GetSubTypeMask() const { return m_subTypeMask; }
    uint8_t GetPriority() const { return m_priority; }
    bool HasModes(int output, int sound) const { return m_outputMode == output && m_soundMode == sound; }

    void SetName(std::string name) { m_name = std::move(name); }
    void SetPluginName(std::string name) { m_pluginName = std::move(name); }
    void SetSource(std::string source) { m_source = std::move(source); }
    void SetDescription(std::string description) { m_description = std::move(description); }
    void SetModes(int output, int sound);
    void SetFlags(uint16_t flags) { m_flags = flags; }
    void SetSubTypeMask(uint32_t mask) { m_subTypeMask = mask; }
    void SetPriority(uint8_t priority) { m_priority = priority; }

    int GetParameterCount() const { return static_cast<int>(m_parameterIds.size()); }
    int GetChunkCount() const { return static_cast<int>(m_chunks.size()); }
    bool IsEmpty() const { return m_parameterIds.empty() && m_chunks.empty(); }

    // Ids and values correspond by position. The spans last until the preset changes.
    std::span<const uint32_t> ParameterIds() const { return m_parameterIds; }
    std::span<const double> ParameterValues() const { return m_parameterValues; }
    std::span<const PresetChunk> Chunks() const { return m_chunks; }

    // A query that finds nothing answers false, -1 or size 0, and leaves its outputs alone.
    bool GetParameterAt(int index, uint32_t& id, double& value) const;
    bool FindParameter(uint32_t id, double& value, int* index = nullptr) const;
    int FindParameterIndex(uint32_t id) const;
    int FindChunkIndex(uint32_t id) const;
    bool GetChunkAt(int index, std::vector<uint8_t>& bytes) const;
    unsigned GetChunkSizeAt(int index) const;

    // Set replaces the first entry with the id, if there is one. Append always adds an entry.
    void SetParameter(uint32_t id, double value);
    void SetChunk(uint32_t id, std::vector<uint8_t> bytes);
    void AppendParameter(uint32_t id, double value);
    void AppendChunk(uint32_t id, std::vector<uint8_t> bytes);

    bool RemoveParameterAt(int index);
    bool RemoveChunkAt(int index);
    // Removes every entry with the id.
    bool RemoveParameter(uint32_t id);
    // Leaves one entry an id, ascending. Unlike a lookup, it lets the last duplicate win.
    void SortParameters();
    // Removes all parameters and chunks, and nothing else.
    void ClearItems();
    // Also empties the name, the plug-in name and the source.
    void Clear();

    // Takes the other's parameters. They replace ours only when its priority is higher; otherwise they are appended
    // even where the id is present, and lookups go on finding ours.
    void MergePreset(const CVeltoAudioPreset& other);

    // Compares the parameters and chunks only, in order and exactly.
    bool operator==(const CVeltoAudioPreset& other) const;
    bool operator!=(const CVeltoAudioPreset& other) const { return !(*this == other); }

    // Defined in Shared/. With a null handle they open the audio render effect for the length of the call.
    bool WriteToEffect(CTreskVeltoAudioGeneric* effect) const;
    bool ReadFromEffect(CTreskVeltoAudioGeneric* effect);

    // A C fragment that sends the parameters to the effect. Empty when there are none.
    std::string ExportCSource() const;

private:
    std::string m_name;
    std::string m_pluginName;
    std::string m_source;
    std::string m_description;
    int m_outputMode = kModeNotSet;
    int m_soundMode = kModeNotSet;
    uint16_t m_flags = 0;
    uint32_t m_subTypeMask = 0;
    uint8_t m_priority = 0;
    // Two arrays, because that is how the effect takes them.
    std::vector<uint32_t> m_parameterIds;
    std::vector<double> m_parameterValues;
    std::vector<PresetChunk> m_chunks;
};
