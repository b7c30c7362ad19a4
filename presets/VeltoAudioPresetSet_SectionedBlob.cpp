// Behind its head the sectioned blob is a run of sections, each a 32-bit size, a type byte and a body. The size counts
// the type byte too.

#include "presets/Blob.h"
#include "presets/VeltoAudioPresetSet.h"

namespace {

constexpr std::string_view kMagic = "BPAV";

// The writer puts out one section of each type in this order. The reader takes them in any order
// and passes over other types.
enum SectionedBlobSectionType : uint8_t {
    kSectionHeader = 1,
    kSectionOutputModes = 2,
    kSectionProductType = 3,
    kSectionPresets = 4,
};

struct SectionedBlobSection {
    uint32_t size;
    uint8_t type;
};
// Bytes in the blob, 4 for the size and 1 for the type. The struct's sizeof is 8, because of
// padding, so it must not stand in for this.
constexpr size_t kSectionHeadSize = 5;

// The fixed start of a preset. Its name, its description and its items follow.
struct SectionedBlobPresetRecord {
    uint16_t size;  // Of what follows this field. The reader goes by the counts and lengths instead.
    uint8_t output;
    uint8_t sound;
    uint32_t subTypeMask;
    uint16_t itemCount;
    uint8_t priority;  // A zero byte follows.
    uint16_t flags;
};
// 2 + 1 + 1 + 4 + 2 + 1 + 1 + 2, with the zero byte after the priority counted.
constexpr size_t kRecordHeadSize = 14;

struct SectionedBlobItem {
    uint16_t id;
    uint8_t kind;
    uint16_t length;
};
// 2 + 1 + 2, again without the padding that sizeof would add.
constexpr size_t kItemHeadSize = 5;

// The product id and extraWord take 4 bytes each and the padding 8, which leaves 4 for the
// version.
constexpr size_t kHeaderBodySize = 20;
constexpr size_t kHeaderPaddingSize = 8;

size_t ShortTextSize(std::string_view text) { return 1 + text.size(); }

// Has to agree with PutOutputModes byte for byte. Two modes with names of 4 and 6 characters take
// 1 + (1 + 5) + (1 + 7) = 15 bytes.
size_t OutputModesSize(const PresetSetHeader& header) {
    size_t size = sizeof(uint8_t);
    for (const OutputModeName& mode : header.outputModes) size += sizeof mode.id + ShortTextSize(mode.name);
    return size;
}

// The whole record, its own size field included. A preset with two parameters, no chunks and an
// empty name and description takes 14 + 1 + 1 + 2 * 13 = 42 bytes.
size_t RecordSize(const CVeltoAudioPreset& preset) {
    size_t size = kRecordHeadSize + ShortTextSize(preset.GetName()) + ShortTextSize(preset.GetDescription()) +
                  preset.GetParameterCount() * (kItemHeadSize + sizeof(double));
    for (const PresetChunk& chunk : preset.Chunks()) {
        // PutItems writes no item for an empty chunk, so none is counted here.
        if (!chunk.bytes.empty()) size += kItemHeadSize + chunk.bytes.size();
    }
    return size;
}

size_t PresetsSize(const CVeltoAudioPresetSet& set) {
    size_t size = sizeof(uint16_t);
    for (const auto& preset : set.Presets()) size += RecordSize(*preset);
    return size;
}

// bodySize leaves out the type byte, which is added here: the 20-byte header body is declared as
// 21.
bool PutSectionHead(BlobWriter& writer, SectionedBlobSectionType type, size_t bodySize) {
    return writer.PutU32(sizeof type + bodySize) && writer.PutU8(type);
}

// extraWord fills 32 bits in the blob, of which ReadHeader keeps the lower 16.
bool PutHeader(BlobWriter& writer, const PresetSetHeader& header) {
    constexpr uint8_t kPadding[kHeaderPaddingSize] = {};
    return PutSectionHead(writer, kSectionHeader, kHeaderBodySize) && writer.PutU32(header.productId) &&
           writer.PutBytes(header.version) && writer.PutU32(header.extraWord) && writer.PutBytes(kPadding);
}

bool PutOutputModes(BlobWriter& writer, const PresetSetHeader& header) {
    return PutSectionHead(writer, kSectionOutputModes, OutputModesSize(header)) &&
           writer.PutU8(header.outputModes.size()) &&
           std::ranges::all_of(header.outputModes, [&](const OutputModeName& mode) {
               return writer.PutU8(mode.id) && writer.PutShortText(mode.name);
           });
}

bool PutProductType(BlobWriter& writer, const PresetSetHeader& header) {
    return PutSectionHead(writer, kSectionProductType, ShortTextSize(header.productType)) &&
           writer.PutShortText(header.productType);
}

// Modes are signed bytes. 255 passes too: it is what a short blob makes of -1, and turns back into -1 here.
bool PutMode(BlobWriter& writer, int mode) {
    // A mode of 200 is refused, since the signed byte would read back as -56.
    return ((mode >= INT8_MIN && mode <= INT8_MAX) || mode == UINT8_MAX) && writer.PutU8(static_cast<uint8_t>(mode));
}

bool PutItemHead(BlobWriter& writer, size_t id, PresetItemKind kind, size_t length) {
    return writer.PutU16(id) && writer.PutU8(kind) && writer.PutU16(length);
}

// Parameters go first, then the chunks that hold bytes.
bool PutItems(BlobWriter& writer, const CVeltoAudioPreset& preset) {
    for (int i = 0; i < preset.GetParameterCount(); ++i) {
        if (!PutItemHead(writer, preset.ParameterIds()[i], PresetItemParameter, sizeof(double)) ||
            !writer.Put8Bytes(preset.ParameterValues()[i])) {
            return false;
        }
    }
    for (int position = 0; position < preset.GetChunkCount(); ++position) {
        const std::vector<uint8_t>& bytes = preset.Chunks()[position].bytes;
        // The skipped chunk still uses up its position, so the chunks behind it keep their ids:
        // with chunk 1 empty, chunks 0 and 2 are written as 0 and 2.
        if (bytes.empty()) continue;
        if (!PutItemHead(writer, position, PresetItemChunk, bytes.size()) || !writer.PutBytes(bytes)) return false;
    }
    return true;
}

bool PutPreset(BlobWriter& writer, const CVeltoAudioPreset& preset) {
    // Must equal the number of items PutItems writes, because ReadPreset reads exactly that many.
    // Three parameters, one empty chunk and one filled chunk make 4.
    const size_t itemCount =
        preset.GetParameterCount() +
        std::ranges::count_if(preset.Chunks(), [](const PresetChunk& chunk) { return !chunk.bytes.empty(); });
    // The size field does not count itself, so a record of 42 bytes stores 40.
    return writer.PutU16(RecordSize(preset) - sizeof(SectionedBlobPresetRecord::size)) &&
           PutMode(writer, preset.GetOutputMode()) && PutMode(writer, preset.GetSoundMode()) &&
           writer.PutU32(preset.GetSubTypeMask()) && writer.PutU16(itemCount) && writer.PutU8(preset.GetPriority()) &&
           writer.PutU8(0) && writer.PutU16(preset.GetFlags()) && writer.PutShortText(preset.GetName()) &&
           writer.PutShortText(preset.GetDescription()) && PutItems(writer, preset);
}

bool PutPresets(BlobWriter& writer, const CVeltoAudioPresetSet& set) {
    return PutSectionHead(writer, kSectionPresets, PresetsSize(set)) && writer.PutU16(set.Presets().size()) &&
           std::ranges::all_of(set.Presets(), [&](const auto& preset) { return PutPreset(writer, *preset); });
}

bool ReadHeader(BlobReader& reader, PresetSetHeader& header) {
    // This one test covers the fixed-size reads below, whose results are not looked at.
    if (reader.Remaining() < kHeaderBodySize) return false;
    uint32_t extraWord = 0;
    reader.GetU32(header.productId);
    for (uint8_t& number : header.version) reader.GetU8(number);
    reader.GetU32(extraWord);
    header.extraWord = static_cast<uint16_t>(extraWord);
    return reader.Skip(kHeaderPaddingSize);
}

// Modes are appended, so those of a repeated section join the ones already in the header.
bool ReadOutputModes(BlobReader& reader, PresetSetHeader& header) {
    uint8_t count = 0;
    if (!reader.GetU8(count)) return false;
    for (; count > 0; --count) {
        OutputModeName mode;
        if (!reader.GetU8(mode.id) || !reader.GetShortText(mode.name)) return false;
        header.outputModes.push_back(std::move(mode));
    }
    return true;
}

// Fails when the item's head, a parameter's value or a chunk's bytes are cut short. An item of
// another kind is passed over and counts as read.
bool ReadItem(BlobReader& reader, CVeltoAudioPreset& preset) {
    SectionedBlobItem item{};
    if (!reader.GetU16(item.id) || !reader.GetU8(item.kind) || !reader.GetU16(item.length)) return false;
    if (item.kind == PresetItemParameter) {
        // Eight bytes, whatever the length says.
        double value = 0;
        if (!reader.Get8Bytes(value)) return false;
        preset.AppendParameter(item.id, value);
    } else if (item.kind == PresetItemChunk) {
        std::vector<uint8_t> bytes;
        if (!reader.GetBytes(item.length, bytes)) return false;
        preset.AppendChunk(item.id, std::move(bytes));
    } else {
        // An unknown item that is cut short costs nothing, unless something should have followed it.
        reader.Skip(std::min<size_t>(item.length, reader.Remaining()));
    }
    return true;
}

bool ReadPreset(BlobReader& reader, CVeltoAudioPreset& preset) {
    SectionedBlobPresetRecord record{};
    std::string name, description;
    if (!reader.GetU16(record.size) || !reader.GetU8(record.output) || !reader.GetU8(record.sound) ||
        !reader.GetU32(record.subTypeMask) || !reader.GetU16(record.itemCount) || !reader.GetU8(record.priority) ||
        !reader.Skip(1) || !reader.GetU16(record.flags) || !reader.GetShortText(name) ||
        !reader.GetShortText(description)) {
        return false;
    }
    // The cast by way of int8_t brings the sign back: a stored 255 becomes -1.
    preset.SetModes(static_cast<int8_t>(record.output), static_cast<int8_t>(record.sound));
    preset.SetSubTypeMask(record.subTypeMask);
    preset.SetPriority(record.priority);
    preset.SetFlags(record.flags);
    preset.SetName(std::move(name));
    preset.SetDescription(std::move(description));
    // Nothing marks the end of a record, so the next preset is taken to start right behind the
    // last item counted here.
    for (int i = 0; i < record.itemCount; ++i) {
        if (!ReadItem(reader, preset)) return false;
    }
    return true;
}

// Each preset joins the set as soon as it is whole. If the third one fails, the first two stay in
// the set and the partly read one is dropped.
bool ReadPresets(BlobReader& reader, CVeltoAudioPresetSet& set) {
    uint16_t count = 0;
    if (!reader.GetU16(count)) return false;
    for (; count > 0; --count) {
        CVeltoAudioPreset preset;
        if (!ReadPreset(reader, preset)) return false;
        set.AddPresetCopy(std::move(preset));
    }
    return true;
}

// A section of a known type ends where its fields end, whatever its size says.
bool ReadSection(BlobReader& reader, CVeltoAudioPresetSet& set) {
    SectionedBlobSection section{};
    // The size field has been read by now and the type byte has not, so the size compares directly
    // with what remains. A header section needs 21 bytes here.
    if (!reader.GetU32(section.size) || section.size > reader.Remaining()) return false;
    // The copy reads the type and the fields while the reader itself stays in front of the type
    // byte. For an unknown type, skipping section.size bytes from there passes the type and the
    // body together.
    BlobReader body = reader;
    if (!body.GetU8(section.type)) return false;

    bool whole = false;
    switch (section.type) {
        case kSectionHeader: whole = ReadHeader(body, set.Header()); break;
        case kSectionOutputModes: whole = ReadOutputModes(body, set.Header()); break;
        case kSectionProductType: whole = body.GetShortText(set.Header().productType); break;
        case kSectionPresets: whole = ReadPresets(body, set); break;
        default: return reader.Skip(section.size);
    }
    // For a known type the reader takes over the place where the fields ended, even after a
    // failure.
    reader = body;
    return whole;
}

}  // namespace

// Must give the exact number of bytes WriteSectionedBlob puts out. The 4 is the number of
// sections, so a further section needs its head and its body added here.
size_t SectionedBlobSize(const CVeltoAudioPresetSet& set) {
    return kBlobHeadSize + 4 * kSectionHeadSize + kHeaderBodySize + OutputModesSize(set.Header()) +
           ShortTextSize(set.Header().productType) + PresetsSize(set);
}

bool CVeltoAudioPresetSet::WriteSectionedBlob(std::vector<uint8_t>& blob) const {
    // The buffer gets its final size before anything is written, and the writer fills it from the
    // front.
    blob.assign(SectionedBlobSize(*this), 0);
    BlobWriter writer(blob);
    // The last test catches a size function that counts more than its Put function writes. After a
    // failure the blob keeps its full size and whatever was written up to then.
    return PutBlobHead(writer, kMagic) && PutHeader(writer, m_header) && PutOutputModes(writer, m_header) &&
           PutProductType(writer, m_header) && PutPresets(writer, *this) && writer.Remaining() == 0;
}

bool CVeltoAudioPresetSet::ReadSectionedBlob(std::span<const uint8_t> blob, bool clearFirst) {
    // Clearing comes before the head is checked, so even a blob with a bad head empties the set.
    // Without clearFirst, the sections add to or overwrite what the set holds.
    if (clearFirst) Clear();
    const auto body = DeclaredBlobBody(blob, kMagic);
    if (!body) return Fail(kCorruptedError);

    BlobReader reader(*body);
    // Each pass moves on by at least the four bytes of a size, so the loop ends. A body without
    // sections counts as read, and a failure leaves the earlier sections in the set.
    while (reader.Remaining() > 0) {
        if (!ReadSection(reader, *this)) return Fail(kCorruptedError);
    }
    return true;
}
