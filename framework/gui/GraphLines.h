#pragma once

// The graph primitives that are made of lines. A comment names the children that a class reads from its DrawClass.

#include "framework/gui/GraphData.h"

// A line through the parameter's points: LineColor, LineThickness, and LinePattern with cells and cellLength.
class TRESK_API TCDrawGraph_LineStrip : public TCGraphData {
public:
    TCDrawGraph_LineStrip();

    TCGraphData* Clone() const override;
    void DrawSelf() override;
    void ReadFromXML(const tqXML::CXMLElement* element) override;
    tqXML::CXMLElement* WriteToXML(tqXML::CXMLElement* element) override;
    TURect<short> FindChangedArea(std::span<const TCPoint<short>> points) const override;

    void SetLineColor(TCRGBAColor color);

protected:
    void DrawStrip(std::span<const TCPoint<double>> pixels) const;

private:
    // The points in pixels, evened out, for the points and the mapping that they were made from.
    struct Evened {
        std::vector<TCPoint<double>> points, pixels;
        TCPoint<double> origin, unit;
    };

    const std::vector<TCPoint<double>>& GetEvenedPixels() const;

    TCLinePattern m_pattern;
    double m_thickness = 1;
    TCRGBAColor m_lineColor;
    mutable Evened m_evened;
};

// A closed strip around the middle of the drawable. Across the data range, a point's h goes once round clockwise from
// the top, and its v from the middle to the edge.
class TRESK_API TCDrawGraph_SurroundScope : public TCDrawGraph_LineStrip {
public:
    TCGraphData* Clone() const override;
    void DrawSelf() override;
    TURect<short> FindChangedArea(std::span<const TCPoint<short>> points) const override;
};

struct sLineDescription {
    TCPoint<double> from, to;
    TCRGBAColor color;
    double thickness = 1;
};

// Separate lines, such as a grid: a Line for each, with From and To (h and v), LineColor and LineThickness.
class TRESK_API TCDrawGraph_LineSeries : public TCGraphData {
public:
    TCGraphData* Clone() const override;
    void DrawSelf() override;
    void ReadFromXML(const tqXML::CXMLElement* element) override;
    tqXML::CXMLElement* WriteToXML(tqXML::CXMLElement* element) override;

    size_t GetLineCount() const;
    // The index is not checked.
    sLineDescription& GetLine(size_t index);

private:
    std::vector<sLineDescription> m_lines;
};
