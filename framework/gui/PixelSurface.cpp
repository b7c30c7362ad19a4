/*
 * Allocates the bitmap and hands it over together with the pointer to its pixels.
 */
#include "framework/gui/PixelSurface.h"

PixelSurface PixelSurface::Create(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height puts row 0 at the top; a positive one would start at the bottom.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;

    void* pixels = nullptr;
    UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
    if (!bitmap) return {};
    return {std::move(bitmap), static_cast<uint32_t*>(pixels), width, height};
}
