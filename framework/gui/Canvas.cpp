#include "framework/gui/Canvas.h"

#include <array>
#include <cstring>

namespace {

constexpr uint32_t kFull = 255;

// Not a number counts as transparent.
uint32_t ToAlpha(double opacity) { return opacity > 0 ? uint32_t(std::min(opacity, 1.0) * kFull + 0.5) : 0; }

// Each channel times alpha / 255, rounded; two channels at a time.
uint32_t Scale(uint32_t pixel, uint32_t alpha) {
    constexpr uint32_t kEvenBytes = 0x00FF00FF, kHalf = 0x00800080;
    const uint32_t even = (pixel & kEvenBytes) * alpha + kHalf;
    const uint32_t odd = (pixel >> 8 & kEvenBytes) * alpha + kHalf;
    return ((even + (even >> 8 & kEvenBytes)) >> 8 & kEvenBytes) | ((odd + (odd >> 8 & kEvenBytes)) & ~kEvenBytes);
}

void Blend(uint32_t& target, uint32_t source) {
    const uint32_t alpha = source >> 24;
    if (alpha == kFull) {
        target = source;
    } else if (alpha != 0) {
        target = source + Scale(target, kFull - alpha);
    }
}

uint32_t Premultiply(TCRGBAColor color, double opacity) {
    const uint32_t solid = kFull << 24 | color.red << 16 | color.green << 8 | color.blue;
    return Scale(solid, ToAlpha(opacity * color.alpha / kFull));
}

// The mask of a curve is nearly all zeros, so they are passed over a word at a time. The copy into a word is a load,
// where a comparison of memory would be a call.
int SkipZeros(const uint8_t* bytes, int index, int count) {
    const auto isZero = [&](int at) {
        uint64_t word;
        std::memcpy(&word, bytes + at, sizeof word);
        return word == 0;
    };
    constexpr int kStride = sizeof(uint64_t);
    while (index + kStride <= count && isZero(index)) index += kStride;
    while (index < count && bytes[index] == 0) ++index;
    return index;
}

}  // namespace

Canvas::Canvas(uint32_t* pixels, int width, int height)
    : m_pixels(pixels), m_bounds{0, 0, width, height}, m_clip(m_bounds) {}

TCRGBAColor Canvas::GetPixel(int x, int y) const {
    if (m_bounds.Within({x, y, x + 1, y + 1}).IsEmpty()) return {};
    const uint32_t pixel = *At(x, y);
    return {uint8_t(pixel >> 16), uint8_t(pixel >> 8), uint8_t(pixel)};
}

void Canvas::Fill(const PixelBox& box, TCRGBAColor color, double opacity) {
    const PixelBox area = box.Within(m_clip);
    const uint32_t source = Premultiply(color, opacity);
    for (int y = area.top; y < area.bottom; ++y) {
        for (uint32_t& target : std::span(At(area.left, y), area.Width())) Blend(target, source);
    }
}

void Canvas::Draw(const Texture& texture, const PixelBox& source, int x, int y, double opacity) {
    const int moveX = x - source.left, moveY = y - source.top;
    const PixelBox area = source.Within({0, 0, texture.Width(), texture.Height()}).Moved(moveX, moveY).Within(m_clip);
    const uint32_t alpha = ToAlpha(opacity);

    for (int line = area.top; line < area.bottom; ++line) {
        const Texture::Row row = texture.GetRow(line - moveY);
        const int rowLeft = row.left + moveX;
        const int left = std::max(area.left, rowLeft);
        const int count = std::min(area.right, rowLeft + int(row.pixels.size())) - left;
        if (count <= 0) continue;

        const uint32_t* from = &row.pixels[left - rowLeft];
        uint32_t* to = At(left, line);
        if (alpha != kFull) {
            for (int i = 0; i < count; ++i) Blend(to[i], Scale(from[i], alpha));
        } else if (row.opaque) {
            std::copy_n(from, count, to);
        } else {
            for (int i = 0; i < count; ++i) Blend(to[i], from[i]);
        }
    }
}

void Canvas::Draw(const CoverageMask& mask, int x, int y, TCRGBAColor color, double opacity) {
    const PixelBox placed = mask.Box().Moved(x, y);
    const PixelBox area = placed.Within(m_clip);
    const uint32_t source = Premultiply(color, opacity);
    const int count = area.Width();
    // The colour at each coverage, worked out once for the many pixels of a curve.
    std::array<uint32_t, kFull + 1> shades;
    for (uint32_t coverage = 0; coverage <= kFull; ++coverage) shades[coverage] = Scale(source, coverage);

    for (int line = area.top; line < area.bottom; ++line) {
        const uint8_t* coverage = &mask.Row(line - y)[area.left - placed.left];
        uint32_t* to = At(area.left, line);
        for (int i = SkipZeros(coverage, 0, count); i < count; i = SkipZeros(coverage, i, count)) {
            // A run of ink is blended without looking for zeros again at each pixel.
            for (; i < count && coverage[i] != 0; ++i) Blend(to[i], shades[coverage[i]]);
        }
    }
}
