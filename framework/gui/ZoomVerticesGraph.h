#pragma once

#include "framework/gui/Graph.h"

// A graph that can show a part of its horizontal scale. A drag across the plot zooms in on what it spans, a
// double-click zooms out, and the number pad's + and - zoom about the selected marker. Markers outside that part wait
// at its edges.
class TRESK_API TCZoomVerticesGraph : public TCGraph {
public:
    explicit TCZoomVerticesGraph(CStandardGUI_X* owner);

    tqXML::CXMLElement* WriteToXMLSelf(tqXML::CXMLElement* element, cALGORITHM* algorithm) override;
    void ReadFromXMLSelf(const tqXML::CXMLElement* element, cALGORITHM* algorithm) override;
    // The markers go along.
    void SetDisabled() override;
    void ClearDisabled() override;
    void UpdatePointerSelf(unsigned long paramID) override;
    BUFFER_HEADER* MouseDownSelf(TCEventData* event, TURect<double>* valueRect, bool& handled) override;
    BUFFER_HEADER* MouseDragSelf(TCEventData* event, double deltaH, double deltaV, TURect<double>* valueRect) override;
    BUFFER_HEADER* MouseUpSelf(TCEventData* event) override;
    // Beneath the markers, the span being dragged and a guide line through the master.
    void DrawDependents(CGraphicManagerAbs& manager) override;

    // Scrolls to a marker that was dragged out of sight.
    void UpdateMarkersRelease(CMarker_X* marker, bool dragged) override;
    void RequestGraphicRefresh() override;
    // Only the selected marker is the master.
    void UpdateMarkersFocus(CMarker_X* marker, bool focused) override;
    using TCGraph::UpdateMarkersPosition;
    void UpdateMarkersPosition(CMarker_X* marker, TCPoint<short> center) override;
    void UpdateMarkersKey(CMarker_X* marker, uint32_t keyCode, bool& handled) override;
    // Leaves no master, since its index may stand for another marker now.
    void UpdateMarkersIndex() override;
    void SetMasterMarker(long index) override;
    // None while the graph is disabled.
    long GetMasterMarker() const override;

private:
    // Both are fractions of the scale, and are limited to it and to the largest zoom.
    void Zoom(double middle, double width);
    double GetFractionAt(short x) const;
    short LimitToPlot(short x) const;

    double m_maxZoom = 16;
    // The columns at which the drag began and is now.
    std::optional<std::pair<short, short>> m_span;
    TURect<short> m_spanRect;
    TURect<short> m_guideRect;
};
