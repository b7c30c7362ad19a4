#include <cmath>
#include <numeric>
#include <optional>
#include <ranges>
#include <set>
#include <stdexcept>

#include "framework/gui/PixelSurface.h"
#include "support/Encoding.h"

#include "framework/gui/StaticText.h"
#include "framework/gui/TextLayout.h"
#include "tests/support/Drawing.h"
#include "tests/support/HeapBytes.h"
#include "tests/support/ImportTable.h"

namespace {

TEST(TextLayout, WrapsWhereThereIsRoomAndCutsWhereThereIsNone) {
    using enum ETruncationTextMode;
    const struct {
        std::wstring text;
        int width, lineCount;
        ETruncationTextMode mode;
        std::wstring cut;
        std::vector<std::wstring_view> lines;
    } cases[] = {
        {L"headphones ", 10, 1, End, L"headphones ", {L"headphones"}},
        {L"headphones", 9, 1, End, L"headph...", {L"headph..."}},
        {L"headphones", 8, 1, Middle, L"hea...es", {L"hea...es"}},
        {L"headphones", 4, 1, None, L"headphones", {L"headphones"}},
        {L"headphones", 2, 1, End, L"", {}},
        {L"low lev gain", 7, 2, End, L"low lev gain", {L"low lev", L"gain"}},
        {L"low lev gain", 7, 0, End, L"low...", {L"low..."}},
        {L"one two three four", 8, 2, End, L"one two\nthree...", {L"one two", L"three..."}},
        {L"loudspeakers on", 8, 2, End, L"louds...\non", {L"louds...", L"on"}},
        {L"Recording\r\nMode", 7, 0, End, L"Reco...\nMode", {L"Reco...", L"Mode"}},
        {L"a\n\nb\nc", 7, 3, End, L"a\n\nb...", {L"a", L"", L"b..."}},
        {L"a\nb\nc", 7, 2, None, L"a\nb\nc", {L"a", L"b", L"c"}},
        {L"one two three", 3, 2, None, L"one two three", {L"one", L"two three"}},
        {L"xxxxxxx aa bbbbbbbbb", 9, 2, End, L"xxxxxxx\naa bbb...", {L"xxxxxxx", L"aa bbb..."}},
        {L"\u97F3\u697D\u6620\u753B", 3, 2, End, L"\u97F3\u697D\u6620\u753B", {L"\u97F3\u697D\u6620", L"\u753B"}},
        {L"a\U0001F3B5bcde", 5, 1, End, L"a...", {L"a..."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const TextLayout layout([](std::wstring_view line) { return line.size(); }, c.width, c.lineCount);
        std::wstring text = c.text;
        EXPECT_EQ(layout.Truncate(text, c.mode, L"..."), c.cut != c.text);
        EXPECT_EQ(text, c.cut);
        EXPECT_EQ(layout.BreakLines(text), c.lines);
        EXPECT_FALSE(layout.Truncate(text, c.mode, L"..."));
    }
}

class Text : public Drawing {
protected:
    Text() {
        m_text.SetFontInfo(TCFontInfo("Test Sans", 14));
        m_text.SetTextColor(kWhite);
        m_text.SetDrawableRect(Box(10, 10, 100, 40));
    }

    void Redraw(TCStaticText& text) {
        Clear();
        text.DrawText(*m_manager);
    }

    TCSelectionTextWin m_text{*m_manager};
};

// As the panel's wide labels are made.
struct WideText : TCStaticText {
    using TCStaticText::TCStaticText;
    ~WideText() override { ReleaseRenderedText(); }
    void DrawText(CGraphicManagerAbs& manager) override { DrawWideText(manager, text); }
    std::wstring text;
};

TEST_F(Text, AnEmbeddedFontIsUsedAtItsEmHeightAlsoAfterAnotherManagerWent) {
    CreateGraphicManager(&m_resources).reset();
    // By the font's own tables, a W advances by 1896 and an i by 518 of the em's 2048 units.
    const TCFontInfo font("Test Sans", 128);
    EXPECT_NEAR(m_manager->MeasureText(font, L"WWWWWWWW").h, 948, 2);
    EXPECT_NEAR(m_manager->MeasureText(font, L"iiiiiiii").h, 259, 2);
    // In the heavier cut an i advances by 571.
    EXPECT_NEAR(m_manager->MeasureText(TCFontInfo("Test Sans Semibold", 128), L"iiiiiiii").h, 286, 2);
    // Whole-pixel advances would make this 96.
    EXPECT_NEAR(m_manager->MeasureText(TCFontInfo("Test Sans", 11), std::wstring(32, L'i')).h, 89, 2);
}

TEST_F(Text, IsJustifiedAndCentredVertically) {
    using enum ETextJustification;
    for (const char* text : {"HH", "HH\r\nHH"}) {
        m_text.SetText(text);
        for (const auto& [justification, middle] : {std::pair{Left, 20}, {Center, 60}, {Right, 100}}) {
            m_text.SetJustification(justification);
            Redraw(m_text);
            EXPECT_NEAR((Ink().left + Ink().right) / 2.0, middle, 1);
            EXPECT_NEAR((Ink().top + Ink().bottom) / 2.0, 30, 0.5);
            EXPECT_EQ(Ink().Height(), text[2] ? 28 : 10);
        }
    }
}

TEST_F(Text, IsGreyScaleUnlessTheFontSaysOtherwise) {
    m_text.SetText("Gaming");
    for (const bool smooth : {true, false}) {
        m_text.SetFontInfo(TCFontInfo("Test Sans", 11, false, smooth));
        Redraw(m_text);
        std::set<int> shades;
        for (const TCRGBAColor& pixel : Picture()) {
            ASSERT_EQ(pixel.red, pixel.blue);
            shades.insert(pixel.red);
        }
        EXPECT_TRUE(smooth ? shades.size() > 20 : shades.size() == 2) << shades.size();
    }
}

// A box has room for as many lines as whole line heights, 1.25 ems, fit into it, and for one at least.
TEST_F(Text, ABoxHoldsAsManyLinesAsWholeLineHeightsFitIntoIt) {
    const TCFontInfo font("Test Sans", 16);
    m_text.SetFontInfo(font);
    // One word to a line, and a break of its own.
    const std::wstring text = L"aaa\naaa aaa";
    m_text.SetText(WideToUtf8(text));
    const struct {
        short height;
        int lines;
    } cases[] = {{6, 1}, {19, 1}, {20, 1}, {39, 1}, {40, 2}, {59, 2}, {60, 3}};
    for (const auto& [height, lines] : cases) {
        SCOPED_TRACE(height);
        m_text.SetDrawableRect(Box(0, 0, 40, height));
        Redraw(m_text);
        int bands = 0;
        for (short y = 0, inked = false; y < kHeight; ++y) {
            bool rowInked = false;
            for (short x = 0; x < kWidth; ++x) rowInked = rowInked || At(x, y) != kBlack;
            bands += rowInked && !inked;
            inked = rowInked;
        }
        EXPECT_EQ(bands, lines);
        EXPECT_EQ(m_text.IsTextCut(), lines < 3);
        EXPECT_EQ(m_manager->DoesTextFit(font, text, {40, height}), lines == 3);
        std::wstring cut = text;
        EXPECT_EQ(m_manager->TruncateStringToPixelsSize(font, 40, ETruncationTextMode::End, cut, L"...", height),
                  lines < 3);
        // What does not fit is cut into the lines that show.
        if (lines < 3) {
            EXPECT_EQ(std::ranges::count(cut, L'\n'), lines - 1) << testing::PrintToString(cut);
        } else {
            EXPECT_EQ(cut, text);
        }
    }
}

TEST_F(Text, Utf8AndAnsiShowTheSame) {
    m_text.SetText("Gr\xC3\xB6\xC3\x9F");
    Redraw(m_text);
    const auto fromUtf8 = Picture();
    m_text.SetText("Gr\xF6\xDF");
    Redraw(m_text);
    EXPECT_TRUE(Picture() == fromUtf8);
}

TEST_F(Text, ACutIsReportedAndLastsOnlyForAWideText) {
    WideText wide(*m_manager);
    static_cast<TCStaticText&>(wide) = m_text;
    wide.text = L"External speakers";
    m_text.SetText("External speakers");
    for (const auto& [height, cut] : {std::pair<short, bool>{40, false}, {20, true}}) {
        for (TCStaticText* text : std::initializer_list<TCStaticText*>{&m_text, &wide}) {
            text->SetDrawableRect(Box(0, 0, 70, height));
            Redraw(*text);
            EXPECT_EQ(text->IsTextCut(), cut);
        }
    }

    m_text.SetDrawableRect(Box(0, 0, 120, 20));
    Redraw(m_text);
    EXPECT_GT(Ink().Width(), 110);
    wide.SetDrawableRect(Box(0, 0, 120, 20));
    Redraw(wide);
    EXPECT_EQ(wide.text, L"External...");
}

TEST_F(Text, ACopyDoesNotShareThePicture) {
    m_text.SetText("Music");
    Redraw(m_text);
    const auto original = Picture();
    {
        WideText wide(*m_manager);
        static_cast<TCStaticText&>(wide) = m_text;
        Redraw(wide);
        EXPECT_TRUE(Ink().IsEmpty());
        TCStaticText copy(m_text);
        Redraw(copy);
        EXPECT_TRUE(Picture() == original);
        copy.SetText("Other");
        Redraw(copy);
    }
    m_text.SetText("Music");
    EXPECT_FALSE(m_text.NeedRefresh());
    Redraw(m_text);
    EXPECT_TRUE(Picture() == original);
}

// The ink of a picture, as rows of '#' for each pixel that is not black, within its box.
std::vector<std::string> InkPattern(const auto& isInk, int width, int height) {
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!isInk(x, y)) continue;
            left = std::min(left, x), top = std::min(top, y), right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    std::vector<std::string> rows;
    for (int y = top; y < bottom; ++y) {
        std::string& row = rows.emplace_back();
        for (int x = left; x < right; ++x) row += isInk(x, y) ? '#' : '.';
    }
    return rows;
}

// GDI's own drawing of one line at a time, white on black, with the pen on the baseline.
class GdiLines {
public:
    GdiLines(const wchar_t* face, int em, BYTE quality, int width, int height)
        : m_dc(CreateCompatibleDC(nullptr)), m_surface(PixelSurface::Create(width, height)) {
        LOGFONTW description{};
        description.lfHeight = -em;
        description.lfWeight = FW_NORMAL;
        description.lfCharSet = DEFAULT_CHARSET;
        description.lfOutPrecision = OUT_TT_PRECIS;
        description.lfQuality = quality;
        description.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
        wcscpy(description.lfFaceName, face);
        m_font.reset(CreateFontIndirectW(&description));
        EXPECT_TRUE(m_font && m_surface.bitmap);
        m_withBitmap.emplace(m_dc.get(), m_surface.bitmap.get());
        m_withFont.emplace(m_dc.get(), m_font.get());
        SetTextColor(m_dc.get(), RGB(255, 255, 255));
        SetBkMode(m_dc.get(), TRANSPARENT);
        SetTextAlign(m_dc.get(), TA_LEFT | TA_BASELINE);
    }

    void Draw(std::wstring_view line, int x, int baseline) {
        PatBlt(m_dc.get(), 0, 0, m_surface.width, m_surface.height, BLACKNESS);
        ExtTextOutW(m_dc.get(), x, baseline, 0, nullptr, line.data(), UINT(line.size()), nullptr);
        GdiFlush();
    }

    // How far the ink of a letter alone reaches above the baseline.
    int HeightOf(wchar_t letter) const {
        GLYPHMETRICS metrics{};
        constexpr MAT2 kIdentity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
        EXPECT_NE(GetGlyphOutlineW(m_dc.get(), letter, GGO_METRICS, &metrics, 0, nullptr, &kIdentity), GDI_ERROR);
        return metrics.gmptGlyphOrigin.y;
    }

    int Width() const { return m_surface.width; }
    int Height() const { return m_surface.height; }
    uint8_t At(int x, int y) const { return uint8_t(m_surface.pixels[y * m_surface.width + x]); }

private:
    UniqueMemoryDC m_dc;
    UniqueFont m_font;
    PixelSurface m_surface;
    std::optional<ScopedSelection> m_withBitmap, m_withFont;
};

// Letters are drawn from a store of single glyphs; whole lines, with letters that touch or overlap, must come out as
// GDI draws them. Without smoothing the comparison is exact.
TEST_F(Text, ALineOfPlainTextIsWhatGdiDrawsOfIt) {
    GdiLines gdi(L"Test Sans", 14, NONANTIALIASED_QUALITY, 200, 60);
    m_text.SetFontInfo(TCFontInfo("Test Sans", 14, false, false));
    m_text.SetJustification(ETextJustification::Left);
    m_text.SetDrawableRect(Box(0, 0, kWidth, kHeight));
    // "ff" and "fj" touch, the accent sits on the e, "__" joins.
    for (const std::wstring text : {L"-12.5 dB 16 Hz", L"offjet __ WAVy", L"Caf\u00E9 e\u0301te\u0301"}) {
        SCOPED_TRACE(testing::PrintToString(text));
        gdi.Draw(text, 20, 40);
        const auto expected = InkPattern([&](int x, int y) { return gdi.At(x, y) != 0; }, gdi.Width(), gdi.Height());

        m_text.SetText(WideToUtf8(text));
        Redraw(m_text);
        EXPECT_EQ(InkPattern([&](int x, int y) { return At(short(x), short(y)) != kBlack; }, kWidth, kHeight),
                  expected);
    }
}

// Smooth text is GDI's drawing of each whole line at four times the size, each pixel the mean of its block of four by
// some four rows, raised to the power 0.8. Rows are taken so that the baseline and the tops of an x and an H fall on
// pixel edges: between those heights the rows are shared out evenly, beyond them four go to a pixel. This is such a
// picture of a left-justified text, `width` by `height`, centred from its first capitals to its last baseline.
std::vector<int> ReducedGdiPicture(const std::string& face, int size, std::wstring_view text, int width, int height) {
    constexpr int kScale = 4;
    const int em = size * kScale, pen = 8 * kScale, sourceBaseline = 2 * em;
    GdiLines gdi(Utf8ToWide(face).c_str(), em, ANTIALIASED_QUALITY, width * kScale + 2 * pen, 3 * em);
    // The shown heights of an x and an H, and the rows up to a height above the baseline.
    const int small = gdi.HeightOf(L'x'), capital = gdi.HeightOf(L'H');
    const int smallShown = std::max((small + kScale / 2) / kScale, 1), capitalShown = (capital + kScale / 2) / kScale;
    EXPECT_GT(capitalShown, smallShown);
    const auto rowsUpTo = [&](int shown) {
        const auto between = [](int from, int to, double fraction) {
            return from + int(std::floor((to - from) * fraction + 0.5));
        };
        if (shown <= 0) return shown * kScale;
        if (shown <= smallShown) return between(0, small, double(shown) / smallShown);
        if (shown <= capitalShown)
            return between(small, capital, double(shown - smallShown) / (capitalShown - smallShown));
        return capital + (shown - capitalShown) * kScale;
    };
    const auto emphasise = [](int mean) { return int(std::lround(std::pow(mean / 255.0, 0.8) * 255)); };

    std::vector<std::wstring_view> lines;
    for (const auto line : std::views::split(text, L'\n')) lines.emplace_back(line.begin(), line.end());
    const int spacing = int(std::lround(size * 1.25));
    const int firstBaseline = (height + capitalShown - (int(lines.size()) - 1) * spacing) / 2;

    std::vector<int> picture(width * height);
    for (size_t i = 0; i < lines.size(); ++i) {
        gdi.Draw(lines[i], pen, sourceBaseline);
        const int baseline = firstBaseline + int(i) * spacing;
        for (int y = 0; y < height; ++y) {
            const int top = sourceBaseline - rowsUpTo(baseline - y),
                      bottom = sourceBaseline - rowsUpTo(baseline - y - 1);
            if (top >= bottom || top < 0 || bottom > gdi.Height()) continue;
            for (int x = 0; x < width; ++x) {
                int sum = 0;
                for (int row = top; row < bottom; ++row) {
                    for (int column = 0; column < kScale; ++column) sum += gdi.At(pen + x * kScale + column, row);
                }
                int& shade = picture[y * width + x];
                shade = std::max(shade, emphasise(sum / ((bottom - top) * kScale)));
            }
        }
    }
    return picture;
}

TEST_F(Text, ALineOfSmoothTextIsWhatGdiDrawsOfItLargerAndReduced) {
    // The label sizes of the layouts at 100, 125 and 150 %.
    const int sizes[] = {10, 11, 13, 14, 15, 17};
    // Round letters and thin strokes; letters whose smoothed edges meet, which go to GDI whole; accents, and combining
    // ones; two lines, where the tails of the first one and the accents of the second one share pixels.
    const std::wstring_view texts[] = {L"-12.5 dB",
                                       L"16 kHz",
                                       L"Headphones",
                                       L"offjet __ WAVy",
                                       L"e\u0301te\u0301 \u00C9couteurs",
                                       L"Recording\nMode",
                                       L"gjpqy ()\n\u01FA\u01FA ()",
                                       L"LOW LEV GAIN"};
    m_text.SetJustification(ETextJustification::Left);
    m_text.SetDrawableRect(Box(0, 0, kWidth, kHeight));
    for (const std::string face : {"Test Sans", "Test Sans Semibold"}) {
        for (const int size : sizes) {
            for (const std::wstring_view text : texts) {
                SCOPED_TRACE(testing::Message()
                             << face << " " << size << " " << testing::PrintToString(std::wstring(text)));
                const std::vector<int> expected = ReducedGdiPicture(face, size, text, kWidth, kHeight);
                m_text.SetFontInfo(TCFontInfo(face, size));
                m_text.SetText(WideToUtf8(text));
                Redraw(m_text);
                int differing = 0;
                for (short y = 0; y < kHeight; ++y) {
                    for (short x = 0; x < kWidth; ++x) {
                        const int shade = At(x, y).green, wanted = expected[y * kWidth + x];
                        if (shade != wanted && ++differing <= 5)
                            ADD_FAILURE() << "at " << x << ", " << y << ": " << shade << ", not " << wanted;
                    }
                }
                EXPECT_EQ(differing, 0);
            }
        }
    }
}

// Counts, while it lives, the calls through which this program asks GDI to draw text.
class CountedTextDrawing {
public:
    CountedTextDrawing() {
        m_slot = ImportSlot(GetModuleHandleA(nullptr), "ExtTextOutW");
        if (!m_slot) throw std::runtime_error("ExtTextOutW is not imported by name");
        s_original = reinterpret_cast<decltype(&ExtTextOutW)>(*m_slot);
        s_calls = 0;
        OverwriteImport(m_slot, reinterpret_cast<void*>(&Count));
    }
    ~CountedTextDrawing() { OverwriteImport(m_slot, reinterpret_cast<void*>(s_original)); }

    int Calls() const { return s_calls; }

private:
    static BOOL WINAPI Count(HDC dc, int x, int y, UINT options, const RECT* box, LPCWSTR text, UINT length,
                             const INT* advances) {
        ++s_calls;
        return s_original(dc, x, y, options, box, text, length, advances);
    }

    static inline decltype(&ExtTextOutW) s_original = nullptr;
    static inline int s_calls = 0;
    void** m_slot = nullptr;
};

// A line is composed of letters that were each drawn once, in scratch memory that is kept from line to line. Over
// thousands of lines of many lengths, in turns of several fonts, every picture is still GDI's; once each letter has
// been met, the memory in use stays the same and GDI draws nothing, so no line went to GDI whole. Some letters of these
// words reach over the next one's box, but none has ink that meets another's, as the "f" and the "j" of "fj" do.
TEST_F(Text, ThousandsOfLinesAreComposedAsGdiDrawsThemInMemoryThatStaysTheSame) {
    constexpr short kViewWidth = 300, kViewHeight = 90;
    const std::pair<std::string, int> fonts[] = {
        {"Test Sans", 10}, {"Test Sans Semibold", 13}, {"Test Sans", 17}, {"Test Sans Semibold", 11}};
    const std::wstring_view words[] = {L"16",   L"Hz",      L"-12.5",  L"dB",    L"Bass",  L"Mode",  L"Music", L"Level",
                                       L"Gain", L"Low",     L"High",   L"Band",  L"Reset", L"3",     L"1000",  L"0.7",
                                       L"Q",    L"+4 %",    L"Vocal",  L"Wide",  L"Room",  L"Shelf", L"Peak",  L"Notch",
                                       L"Info", L"Default", L"Adjust", L"Major", L"Object"};
    // One to three lines of one to four words, from a fixed sequence.
    std::vector<std::wstring> texts;
    for (unsigned i = 0, next = 1; i < 90; ++i) {
        std::wstring& text = texts.emplace_back();
        for (unsigned line = 0; line <= i % 3; ++line) {
            if (line > 0) text += L'\n';
            for (unsigned word = 0; word <= (i / 3 + line) % 4; ++word) {
                next = next * 1103515245 + 12345;
                if (word > 0) text += L' ';
                text += words[(next >> 16) % std::size(words)];
            }
        }
    }
    const size_t drawings = texts.size() * std::size(fonts);
    const auto textOf = [&](size_t drawing) -> const std::wstring& { return texts[drawing / std::size(fonts)]; };
    const auto fontOf = [&](size_t drawing) -> const auto& { return fonts[drawing % std::size(fonts)]; };

    m_text.SetJustification(ETextJustification::Left);
    m_text.SetDrawableRect(Box(0, 0, kViewWidth, kViewHeight));
    std::vector<uint8_t> picture(size_t(kViewWidth) * kViewHeight);
    const auto draw = [&](size_t drawing) {
        m_text.SetFontInfo(TCFontInfo(fontOf(drawing).first, fontOf(drawing).second));
        m_text.SetText(WideToUtf8(textOf(drawing)));
        m_manager->SetViewSize({kViewWidth, kViewHeight});
        m_text.DrawText(*m_manager);
        for (short y = 0; y < kViewHeight; ++y) {
            for (short x = 0; x < kViewWidth; ++x) picture[y * kViewWidth + x] = m_manager->GetPixel({x, y}).green;
        }
    };
    int differing = 0;
    const auto expectPicture = [&](size_t drawing, const std::vector<uint8_t>& expected) {
        if (picture != expected && ++differing <= 5) {
            ADD_FAILURE() << fontOf(drawing).first << " " << fontOf(drawing).second << " "
                          << testing::PrintToString(textOf(drawing)) << " is not as GDI draws it";
        }
    };

    // The first turn meets every letter in every font.
    std::vector<std::vector<uint8_t>> expected;
    for (size_t drawing = 0; drawing < drawings; ++drawing) {
        const std::vector<int> shades =
            ReducedGdiPicture(fontOf(drawing).first, fontOf(drawing).second, textOf(drawing), kViewWidth, kViewHeight);
        expected.emplace_back(shades.begin(), shades.end());
        draw(drawing);
        expectPicture(drawing, expected.back());
    }
    const CountedTextDrawing gdiText;
    const long heapBytes = HeapBytes();
    // Each turn takes every drawing once, in another order, so that each line follows others of other lengths.
    constexpr size_t kTurns = 4, kStride = 7;
    ASSERT_EQ(std::gcd(kStride, drawings), 1u);
    for (size_t turn = 1; turn <= kTurns; ++turn) {
        for (size_t i = 0; i < drawings; ++i) {
            const size_t drawing = (i * kStride + turn) % drawings;
            draw(drawing);
            expectPicture(drawing, expected[drawing]);
        }
    }
    // The text that was drawn last before the memory was first measured.
    draw(drawings - 1);
    EXPECT_EQ(HeapBytes(), heapBytes);
    EXPECT_EQ(gdiText.Calls(), 0);
    EXPECT_EQ(differing, 0);
}

// Which letters were met before, in which font and where, leaves no trace in the next picture.
TEST_F(Text, ATextLooksTheSameInAFreshRendererAndAfterOthers) {
    const TCFontInfo regular("Test Sans", 14), bold("Test Sans", 14, true), large("Test Sans", 17.5);
    const std::string text = "2048 Hz";
    const auto draw = [&](const TCFontInfo& font, const std::string& shown, ETextJustification justification) {
        m_text.SetFontInfo(font);
        m_text.SetJustification(justification);
        m_text.SetText(shown);
        Redraw(m_text);
        return Picture();
    };
    const auto fresh = draw(regular, text, ETextJustification::Center);
    for (const TCFontInfo& other : {bold, large, regular}) {
        for (const auto justification : {ETextJustification::Left, ETextJustification::Right}) {
            draw(other, "H 4 z0 28 " + text, justification);
        }
    }
    EXPECT_TRUE(draw(regular, text, ETextJustification::Center) == fresh);
}

TEST_F(Text, ReadsFieldsAsAttributesOrChildrenAndWritesThemBack) {
    m_resources.Set("PNG", 9, MakePng(3, 2, kGreen));
    const auto element = tqXML::ParseXML(R"(<TextWin>
        <Font FontName="Test Sans" Style="Bold">
            <Size> 13 </Size><Justification> Right </Justification><FontQuality>NonAntiAliased</FontQuality>
            <ForeColor red="300" green="2"><blue>3</blue></ForeColor>
        </Font>
        <PositionRect left="5" top="6" width="70" height="20"/><ShowOnHover/><EraseBitmap ResID="9"/></TextWin>)");
    m_text.ReadFromXML(&*element);
    tqXML::CXMLElement written;
    TCStaticText reread(*m_manager);
    reread.ReadFromXML(m_text.WriteToXML(&written));

    EXPECT_TRUE(reread.GetFontInfo() == TCFontInfo("Test Sans", 13, true, false));
    EXPECT_EQ(reread.GetJustification(), ETextJustification::Right);
    EXPECT_EQ(reread.GetTextColor(), (TCRGBAColor{255, 2, 3}));
    EXPECT_EQ(reread.GetDrawableRect(), Box(5, 6, 70, 20));
    EXPECT_TRUE(reread.IsShowOnHover());
    Redraw(reread);
    EXPECT_EQ(Ink(), Box(5, 6, 3, 2));
}

TEST_F(Text, ASelectionIsHighlightedUnlessAnEndIsZero) {
    m_text.SetText("1234");  // each 8 pixels wide
    m_text.SetSelectedText(0, 3);
    Redraw(m_text);
    EXPECT_LT(Ink().Height(), 40);

    m_text.SetSelectedText(2, 3);
    Redraw(m_text);
    for (short x = 10; x < 60; ++x) EXPECT_EQ(At(x, 10) != kBlack, x >= 18 && x < 34) << x;
}

}  // namespace
