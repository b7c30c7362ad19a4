#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/core/Color.h"
#include "framework/core/Export.h"
#include "framework/core/Geometry.h"
#include "framework/core/ResourceContainer.h"
#include "framework/core/Window.h"
#include "framework/gui/FontInfo.h"
#include "framework/gui/LinePattern.h"

// Opaque. Both belong to the graphic manager that handed them out.
class Texture;
struct RenderedText;

// Everything is drawn into a back buffer, in the GUI's coordinates, and reaches the window through Present. All drawing
// is blended over what is there, honours the clip rectangle and the opacity, and costs in proportion to what the clip
// leaves. Before the back buffer exists it does nothing. The manager must outlive the images and texts that use it.
class TRESK_API CGraphicManagerAbs {
public:
    virtual ~CGraphicManagerAbs();

    // True while there are both a back buffer and a window.
    bool IsInitialized() const;
    const TCWindow* GetWindow() const;
    // Not owned; null takes the window away. The back buffer keeps its picture.
    void SetWindow(const TCWindow* window);
    // Whether the GUI shares its window with things that the host draws.
    void SetEmbededGraphicManager(bool embedded);
    bool IsEmbededGraphicManager() const;
    // The font that was used last.
    const TCFontInfo& GetCurrentFont() const;

    // Makes a black back buffer and opens the clip to all of it. False leaves no back buffer.
    virtual bool SetViewSize(TCPoint<short> size) = 0;
    // Copies these parts of the back buffer to the window, where the GUI's top left corner lies at origin.
    virtual void Present(std::span<const TURect<short>> rects, TCPoint<short> origin = {}) = 0;
    // What the last Present copied. Empty after a Present of nothing, which costs nothing.
    virtual std::span<const TURect<short>> GetLastPresented() const = 0;
    // Black outside the back buffer.
    virtual TCRGBAColor GetPixel(TCPoint<short> point) const = 0;

    virtual TURect<short> GetClip() const = 0;
    virtual void SetClip(const TURect<short>& rect) = 0;
    // From 0 to 1.
    virtual double GetOpacity() const = 0;
    virtual void SetOpacity(double opacity) = 0;

    virtual void FillRect(const TURect<short>& rect, TCRGBAColor color) = 0;
    // A border that lies inside the rectangle.
    void FrameRect(const TURect<short>& rect, TCRGBAColor color, short thickness = 1);
    // Anti-aliased, with round joins and ends. The middle of the top left pixel is (0.5, 0.5). Points that are not
    // finite are left out.
    virtual void DrawPolyline(std::span<const TCPoint<double>> points, TCRGBAColor color, double thickness,
                              const TCLinePattern& pattern = TCLinePattern()) = 0;
    virtual void FillPolygon(std::span<const TCPoint<double>> points, TCRGBAColor color) = 0;

    // Width and height of a PNG resource, without decoding it. Nothing when it is missing or no PNG.
    virtual std::optional<TCPoint<short>> GetImageSize(short resID) const = 0;
    // Decodes a PNG resource at the first call. Null, with one trace line, when that fails.
    virtual const Texture* GetTexture(short resID) = 0;
    // While opened, DecodeAhead hears of images that are to be drawn soon, and has them decoded meanwhile, off the
    // calling thread. Closing forgets those that GetTexture has not asked for since. GetTexture gives the same either
    // way.
    virtual void SetDecodingAhead(bool open) = 0;
    virtual void DecodeAhead(short resID) = 0;
    // Puts the top left corner of the texture's part `source` at `position`.
    virtual void DrawTexture(const Texture& texture, const TURect<short>& source, TCPoint<short> position,
                             double opacity = 1) = 0;

    // Lays the text out in a box, centred vertically, and keeps its picture under a new handle; what the handle stood
    // for is released. Lines end at \n or \r\n, and between words where the box is high enough for the extra lines.
    virtual void RenderText(const RenderedText*& handle, std::wstring_view text, const TCFontInfo& font,
                            TCRGBAColor color, ETextJustification justification, TCPoint<short> boxSize) = 0;
    // position is the box's top left corner.
    virtual void DrawRenderedText(const RenderedText* handle, TCPoint<short> position) = 0;
    // Leaves the handle null.
    virtual void UnRegisterText(const RenderedText*& handle) = 0;
    // Shortens each line that is wider than `width` and gives it the suffix; true when the text changed. With the
    // box's height, what RenderText can wrap is left whole, and lines for which there is no room are dropped.
    virtual bool TruncateStringToPixelsSize(const TCFontInfo& font, short width, ETruncationTextMode mode,
                                            std::wstring& text, std::wstring_view suffix, short height = 0) = 0;
    // The box that the text needs without wrapping.
    virtual TCPoint<short> MeasureText(const TCFontInfo& font, std::wstring_view text) = 0;
    // True when RenderText shows all of the text in such a box.
    virtual bool DoesTextFit(const TCFontInfo& font, std::wstring_view text, TCPoint<short> boxSize) = 0;

protected:
    CGraphicManagerAbs();
    CGraphicManagerAbs(const CGraphicManagerAbs& other);
    CGraphicManagerAbs& operator=(const CGraphicManagerAbs& other);

    void SetHasBackBuffer(bool hasBackBuffer);
    void SetCurrentFont(const TCFontInfo& font);

private:
    const TCWindow* m_window = nullptr;
    bool m_hasBackBuffer = false;
    bool m_embedded = false;
    TCFontInfo m_currentFont;
};

// The Win32 manager, for the calling thread. It takes its images from the container's "PNG" resources, and keeps the
// "TTF" resources registered as private fonts while it lives. The container may be null, and must outlive it. Null,
// with a trace line, when it cannot be made.
TRESK_API std::unique_ptr<CGraphicManagerAbs> CreateGraphicManager(const TTResContainerType* resources);
// The same for the GUI's own constructor, which throws such a failure.
std::unique_ptr<CGraphicManagerAbs> MakeGraphicManager(const TTResContainerType* resources);

// Narrows the clip until the end of the scope.
class TRESK_API ScopedClip {
public:
    ScopedClip(CGraphicManagerAbs& manager, const TURect<short>& rect);
    ~ScopedClip();
    ScopedClip(const ScopedClip&) = delete;
    ScopedClip& operator=(const ScopedClip&) = delete;

private:
    CGraphicManagerAbs& m_manager;
    TURect<short> m_previous;
};

// Dims everything that is drawn until the end of the scope by a factor from 0 to 1.
class TRESK_API ScopedOpacity {
public:
    ScopedOpacity(CGraphicManagerAbs& manager, double factor);
    ~ScopedOpacity();
    ScopedOpacity(const ScopedOpacity&) = delete;
    ScopedOpacity& operator=(const ScopedOpacity&) = delete;

private:
    CGraphicManagerAbs& m_manager;
    double m_previous;
};
