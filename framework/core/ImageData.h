#pragma once

#include <cstdint>

#include "framework/core/Export.h"

// The size of a picture, in pixels.
struct TRESK_API TCImage {
    TCImage();
    TCImage(const TCImage& other);
    TCImage& operator=(const TCImage& other);
    virtual ~TCImage();

    int32_t width = 0;
    int32_t height = 0;
    int32_t bitsPerPixel = 0;
};

// A view of pixels that somebody else owns.
struct TRESK_API ImageData : TCImage {
    ImageData();
    ImageData(const ImageData& other);
    ImageData& operator=(const ImageData& other);
    ~ImageData() override;

    uint8_t* pixels = nullptr;
    int32_t bytesPerRow = 0;
    // Where the view lies in the whole picture.
    int32_t left = 0;
    int32_t top = 0;
};
