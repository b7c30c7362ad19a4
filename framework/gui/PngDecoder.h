#pragma once

#include <optional>
#include <span>

#include "framework/core/Geometry.h"
#include "framework/gui/Texture.h"
#include "support/Com.h"

struct IWICImagingFactory;

// The resource type of the skin's images.
constexpr char kImageResourceType[] = "PNG";

// Width and height from the file's header. Nothing for bytes that are no PNG, or for one too large to be a skin image.
std::optional<TCPoint<short>> ReadPngSize(std::span<const uint8_t> file);

// Decodes with the Windows Imaging Component, which it starts at the first use and keeps. For one thread.
class PngDecoder {
public:
    PngDecoder();
    ~PngDecoder();

    std::optional<Texture> Decode(std::span<const uint8_t> file);

private:
    std::optional<ComApartment> m_apartment;
    ComPtr<IWICImagingFactory> m_factory;
};
