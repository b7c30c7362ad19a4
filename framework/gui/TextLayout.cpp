/*
 * Breaks text into lines for a given width and line count and shortens what does not fit.
 * BreakLines yields views into the caller's text, which must outlive them; Fits judges those
 * lines, and Truncate joins them again with newlines after shortening. All widths come from the
 * measure function passed in, and a line count of 0 means no limit and no wrapping.
 */
#include "framework/gui/TextLayout.h"

#include <algorithm>
#include <ranges>

namespace {

// The carriage return is included so that splitting at \n also handles \r\n.
constexpr std::wstring_view kBlanks = L" \t\r";

// When there are only blanks, npos + 1 wraps to 0 and the result is empty.
std::wstring_view TrimEnd(std::wstring_view text) { return text.substr(0, text.find_last_not_of(kBlanks) + 1); }

std::wstring_view TrimStart(std::wstring_view text) {
    // substr throws for a start past the end, so npos is lowered to the size.
    return text.substr(std::min(text.find_first_not_of(kBlanks), text.size()));
}

// Kana and ideographs, whose scripts put no blanks between words.
bool MayStartLineAnywhere(wchar_t unit) { return unit >= 0x3041 && unit <= 0x9FFF; }

bool SplitsSurrogates(std::wstring_view text, size_t position) {
    return position > 0 && position < text.size() && text[position] >= 0xDC00 && text[position] <= 0xDFFF;
}

// `kept` units of the line, with the suffix in place of the others.
std::wstring Abridge(std::wstring_view line, size_t kept, ETruncationTextMode mode, std::wstring_view suffix) {
    // In Middle mode the head gets the odd unit: 5 kept of "abcdefghij" gives "abc", the suffix
    // and "ij". Otherwise the tail is empty.
    size_t headEnd = mode == ETruncationTextMode::Middle ? (kept + 1) / 2 : kept;
    size_t tailStart = line.size() - (kept - headEnd);
    // A cut inside a surrogate pair drops the half that would remain.
    if (SplitsSurrogates(line, headEnd)) --headEnd;
    if (SplitsSurrogates(line, tailStart)) ++tailStart;
    return std::wstring(TrimEnd(line.substr(0, headEnd))).append(suffix).append(TrimStart(line.substr(tailStart)));
}

}  // namespace

TextLayout::TextLayout(Measure measure, int width, int lineCount)
    : m_measure(std::move(measure)), m_width(width), m_lineCount(std::max(lineCount, 0)) {}

std::vector<std::wstring_view> TextLayout::BreakLines(std::wstring_view text) const {
    std::vector<std::wstring_view> lines;
    for (const auto line : std::views::split(text, L'\n')) lines.push_back(TrimEnd({line.begin(), line.end()}));

    // The rest of a broken line is inserted next and visited in turn. Wrapping stops at the line
    // limit, so the last line may stay too wide: "one two six" at 5 characters and two lines gives
    // "one" and "two six".
    for (size_t i = 0; i < lines.size() && lines.size() < m_lineCount; ++i) {
        const std::wstring_view line = lines[i];
        const size_t end = FindBreak(line);
        if (end == line.size()) continue;
        lines[i] = TrimEnd(line.substr(0, end));
        lines.insert(lines.begin() + i + 1, TrimStart(line.substr(end)));
    }
    return lines;
}

bool TextLayout::Fits(std::wstring_view text) const {
    const std::vector<std::wstring_view> lines = BreakLines(text);
    return (m_lineCount == 0 || lines.size() <= m_lineCount) &&
           std::ranges::all_of(lines, [this](std::wstring_view line) { return FitsWidth(line); });
}

bool TextLayout::Truncate(std::wstring& text, ETruncationTextMode mode, std::wstring_view suffix) const {
    if (mode == ETruncationTextMode::None || Fits(text)) return false;

    const std::vector<std::wstring_view> lines = BreakLines(text);
    const size_t shown = m_lineCount == 0 ? lines.size() : std::min(lines.size(), m_lineCount);
    std::wstring result;
    for (size_t i = 0; i < shown; ++i) {
        if (i > 0) result += L'\n';
        // When lines are dropped, the last one shown gets the suffix even if it fits, to mark the
        // missing text.
        if (i + 1 == shown && shown < lines.size()) {
            result += Shorten(lines[i], ETruncationTextMode::End, suffix);
        } else {
            result += FitsWidth(lines[i]) ? std::wstring(lines[i]) : Shorten(lines[i], mode, suffix);
        }
    }
    text = std::move(result);
    return true;
}

bool TextLayout::FitsWidth(std::wstring_view line) const { return line.empty() || m_measure(line) <= m_width; }

// The end of the most words that fit, or else of the first word.
size_t TextLayout::FindBreak(std::wstring_view line) const {
    if (FitsWidth(line)) return line.size();
    // The full size stands for no break found yet, so the min below picks the first word's end
    // when even that is too wide.
    size_t best = line.size();
    for (size_t end = 1; end < line.size(); ++end) {
        const bool canBreak = line[end - 1] != L' ' && (line[end] == L' ' || MayStartLineAnywhere(line[end]));
        if (!canBreak) continue;
        if (!FitsWidth(line.substr(0, end))) return std::min(best, end);
        best = end;
    }
    return best;
}

// As much of the line as fits together with the suffix; nothing when not even that does.
std::wstring TextLayout::Shorten(std::wstring_view line, ETruncationTextMode mode, std::wstring_view suffix) const {
    // The binary search needs widths that do not shrink as more is kept. If 0 to 4 units fit, it
    // finds 5 and 4 are kept; 0 means that the suffix alone is too wide.
    const size_t firstTooLong =
        *std::ranges::partition_point(std::views::iota(size_t{0}, line.size() + 1),
                                      [&](size_t kept) { return FitsWidth(Abridge(line, kept, mode, suffix)); });
    return firstTooLong == 0 ? std::wstring() : Abridge(line, firstTooLong - 1, mode, suffix);
}
