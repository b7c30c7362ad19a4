#pragma once

// The graph primitives that fill an area. A comment names the children that a class reads from its DrawClass.

#include "framework/gui/GraphData.h"
#include "framework/gui/Image.h"

// Fills the rectangle between the parameter's first two points, or without them the whole drawable: FillColor.
class TRESK_API TCDrawGraph_ColorRect : public TCGraphData {
public:
    TCGraphData* Clone() const override;
    void DrawSelf() override;
    void ReadFromXML(const tqXML::CXMLElement* element) override;
    tqXML::CXMLElement* WriteToXML(tqXML::CXMLElement* element) override;

    void SetFillColor(const TCRGBAColor& color);

private:
    TCRGBAColor m_fillColor;
};

struct sPointDescription {
    TCPoint<double> position;
};

// A Point (h and v) for each corner, or none to take the parameter's points; FillColor, OutlineColor, LineThickness.
class TRESK_API TCDrawGraph_Polygon : public TCGraphData {
public:
    TCGraphData* Clone() const override;
    void DrawSelf() override;
    void ReadFromXML(const tqXML::CXMLElement* element) override;
    tqXML::CXMLElement* WriteToXML(tqXML::CXMLElement* element) override;

    TCRGBAColor GetOutlineColor() const;
    // The index is not checked.
    sPointDescription& GetPoint(size_t index);

private:
    std::vector<sPointDescription> m_corners;
    TCRGBAColor m_fillColor;
    double m_thickness = 1;
    TCRGBAColor m_outlineColor;
};

// One-line captions, each centred on its place but kept inside the drawable: Font with its ForeColor, and a Text (h and
// v) for each.
class TRESK_API TCDrawGraph_Text : public TCGraphData {
public:
    TCGraphData* Clone() const override;
    void DrawSelf() override;
    void ReadFromXML(const tqXML::CXMLElement* element) override;
    tqXML::CXMLElement* WriteToXML(tqXML::CXMLElement* element) override;

private:
    struct Item {
        TCPoint<double> position;
        std::string text;
    };

    std::vector<Item> m_items;
    TCFontInfo m_font;
    TCRGBAColor m_color;
};

// An image at the drawable's top left corner that shows only between the parameter's first two points: Bitmap.
class TRESK_API TCDrawGraph_ClippedTexture : public TCGraphData {
public:
    long FinishCreate(CGraphicManagerAbs* manager) override;
    TCGraphData* Clone() const override;
    void DrawSelf() override;
    void ReadFromXML(const tqXML::CXMLElement* element) override;
    tqXML::CXMLElement* WriteToXML(tqXML::CXMLElement* element) override;

private:
    CTQImage m_image;
};

// A band across the drawable whose colour changes from left to right: StartColor, EndColor, and the heights of its two
// edges at even distances, an Upper and a Lower for each.
class TRESK_API TCDrawGraph_GradientPipe : public TCGraphData {
public:
    TCGraphData* Clone() const override;
    void DrawSelf() override;
    void ReadFromXML(const tqXML::CXMLElement* element) override;
    tqXML::CXMLElement* WriteToXML(tqXML::CXMLElement* element) override;

    // The number of places at which both edges are known.
    size_t size() const;

private:
    std::vector<double> m_upper, m_lower;
    TCRGBAColor m_startColor, m_endColor;
};
