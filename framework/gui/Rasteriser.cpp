#include "framework/gui/Rasteriser.h"

#include <cmath>

namespace {

using Point = TCPoint<double>;

// Far outside any view, and small enough for every sum and product here to stay exact and within an int.
constexpr double kFarthest = 1e6;
constexpr int kScanLinesPerPixel = 16;
constexpr int kStepsPerPixel = 255;
// Up to this width, trying every pixel of a row is quicker than working out which ones to try.
constexpr int kNarrowBox = 32;

std::vector<Point> UsablePoints(std::span<const Point> points) {
    std::vector<Point> usable;
    usable.reserve(points.size());
    for (const Point& point : points) {
        if (!std::isfinite(point.h) || !std::isfinite(point.v)) continue;
        usable.emplace_back(std::clamp(point.h, -kFarthest, kFarthest), std::clamp(point.v, -kFarthest, kFarthest));
    }
    return usable;
}

// The library's floor and ceil are calls, which a rasteriser makes for every row. These take only values within the
// range of an int, as all coordinates here are.
int FloorOf(double value) {
    const int truncated = int(value);
    return truncated - (value < truncated);
}

int CeilOf(double value) { return -FloorOf(-value); }

PixelBox BoxAround(std::span<const Point> points, double margin) {
    if (points.empty()) return {};
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::h);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::v);
    return {FloorOf(left.h - margin), FloorOf(top.v - margin), CeilOf(right.h + margin), CeilOf(bottom.v + margin)};
}

uint8_t ToCoverage(double fraction) { return uint8_t(std::clamp(fraction, 0.0, 1.0) * 255 + 0.5); }

// How much of the pixel-long stretch around this distance along the line the pattern draws.
double DashCoverage(const TCLinePattern& pattern, double distance) {
    const double length = pattern.GetCellLength();
    const double cell = std::floor((distance - 0.5) / length);
    const double inFirstCell = std::min((cell + 1) * length - (distance - 0.5), 1.0);
    const auto drawn = [&](int64_t index) { return pattern.GetCells() >> (index & 15) & 1; };
    return drawn(int64_t(cell)) * inFirstCell + drawn(int64_t(cell) + 1) * (1 - inFirstCell);
}

// A length in 255ths of a pixel, so that a pixel's depth within a line is its coverage.
int ToSteps(double pixels) { return int(pixels * kStepsPerPixel + 0.5); }

// How far the middle of a pixel lies from a point in one direction, in steps. It is asked for every pixel near a line,
// so it works in integers.
class Ruler {
    static constexpr int kFractionBits = 20;
    static constexpr double kScale = kStepsPerPixel << kFractionBits;

public:
    Ruler(Point origin, double unitX, double unitY)
        : m_perColumn(unitX * kScale),
          m_perRow(unitY * kScale),
          m_offset(((0.5 - origin.h) * unitX + (0.5 - origin.v) * unitY + 0.5 / kStepsPerPixel) * kScale) {}

    // Goes from pixel to pixel along a row by sums, which give exactly what the products would. The sum is held
    // shifted so that the whole steps fill the upper half of the word, which a 32-bit build reads without a shift;
    // within the farthest coordinates it stays below 2^50 before the shift.
    class Walk {
    public:
        Walk(int64_t start, int32_t step) : m_value(start << kSpareBits), m_step(int64_t(step) << kSpareBits) {}
        int Get() const { return int(m_value >> 32); }
        void Next() { m_value += m_step; }

    private:
        static constexpr int kSpareBits = 32 - kFractionBits;
        int64_t m_value;
        const int64_t m_step;
    };

    Walk From(int x, int y) const { return {m_offset + int64_t(x) * m_perColumn + int64_t(y) * m_perRow, m_perColumn}; }

private:
    int32_t m_perColumn, m_perRow;
    int64_t m_offset;
};

// Returns the segment's length, which only a dashed line needs. `travelled` is that of the segments before it.
double CoverSegment(CoverageMask& mask, Point from, Point to, double thickness, const TCLinePattern& pattern,
                    double travelled) {
    const double dx = to.h - from.h, dy = to.v - from.v;
    const double reach = thickness / 2 + 0.5;
    const bool dashed = pattern.GetCells() != TCLinePattern::kSolid;
    // Most of a curve lies beside a small repaint, which may be one of many along it.
    const PixelBox& within = mask.Box();
    if (std::max(from.h, to.h) + reach < within.left || std::min(from.h, to.h) - reach > within.right ||
        std::max(from.v, to.v) + reach < within.top || std::min(from.v, to.v) - reach > within.bottom) {
        return dashed ? std::sqrt(dx * dx + dy * dy) : 0;
    }
    const double length = std::sqrt(dx * dx + dy * dy);
    const double unitX = length > 0 ? dx / length : 1, unitY = length > 0 ? dy / length : 0;
    const Ruler lengthwise(from, unitX, unitY), crosswise(from, -unitY, unitX);
    const int end = ToSteps(length), edge = ToSteps(reach), fullest = ToSteps(std::min(thickness, 1.0));

    const Point ends[] = {from, to};
    const PixelBox box = BoxAround(ends, thickness / 2).Within(mask.Box());
    for (int y = box.top; y < box.bottom; ++y) {
        int left = box.left, right = box.right;
        // Of a long slanting segment's box, each row needs only the stretch around the line.
        if (box.Width() > kNarrowBox && std::abs(dy) > 1) {
            const double middle = from.h + (y + 0.5 - from.v) * dx / dy, spread = reach / std::abs(unitY);
            left = FloorOf(std::clamp<double>(middle - spread, left, right));
            right = CeilOf(std::clamp<double>(middle + spread, left, right));
        }
        const std::span<uint8_t> row = mask.Row(y);
        Ruler::Walk acrossAt = crosswise.From(left, y), alongAt = lengthwise.From(left, y);
        for (int x = left; x < right; ++x, acrossAt.Next(), alongAt.Next()) {
            uint8_t& coverage = row[x - mask.Box().left];
            const int across = std::abs(acrossAt.Get());
            if (std::min(edge - across, fullest) <= coverage) continue;

            const int along = alongAt.Get(), beyond = along - std::clamp(along, 0, end);
            const int distance =
                beyond == 0 ? across : int(std::sqrt(1.0 * across * across + 1.0 * beyond * beyond) + 0.5);
            int covered = std::min(edge - distance, fullest);
            if (dashed) covered = covered * DashCoverage(pattern, travelled + 1.0 * along / kStepsPerPixel) + 0.5;
            coverage = std::max<int>(coverage, covered);
        }
    }
    return length;
}

// Where the outline meets the horizontal line at y, from left to right.
void FindCrossings(std::span<const Point> outline, double y, std::vector<double>& crossings) {
    crossings.clear();
    const Point* from = &outline.back();
    for (const Point& to : outline) {
        if ((from->v <= y) != (to.v <= y)) {
            crossings.push_back(from->h + (y - from->v) / (to.v - from->v) * (to.h - from->h));
        }
        from = &to;
    }
    std::ranges::sort(crossings);
}

}  // namespace

CoverageMask RasterisePolyline(std::span<const Point> points, double thickness, const TCLinePattern& pattern,
                               const PixelBox& clip) {
    if (!(thickness > 0)) return CoverageMask();
    thickness = std::min(thickness, kFarthest);
    const std::vector<Point> line = UsablePoints(points);

    CoverageMask mask(BoxAround(line, thickness / 2).Within(clip));
    double travelled = 0;
    for (size_t i = 1; i < line.size(); ++i) {
        travelled += CoverSegment(mask, line[i - 1], line[i], thickness, pattern, travelled);
    }
    return mask;
}

CoverageMask RasterisePolygon(std::span<const Point> points, const PixelBox& clip) {
    const std::vector<Point> outline = UsablePoints(points);
    CoverageMask mask(BoxAround(outline, 0).Within(clip));
    const PixelBox& box = mask.Box();

    // Each crossing changes the coverage from its column on, so a row is the running sum of these steps.
    std::vector<double> crossings, steps(box.Width() + 2);
    for (int y = box.top; y < box.bottom; ++y) {
        std::ranges::fill(steps, 0.0);
        for (int scanLine = 0; scanLine < kScanLinesPerPixel; ++scanLine) {
            FindCrossings(outline, y + (scanLine + 0.5) / kScanLinesPerPixel, crossings);
            double step = 1.0 / kScanLinesPerPixel;
            for (const double crossing : crossings) {
                const double x = std::clamp<double>(crossing - box.left, 0, box.Width());
                const int column = int(x);
                steps[column] += step * (column + 1 - x);
                steps[column + 1] += step * (x - column);
                step = -step;
            }
        }
        double fraction = 0;
        auto step = steps.begin();
        for (uint8_t& coverage : mask.Row(y)) coverage = ToCoverage(fraction += *step++);
    }
    return mask;
}
