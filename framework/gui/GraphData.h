#pragma once

#include <memory>
#include <new>
#include <span>
#include <string>
#include <vector>

#include "framework/core/Algorithm.h"
#include "framework/core/XMLable.h"
#include "framework/gui/Drawable.h"
#include "framework/gui/GraphicManager.h"

// The base of what a graph parameter draws into a graph control. A primitive works in data space, which it maps onto
// its drawable rectangle with sub-pixel precision, and is clipped to that rectangle.
class TRESK_API TCGraphData : public CDrawable, public CXMLable {
public:
    TCGraphData();
    TCGraphData(const TCGraphData& other);
    TCGraphData& operator=(const TCGraphData& other);
    ~TCGraphData() override;

    // Gives it the manager to draw with, which is not owned. An error code when something that it needs is missing.
    virtual long FinishCreate(CGraphicManagerAbs* manager);
    // The caller owns the copy. Null when there is no memory for it.
    virtual TCGraphData* Clone() const;
    virtual void DrawSelf();
    // A DrawClass element: its Type, and its Data with the kind and the number of the parameter's points.
    void ReadFromXML(const tqXML::CXMLElement* element) override;
    tqXML::CXMLElement* WriteToXML(tqXML::CXMLElement* element) override;

    // Calls DrawSelf and clears the redraw mark, unless the primitive is hidden.
    void Draw();

    // The number of points that the description declares.
    long GetPointCount() const;
    // Copies the parameter's points; marks the primitive for redraw when they differ from the last ones.
    void SetPoints(std::span<const TCPoint<short>> points);
    // What would have to be repainted after SetPoints with these: all of the drawable, unless the class knows better.
    virtual TURect<short> FindChangedArea(std::span<const TCPoint<short>> points) const;
    // The data values in the middle of the bottom left and of the top right pixel; at first (0, 0) and (1000, 1000).
    void SetDataRange(TCPoint<double> bottomLeft, TCPoint<double> topRight);
    // Multiplies the thickness of every line, so that it can grow with the layout.
    void SetThicknessFactor(double factor);

protected:
    // Null before FinishCreate.
    CGraphicManagerAbs* GetManager() const;
    // In data space.
    const std::vector<TCPoint<double>>& GetPoints() const;
    // From (0, 0) at the bottom left of the data range to (1, 1) at its top right.
    TCPoint<double> ToFraction(TCPoint<double> data) const;
    TCPoint<double> FractionToPixel(TCPoint<double> fraction) const;
    TCPoint<double> ToPixel(TCPoint<double> data) const;
    std::vector<TCPoint<double>> ToPixels(std::span<const TCPoint<double>> data) const;
    // The pixels from the first point to the second; the whole drawable while there are fewer than two.
    TURect<short> GetSpannedRect() const;
    double GetThicknessFactor() const;
    // Draws through pixel positions, with the thickness factor.
    void DrawLine(std::span<const TCPoint<double>> pixels, TCRGBAColor color, double thickness,
                  const TCLinePattern& pattern = TCLinePattern()) const;

    template <typename Primitive>
    static TCGraphData* CloneOf(const Primitive& primitive) {
        try {
            return new Primitive(primitive);
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }

private:
    std::string m_drawClass;
    std::string m_dataType;
    std::vector<TCPoint<double>> m_points;
    long m_pointCount = 0;
    CGraphicManagerAbs* m_manager = nullptr;
    TCPoint<double> m_bottomLeft;
    TCPoint<double> m_topRight{1000, 1000};
    double m_thicknessFactor = 1;
};

// The primitive that a DrawClass element describes. Its Type is looked up in the plug-in's factories first, then among
// the framework's: "DrawLineStrip" for TCDrawGraph_LineStrip, and so on. Null, with a trace line, for any other, and
// for a lack of memory or a factory that throws.
TRESK_API std::unique_ptr<TCGraphData> CreateGraphData(const tqXML::CXMLElement& drawClass,
                                                       const TTDrawClassFactoryMap& pluginFactories = {});
// The same for the GUI's own build, which throws such a failure, so that the build can answer it.
std::unique_ptr<TCGraphData> MakeGraphData(const tqXML::CXMLElement& drawClass,
                                           const TTDrawClassFactoryMap& pluginFactories);
