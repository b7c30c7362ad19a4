#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "framework/gui/Texture.h"

// Every pixel, row by row, premultiplied 0xAARRGGBB. Each test decodes with the library and compares with this.
struct DecodedImage {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    bool operator==(const DecodedImage&) const = default;
};

// As the system's imaging component decodes the file; nothing where it refuses.
std::optional<DecodedImage> DecodeWithSystem(std::span<const uint8_t> file);

// The whole picture of a texture, with the transparent ends of its rows put back.
inline DecodedImage Unpack(const Texture& texture) {
    DecodedImage image{texture.Width(), texture.Height(),
                       std::vector<uint32_t>(size_t(texture.Width()) * texture.Height())};
    for (int y = 0; y < texture.Height(); ++y) {
        const Texture::Row row = texture.GetRow(y);
        std::ranges::copy(row.pixels, image.pixels.begin() + size_t(y) * texture.Width() + row.left);
    }
    return image;
}
