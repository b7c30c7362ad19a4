#include "framework/gui/Graph.h"

#include <climits>
#include <typeinfo>

#include "framework/core/Numbers.h"
#include "framework/gui/GraphLines.h"
#include "framework/gui/GuiTree.h"
#include "framework/gui/XMLFields.h"

using tqXML::CXMLElement;

namespace {

// Lines have their stated thickness in a plot of this width.
constexpr double kNominalWidth = 600;
// The range of a coordinate that no scale gives.
constexpr double kDefaultRange = 1000;

double RangeOf(const TCParamRegistrationData* param) {
    return param && param->GetLastState() > 0 ? param->GetLastState() : kDefaultRange;
}

}  // namespace

TCGraph::TCGraph(CStandardGUI_X* owner) : cControl_X(owner) {}

void TCGraph::ReadFromXMLSelf(const CXMLElement* element, cALGORITHM*) { m_grid = ReadTreeBitmap(*element, "Grid"); }

CXMLElement* TCGraph::WriteToXMLSelf(CXMLElement* element, cALGORITHM*) {
    WriteTreeBitmap(*element, "Grid", m_grid);
    return element;
}

void TCGraph::FinishCreateSelf(CGraphicManagerAbs& manager) {
    FinishTreeImage(m_grid, manager);
    SetBoundsRect(GetDrawableRect());
    for (cControl_X* dependent : GetDependents()) {
        auto* marker = dynamic_cast<CMarker_X*>(dependent);
        if (!marker) continue;
        AddMarker(marker);
        if (marker->IsChild()) marker->SetDrawnByParent();
    }

    const CXMLElement* drawClass = GetLeadParam().GetParam().GetDrawClass();
    if (!drawClass) return;
    m_primitive = CreateGraphData(*drawClass, GetLeadParam().GetAlg()->GetDrawClassFactories());
    const long error = m_primitive ? m_primitive->FinishCreate(&manager) : kErrNotFound;
    if (error) throw GuiTreeError{error, "its parameter's draw class cannot be used"};
    const TCGraphData& primitive = *m_primitive;
    if (typeid(primitive) == typeid(TCDrawGraph_LineStrip) && !drawClass->HasChild("LinePattern")) {
        m_lineThickness = FieldNumber(*drawClass, "LineThickness").value_or(1);
    }
}

void TCGraph::UpdatePointerSelf(unsigned long) {
    const TURect<short>& plot = GetDrawableRect();
    Show(m_gridSprite, Sprite(m_grid, plot));
    if (plot != GetBoundsRect()) {
        SetBoundsRect(plot);
        for (CMarker_X* marker : GetMarkers()) marker->Update();
    }
    if (!m_primitive) return;

    const TCParamRegistrationData& lead = GetLeadParam();
    const auto* vertical = GetMarkers().empty() ? nullptr : GetMarkers().front()->FindParam(kRegisterMouseVertical);
    const TCPoint<double> range(RangeOf(&lead), RangeOf(vertical));
    const std::span<const TCPoint<short>> points = lead.GetParam().GetGraphPoints(lead.GetAlg()->GetActiveSetup());
    const bool sameFrame = range == m_range && plot == m_primitive->GetDrawableRect();
    if (sameFrame && std::ranges::equal(points, m_points)) return;

    Invalidate(sameFrame ? FindChangedArea(points) : plot);
    m_range = range;
    m_points.assign(points.begin(), points.end());
    m_primitive->SetDrawableRect(plot);
    m_primitive->SetDataRange({0, 0}, range);
    m_primitive->SetThicknessFactor(plot.Width() / kNominalWidth);
    m_primitive->SetPoints(points);
}

TURect<short> TCGraph::FindChangedArea(std::span<const TCPoint<short>> points) const {
    const TURect<short>& plot = GetDrawableRect();
    if (!m_lineThickness || points.size() != m_points.size()) return plot;

    // Around the old and the new ends of every segment that has moved.
    TCPoint<short> low(SHRT_MAX, SHRT_MAX), high(SHRT_MIN, SHRT_MIN);
    for (size_t i = 1; i < points.size(); ++i) {
        if (points[i - 1] == m_points[i - 1] && points[i] == m_points[i]) continue;
        for (const TCPoint<short>& end : {points[i - 1], points[i], m_points[i - 1], m_points[i]}) {
            low.Set(std::min(low.h, end.h), std::min(low.v, end.v));
            high.Set(std::max(high.h, end.h), std::max(high.v, end.v));
        }
    }
    const double margin = *m_lineThickness * plot.Width() / kNominalWidth / 2 + 2;
    const TCPoint<double> topLeft = GetPointAt(low.h / m_range.h, high.v / m_range.v);
    const TCPoint<double> bottomRight = GetPointAt(high.h / m_range.h, low.v / m_range.v);
    return plot.Intersection({RoundTo<short>(topLeft.v - margin), RoundTo<short>(topLeft.h - margin),
                              RoundTo<short>(bottomRight.v + margin + 1), RoundTo<short>(bottomRight.h + margin + 1)});
}

void TCGraph::RequestGraphicRefresh() { Update(); }

TURect<short> TCGraph::GetBounds() const {
    TURect<short> bounds = cControl_X::GetBounds();
    for (const CMarker_X* marker : GetMarkers()) bounds = bounds.Union(marker->GetBounds());
    return bounds;
}

bool TCGraph::IsPointInsideSelf(TCPoint<short> point, const TCEventData* event) const {
    return cControl_X::IsPointInsideSelf(point, event) && !FindMarker(point);
}

bool TCGraph::DoYouIntersectSelf(const TURect<short>&, const TCEventData*) const { return false; }

void TCGraph::DrawSelf(CGraphicManagerAbs& manager) {
    EraseBG(manager);
    if (m_primitive) m_primitive->Draw();
}

void TCGraph::EraseBG(CGraphicManagerAbs& manager) { m_gridSprite.Draw(manager); }
void TCGraph::DrawChildrenSelf(CGraphicManagerAbs& manager) { DrawDependents(manager); }

void TCGraph::DrawDependents(CGraphicManagerAbs& manager) {
    for (const bool master : {false, true}) {
        for (CMarker_X* marker : GetMarkers()) {
            if (marker->IsChild() && (long(marker->GetIndex()) == GetMasterMarker()) == master) marker->Draw(manager);
        }
    }
}
