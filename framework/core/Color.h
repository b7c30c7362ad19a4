#pragma once

#include <cstdint>

#include "framework/core/Export.h"

// Not premultiplied; an alpha of 255 is opaque.
struct TCRGBAColor {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 255;

    TRESK_API constexpr TCRGBAColor() {}
    TRESK_API constexpr TCRGBAColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255)
        : red(r), green(g), blue(b), alpha(a) {}
    TRESK_API constexpr TCRGBAColor(const TCRGBAColor& other)
        : TCRGBAColor(other.red, other.green, other.blue, other.alpha) {}
    TRESK_API constexpr TCRGBAColor& operator=(const TCRGBAColor& other) {
        red = other.red;
        green = other.green;
        blue = other.blue;
        alpha = other.alpha;
        return *this;
    }

    constexpr bool operator==(const TCRGBAColor&) const = default;
};

static_assert(sizeof(TCRGBAColor) == 4);
