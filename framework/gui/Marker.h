#pragma once

#include <vector>

#include "framework/gui/Control.h"

class TCMarkerHome;

// A handle on a graph, at the values of its "MouseHorizontal" and "MouseVertical" parameters.
class TRESK_API CMarker_X : public cControl_X {
public:
    explicit CMarker_X(CStandardGUI_X* owner);

    void FinishCreateSelf(CGraphicManagerAbs& manager) override;
    tqXML::CXMLElement* WriteToXMLSelf(tqXML::CXMLElement* element, cALGORITHM* algorithm) override;
    void ReadFromXMLSelf(const tqXML::CXMLElement* element, cALGORITHM* algorithm) override;
    bool IsPointInsideSelf(TCPoint<short> point, const TCEventData* event) const override;
    void DrawSelf(CGraphicManagerAbs& manager) override;
    void UpdatePointerSelf(unsigned long paramID) override;
    BUFFER_HEADER* MouseDownSelf(TCEventData* event, TURect<double>* valueRect, bool& handled) override;
    BUFFER_HEADER* MouseDragSelf(TCEventData* event, double deltaH, double deltaV, TURect<double>* valueRect) override;
    BUFFER_HEADER* MouseUpSelf(TCEventData* event) override;
    BUFFER_HEADER* KeySelf(TCEventData* event, bool& handled) override;
    // Centres the control rectangle on that pixel.
    virtual void UpdateControlRect(TCPoint<short> center);
    // A marker without a control rectangle takes the size of its images.
    virtual void CalcMarkerSize(CGraphicManagerAbs& manager);

    uint32_t GetIndex() const;
    void SetIndex(uint32_t index);
    // Not owned. Without a home the marker stays where the tree put it.
    void SetMarkerHome(TCMarkerHome* home);
    // True without an "OnOff" parameter.
    bool IsOn() const;

protected:
    void SetSelectionSelf() override;

private:
    CTQImage m_onImage;
    CTQImage m_offImage;
    Sprite m_face;
    uint32_t m_index = 0;
    TCMarkerHome* m_home = nullptr;
    // Movement of the present press that is still too small to be a drag; nothing once it is one.
    std::optional<TCPoint<double>> m_slack;
    bool m_switchOnRelease = false;
};

// Places markers in a rectangle and knows which of them is on top. It does not own them.
class TRESK_API TCMarkerHome {
public:
    static constexpr long kNoMarker = -1;

    // In fractions of the horizontal scale.
    struct Part {
        double start = 0;
        double width = 1;

        bool operator==(const Part&) const = default;
    };

    virtual ~TCMarkerHome();

    // The marker has been let go; dragged tells a drag from a click.
    virtual void UpdateMarkersRelease(CMarker_X* marker, bool dragged);
    // What the markers stand for may have changed.
    virtual void RequestGraphicRefresh();
    // A marker that takes the selection becomes the master.
    virtual void UpdateMarkersFocus(CMarker_X* marker, bool focused);
    // Puts the marker at these fractions of the two scales, or on this pixel. A marker asks for it in every Update.
    virtual void UpdateMarkersPosition(CMarker_X* marker, double horizontal, double vertical);
    virtual void UpdateMarkersPosition(CMarker_X* marker, TCPoint<short> center);
    // The first chance at a VK_ code that goes to a marker.
    virtual void UpdateMarkersKey(CMarker_X* marker, uint32_t keyCode, bool& handled);
    // Numbers the markers in the order in which they were added.
    virtual void UpdateMarkersIndex();
    // The master is drawn on top, and takes the pointer where another is just as near.
    virtual void SetMasterMarker(long index);
    virtual long GetMasterMarker() const;

    void AddMarker(CMarker_X* marker);
    const std::vector<CMarker_X*>& GetMarkers() const;
    // The nearest of those whose control rectangle holds the point, or null.
    const CMarker_X* FindMarker(TCPoint<short> point) const;
    TURect<short> GetBoundsRect() const;
    void SetBoundsRect(TURect<short> rect);
    // The part of the horizontal scale that fills the bounds; at first all of it.
    Part GetShownPart() const;
    void SetShownPart(Part part);
    // The pixel at these fractions, which count from the bottom left pixel of the bounds.
    TCPoint<double> GetPointAt(double horizontal, double vertical) const;

private:
    long m_masterMarker = kNoMarker;
    TURect<short> m_boundsRect;
    Part m_shownPart;
    std::vector<CMarker_X*> m_markers;
};
