#include "presets/PresetFiles.h"

#include "presets/PresetText.h"
#include "support/Encoding.h"
#include "support/Files.h"

bool WriteBufferToFile(const char* path, std::span<const uint8_t> bytes) {
    return path && *path && !bytes.empty() && WriteWholeFile(SystemAnsiToWide(path), bytes);
}

bool ReadFileToBuffer(const char* path, std::vector<uint8_t>& bytes) {
    if (!path) return false;
    std::optional<std::vector<uint8_t>> content = ReadWholeFile(SystemAnsiToWide(path));
    if (!content || content->empty()) return false;
    bytes = std::move(*content);
    return true;
}

bool LoadRegFile(const char* path, PresetSetList& sets) {
    std::vector<uint8_t> bytes;
    return ReadFileToBuffer(path, bytes) && ReadPresetText(bytes, path, sets);
}

bool CVeltoAudioPresetSet::LoadPresetFile(const char* path) {
    std::vector<uint8_t> bytes;
    if (!ReadFileToBuffer(path, bytes)) return Fail(std::string("Failed to open file: ") + (path ? path : ""));
    return ParseAnyPresetData(bytes, path);
}

bool CVeltoAudioPresetSet::SaveShortBlobFile(const char* path) const {
    std::vector<uint8_t> blob;
    return WriteShortBlob(blob) && WriteBufferToFile(path, blob);
}

bool CVeltoAudioPresetSet::SaveSectionedBlobFile(const char* path) const {
    std::vector<uint8_t> blob;
    return WriteSectionedBlob(blob) && WriteBufferToFile(path, blob);
}

bool CVeltoAudioPresetSet::SaveCsvFile(const char* path, uint32_t subTypeFilter) const {
    std::vector<uint8_t> csv;
    return ExportCsv(csv, subTypeFilter) && WriteBufferToFile(path, csv);
}
