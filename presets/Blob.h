#pragma once

// What the two blob formats share.

#include <optional>

#include "presets/BlobCursor.h"
#include "support/Text.h"

class CVeltoAudioPresetSet;

enum PresetItemKind : uint8_t { PresetItemParameter = 0, PresetItemChunk = 3 };

inline constexpr char kCorruptedError[] = "File is corrupted";

// Both begin with four magic characters and the 32-bit number of bytes that follow.
inline constexpr size_t kBlobHeadSize = 8;

// The writer must span the whole blob.
inline bool PutBlobHead(BlobWriter& writer, std::string_view magic) {
    const size_t length = writer.Remaining() - kBlobHeadSize;
    return writer.PutBytes(AsBytes(magic)) && writer.PutU32(length);
}

// The bytes that the head declares. Nothing when the magic differs or they are not all there.
inline std::optional<std::span<const uint8_t>> DeclaredBlobBody(std::span<const uint8_t> blob, std::string_view magic) {
    BlobReader reader(blob);
    uint32_t length = 0;
    if (!AsText(blob).starts_with(magic) || !reader.Skip(magic.size()) || !reader.GetU32(length) ||
        length > reader.Remaining()) {
        return std::nullopt;
    }
    return blob.subspan(kBlobHeadSize, length);
}

size_t ShortBlobSize(const CVeltoAudioPresetSet& set);
size_t SectionedBlobSize(const CVeltoAudioPresetSet& set);
