/*
 * Packs an image's rows into one pixel vector and hands them out again as spans. The builder trims
 * each row, looks up its hash among earlier rows and stores either the pixels or the offset of an
 * equal row. Finish moves the texture out, so it comes last.
 */
#include "framework/gui/Texture.h"

#include <cstring>

// The span points into the texture's own pixels and is empty for a wholly transparent row.
Texture::Row Texture::GetRow(int y) const {
    const StoredRow& row = m_rows[y];
    return {row.left, std::span(m_pixels).subspan(row.offset, row.count), row.opaque};
}

Texture::Builder::Builder(int width, int height) {
    m_texture.m_width = width;
    m_texture.m_rows.reserve(height);
    // Room that is never written to takes no memory, and spares the copies of a growing vector.
    m_texture.m_pixels.reserve(size_t(width) * height);
}

void Texture::Builder::AddRow(std::span<const uint32_t> pixels) {
    const uint32_t* const start = pixels.data();
    const uint32_t* first = start;
    const uint32_t* last = start + pixels.size();
    while (first != last && *first == 0) ++first;
    while (first != last && last[-1] == 0) --last;

    uint32_t hash = 0, commonBits = ~0u;
    for (const uint32_t* pixel = first; pixel != last; ++pixel) {
        hash = hash * 31 + *pixel;
        commonBits &= *pixel;
    }

    std::vector<uint32_t>& store = m_texture.m_pixels;
    StoredRow row{uint32_t(store.size()), uint16_t(first - start), uint16_t(last - first), commonBits >> 24 == 0xFF};
    if (row.count > 0) {
        const auto [entry, isNew] = m_rowsByHash.try_emplace(hash, row);
        // Only the first row with a given hash is remembered. A different row that shares the hash
        // fails the comparison and is stored in full.
        const StoredRow& earlier = entry->second;
        if (!isNew && earlier.count == row.count &&
            std::memcmp(&store[earlier.offset], first, row.count * sizeof(uint32_t)) == 0) {
            row.offset = earlier.offset;
        } else {
            store.insert(store.end(), first, last);
        }
    }
    // A trimmed row lets the ground show at its ends, even if its stored pixels are opaque.
    m_texture.m_opaque = m_texture.m_opaque && row.opaque && row.count == pixels.size();
    m_texture.m_rows.push_back(row);
}

Texture Texture::Builder::Finish() && {
    // Copying a large image to give back a little room would only raise the peak.
    std::vector<uint32_t>& store = m_texture.m_pixels;
    if (store.size() < store.capacity() / 2) store.shrink_to_fit();
    return std::move(m_texture);
}
