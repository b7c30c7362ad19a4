/*
 * Implements the graphic manager on Win32 with a back buffer that a canvas and a GDI device
 * context share. SetViewSize makes that buffer and has to come before any drawing. Shapes and
 * texts become coverage masks, images become textures, and the canvas blends them all in under its
 * clip and the current opacity. Present then copies the requested parts to the window. Texts live
 * in a map under their handles until they are released or the manager goes.
 */
#include <map>
#include <utility>

#include "framework/core/Numbers.h"
#include "framework/core/Shield.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/GraphicManager.h"
#include "framework/gui/PixelSurface.h"
#include "framework/gui/PngDecoder.h"
#include "framework/gui/Rasteriser.h"
#include "framework/gui/TextRenderer.h"
#include "framework/gui/TextureStore.h"

// The colour stays apart from the mask and is applied at drawing time, with the opacity of that
// moment.
struct RenderedText {
    CoverageMask mask;
    TCRGBAColor color;
};

namespace {

// Blends into a DIB section itself, and leaves to GDI only the glyphs and the copy to the window.
class CGraphicManagerWin final : public CGraphicManagerAbs {
public:
    explicit CGraphicManagerWin(const TTResContainerType* resources)
        : m_resources(resources), m_textRenderer(resources ? resources->GetInstance() : nullptr) {}

    bool SetViewSize(TCPoint<short> size) override {
        // The old bitmap has to leave the device context before the next line replaces it, because
        // GDI does not delete a bitmap that is still selected.
        m_selection.reset();
        m_backBuffer = PixelSurface::Create(size.h, size.v);
        if (m_backBuffer.bitmap) m_selection.emplace(m_backBufferDC.get(), m_backBuffer.bitmap.get());
        // The canvas writes straight into the bitmap's pixels, so it must be made anew with every
        // new surface.
        m_canvas = Canvas(m_backBuffer.pixels, m_backBuffer.width, m_backBuffer.height);
        SetHasBackBuffer(m_backBuffer.bitmap != nullptr);
        return m_backBuffer.bitmap != nullptr;
    }

    void Present(std::span<const TURect<short>> rects, TCPoint<short> origin) override {
        // Cleared before the early returns, so that a Present that copies nothing also reports
        // nothing.
        m_presented.clear();
        // The device context of a null window would be the screen's.
        if (rects.empty() || !IsInitialized() || !GetWindow()->handle) return;
        const UniqueWindowDC target = AcquireDC(GetWindow()->handle);
        if (!target) return;

        for (const TURect<short>& rect : rects) {
            // Parts outside the back buffer are cut off. The origin moves only the target: with an
            // origin of (10, 20), a box at (5, 5) lands at (15, 25) in the window, while
            // m_presented keeps (5, 5).
            const PixelBox box = PixelBox::Of(rect).Within(m_canvas.Bounds());
            if (box.IsEmpty()) continue;
            BitBlt(target.get(), origin.h + box.left, origin.v + box.top, box.Width(), box.Height(),
                   m_backBufferDC.get(), box.left, box.top, SRCCOPY);
            m_presented.push_back(box.ToRect());
        }
        // GDI must have read the pixels before the canvas writes them again.
        GdiFlush();
    }

    std::span<const TURect<short>> GetLastPresented() const override { return m_presented; }
    TCRGBAColor GetPixel(TCPoint<short> point) const override { return m_canvas.GetPixel(point.h, point.v); }

    TURect<short> GetClip() const override { return m_canvas.Clip().ToRect(); }
    void SetClip(const TURect<short>& rect) override { m_canvas.SetClip(PixelBox::Of(rect)); }
    double GetOpacity() const override { return m_opacity; }
    void SetOpacity(double opacity) override { m_opacity = opacity; }

    void FillRect(const TURect<short>& rect, TCRGBAColor color) override {
        m_canvas.Fill(PixelBox::Of(rect), color, m_opacity);
    }

    void DrawPolyline(std::span<const TCPoint<double>> points, TCRGBAColor color, double thickness,
                      const TCLinePattern& pattern) override {
        // The mask is made in back buffer coordinates, hence the offset of 0, and the clip spares
        // the work for what would not show.
        m_canvas.Draw(RasterisePolyline(points, thickness, pattern, m_canvas.Clip()), 0, 0, color, m_opacity);
    }

    void FillPolygon(std::span<const TCPoint<double>> points, TCRGBAColor color) override {
        m_canvas.Draw(RasterisePolygon(points, m_canvas.Clip()), 0, 0, color, m_opacity);
    }

    std::optional<TCPoint<short>> GetImageSize(short resID) const override { return ReadPngSize(ImageFile(resID)); }

    // A decoder that runs out of memory leaves the image to be decoded at the next call.
    const Texture* GetTexture(short resID) override {
        return ShieldedOrEmpty([&] { return m_textures.Get(resID); });
    }
    void SetDecodingAhead(bool open) override { m_textures.SetDecodingAhead(open); }
    void DecodeAhead(short resID) override {
        ShieldedOrEmpty([&] { m_textures.DecodeAhead(resID); });
    }

    void DrawTexture(const Texture& texture, const TURect<short>& source, TCPoint<short> position,
                     double opacity) override {
        // The image's own opacity multiplies with the manager's: 0.5 and 0.5 draw at 0.25.
        m_canvas.Draw(texture, PixelBox::Of(source), position.h, position.v, opacity * m_opacity);
    }

    void RenderText(const RenderedText*& handle, std::wstring_view text, const TCFontInfo& font, TCRGBAColor color,
                    ETextJustification justification, TCPoint<short> boxSize) override {
        // Releasing first also sets the handle to null, so if the rendering below throws, the
        // caller is not left with a handle to a deleted text.
        UnRegisterText(handle);
        SetCurrentFont(font);
        auto rendered = std::make_unique<RenderedText>(
            m_textRenderer.Render(font, text, justification, boxSize.h, boxSize.v), color);
        // The address is both handle and key. It stays the same while the map changes, since the
        // text has its own allocation.
        handle = rendered.get();
        m_texts.emplace(handle, std::move(rendered));
    }

    void DrawRenderedText(const RenderedText* handle, TCPoint<short> position) override {
        if (handle) m_canvas.Draw(handle->mask, position.h, position.v, handle->color, m_opacity);
    }

    // The caller's handle becomes null before the text is deleted. A null handle matches no entry,
    // so releasing it again does nothing.
    void UnRegisterText(const RenderedText*& handle) override { m_texts.erase(std::exchange(handle, nullptr)); }

    bool TruncateStringToPixelsSize(const TCFontInfo& font, short width, ETruncationTextMode mode, std::wstring& text,
                                    std::wstring_view suffix, short height) override {
        return m_textRenderer.LayoutFor(font, width, height).Truncate(text, mode, suffix);
    }

    TCPoint<short> MeasureText(const TCFontInfo& font, std::wstring_view text) override {
        // The widest line gives the width and the number of lines the height: lines of 40.2 and
        // 61.3 with a line height of 15 need 62 by 30. The width is rounded up so that the box is
        // not narrower than its text.
        double width = 0, height = 0;
        for (const std::wstring_view line : m_textRenderer.LayoutFor(font, 0, 0).BreakLines(text)) {
            width = std::max(width, m_textRenderer.MeasureLine(font, line));
            height += TextRenderer::LineHeight(font);
        }
        return {RoundTo<short>(std::ceil(width)), RoundTo<short>(height)};
    }

    bool DoesTextFit(const TCFontInfo& font, std::wstring_view text, TCPoint<short> boxSize) override {
        // Empty text fits any box, even one without height. Other text needs room for one line
        // before its layout is tried.
        return text.empty() || (boxSize.v >= TextRenderer::LineHeight(font) &&
                                m_textRenderer.LayoutFor(font, boxSize.h, boxSize.v).Fits(text));
    }

private:
    // Without a container each image looks like a missing resource, so callers need no check of
    // their own.
    std::span<const uint8_t> ImageFile(short resID) const {
        return m_resources ? m_resources->GetResource(kImageResourceType, resID) : std::span<const uint8_t>();
    }

    const TTResContainerType* m_resources;
    // The order of these members matters: they are destroyed from the last to the first, so the
    // selection ends before the device context goes, and the bitmap goes after both.
    PixelSurface m_backBuffer;
    UniqueMemoryDC m_backBufferDC{CreateCompatibleDC(nullptr)};
    std::optional<ScopedSelection> m_selection;
    Canvas m_canvas;
    double m_opacity = 1;
    std::vector<TURect<short>> m_presented;

    // The store calls back into this object for its files, so the manager must stay at its
    // address.
    TextureStore m_textures{[this](short resID) { return ImageFile(resID); }};
    TextRenderer m_textRenderer;
    // Owns the texts; any handle still held becomes invalid with the manager.
    std::map<const RenderedText*, std::unique_ptr<RenderedText>> m_texts;
};

}  // namespace

std::unique_ptr<CGraphicManagerAbs> CreateGraphicManager(const TTResContainerType* resources) {
    // Turns an exception from the construction into a null pointer, where MakeGraphicManager lets
    // it through.
    return ShieldedOrEmpty([&] { return MakeGraphicManager(resources); });
}

std::unique_ptr<CGraphicManagerAbs> MakeGraphicManager(const TTResContainerType* resources) {
    return std::make_unique<CGraphicManagerWin>(resources);
}
