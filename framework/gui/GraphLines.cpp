/*
 * Draws the curves and lines of a graph: a strip through the points, the same points wound round
 * the centre, and a set of fixed lines from the XML. The strip is smoothed in pixel space and the
 * result is cached until the points or the mapping change. FindChangedArea must allow for all that
 * the smoothing and the line thickness can alter, or traces of the old curve would stay on screen.
 */
#include "framework/gui/GraphLines.h"

#include <numbers>

#include "framework/core/Numbers.h"
#include "framework/gui/XMLFields.h"

using tqXML::CXMLElement;

namespace {

// Each pass lets a point act on one more neighbour.
constexpr size_t kEveningPasses = 4;

// The points of a curve were rounded to whole numbers, which shows as stairs on a gentle slope. This moves each towards
// the line through its neighbours, but no further than the tolerance.
void EvenOut(std::vector<TCPoint<double>>& points, double tolerance) {
    // The clamp below measures from these untouched positions, so that the shift does not add up
    // over the passes.
    const std::vector<TCPoint<double>> given = points;
    std::vector<TCPoint<double>> last;
    for (size_t pass = 0; pass < kEveningPasses; ++pass) {
        // Into the room of the pass before.
        last = points;
        // The first and the last point keep their places. Writing i + 1 instead of subtracting
        // from the size keeps the loop right for an empty list.
        for (size_t i = 1; i + 1 < points.size(); ++i) {
            const TCPoint<double> before = last[i - 1], point = last[i], after = last[i + 1];
            // Only points that strictly advance are evened, so vertical steps stay sharp and the
            // division below never has a zero divisor.
            if (!(before.h < point.h && point.h < after.h)) continue;
            const double onLine = std::lerp(before.v, after.v, (point.h - before.h) / (after.h - before.h));
            // For neighbours (0, 10) and (2, 11), a point at (1, 10) has 10.5 on the line and
            // moves half way, to 10.25. With a tolerance of 0.5 it may end anywhere from 9.5 to
            // 10.5.
            points[i].v = std::clamp((point.v + onLine) / 2, given[i].v - tolerance, given[i].v + tolerance);
        }
    }
}

}  // namespace

TCDrawGraph_LineStrip::TCDrawGraph_LineStrip() = default;
TCGraphData* TCDrawGraph_LineStrip::Clone() const { return CloneOf(*this); }

void TCDrawGraph_LineStrip::DrawSelf() { DrawStrip(GetEvenedPixels()); }

// A repaint in several pieces draws the line once for each, and the points rarely change between them.
const std::vector<TCPoint<double>>& TCDrawGraph_LineStrip::GetEvenedPixels() const {
    // Both axes map linearly, so two points tell the whole mapping.
    const TCPoint<double> origin = ToPixel({0, 0}), unit = ToPixel({1, 1});
    Evened& evened = m_evened;
    // The key is the points and the mapping together, as a resize or a new data range moves the
    // pixels of unchanged points.
    if (evened.points == GetPoints() && evened.origin == origin && evened.unit == unit) return evened.pixels;

    evened.pixels = ToPixels(GetPoints());
    // The difference is the height of one data unit in pixels, and half of it is the most that
    // rounding can have moved a point. Units 0.4 pixels high allow a shift of 0.2; units 3 pixels
    // high are held to 0.5.
    EvenOut(evened.pixels, std::min(1.0, std::abs(unit.v - origin.v)) / 2);
    evened.points = GetPoints();
    evened.origin = origin;
    evened.unit = unit;
    return evened.pixels;
}

TURect<short> TCDrawGraph_LineStrip::FindChangedArea(std::span<const TCPoint<short>> points) const {
    const std::vector<TCPoint<double>>& old = GetPoints();
    // Dashes shift along all that follows a change.
    if (points.size() != old.size() || m_pattern.GetCells() != TCLinePattern::kSolid) return GetDrawableRect();
    const auto next = [&](size_t i) { return TCPoint<double>(points[i].h, points[i].v); };
    // Narrows the points to the range from first up to, but not including, end, outside which old
    // and new agree. If only the third of four points differs, first is 2 and end is 3.
    size_t first = 0, end = old.size();
    while (first < end && next(first) == old[first]) ++first;
    while (first < end && next(end - 1) == old[end - 1]) --end;
    // Equal points leave nothing to repaint.
    if (first == end) return {};

    // A changed point affects one more neighbour with each evening pass, and the line segment
    // beyond the last of these moves too.
    constexpr size_t kReach = kEveningPasses + 1;
    TCPoint<double> low = old[first], high = low;
    // The start is limited before the subtraction, since an unsigned index would wrap below zero.
    // A change at index 8 of 100 points covers indices 3 to 13.
    for (size_t i = first - std::min(first, kReach); i < std::min(end + kReach, old.size()); ++i) {
        // The box takes in old and new positions alike, so that the old curve is erased where the
        // new one no longer runs.
        low.Set(std::min({low.h, old[i].h, next(i).h}), std::min({low.v, old[i].v, next(i).v}));
        high.Set(std::max({high.h, old[i].h, next(i).h}), std::max({high.v, old[i].v, next(i).v}));
    }
    const TCPoint<double> a = ToPixel(low), b = ToPixel(high);
    // Half the drawn thickness lies on either side of the curve; the 2 extra pixels leave room for
    // evening and rounding. A thickness of 2 with a factor of 1.5 gives a margin of 3.5.
    const double margin = m_thickness * GetThicknessFactor() / 2 + 2;
    return GetDrawableRect().Intersection(
        {RoundTo<short>(std::min(a.v, b.v) - margin), RoundTo<short>(std::min(a.h, b.h) - margin),
         RoundTo<short>(std::max(a.v, b.v) + margin), RoundTo<short>(std::max(a.h, b.h) + margin)});
}

void TCDrawGraph_LineStrip::ReadFromXML(const CXMLElement* element) {
    TCGraphData::ReadFromXML(element);
    m_lineColor = ReadColor(element->Child("LineColor"));
    m_thickness = FieldNumber(*element, "LineThickness").value_or(1);
    const CXMLElement& pattern = element->Child("LinePattern");
    m_pattern = TCLinePattern(RoundTo<uint16_t>(FieldNumber(pattern, "cells").value_or(TCLinePattern::kSolid)),
                              RoundTo<int32_t>(FieldNumber(pattern, "cellLength").value_or(1)));
}

CXMLElement* TCDrawGraph_LineStrip::WriteToXML(CXMLElement* element) {
    TCGraphData::WriteToXML(element);
    WriteColor(element->AddChild("LineColor"), m_lineColor);
    element->AddChild("LineThickness", NumberToText(m_thickness));
    // A solid pattern is left out, and ReadFromXML takes a missing one as solid.
    if (m_pattern.GetCells() != TCLinePattern::kSolid) {
        CXMLElement& pattern = element->AddChild("LinePattern");
        WriteField(pattern, "cells", m_pattern.GetCells());
        WriteField(pattern, "cellLength", m_pattern.GetCellLength());
    }
    return element;
}

void TCDrawGraph_LineStrip::SetLineColor(TCRGBAColor color) {
    m_lineColor = color;
    SetRefresh();
}

void TCDrawGraph_LineStrip::DrawStrip(std::span<const TCPoint<double>> pixels) const {
    DrawLine(pixels, m_lineColor, m_thickness, m_pattern);
}

TCGraphData* TCDrawGraph_SurroundScope::Clone() const { return CloneOf(*this); }

void TCDrawGraph_SurroundScope::DrawSelf() {
    std::vector<TCPoint<double>> pixels;
    for (const TCPoint<double>& point : GetPoints()) {
        // The horizontal fraction is the part of a full turn, clockwise from the top, and the
        // vertical one the distance from the centre. The fractions (0.25, 1) give an angle of 90
        // degrees and land at (1, 0.5), the middle of the right edge.
        const TCPoint<double> polar = ToFraction(point);
        const double angle = 2 * std::numbers::pi * polar.h;
        pixels.push_back(FractionToPixel({(1 + polar.v * std::sin(angle)) / 2, (1 + polar.v * std::cos(angle)) / 2}));
    }
    // Repeating the first point closes the curve; front must not be called on an empty list.
    if (!pixels.empty()) pixels.push_back(pixels.front());
    DrawStrip(pixels);
}

TURect<short> TCDrawGraph_SurroundScope::FindChangedArea(std::span<const TCPoint<short>>) const {
    // The points are placed by angle and distance, so a box from the linear mapping would not
    // enclose their changes.
    return GetDrawableRect();
}

TCGraphData* TCDrawGraph_LineSeries::Clone() const { return CloneOf(*this); }

void TCDrawGraph_LineSeries::DrawSelf() {
    for (const sLineDescription& line : m_lines) {
        // The ends come from the description in data space, so the lines follow the data range but
        // not the parameter's points.
        const TCPoint<double> ends[] = {ToPixel(line.from), ToPixel(line.to)};
        DrawLine(ends, line.color, line.thickness);
    }
}

void TCDrawGraph_LineSeries::ReadFromXML(const CXMLElement* element) {
    TCGraphData::ReadFromXML(element);
    // Reading again replaces the earlier lines instead of adding to them.
    m_lines.clear();
    for (const CXMLElement* line : element->Children("Line")) {
        m_lines.push_back({ReadPoint(line->Child("From")), ReadPoint(line->Child("To")),
                           ReadColor(line->Child("LineColor")), FieldNumber(*line, "LineThickness").value_or(1)});
    }
}

CXMLElement* TCDrawGraph_LineSeries::WriteToXML(CXMLElement* element) {
    TCGraphData::WriteToXML(element);
    for (const sLineDescription& line : m_lines) {
        CXMLElement& child = element->AddChild("Line");
        WritePoint(child.AddChild("From"), line.from);
        WritePoint(child.AddChild("To"), line.to);
        WriteColor(child.AddChild("LineColor"), line.color);
        child.AddChild("LineThickness", NumberToText(line.thickness));
    }
    return element;
}

size_t TCDrawGraph_LineSeries::GetLineCount() const { return m_lines.size(); }
// The index must be below GetLineCount. The reference gives direct access, so a change made
// through it does not mark the primitive for redraw, and ReadFromXML ends its validity.
sLineDescription& TCDrawGraph_LineSeries::GetLine(size_t index) { return m_lines[index]; }
