/*
 * Measures text and draws it as coverage masks. Render has the text broken into lines, places them
 * in the box and hands each to RenderLine, which builds an enlarged picture of the line in m_line
 * and sums blocks of it into mask pixels. The picture is composed from letters cached per face or,
 * where ComposeLine gives up, drawn whole by GDI. Measuring and rendering share the faces, the
 * device context and its scratch bitmap, which PrepareScratch must make large enough before each
 * drawing.
 */
#include "framework/gui/TextRenderer.h"

#include <emmintrin.h>

#include <array>
#include <cmath>
#include <cstring>

#include "framework/core/Numbers.h"
#include "framework/gui/PrivateFonts.h"
#include "support/Encoding.h"
#include "support/Text.h"

namespace {

constexpr int kOversampling = 4;
constexpr double kLineSpacing = 1.25;
// How far ink may reach above and below the baseline and beyond the ends of a line, in ems.
constexpr double kInkAbove = 1.25, kInkBelow = 0.5, kInkBeside = 0.25;
// Blending gamma-encoded pixels makes thin light strokes on a dark ground look too faint; this makes up for it.
constexpr double kCoverageGamma = 0.8;

int Round(double value) { return RoundTo<int>(value); }
// For numbers that are not negative.
int DivideRounded(int dividend, int divisor) { return (2 * dividend + divisor) / (2 * divisor); }

// Takes 0 to 255, the range of the table's index. Both ends stay as they are and the middle is
// raised: 128 becomes 147.
uint8_t Emphasise(int coverage) {
    static const auto table = [] {
        std::array<uint8_t, 256> values{};
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = uint8_t(Round(std::pow(i / 255.0, kCoverageGamma) * 255));
        return values;
    }();
    return table[coverage];
}

// Each sum takes a block of `scale` columns from each of the rows, which lie `stride` bytes apart.
void SumBlocks(const uint8_t* rows, int stride, int rowCount, int scale, std::span<int> sums) {
    // The caller reuses its sums from one row to the next, and the last loop adds to what it
    // finds.
    std::ranges::fill(sums, 0);
    int done = 0;
    // At the usual scale, sixteen columns at a time: first down the rows in 16-bit lanes, then across each block.
    // The lanes are added as signed pairs, so they must stay below 2^15.
    if (scale == kOversampling && rowCount * 255 < 1 << 15) {
        const __m128i zero = _mm_setzero_si128(), ones = _mm_set1_epi16(1);
        for (; done + 4 <= int(sums.size()); done += 4) {
            __m128i low = zero, high = zero;
            // At most 128 rows get here, and 128 * 255 = 32640 still fits a signed lane.
            for (int row = 0; row < rowCount; ++row) {
                const __m128i bytes =
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows + row * stride + done * scale));
                low = _mm_add_epi16(low, _mm_unpacklo_epi8(bytes, zero));
                high = _mm_add_epi16(high, _mm_unpackhi_epi8(bytes, zero));
            }
            const __m128 pairsLow = _mm_castsi128_ps(_mm_madd_epi16(low, ones));
            const __m128 pairsHigh = _mm_castsi128_ps(_mm_madd_epi16(high, ones));
            // With p0 to p7 as the sums of neighbouring columns, `first` takes p0, p2, p4 and p6
            // and `second` the others, so adding them gives four blocks of four columns. The casts
            // only lend the float shuffle and change no bits.
            const __m128i first = _mm_castps_si128(_mm_shuffle_ps(pairsLow, pairsHigh, _MM_SHUFFLE(2, 0, 2, 0)));
            const __m128i second = _mm_castps_si128(_mm_shuffle_ps(pairsLow, pairsHigh, _MM_SHUFFLE(3, 1, 3, 1)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(&sums[done]), _mm_add_epi32(first, second));
        }
    }
    // Takes the up to three blocks left over, or all of them when the fast path was not open.
    for (int row = 0; row < rowCount; ++row) {
        const uint8_t* source = rows + row * stride + done * scale;
        for (int& sum : sums.subspan(done)) {
            for (int column = 0; column < scale; ++column) sum += *source++;
        }
    }
}

template <int kSize>
void CopyBytes(const uint8_t* from, uint8_t* to) {
    std::memcpy(to, from, kSize);
}

// A row of a letter is a few dozen bytes, for which the runtime's copy is a call that costs more than the copy. Copies
// of fixed sizes are made in place; the last of them may overlap the one before.
void CopyRow(const uint8_t* from, int count, uint8_t* to) {
    constexpr int kBlock = 16, kHalf = kBlock / 2, kQuarter = kHalf / 2;
    if (count >= kBlock) {
        // With 37 bytes the loop copies 0 to 31 and the line after it 21 to 36. Writing 21 to 31
        // twice does no harm, since both copies read the same source.
        for (int at = 0; at + kBlock <= count; at += kBlock) CopyBytes<kBlock>(from + at, to + at);
        CopyBytes<kBlock>(from + count - kBlock, to + count - kBlock);
    } else if (count >= kHalf) {
        CopyBytes<kHalf>(from, to);
        CopyBytes<kHalf>(from + count - kHalf, to + count - kHalf);
    } else if (count >= kQuarter) {
        CopyBytes<kQuarter>(from, to);
        CopyBytes<kQuarter>(from + count - kQuarter, to + count - kQuarter);
    } else {
        for (int at = 0; at < count; ++at) to[at] = from[at];
    }
}

constexpr MAT2 kIdentity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};

// The font must be selected into the context. The fallback stands in when the call fails, as it
// does for a font without outlines, and when the letter does not rise above the baseline.
int GlyphHeight(HDC dc, wchar_t letter, int fallback) {
    GLYPHMETRICS metrics{};
    const bool known = GetGlyphOutlineW(dc, letter, GGO_METRICS, &metrics, 0, nullptr, &kIdentity) != GDI_ERROR;
    return known && metrics.gmptGlyphOrigin.y > 0 ? metrics.gmptGlyphOrigin.y : fallback;
}

// A line wider than the box starts at its left edge and runs off the right. Centring goes to a
// whole pixel, so a spare 7 gives 4, while right alignment keeps the fraction.
double Indent(ETextJustification justification, double spareWidth) {
    if (justification == ETextJustification::Left || spareWidth < 0) return 0;
    return justification == ETextJustification::Center ? std::floor(spareWidth / 2 + 0.5) : spareWidth;
}

}  // namespace

TextRenderer::TextRenderer(HMODULE module) : m_dc(CreateCompatibleDC(nullptr)) {
    UsePrivateFonts(module);
    // White on black lets the low byte of a drawn pixel be read as its coverage.
    SetTextColor(m_dc.get(), RGB(255, 255, 255));
    SetBkMode(m_dc.get(), TRANSPARENT);
    SetTextAlign(m_dc.get(), TA_LEFT | TA_BASELINE);
}

int TextRenderer::LineHeight(const TCFontInfo& font) { return Round(font.GetSize() * kLineSpacing); }

// Both ways give a width in oversampled pixels, so the result may have a fraction: 45 at a scale
// of 4 is 11.25.
double TextRenderer::MeasureLine(const TCFontInfo& font, std::wstring_view line) {
    Face& face = GetFace(font);
    if (const std::optional<int> width = CachedWidth(face, line)) return double(*width) / face.oversampling;
    const ScopedSelection selection(m_dc.get(), face.font.get());
    SIZE size{};
    GetTextExtentPoint32W(m_dc.get(), line.data(), int(line.size()), &size);
    return double(size.cx) / face.oversampling;
}

TextLayout TextRenderer::LayoutFor(const TCFontInfo& font, int width, int height) {
    // A box lower than one line still gets one, because 0 would mean an unknown height.
    const int lineCount = height > 0 ? std::max(height / LineHeight(font), 1) : 0;
    return TextLayout([this, &font](std::wstring_view line) { return MeasureLine(font, line); }, width, lineCount);
}

CoverageMask TextRenderer::Render(const TCFontInfo& font, std::wstring_view text, ETextJustification justification,
                                  int width, int height) {
    const std::vector<std::wstring_view> lines = LayoutFor(font, width, height).BreakLines(text);
    Face& face = GetFace(font);
    const double em = font.GetSize();

    // What is centred runs from the top of the first line's capitals to the last baseline.
    const int spacing = LineHeight(font), capitalHeight = DivideRounded(face.capitalHeight, face.oversampling);
    const int firstToLast = (int(lines.size()) - 1) * spacing;
    const int firstBaseline = (height + capitalHeight - firstToLast) / 2;

    std::vector<double> lefts;
    double widest = 0;
    for (const std::wstring_view line : lines) {
        const double lineWidth = MeasureLine(font, line);
        lefts.push_back(Indent(justification, width - lineWidth));
        widest = std::max(widest, lineWidth);
    }
    // The widest line is indented least, so its left edge bounds the others too.
    const double left = Indent(justification, width - widest);
    const PixelBox ink{Round(left - em * kInkBeside), firstBaseline - Round(em * kInkAbove),
                       Round(left + widest + em * kInkBeside), firstBaseline + firstToLast + Round(em * kInkBelow)};

    CoverageMask mask(ink.Within({0, 0, width, height}));
    for (size_t i = 0; i < lines.size(); ++i)
        RenderLine(face, lines[i], lefts[i], firstBaseline + int(i) * spacing, mask);
    return mask;
}

// The height above the baseline in the oversampled picture that is shown this many pixels above it.
int TextRenderer::Face::SourceHeight(int height) const {
    // With heights of 22 and 30 at a scale of 4, small is 6 and capital 8. Height 3 then maps to
    // 11, 6 to 22, 7 to 26, 8 to 30 and 10 to 38. The minimum of 1 keeps the divisor from being
    // zero.
    const int small = std::max(DivideRounded(smallHeight, oversampling), 1);
    const int capital = DivideRounded(capitalHeight, oversampling);
    if (height <= 0) return height * oversampling;
    if (height <= small) return DivideRounded(height * smallHeight, small);
    // When both heights round to the same pixel there is nothing to stretch between them, and the
    // last line would divide by zero.
    if (capital <= small) return smallHeight + (height - small) * oversampling;
    if (height >= capital) return capitalHeight + (height - capital) * oversampling;
    return smallHeight + DivideRounded((height - small) * (capitalHeight - smallHeight), capital - small);
}

// The reference stays good while further faces are added, since a list does not move its elements.
TextRenderer::Face& TextRenderer::GetFace(const TCFontInfo& font) {
    const auto known = std::ranges::find(m_faces, font, &Face::info);
    if (known != m_faces.end()) return *known;

    const int oversampling = font.IsAntiAliased() ? kOversampling : 1;
    const int em = Round(font.GetSize() * oversampling);
    LOGFONTW description{};
    // A negative height asks for the em size; a positive one would be taken as the height of the
    // whole cell.
    description.lfHeight = -em;
    description.lfWeight = font.IsBold() ? FW_BOLD : FW_NORMAL;
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfOutPrecision = OUT_TT_PRECIS;
    description.lfQuality = font.IsAntiAliased() ? ANTIALIASED_QUALITY : NONANTIALIASED_QUALITY;
    description.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    CopyText(description.lfFaceName, Utf8ToWide(font.GetFaceName()));

    UniqueFont created(CreateFontIndirectW(&description));
    const ScopedSelection selection(m_dc.get(), created.get());
    return m_faces.emplace_back(font, std::move(created), oversampling, GlyphHeight(m_dc.get(), L'x', em / 2),
                                GlyphHeight(m_dc.get(), L'H', em * 3 / 4));
}

// The entry is made before anything can fail, so a letter that cannot be used is remembered as
// such and not tried again.
const TextRenderer::Glyph& TextRenderer::GetGlyph(Face& face, wchar_t letter) {
    const auto [entry, isNew] = face.glyphs.try_emplace(letter);
    Glyph& glyph = entry->second;
    // Half of a surrogate pair is no letter.
    if (!isNew || (letter >= 0xD800 && letter <= 0xDFFF)) return glyph;

    const ScopedSelection selection(m_dc.get(), face.font.get());
    WORD index = 0;
    SIZE advance{};
    GLYPHMETRICS metrics{};
    if (GetGlyphIndicesW(m_dc.get(), &letter, 1, &index, GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR || index == 0xFFFF ||
        !GetTextExtentPoint32W(m_dc.get(), &letter, 1, &advance) ||
        GetGlyphOutlineW(m_dc.get(), letter, GGO_METRICS, &metrics, 0, nullptr, &kIdentity) == GDI_ERROR) {
        return glyph;
    }

    // Smoothing may reach a little beyond the outline's box, so the letter is drawn with room around it, and ink
    // that touches the edge of that room is taken as a sign that some was lost.
    constexpr int kRoom = 4;
    const int originX = metrics.gmptGlyphOrigin.x, originY = metrics.gmptGlyphOrigin.y;
    // The box is relative to the pen, with y growing downwards, whereas GDI's origin counts
    // upwards; hence the changed signs. An origin of 30 and a height of 38 give rows -34 to 12,
    // with the baseline in row 34 of the picture.
    const PixelBox room{std::min(originX, 0) - kRoom, -std::max(originY, 0) - kRoom,
                        std::max<int>(advance.cx, originX + int(metrics.gmBlackBoxX)) + kRoom,
                        std::max<int>(int(metrics.gmBlackBoxY) - originY, 0) + kRoom};
    if (!PrepareScratch(room.Width(), room.Height())) return glyph;
    DrawLineWithGdi(face, {&letter, 1}, -room.left, -room.top, room.Width(), room.Height());

    const auto inkAt = [&](int x, int y) { return uint8_t(m_scratch.pixels[y * m_scratch.width + x]); };
    // Starts inside out, so the first inked pixel sets all four edges. A blank such as a space
    // leaves it empty and is usable for its advance alone.
    PixelBox ink{room.Width(), room.Height(), 0, 0};
    for (int y = 0; y < room.Height(); ++y) {
        for (int x = 0; x < room.Width(); ++x) {
            if (inkAt(x, y) == 0) continue;
            ink = ink.Around({x, y, x + 1, y + 1});
        }
    }
    if (!ink.IsEmpty() && (ink.left == 0 || ink.top == 0 || ink.right == room.Width() || ink.bottom == room.Height())) {
        return glyph;
    }
    for (int y = ink.top; y < ink.bottom; ++y) {
        for (int x = ink.left; x < ink.right; ++x) glyph.coverage.push_back(inkAt(x, y));
    }
    glyph.advance = advance.cx;
    // From the picture's coordinates back to the pen's, so that ComposeLine only has to add the
    // pen position.
    glyph.ink = ink.Moved(room.left, room.top);
    glyph.usable = true;
    return glyph;
}

// Adds the same advances by which ComposeLine moves its pen, so the measured width matches the
// drawn line. A letter's first use draws it into the scratch bitmap and overwrites what was there.
std::optional<int> TextRenderer::CachedWidth(Face& face, std::wstring_view line) {
    int width = 0;
    for (const wchar_t letter : line) {
        const Glyph& glyph = GetGlyph(face, letter);
        if (!glyph.usable) return std::nullopt;
        width += glyph.advance;
    }
    return width;
}

void TextRenderer::RenderLine(Face& face, std::wstring_view line, double left, int baseline, CoverageMask& mask) {
    const double em = face.info.GetSize();
    const PixelBox area = mask.Box().Within(
        {mask.Box().left, baseline - Round(em * kInkAbove), mask.Box().right, baseline + Round(em * kInkBelow)});
    if (area.IsEmpty() || line.empty()) return;

    const int scale = face.oversampling;
    // Source rows count from the top of the area. As SourceHeight stretches unevenly, a pixel
    // row's source rows are found as the difference between two sourceRow values, not by
    // multiplying with the scale.
    const int sourceBaseline = face.SourceHeight(baseline - area.top);
    const auto sourceRow = [&](int y) { return sourceBaseline - face.SourceHeight(baseline - y); };
    const int sourceWidth = area.Width() * scale, sourceHeight = sourceRow(area.bottom);
    const int pen = Round((left - area.left) * scale);
    std::optional<PixelBox> ink = ComposeLine(face, line, pen, sourceBaseline, sourceWidth, sourceHeight, scale);
    // The whole line goes to GDI, and its picture replaces whatever ComposeLine left in m_line.
    if (!ink) {
        if (!PrepareScratch(sourceWidth, sourceHeight)) return;
        ink = PixelBox{0, 0, sourceWidth, sourceHeight};
        DrawLineWithGdi(face, line, pen, sourceBaseline, sourceWidth, sourceHeight);
        m_line.resize(size_t(sourceWidth) * sourceHeight);
        for (int y = 0; y < sourceHeight; ++y) {
            // The bitmap may be wider than this line, so its rows are stepped by its own width and
            // packed to sourceWidth.
            const uint32_t* row = m_scratch.pixels + y * m_scratch.width;
            std::transform(row, row + sourceWidth, m_line.begin() + y * sourceWidth,
                           [](uint32_t pixel) { return uint8_t(pixel); });
        }
    }

    // Only the pixels over ink can change, and rows without ink add nothing. The picture holds the columns of `ink`.
    const int firstColumn = ink->left / scale, endColumn = (ink->right + scale - 1) / scale, stride = ink->Width();
    std::vector<int>& sums = m_sums;
    sums.resize(endColumn - firstColumn);
    for (int y = area.top; y < area.bottom; ++y) {
        const int firstRow = sourceRow(y), rowCount = sourceRow(y + 1) - firstRow;
        const int firstInked = std::max(firstRow, ink->top), endInked = std::min(firstRow + rowCount, ink->bottom);
        if (rowCount <= 0 || firstInked >= endInked) continue;
        const uint8_t* source = m_line.data() + (firstInked - ink->top) * stride + firstColumn * scale - ink->left;
        SumBlocks(source, stride, endInked - firstInked, scale, sums);
        const std::span<uint8_t> covered = mask.Row(y).subspan(firstColumn, sums.size());
        for (size_t i = 0; i < sums.size(); ++i) {
            // Divides by the full block, so source rows without ink count as empty: 6 full samples
            // of 16 give 1530 / 16 = 95, raised to 116. The maximum keeps the ink of another line
            // that reaches into this row.
            if (sums[i] != 0) covered[i] = std::max(covered[i], Emphasise(sums[i] / (rowCount * scale)));
        }
    }
}

// Works in two passes, first finding the boxes and their union, then copying the coverage. No
// result means the caller must draw the line another way.
std::optional<PixelBox> TextRenderer::ComposeLine(Face& face, std::wstring_view line, int x, int baseline, int width,
                                                  int height, int scale) {
    // Where each letter goes, so that only the rows with ink are cleared and filled.
    std::vector<std::pair<const Glyph*, PixelBox>>& placed = m_placed;
    placed.clear();
    PixelBox ink;
    for (int pen = x; const wchar_t letter : line) {
        const Glyph& glyph = GetGlyph(face, letter);
        if (!glyph.usable) return std::nullopt;
        const PixelBox box = glyph.ink.Moved(pen, baseline), shown = box.Within({0, 0, width, height});
        if (!shown.IsEmpty()) {
            // The pointer survives later GetGlyph calls, because an unordered_map keeps its
            // elements in place when it grows.
            placed.emplace_back(&glyph, box);
            ink = ink.IsEmpty() ? shown : ink.Around(shown);
        }
        pen += glyph.advance;
    }

    // Whole blocks of `scale` columns, which the reduction sums.
    ink.left -= ink.left % scale;
    // At a scale of 4, columns 6 to 13 become 4 to 16. The width is itself a multiple of the
    // scale, so the limit cuts no block.
    ink.right = std::min(ink.right + (scale - ink.right % scale) % scale, width);
    // Must start at zero, which the test for meeting ink below reads as a free place.
    m_line.assign(size_t(ink.Width()) * ink.Height(), 0);
    int reached = ink.left;
    for (const auto& [glyph, box] : placed) {
        const PixelBox shown = box.Within(ink);
        // A letter whose ink lies wholly to the right of that before it meets none of it.
        const bool apart = shown.left >= reached;
        // The maximum matters where a letter ends before an earlier one does; the next must still
        // clear the earlier one.
        reached = std::max(reached, shown.right);
        for (int y = shown.top; y < shown.bottom; ++y) {
            const uint8_t* from = &glyph->coverage[(y - box.top) * box.Width() + shown.left - box.left];
            uint8_t* to = &m_line[(y - ink.top) * ink.Width() + shown.left - ink.left];
            if (apart) {
                CopyRow(from, shown.Width(), to);
                continue;
            }
            for (int i = 0; i < shown.Width(); ++i) {
                if (from[i] == 0) continue;
                if (to[i] != 0) return std::nullopt;
                to[i] = from[i];
            }
        }
    }
    return ink;
}

// PrepareScratch must have succeeded for this size. Only that part of the bitmap is cleared and
// drawn on, and the flush makes GDI finish its batched calls before the pixels are read directly.
void TextRenderer::DrawLineWithGdi(const Face& face, std::wstring_view line, int x, int baseline, int width,
                                   int height) {
    const RECT box{0, 0, width, height};
    const ScopedSelection font(m_dc.get(), face.font.get());
    PatBlt(m_dc.get(), 0, 0, width, height, BLACKNESS);
    ExtTextOutW(m_dc.get(), x, baseline, ETO_CLIPPED, &box, line.data(), UINT(line.size()), nullptr);
    GdiFlush();
}

// Grows each side on its own and never shrinks: a bitmap of 100 by 40 asked for 60 by 50 becomes
// 100 by 50.
bool TextRenderer::PrepareScratch(int width, int height) {
    if (m_scratch.width >= width && m_scratch.height >= height) return true;
    // GDI does not delete a bitmap that is still selected, so it is let go before the assignment
    // replaces it.
    m_scratchSelection.reset();
    m_scratch = PixelSurface::Create(std::max(m_scratch.width, width), std::max(m_scratch.height, height));
    if (!m_scratch.bitmap) return false;
    m_scratchSelection.emplace(m_dc.get(), m_scratch.bitmap.get());
    return true;
}
