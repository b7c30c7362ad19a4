#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

// A decoded image. Transparent ends of rows are not stored, and equal rows only once: the frames of a knob and the
// flat parts of a background repeat most of theirs.
class Texture {
public:
    struct Row {
        int left;  // the column of the first pixel
        std::span<const uint32_t> pixels;
        bool opaque;
    };

    // Takes an image row by row, from the top, so that it is never held whole.
    class Builder;

    int Width() const { return m_width; }
    int Height() const { return int(m_rows.size()); }
    Row GetRow(int y) const;
    // Nothing shows through it anywhere.
    bool IsOpaque() const { return m_opaque; }

private:
    struct StoredRow {
        uint32_t offset;
        uint16_t left, count;
        bool opaque;
    };

    int m_width = 0;
    bool m_opaque = true;
    std::vector<StoredRow> m_rows;
    std::vector<uint32_t> m_pixels;
};

class Texture::Builder {
public:
    // At most 32767 pixels each way.
    Builder(int width, int height);

    void AddRow(std::span<const uint32_t> pixels);
    Texture Finish() &&;

private:
    Texture m_texture;
    std::unordered_map<uint32_t, StoredRow> m_rowsByHash;
};
