#pragma once

#include <vector>

#include "framework/core/Geometry.h"

// The parts of the GUI that wait to be painted. Rectangles are joined where one paint is about as cheap as two, so
// those that remain are few and mostly apart, though they may overlap.
class DirtyRects {
public:
    // An empty rectangle adds nothing.
    void Add(const TURect<short>& rect);
    bool IsEmpty() const { return m_rects.empty(); }
    // Leaves the set empty.
    std::vector<TURect<short>> Take();

private:
    std::vector<TURect<short>> m_rects;
};
