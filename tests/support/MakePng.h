#pragma once

#include <functional>
#include <string>

#include "framework/core/Color.h"

// The bytes of an uncompressed RGBA file.
std::string MakePng(int width, int height, const std::function<TCRGBAColor(int x, int y)>& pixel);
std::string MakePng(int width, int height, TCRGBAColor color);
