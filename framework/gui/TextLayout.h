#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/gui/FontInfo.h"

// Breaks and shortens a text for a box.
class TextLayout {
public:
    // The width of one line in pixels.
    using Measure = std::function<double(std::wstring_view)>;

    // lineCount is how many lines the box has room for; with 0 its height is unknown, and nothing wraps or is dropped.
    TextLayout(Measure measure, int width, int lineCount);

    // The text's own lines, without blanks at their ends, wrapped between words for as long as there is room.
    std::vector<std::wstring_view> BreakLines(std::wstring_view text) const;
    bool Fits(std::wstring_view text) const;
    // True when it changed the text, which then fits.
    bool Truncate(std::wstring& text, ETruncationTextMode mode, std::wstring_view suffix) const;

private:
    bool FitsWidth(std::wstring_view line) const;
    size_t FindBreak(std::wstring_view line) const;
    std::wstring Shorten(std::wstring_view line, ETruncationTextMode mode, std::wstring_view suffix) const;

    Measure m_measure;
    int m_width;
    size_t m_lineCount;
};
