/*
 * Shows a parameter's points as a curve over a grid bitmap, with markers on top. FinishCreateSelf
 * gathers the markers and builds the primitive that draws the curve. UpdatePointerSelf compares
 * the current points, ranges and shown part with those last handed to the primitive, and repaints
 * only when something differs. DrawSelf then paints the grid and the curve, and DrawChildrenSelf
 * the child markers.
 */
#include "framework/gui/Graph.h"

#include "framework/gui/GraphData.h"
#include "framework/gui/GuiTree.h"

using tqXML::CXMLElement;

namespace {

// Lines have their stated thickness in a plot of this width.
constexpr double kNominalWidth = 600;
// The range of a coordinate that no scale gives.
constexpr double kDefaultRange = 1000;

// A missing parameter, or one whose last state is not above 0, falls back to the default range.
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
    // Without a draw class m_primitive stays null, and the graph shows just its grid and markers.
    if (!drawClass) return;
    m_primitive = MakeGraphData(*drawClass, GetLeadParam().GetAlg()->GetDrawClassFactories());
    const long error = m_primitive ? m_primitive->FinishCreate(&manager) : kErrNotFound;
    if (error) throw GuiTreeError{error, "its parameter's draw class cannot be used"};
}

void TCGraph::UpdatePointerSelf(unsigned long) {
    const TURect<short>& plot = GetDrawableRect();
    Show(m_gridSprite, Sprite(m_grid, plot));
    // Markers are updated only when the plot has moved or changed size, after the new bounds are
    // set.
    if (plot != GetBoundsRect()) {
        SetBoundsRect(plot);
        for (CMarker_X* marker : GetMarkers()) marker->Update();
    }
    if (!m_primitive) return;

    const TCParamRegistrationData& lead = GetLeadParam();
    // The vertical scale comes from the first marker's vertical parameter; without markers the
    // pointer is null and RangeOf gives the default.
    const auto* vertical = GetMarkers().empty() ? nullptr : GetMarkers().front()->FindParam(kRegisterMouseVertical);
    const TCPoint<double> range(RangeOf(&lead), RangeOf(vertical));
    const std::span<const TCPoint<short>> points = lead.GetParam().GetGraphPoints(lead.GetAlg()->GetActiveSetup());
    const Part part = GetShownPart();
    const bool sameFrame = range == m_range && part == m_part && plot == m_primitive->GetDrawableRect();
    if (sameFrame && std::ranges::equal(points, m_points)) return;

    // This has to come before SetPoints, because FindChangedArea compares the new points with
    // those that the primitive still holds. A change of range, part or rectangle moves the whole
    // curve, so then all of the plot is repainted.
    Invalidate(sameFrame ? m_primitive->FindChangedArea(points) : plot);
    m_range = range;
    m_part = part;
    m_points.assign(points.begin(), points.end());
    m_primitive->SetDrawableRect(plot);
    // With a horizontal range of 1000, a part that starts at 0.25 and is 0.5 wide shows the data
    // from 250 to 750. The vertical range is always shown whole.
    m_primitive->SetDataRange({part.start * range.h, 0}, {(part.start + part.width) * range.h, range.v});
    // A plot 900 pixels wide gives a factor of 1.5.
    m_primitive->SetThicknessFactor(plot.Width() / kNominalWidth);
    m_primitive->SetPoints(points);
}

void TCGraph::RequestGraphicRefresh() { Update(); }

TURect<short> TCGraph::GetBounds() const {
    TURect<short> bounds = cControl_X::GetBounds();
    // Markers may reach beyond the plot, so their bounds are joined to its own.
    for (const CMarker_X* marker : GetMarkers()) bounds = bounds.Union(marker->GetBounds());
    return bounds;
}

bool TCGraph::IsPointInsideSelf(TCPoint<short> point, const TCEventData* event) const {
    // A point on a marker does not count as inside the graph itself.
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
    // The first pass draws every child marker but the master, the second only the master, so it
    // lies above those it overlaps.
    for (const bool master : {false, true}) {
        for (CMarker_X* marker : GetMarkers()) {
            if (marker->IsChild() && (long(marker->GetIndex()) == GetMasterMarker()) == master) marker->Draw(manager);
        }
    }
}
