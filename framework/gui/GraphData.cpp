/*
 * Maps data points to pixels and holds what the derived primitives share: points, data range,
 * thickness factor and manager. The setters mark the primitive for redraw only on a real change.
 * Draw sets the clip, calls the derived DrawSelf and clears the mark. Positions go from data to a
 * fraction of the range, and from there to a pixel.
 */
#include "framework/gui/GraphData.h"

#include "framework/core/Numbers.h"

TCGraphData::TCGraphData() = default;
TCGraphData::TCGraphData(const TCGraphData&) = default;
TCGraphData& TCGraphData::operator=(const TCGraphData&) = default;
TCGraphData::~TCGraphData() = default;

long TCGraphData::FinishCreate(CGraphicManagerAbs* manager) {
    m_manager = manager;
    return manager ? kNoError : kErrGraphicsNotInitialized;
}

TCGraphData* TCGraphData::Clone() const { return CloneOf(*this); }
void TCGraphData::DrawSelf() {}

void TCGraphData::ReadFromXML(const tqXML::CXMLElement* element) {
    m_drawClass = element->AttribText("Type");
    m_dataType = element->Child("Data").AttribText("Type");
    // A negative count is read as 0, which WriteToXML takes as a reason to leave out the Data
    // element.
    m_pointCount = std::max(element->ChildLong("Data"), 0L);
}

tqXML::CXMLElement* TCGraphData::WriteToXML(tqXML::CXMLElement* element) {
    element->SetAttrib("Type", m_drawClass);
    if (m_pointCount > 0) element->AddChild("Data", std::to_string(m_pointCount)).SetAttrib("Type", m_dataType);
    return element;
}

void TCGraphData::Draw() {
    if (IsHidden()) return;
    // The clip is declared outside the condition so that it lasts until Draw returns and thus
    // covers DrawSelf.
    std::optional<ScopedClip> clip;
    if (m_manager) clip.emplace(*m_manager, GetDrawableRect());
    DrawSelf();
    ClearRefresh();
}

long TCGraphData::GetPointCount() const { return m_pointCount; }

void TCGraphData::SetPoints(std::span<const TCPoint<short>> points) {
    // The points are widened to double first, so that they can be compared with the held ones and
    // later mapped without further conversion.
    std::vector<TCPoint<double>> widened;
    widened.reserve(points.size());
    for (const TCPoint<short>& point : points) widened.emplace_back(point.h, point.v);
    if (widened == m_points) return;
    m_points = std::move(widened);
    SetRefresh();
}

TURect<short> TCGraphData::FindChangedArea(std::span<const TCPoint<short>>) const { return GetDrawableRect(); }

void TCGraphData::SetDataRange(TCPoint<double> bottomLeft, TCPoint<double> topRight) {
    // The comparison must come before the new values overwrite the old ones.
    if (bottomLeft != m_bottomLeft || topRight != m_topRight) SetRefresh();
    m_bottomLeft = bottomLeft;
    m_topRight = topRight;
}

void TCGraphData::SetThicknessFactor(double factor) {
    if (factor != m_thicknessFactor) SetRefresh();
    m_thicknessFactor = factor;
}

double TCGraphData::GetThicknessFactor() const { return m_thicknessFactor; }
CGraphicManagerAbs* TCGraphData::GetManager() const { return m_manager; }
const std::vector<TCPoint<double>>& TCGraphData::GetPoints() const { return m_points; }

TCPoint<double> TCGraphData::ToFraction(TCPoint<double> data) const {
    const TCPoint<double> offset = data - m_bottomLeft, extent = m_topRight - m_bottomLeft;
    // An axis whose range has no extent maps everything to 0 instead of dividing by zero.
    return {extent.h != 0 ? offset.h / extent.h : 0, extent.v != 0 ? offset.v / extent.v : 0};
}

TCPoint<double> TCGraphData::FractionToPixel(TCPoint<double> fraction) const {
    const TURect<short>& rect = GetDrawableRect();
    // Fractions 0 and 1 fall on the centres of the outermost pixels. In a rectangle from left 10
    // to right 110 they give 10.5 and 109.5. The vertical term is subtracted because pixels count
    // downwards while data values grow upwards.
    return {rect.left + 0.5 + fraction.h * (rect.Width() - 1), rect.bottom - 0.5 - fraction.v * (rect.Height() - 1)};
}

TCPoint<double> TCGraphData::ToPixel(TCPoint<double> data) const { return FractionToPixel(ToFraction(data)); }

std::vector<TCPoint<double>> TCGraphData::ToPixels(std::span<const TCPoint<double>> data) const {
    std::vector<TCPoint<double>> pixels;
    pixels.reserve(data.size());
    for (const TCPoint<double>& point : data) pixels.push_back(ToPixel(point));
    return pixels;
}

TURect<short> TCGraphData::GetSpannedRect() const {
    if (m_points.size() < 2) return GetDrawableRect();
    const TCPoint<double> a = ToPixel(m_points[0]), b = ToPixel(m_points[1]);
    // Half a pixel is added on each side to get from pixel centres to pixel edges: centres at 10.5
    // and 109.5 give a rectangle from 10 to 110. Taking the smaller and the larger value lets the
    // two points come in either order.
    return {RoundTo<short>(std::min(a.v, b.v) - 0.5), RoundTo<short>(std::min(a.h, b.h) - 0.5),
            RoundTo<short>(std::max(a.v, b.v) + 0.5), RoundTo<short>(std::max(a.h, b.h) + 0.5)};
}

void TCGraphData::DrawLine(std::span<const TCPoint<double>> pixels, TCRGBAColor color, double thickness,
                           const TCLinePattern& pattern) const {
    if (m_manager) m_manager->DrawPolyline(pixels, color, thickness * m_thicknessFactor, pattern);
}
