/*
 * Copies a part of the screen into memory, so that pictures can be compared pixel by pixel.
 */
#include "tests/bench/Picture.h"

#include "framework/gui/PixelSurface.h"

Picture::Picture(const RECT& onScreen) : m_width(onScreen.right - onScreen.left) {
    const PixelSurface copy = PixelSurface::Create(m_width, onScreen.bottom - onScreen.top);
    const UniqueMemoryDC dc(CreateCompatibleDC(nullptr));
    const ScopedSelection selection(dc.get(), copy.bitmap.get());
    BitBlt(dc.get(), 0, 0, copy.width, copy.height, AcquireDC(nullptr).get(), onScreen.left, onScreen.top, SRCCOPY);
    // GDI may batch its drawing, so the bits are read only after a flush.
    GdiFlush();

    constexpr uint32_t kColorBits = 0xFFFFFF;
    m_pixels.assign(copy.pixels, copy.pixels + copy.width * copy.height);
    // The top byte is no colour, and would make equal pictures differ.
    for (uint32_t& pixel : m_pixels) pixel &= kColorBits;
}

RECT Picture::FindChanges(const Picture& other) const {
    RECT box{};
    for (LONG i = 0; i < std::ssize(m_pixels); ++i) {
        if (m_pixels[i] == other.m_pixels[i]) continue;
        // With a width of 100, index 250 is the pixel at x 50, y 2. UnionRect ignores the empty
        // box at the start.
        const RECT pixel{i % m_width, i / m_width, i % m_width + 1, i / m_width + 1};
        UnionRect(&box, &box, &pixel);
    }
    return box;
}

RECT RectOnScreen(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}
