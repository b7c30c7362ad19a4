#pragma once

// A rectangle cut into equal cells along its longer side, counted from the left or from the top.

#include <optional>

#include "framework/core/Geometry.h"

inline bool LiesHorizontally(const TURect<short>& area) { return area.Width() > area.Height(); }

// The count is from 1 to the length of the longer side.
inline TURect<short> CellRect(const TURect<short>& area, long index, long count) {
    const auto edge = [=](long start, long length, long cell) { return short(start + length * cell / count); };
    if (LiesHorizontally(area)) {
        return {area.top, edge(area.left, area.Width(), index), area.bottom, edge(area.left, area.Width(), index + 1)};
    }
    return {edge(area.top, area.Height(), index), area.left, edge(area.top, area.Height(), index + 1), area.right};
}

inline std::optional<long> CellAt(const TURect<short>& area, TCPoint<short> point, long count) {
    for (long index = 0; index < count; ++index) {
        if (CellRect(area, index, count).Contains(point)) return index;
    }
    return std::nullopt;
}
