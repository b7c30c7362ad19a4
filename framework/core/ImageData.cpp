/*
 * Defines the special members of the picture types out of line, all defaulted, so a copied view
 * points at the same pixels.
 */
#include "framework/core/ImageData.h"

TCImage::TCImage() = default;
TCImage::TCImage(const TCImage&) = default;
TCImage& TCImage::operator=(const TCImage&) = default;
TCImage::~TCImage() = default;

ImageData::ImageData() = default;
ImageData::ImageData(const ImageData&) = default;
ImageData& ImageData::operator=(const ImageData&) = default;
ImageData::~ImageData() = default;
