#include "framework/gui/ZoomVerticesGraph.h"

#include <utility>

#include "framework/core/Numbers.h"
#include "framework/gui/StandardGUI.h"
#include "framework/gui/XMLFields.h"

using tqXML::CXMLElement;

namespace {

// In pixels; anything narrower was meant as a click.
constexpr int kNarrowestSpan = 4;
constexpr double kZoomPerKey = 2;
constexpr TCRGBAColor kOverlayColor{255, 255, 255, 48};

double PlaceOf(const CMarker_X& marker) {
    const TCParamRegistrationData* param = marker.FindParam(kRegisterMouseHorizontal);
    return param ? param->GetFraction() : 0.5;
}

}  // namespace

TCZoomVerticesGraph::TCZoomVerticesGraph(CStandardGUI_X* owner) : TCGraph(owner) {}

void TCZoomVerticesGraph::ReadFromXMLSelf(const CXMLElement* element, cALGORITHM* algorithm) {
    TCGraph::ReadFromXMLSelf(element, algorithm);
    m_maxZoom = std::max(FieldNumber(*element, "MaxZoom").value_or(m_maxZoom), 1.0);
}

CXMLElement* TCZoomVerticesGraph::WriteToXMLSelf(CXMLElement* element, cALGORITHM* algorithm) {
    element->AddChild("MaxZoom", NumberToText(m_maxZoom));
    return TCGraph::WriteToXMLSelf(element, algorithm);
}

void TCZoomVerticesGraph::SetDisabled() {
    TCGraph::SetDisabled();
    for (CMarker_X* marker : GetMarkers()) marker->SetDisabled();
}

void TCZoomVerticesGraph::ClearDisabled() {
    TCGraph::ClearDisabled();
    for (CMarker_X* marker : GetMarkers()) marker->ClearDisabled();
}

void TCZoomVerticesGraph::UpdatePointerSelf(unsigned long paramID) {
    TCGraph::UpdatePointerSelf(paramID);
    const auto columns = [plot = GetDrawableRect()](short a, short b) {
        return TURect<short>(plot.top, std::min(a, b), plot.bottom, std::max(a, b) + 1);
    };
    ShowArea(m_spanRect, m_span ? columns(m_span->first, m_span->second) : TURect<short>(), false);

    TURect<short> guide;
    if (const size_t master = GetMasterMarker(); master < GetMarkers().size()) {
        const short x = GetMarkers()[master]->GetDrawableRect().Center().h;
        guide = columns(x, x);
    }
    ShowArea(m_guideRect, guide, false);
}

void TCZoomVerticesGraph::DrawDependents(CGraphicManagerAbs& manager) {
    if (IsShown()) {
        manager.FillRect(m_spanRect, kOverlayColor);
        manager.FillRect(m_guideRect, kOverlayColor);
    }
    TCGraph::DrawDependents(manager);
}

short TCZoomVerticesGraph::LimitToPlot(short x) const {
    return std::max<short>(std::min<short>(x, GetBoundsRect().right - 1), GetBoundsRect().left);
}

double TCZoomVerticesGraph::GetFractionAt(short x) const {
    const double start = GetPointAt(0, 0).h;
    return (x - start) / (GetPointAt(1, 0).h - start);
}

void TCZoomVerticesGraph::Zoom(double middle, double width) {
    width = std::clamp(width, 1 / m_maxZoom, 1.0);
    SetShownPart({std::clamp(middle - width / 2, 0.0, 1 - width), width});
    for (CMarker_X* marker : GetMarkers()) marker->Update();
    RequestGraphicRefresh();
}

BUFFER_HEADER* TCZoomVerticesGraph::MouseDownSelf(TCEventData* event, TURect<double>*, bool& handled) {
    handled = event->clickCount < 2;
    if (handled) {
        m_span.emplace(LimitToPlot(event->where.h), LimitToPlot(event->where.h));
    } else {
        Zoom(0.5, 1);
    }
    return nullptr;
}

BUFFER_HEADER* TCZoomVerticesGraph::MouseDragSelf(TCEventData* event, double, double, TURect<double>*) {
    if (m_span) m_span->second = LimitToPlot(event->where.h);
    Update();
    return nullptr;
}

BUFFER_HEADER* TCZoomVerticesGraph::MouseUpSelf(TCEventData* event) {
    const auto span = std::exchange(m_span, std::nullopt);
    const bool calledOff = event->where == CStandardGUI_X::ReleaseOutside().where;
    if (!span || calledOff || std::abs(span->second - span->first) < kNarrowestSpan) return nullptr;
    const double from = GetFractionAt(span->first), to = GetFractionAt(span->second);
    Zoom((from + to) / 2, std::abs(to - from));
    return nullptr;
}

void TCZoomVerticesGraph::RequestGraphicRefresh() {
    TCGraph::RequestGraphicRefresh();
    SetRefresh();
}

void TCZoomVerticesGraph::UpdateMarkersPosition(CMarker_X* marker, TCPoint<short> center) {
    TCGraph::UpdateMarkersPosition(marker, TCPoint<short>(LimitToPlot(center.h), center.v));
}

void TCZoomVerticesGraph::UpdateMarkersRelease(CMarker_X* marker, bool dragged) {
    const auto [start, width] = GetShownPart();
    const double place = PlaceOf(*marker);
    if (dragged && (place < start || place > start + width)) Zoom(place, width);
}

void TCZoomVerticesGraph::UpdateMarkersKey(CMarker_X* marker, uint32_t keyCode, bool& handled) {
    handled = keyCode == VK_ADD || keyCode == VK_SUBTRACT;
    if (handled) Zoom(PlaceOf(*marker), GetShownPart().width * (keyCode == VK_ADD ? 1 / kZoomPerKey : kZoomPerKey));
}

void TCZoomVerticesGraph::UpdateMarkersFocus(CMarker_X* marker, bool focused) {
    if (focused) return TCGraph::UpdateMarkersFocus(marker, focused);
    if (long(marker->GetIndex()) == TCGraph::GetMasterMarker()) SetMasterMarker(kNoMarker);
}

void TCZoomVerticesGraph::UpdateMarkersIndex() {
    TCGraph::UpdateMarkersIndex();
    TCGraph::SetMasterMarker(kNoMarker);
}

void TCZoomVerticesGraph::SetMasterMarker(long index) {
    TCGraph::SetMasterMarker(index);
    RequestGraphicRefresh();
}

long TCZoomVerticesGraph::GetMasterMarker() const { return IsDisabled() ? kNoMarker : TCGraph::GetMasterMarker(); }
