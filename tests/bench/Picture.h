#pragma once

#include <cstdint>
#include <vector>

#include "support/Win32.h"

// A part of what the screen shows.
class Picture {
public:
    explicit Picture(const RECT& onScreen);

    // The box around the pixels that differ from those of an equally large picture; empty when there are none.
    RECT FindChanges(const Picture& other) const;

    bool operator==(const Picture&) const = default;

private:
    LONG m_width;
    std::vector<uint32_t> m_pixels;
};

RECT RectOnScreen(HWND window);
