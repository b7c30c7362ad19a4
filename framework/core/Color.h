#pragma once

#include <cstdint>

// Not premultiplied; an alpha of 255 is opaque.
struct TCRGBAColor {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 255;

    constexpr bool operator==(const TCRGBAColor&) const = default;
};

static_assert(sizeof(TCRGBAColor) == 4);
