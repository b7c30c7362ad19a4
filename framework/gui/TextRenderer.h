#pragma once

#include <list>
#include <optional>
#include <string_view>

#include "framework/gui/FontInfo.h"
#include "framework/gui/PixelSurface.h"
#include "framework/gui/Pixels.h"
#include "framework/gui/PrivateFonts.h"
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
    struct Face {
        TCFontInfo info;
        UniqueFont font;
        int oversampling;
        // In the oversampled font's pixels.
        int smallHeight, capitalHeight;

        int SourceHeight(int height) const;
    };

    const Face& GetFace(const TCFontInfo& font);
    void RenderLine(const Face& face, std::wstring_view line, double left, int baseline, CoverageMask& mask);

    PrivateFonts m_privateFonts;
    std::list<Face> m_faces;
    PixelSurface m_scratch;
    UniqueMemoryDC m_dc;
    // Kept, since a change of bitmap makes GDI set the whole context up again.
    std::optional<ScopedSelection> m_scratchSelection;
};
