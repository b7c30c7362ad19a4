#pragma once

// What the canvas, the rasteriser and the text renderer share. A pixel is 0xAARRGGBB, premultiplied by its alpha.

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "framework/core/Geometry.h"

// A rectangle whose coordinates cannot overflow when 16-bit ones are added.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;

    static PixelBox Of(const TURect<short>& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return left >= right || top >= bottom; }
    PixelBox Moved(int x, int y) const { return {left + x, top + y, right + x, bottom + y}; }

    // All zero when the two have nothing in common.
    PixelBox Within(const PixelBox& other) const {
        const PixelBox common{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                              std::min(bottom, other.bottom)};
        return common.IsEmpty() ? PixelBox{} : common;
    }

    PixelBox Around(const PixelBox& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    // For a box that lies within some 16-bit rectangle.
    TURect<short> ToRect() const { return TURect<short>(top, left, bottom, right); }
};

// How much of each pixel of a box a shape covers, from 0 to 255.
class CoverageMask {
public:
    explicit CoverageMask(const PixelBox& box = {}) : m_box(box), m_coverage(size_t(box.Width()) * box.Height()) {}

    const PixelBox& Box() const { return m_box; }
    // Row y, from the box's left edge on.
    std::span<uint8_t> Row(int y) { return std::span(m_coverage).subspan(RowStart(y), m_box.Width()); }
    std::span<const uint8_t> Row(int y) const { return std::span(m_coverage).subspan(RowStart(y), m_box.Width()); }

private:
    size_t RowStart(int y) const { return size_t(y - m_box.top) * m_box.Width(); }

    PixelBox m_box;
    std::vector<uint8_t> m_coverage;
};
