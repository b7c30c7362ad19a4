#pragma once

#include <list>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/gui/FontInfo.h"
#include "framework/gui/PixelSurface.h"
#include "framework/gui/Pixels.h"
#include "framework/gui/TextLayout.h"

// Measures text and turns it into coverage masks.
//
// At the sizes of a label, GDI rounds every advance to a whole pixel and smooths or not as the font and the user's
// settings say. So smooth text is drawn several times too large and reduced, which spaces it evenly and alike on every
// system; the reduction keeps the baseline and the tops of small and capital letters on pixel edges, so it stays crisp.
class TextRenderer {
public:
    // Can use the fonts that the module embeds. The module may be null.
    explicit TextRenderer(HMODULE module);

    // The distance between baselines, and the height of box that one line needs.
    static int LineHeight(const TCFontInfo& font);
    double MeasureLine(const TCFontInfo& font, std::wstring_view line);
    // Must not outlive the renderer or the font. A height of 0 stands for one that is not known.
    TextLayout LayoutFor(const TCFontInfo& font, int width, int height);
    // The mask lies within the box, whose top left corner is (0, 0).
    CoverageMask Render(const TCFontInfo& font, std::wstring_view text, ETextJustification justification, int width,
                        int height);

private:
    // A letter as the font draws it alone, in the oversampled font's pixels: the ink lies at `ink` from the pen's
    // position on the baseline.
    struct Glyph {
        int advance = 0;
        PixelBox ink;
        std::vector<uint8_t> coverage;
        // False where the font has no glyph of its own or its ink could not be caught whole; lines with such a letter
        // are left to GDI.
        bool usable = false;
    };

    struct Face {
        TCFontInfo info;
        UniqueFont font;
        int oversampling;
        // In the oversampled font's pixels.
        int smallHeight, capitalHeight;
        std::unordered_map<wchar_t, Glyph> glyphs;

        int SourceHeight(int height) const;
    };

    Face& GetFace(const TCFontInfo& font);
    const Glyph& GetGlyph(Face& face, wchar_t letter);
    // The advance of the line in the oversampled font's pixels, when every letter of it is usable.
    std::optional<int> CachedWidth(Face& face, std::wstring_view line);
    void RenderLine(Face& face, std::wstring_view line, double left, int baseline, CoverageMask& mask);
    // Fills the line picture with the line whose pen starts at (x, baseline) in a box of `width` by `height`, and
    // returns the box around its ink, widened to whole blocks of `scale` columns, which alone the picture holds. Fails
    // where two letters' ink meets, since GDI's own blending of them is not the sum.
    std::optional<PixelBox> ComposeLine(Face& face, std::wstring_view line, int x, int baseline, int width, int height,
                                        int scale);
    void DrawLineWithGdi(const Face& face, std::wstring_view line, int x, int baseline, int width, int height);
    bool PrepareScratch(int width, int height);

    std::list<Face> m_faces;
    PixelSurface m_scratch;
    UniqueMemoryDC m_dc;
    // Kept, since a change of bitmap makes GDI set the whole context up again.
    std::optional<ScopedSelection> m_scratchSelection;
    // The coverage of one oversampled line, row after row, from the top of its ink or of its box.
    std::vector<uint8_t> m_line;
    // Kept for the next line.
    std::vector<std::pair<const Glyph*, PixelBox>> m_placed;
    std::vector<int> m_sums;
};
