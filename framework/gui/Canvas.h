#pragma once

#include "framework/core/Color.h"
#include "framework/gui/Pixels.h"
#include "framework/gui/Texture.h"

// Blends into pixels that somebody else owns. Every operation touches only what lies within the clip. An opacity runs
// from 0 to 1.
class Canvas {
public:
    Canvas() = default;
    // Rows of `width` pixels, from the top.
    Canvas(uint32_t* pixels, int width, int height);

    const PixelBox& Bounds() const { return m_bounds; }
    const PixelBox& Clip() const { return m_clip; }
    void SetClip(const PixelBox& clip) { m_clip = clip.Within(m_bounds); }
    // Black outside the bounds.
    TCRGBAColor GetPixel(int x, int y) const;

    void Fill(const PixelBox& box, TCRGBAColor color, double opacity = 1);
    // Puts the top left corner of the texture's part `source` at (x, y).
    void Draw(const Texture& texture, const PixelBox& source, int x, int y, double opacity = 1);
    // Paints through the mask, moved by (x, y).
    void Draw(const CoverageMask& mask, int x, int y, TCRGBAColor color, double opacity = 1);

private:
    uint32_t* At(int x, int y) const { return m_pixels + y * m_bounds.right + x; }

    uint32_t* m_pixels = nullptr;
    PixelBox m_bounds, m_clip;
};
