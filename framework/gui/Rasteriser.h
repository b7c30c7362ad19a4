#pragma once

// Anti-aliased shapes as coverage masks. The middle of pixel (0, 0) is the point (0.5, 0.5), and points that are not
// finite are left out. A mask lies within the clip, which has no effect on the coverage of the pixels that it keeps.

#include "framework/gui/LinePattern.h"
#include "framework/gui/Pixels.h"

// Joins and ends are round, and a pixel that the line passes twice is covered once.
CoverageMask RasterisePolyline(std::span<const TCPoint<double>> points, double thickness, const TCLinePattern& pattern,
                               const PixelBox& clip);

// The outline closes itself; where it crosses itself, the even-odd rule holds.
CoverageMask RasterisePolygon(std::span<const TCPoint<double>> points, const PixelBox& clip);
