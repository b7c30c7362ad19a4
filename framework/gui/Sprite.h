#pragma once

#include "framework/gui/Image.h"

// An image, or one frame of a strip, at its place in the view. Controls keep what they show as sprites, so that
// comparing old and new tells what must be repainted.
class Sprite {
public:
    // Shows nothing, as does a sprite of an image that is not valid.
    Sprite() = default;
    // Centred on the anchor.
    Sprite(const CTQImage& image, const TURect<short>& anchor, long frame = 0, long frameCount = 1);

    const TURect<short>& GetRect() const { return m_rect; }
    void Draw(CGraphicManagerAbs& manager) const;
    // Lets the manager decode the image before it is drawn.
    void DecodeAhead(CGraphicManagerAbs& manager) const;
    bool operator==(const Sprite& other) const;

private:
    CTQImage m_image;
    TURect<short> m_rect;
    long m_frame = 0;
    long m_frameCount = 1;
};
