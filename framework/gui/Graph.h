#pragma once

#include <memory>
#include <vector>

#include "framework/gui/Control.h"
#include "framework/gui/Marker.h"

class TCGraphData;

// Plots the points of its lead parameter in the control rectangle, and is the home of the markers among its dependents.
class TRESK_API TCGraph : public cControl_X, public TCMarkerHome {
public:
    explicit TCGraph(CStandardGUI_X* owner);

    void FinishCreateSelf(CGraphicManagerAbs& manager) override;
    tqXML::CXMLElement* WriteToXMLSelf(tqXML::CXMLElement* element, cALGORITHM* algorithm) override;
    void ReadFromXMLSelf(const tqXML::CXMLElement* element, cALGORITHM* algorithm) override;
    TURect<short> GetBounds() const override;
    bool IsPointInsideSelf(TCPoint<short> point, const TCEventData* event) const override;
    bool DoYouIntersectSelf(const TURect<short>& rect, const TCEventData* event) const override;
    void DrawSelf(CGraphicManagerAbs& manager) override;
    void UpdatePointerSelf(unsigned long paramID) override;
    // The markers that are child controls, the master last.
    virtual void DrawDependents(CGraphicManagerAbs& manager);
    // The "Grid" bitmap of the Class element, beneath the curve.
    virtual void EraseBG(CGraphicManagerAbs& manager);

    void RequestGraphicRefresh() override;

protected:
    void DrawChildrenSelf(CGraphicManagerAbs& manager) override;

private:
    CTQImage m_grid;
    Sprite m_gridSprite;
    // Null when the parameter has no draw class.
    std::shared_ptr<TCGraphData> m_primitive;
    // As on screen: the points, their coordinates at the ends of the two scales, and the part that is shown.
    std::vector<TCPoint<short>> m_points;
    TCPoint<double> m_range;
    Part m_part;
};
