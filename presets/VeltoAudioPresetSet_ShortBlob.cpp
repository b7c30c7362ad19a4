// Behind its head the short blob is a run of records: a ShortBlobRecord, then a double for a parameter, a 16-bit length
// and the bytes for a chunk, or nothing for any other kind.

#include "presets/Blob.h"
#include "presets/VeltoAudioPresetSet.h"

namespace {

constexpr std::string_view kMagic = "SVVT";

// Every record repeats the modes of its preset, and these alone tell the reader which preset a
// value belongs to.
struct ShortBlobRecord {
    uint8_t output;
    uint8_t sound;
    uint16_t id;
    uint32_t kind;
};
// PutRecord writes the fields one by one, 1 + 1 + 2 + 4 bytes, while ShortBlobSize counts by
// sizeof. Padding in the struct would make the two disagree.
static_assert(sizeof(ShortBlobRecord) == 8);

// An unset mode is stored as 255. Any other negative mode makes the write fail.
bool PutMode(BlobWriter& writer, int mode) {
    return mode == CVeltoAudioPreset::kModeNotSet ? writer.PutU8(UINT8_MAX) : mode >= 0 && writer.PutU8(mode);
}

bool PutRecord(BlobWriter& writer, const CVeltoAudioPreset& preset, size_t id, PresetItemKind kind) {
    return PutMode(writer, preset.GetOutputMode()) && PutMode(writer, preset.GetSoundMode()) && writer.PutU16(id) &&
           writer.PutU32(kind);
}

// A preset without parameters and without filled chunks leaves no trace in the blob. Name,
// description, sub-type mask, priority and flags are not written for any preset.
bool PutPreset(BlobWriter& writer, const CVeltoAudioPreset& preset) {
    for (int i = 0; i < preset.GetParameterCount(); ++i) {
        if (!PutRecord(writer, preset, preset.ParameterIds()[i], PresetItemParameter) ||
            !writer.Put8Bytes(preset.ParameterValues()[i])) {
            return false;
        }
    }
    for (int position = 0; position < preset.GetChunkCount(); ++position) {
        const std::vector<uint8_t>& bytes = preset.Chunks()[position].bytes;
        // ShortBlobSize leaves out empty chunks too. The position still counts up, so later chunks
        // keep their ids.
        if (bytes.empty()) continue;
        if (!PutRecord(writer, preset, position, PresetItemChunk) || !writer.PutU16(bytes.size()) ||
            !writer.PutBytes(bytes)) {
            return false;
        }
    }
    return true;
}

bool ReadRecord(BlobReader& reader, std::string_view sourceName, CVeltoAudioPresetSet& set) {
    ShortBlobRecord record{};
    if (!reader.GetU8(record.output) || !reader.GetU8(record.sound) || !reader.GetU16(record.id) ||
        !reader.GetU32(record.kind)) {
        return false;
    }
    if (record.kind == PresetItemParameter) {
        double value = 0;
        if (!reader.Get8Bytes(value)) return false;
        // The modes are passed as unsigned bytes, so an unset mode arrives as 255 and not as -1.
        set.FindOrAddPreset(sourceName, record.output, record.sound)->AppendParameter(record.id, value);
    } else if (record.kind == PresetItemChunk) {
        uint16_t length = 0;
        std::vector<uint8_t> bytes;
        if (!reader.GetU16(length) || !reader.GetBytes(length, bytes)) return false;
        set.FindOrAddPreset(sourceName, record.output, record.sound)->AppendChunk(record.id, std::move(bytes));
    }
    // A record of another kind has no data of its own, so the next one starts right behind its 8
    // bytes.
    return true;
}

}  // namespace

// A parameter takes 8 + 8 bytes and a chunk 8 + 2 plus its content. Two parameters and a 6-byte
// chunk make 32 + 16 = 48 bytes behind the head.
size_t ShortBlobSize(const CVeltoAudioPresetSet& set) {
    size_t size = kBlobHeadSize;
    for (const auto& preset : set.Presets()) {
        size += preset->GetParameterCount() * (sizeof(ShortBlobRecord) + sizeof(double));
        for (const PresetChunk& chunk : preset->Chunks()) {
            if (!chunk.bytes.empty()) size += sizeof(ShortBlobRecord) + sizeof(uint16_t) + chunk.bytes.size();
        }
    }
    return size;
}

bool CVeltoAudioPresetSet::WriteShortBlob(std::vector<uint8_t>& blob) const {
    blob.assign(ShortBlobSize(*this), 0);
    BlobWriter writer(blob);
    return PutBlobHead(writer, kMagic) &&
           std::ranges::all_of(m_presets, [&](const auto& preset) { return PutPreset(writer, *preset); });
}

bool CVeltoAudioPresetSet::ReadShortBlob(std::span<const uint8_t> blob, std::string_view sourceName, bool clearFirst) {
    // Only the check matters here, as the declared body is not used. It comes before Clear, so a
    // blob with a bad head does not empty the set.
    if (!DeclaredBlobBody(blob, kMagic)) return Fail(kCorruptedError);
    if (clearFirst) Clear();

    // In this format the records run to the end of the data, even when the head declares fewer bytes.
    BlobReader reader(blob.subspan(kBlobHeadSize));
    while (reader.Remaining() > 0) {
        if (!ReadRecord(reader, sourceName, *this)) return Fail(kCorruptedError);
    }
    // Presets that were in the set before count as well when clearFirst is false.
    return !IsEmpty() || Fail("No preset has been found");
}
