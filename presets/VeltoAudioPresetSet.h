#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "presets/ProductKind.h"
#include "presets/VeltoAudioPreset.h"

// What HWND points to. The model and its parsers include no Windows header, so that they can be fuzzed natively.
struct HWND__;

// Registry values that hold default presets have names that begin with this.
inline constexpr std::string_view kDefaultPresetValueName = "DefaultPreset";
using DefaultPresetValueReader = std::function<std::optional<std::vector<uint8_t>>(const std::string& valueName)>;

struct OutputModeName {
    uint8_t id = 0;
    std::string name;

    bool operator==(const OutputModeName&) const = default;
};

// What a database says about its product.
struct PresetSetHeader {
    std::string productType;
    uint32_t productId = 0;
    // A byte that is only carried, then the major, minor and third numbers.
    std::array<uint8_t, 4> version{};
    // Only carried.
    uint16_t extraWord = 0;
    std::vector<OutputModeName> outputModes;

    bool operator==(const PresetSetHeader&) const = default;
};

class CVeltoAudioPresetSet;
using PresetSetList = std::vector<std::unique_ptr<CVeltoAudioPresetSet>>;

// The presets of one product. Their order counts in every query. A preset stays at its address until it is removed or
// the database is cleared. One thread at a time.
class CVeltoAudioPresetSet {
public:
    explicit CVeltoAudioPresetSet(std::string sourceName = {});
    CVeltoAudioPresetSet(const CVeltoAudioPresetSet& other);
    virtual ~CVeltoAudioPresetSet() = default;

    // Takes the other's header and last error, but APPENDS its presets behind ours. The source name stays.
    CVeltoAudioPresetSet& operator=(const CVeltoAudioPresetSet& other);
    // Compares the presets' parameters and chunks, in order, and nothing else.
    bool operator==(const CVeltoAudioPresetSet& other) const;
    bool operator!=(const CVeltoAudioPresetSet& other) const { return !(*this == other); }

    // Resets everything but the source name.
    void Clear();

    PresetSetHeader& Header() { return m_header; }
    const PresetSetHeader& Header() const { return m_header; }
    void SetVersion(uint8_t major, uint8_t minor, uint8_t third);
    void GetVersion(uint8_t& major, uint8_t& minor, uint8_t& third) const;
    const std::string& GetSourceName() const { return m_sourceName; }
    // Why a reader or loader last failed. A success that does not clear the database leaves it standing.
    const std::string& GetLastErrorText() const { return m_lastError; }

    // No entry is null.
    std::span<const std::unique_ptr<CVeltoAudioPreset>> Presets() const { return m_presets; }
    int GetPresetCount() const { return static_cast<int>(m_presets.size()); }
    CVeltoAudioPreset* GetPreset(int index) const;
    // By address; -1 for a preset that is not ours.
    int FindPresetIndex(const CVeltoAudioPreset* preset) const;
    // True when no preset has a parameter or a chunk.
    bool IsEmpty() const;
    CVeltoAudioPreset* FindPreset(int output, int sound, uint32_t subTypeMask) const;
    // The masks of those modes' default presets, combined.
    uint32_t DefaultSubTypeMask(int output, int sound) const;
    // Merges into target every sub-preset of those modes whose bits are all wanted.
    void ApplySubPresets(CVeltoAudioPreset& target, int output, int sound, uint32_t wantedMask) const;
    // Adds to what the map holds.
    void CollectSoundModesByOutput(std::map<int, std::set<int>>& soundModes) const;
    // Counts the presets of those modes that have any of the bits, and stores as many as fit into found.
    int CollectPresetsOfSubTypes(int output, int sound, uint32_t bits, std::span<CVeltoAudioPreset*> found) const;

    // The first preset of those modes, whatever its mask; else a new one named after the source's file title.
    CVeltoAudioPreset* FindOrAddPreset(std::string_view sourceName, int output, int sound);
    CVeltoAudioPreset* FindOrAddPresetByName(std::string_view name, bool create);
    // Returns the copy's index.
    int AddPresetCopy(CVeltoAudioPreset preset);
    void AppendPresetCopies(const CVeltoAudioPresetSet& other);
    bool RemovePresetAt(int index);
    void SortAllParameters();

    // Blobs. The writers refuse a database that does not fit the fields. Both forms leave out empty chunks and store a
    // chunk's position in place of its id. A reader that fails keeps the records that it had read whole.

    // "SVVT": parameters and chunks only. Presets of the same modes come back as one, and a mode of -1 as 255.
    bool WriteShortBlob(std::vector<uint8_t>& blob) const;
    // Clears only once the blob's head has been accepted. Fails when the database is empty afterwards.
    bool ReadShortBlob(std::span<const uint8_t> blob, std::string_view sourceName, bool clearFirst);
    // "BPAV": everything but the sources and the plug-in names.
    bool WriteSectionedBlob(std::vector<uint8_t>& blob) const;
    // Clears before it looks at the blob. Ignores bytes behind the length that the blob declares.
    bool ReadSectionedBlob(std::span<const uint8_t> blob, bool clearFirst);

    // Texts. They are 8-bit, end at their first zero byte if they have one, and replace what the database held.

    // The calling thread must be in a COM apartment. A text that is not XML leaves the presets alone.
    bool ReadPresetXml(std::string_view text, std::string_view sourceName);
    bool ReadCodecInfBlobs(std::string_view text);
    bool ReadCodecInfValues(std::string_view text);
    // Appends a database for each default-preset value of a registry script, then one for all its parameter values.
    static bool ReadRegText(std::string_view text, PresetSetList& sets);

    // Reads either blob, XML or either INF form, and sorts the parameters.
    bool ParseAnyPresetData(std::span<const uint8_t> data, std::string_view sourceName);
    bool LoadPresetFile(const char* path);
    bool SaveShortBlobFile(const char* path) const;
    bool SaveSectionedBlobFile(const char* path) const;
    // Takes the presets of all default-preset values of a key below HKEY_LOCAL_MACHINE, and the last one's header.
    // A damaged value is left out and makes the result false. When no value is sound, the presets stay as they were.
    bool LoadDefaultPresetsFromRegistry(const char* keyPath);
    // The same for a key's value names, where read gives a value's bytes, or nothing when it cannot be read.
    bool ReadDefaultPresetValues(std::span<const std::string> valueNames, const DefaultPresetValueReader& read);
    bool LoadDefaultPresetsForProduct(ProductKind kind);
    // Defined in Shared/. Registers the database as the effect's default presets.
    bool SaveDefaultToEffect(ProductKind kind) const;

    // A row for each main preset, and for each sub-preset that has a bit of the filter. A zero byte ends the text, in
    // the file too.
    bool ExportCsv(std::vector<uint8_t>& csv, uint32_t subTypeFilter) const;
    bool SaveCsvFile(const char* path, uint32_t subTypeFilter) const;

    // formatNumber is a PresetClipboardFormat or one of the system's own. The content is always the sectioned blob.
    bool CopyToClipboard(unsigned formatNumber, HWND__* owner) const;
    bool PasteFromClipboard(HWND__* owner);

private:
    CVeltoAudioPreset* Add(CVeltoAudioPreset preset);
    // Sets the last error and returns false.
    bool Fail(std::string error);

    PresetSetHeader m_header;
    std::string m_sourceName;
    std::vector<std::unique_ptr<CVeltoAudioPreset>> m_presets;
    std::string m_lastError;
};
