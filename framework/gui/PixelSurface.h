#pragma once

#include <cstdint>

#include "support/Handles.h"

// A 32-bit DIB section with its rows from the top, black and transparent at first.
struct PixelSurface {
    UniqueBitmap bitmap;
    uint32_t* pixels = nullptr;
    int width = 0, height = 0;

    // Empty when the size is, or when there is no memory for it.
    static PixelSurface Create(int width, int height);
};
