#include "framework/gui/DirtyRects.h"

#include <cstdint>
#include <utility>

namespace {

// What one more paint costs beyond its pixels (a walk over the controls and a call into GDI), in pixels.
constexpr int64_t kCostOfAPaint = 8192;

int64_t Area(const TURect<short>& rect) { return int64_t(rect.right - rect.left) * (rect.bottom - rect.top); }

}  // namespace

void DirtyRects::Add(const TURect<short>& rect) {
    if (rect.IsEmpty()) return;
    TURect<short> joined = rect;
    const auto worthJoining = [&](const TURect<short>& other) {
        return Area(joined.Union(other)) <= Area(joined) + Area(other) + kCostOfAPaint;
    };
    // Each join may bring further rectangles within reach.
    for (auto other = m_rects.end(); (other = std::ranges::find_if(m_rects, worthJoining)) != m_rects.end();) {
        joined = joined.Union(*other);
        m_rects.erase(other);
    }
    m_rects.push_back(joined);
}

std::vector<TURect<short>> DirtyRects::Take() { return std::exchange(m_rects, {}); }
