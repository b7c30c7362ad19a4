/*
 * Works out once where an image or a strip's frame goes, so that drawing needs only a clip test
 * and comparing needs no pixels.
 */
#include "framework/gui/Sprite.h"

#include "framework/gui/GraphicManager.h"

Sprite::Sprite(const CTQImage& image, const TURect<short>& anchor, long frame, long frameCount) {
    if (!image.IsValid() || frameCount < 1) return;
    const short width = image.GetBoundRect().Width();
    const short height = image.GetBoundRect().Height() / frameCount;
    // The shift rounds down also where the image overhangs.
    const int left = anchor.left + ((anchor.Width() - width) >> 1);
    // The strip's frames lie one above the other, so 90 pixels with 3 frames give a height of 30.
    // On an anchor 27 high the offset is -3 >> 1 = -2, where a division would give -1.
    const int top = anchor.top + ((anchor.Height() - height) >> 1);
    m_image = image;
    // The image's own position goes into m_rect instead.
    m_image.SetPosition({});
    m_rect = TURect<short>::FromLeftTopWidthHeight(left, top, width, height).Offset(image.GetPosition());
    m_frame = frame;
    m_frameCount = frameCount;
}

void Sprite::Draw(CGraphicManagerAbs& manager) const {
    if (m_rect.Intersects(manager.GetClip())) m_image.DrawFrame(manager, m_frame, m_frameCount, m_rect.TopLeft());
}

void Sprite::DecodeAhead(CGraphicManagerAbs& manager) const {
    if (m_image.IsValid()) manager.DecodeAhead(m_image.GetResID());
}

bool Sprite::operator==(const Sprite& other) const {
    return m_image.GetResID() == other.m_image.GetResID() && m_rect == other.m_rect && m_frame == other.m_frame;
}
