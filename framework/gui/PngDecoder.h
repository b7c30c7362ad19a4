#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "framework/core/Geometry.h"
#include "framework/gui/Texture.h"

// The resource type of the skin's images.
constexpr char kImageResourceType[] = "PNG";

// Width and height from the file's header. Nothing for bytes that are no PNG, or for one too large to be a skin image.
std::optional<TCPoint<short>> ReadPngSize(std::span<const uint8_t> file);

// Decodes PNG files of every standard colour type, depth and interlacing into premultiplied pixels. A file that is
// damaged anywhere (a checksum, a chunk's order, the compressed data) gives nothing. It keeps its inflater and row
// buffers from one image to the next, so that a skin of many small images is decoded without setting up each time.
// For one thread.
class PngDecoder {
public:
    PngDecoder();
    PngDecoder(const PngDecoder&) = delete;
    PngDecoder& operator=(const PngDecoder&) = delete;
    ~PngDecoder();

    std::optional<Texture> Decode(std::span<const uint8_t> file);

private:
    class Inflater;

    std::unique_ptr<Inflater> m_inflater;
    std::vector<uint8_t> m_filtered, m_previous;
    std::vector<uint32_t> m_pixels;
};
