/*
 * Draws the graph primitives that cover an area, and carries their settings to and from XML. In
 * each class the base class reads and writes its part first, then the class its own children,
 * under the same names in both directions. DrawSelf works in pixels that the base class derives
 * from the drawable and the parameter's points, and hands them to the graphic manager; without a
 * manager nothing is drawn. The clipped texture has one more step, FinishCreate, which prepares
 * its image before it can be drawn.
 */
#include "framework/gui/GraphShapes.h"

#include "framework/core/Numbers.h"
#include "framework/gui/XMLFields.h"
#include "support/Encoding.h"

using tqXML::CXMLElement;

namespace {

std::vector<double> ReadHeights(const CXMLElement& element, std::string_view name) {
    std::vector<double> heights;
    // A child that is no number still counts, as 0, so that the heights after it keep their places
    // along the band.
    for (const CXMLElement* child : element.Children(name))
        heights.push_back(ParseDouble(child->GetText()).value_or(0));
    return heights;
}

TCRGBAColor Mix(TCRGBAColor from, TCRGBAColor to, double share) {
    const auto mix = [=](double a, double b) { return RoundTo<uint8_t>(std::lerp(a, b, share)); };
    return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue), mix(from.alpha, to.alpha)};
}

}  // namespace

TCGraphData* TCDrawGraph_ColorRect::Clone() const { return CloneOf(*this); }

void TCDrawGraph_ColorRect::DrawSelf() {
    if (GetManager()) GetManager()->FillRect(GetSpannedRect(), m_fillColor);
}

void TCDrawGraph_ColorRect::ReadFromXML(const CXMLElement* element) {
    TCGraphData::ReadFromXML(element);
    m_fillColor = ReadColor(element->Child("FillColor"));
}

CXMLElement* TCDrawGraph_ColorRect::WriteToXML(CXMLElement* element) {
    WriteColor(TCGraphData::WriteToXML(element)->AddChild("FillColor"), m_fillColor);
    return element;
}

void TCDrawGraph_ColorRect::SetFillColor(const TCRGBAColor& color) {
    m_fillColor = color;
    SetRefresh();
}

TCGraphData* TCDrawGraph_Polygon::Clone() const { return CloneOf(*this); }

void TCDrawGraph_Polygon::DrawSelf() {
    std::vector<TCPoint<double>> pixels;
    for (const sPointDescription& corner : m_corners) pixels.push_back(ToPixel(corner.position));
    // Corners from the XML win; the parameter's points are used when there are none at all, and
    // the two are not mixed.
    if (pixels.empty()) pixels = ToPixels(GetPoints());
    if (pixels.empty() || !GetManager()) return;

    GetManager()->FillPolygon(pixels, m_fillColor);
    // The fill closes itself, but the outline is an open line, so it needs the first corner again
    // at its end: a triangle is drawn through four points.
    pixels.push_back(pixels.front());
    DrawLine(pixels, m_outlineColor, m_thickness);
}

void TCDrawGraph_Polygon::ReadFromXML(const CXMLElement* element) {
    TCGraphData::ReadFromXML(element);
    // Without this, reading a second time would add to the corners of the first.
    m_corners.clear();
    for (const CXMLElement* point : element->Children("Point")) m_corners.push_back({ReadPoint(*point)});
    m_fillColor = ReadColor(element->Child("FillColor"));
    // Must come after FillColor, which is the default here.
    m_outlineColor = ReadColor(element->Child("OutlineColor"), m_fillColor);
    m_thickness = FieldNumber(*element, "LineThickness").value_or(1);
}

CXMLElement* TCDrawGraph_Polygon::WriteToXML(CXMLElement* element) {
    TCGraphData::WriteToXML(element);
    for (const sPointDescription& corner : m_corners) WritePoint(element->AddChild("Point"), corner.position);
    WriteColor(element->AddChild("FillColor"), m_fillColor);
    WriteColor(element->AddChild("OutlineColor"), m_outlineColor);
    element->AddChild("LineThickness", NumberToText(m_thickness));
    return element;
}

TCRGBAColor TCDrawGraph_Polygon::GetOutlineColor() const { return m_outlineColor; }
// Counts only the polygon's own corners. When it follows the parameter's points there are none,
// and no index is valid.
sPointDescription& TCDrawGraph_Polygon::GetPoint(size_t index) { return m_corners[index]; }

TCGraphData* TCDrawGraph_Text::Clone() const { return CloneOf(*this); }

void TCDrawGraph_Text::DrawSelf() {
    CGraphicManagerAbs* manager = GetManager();
    if (!manager) return;
    const TURect<short>& rect = GetDrawableRect();
    // The upper limit is applied first and the lower one last, so a text larger than the drawable
    // begins at its left or top edge. Between 0 and 100, a size of 20 around 95 would start at 85
    // and is moved to 80; a size of 120 starts at 0.
    const auto place = [](double middle, int size, int low, int high) {
        return RoundTo<short>(std::max<double>(std::min<double>(middle - size / 2.0, high - size), low));
    };

    // One handle serves all captions: RenderText releases the previous picture each time, which
    // leaves just the last one to be released after the loop.
    const RenderedText* rendered = nullptr;
    for (const Item& item : m_items) {
        const std::wstring text = Utf8ToWide(item.text);
        const TCPoint<short> size = manager->MeasureText(m_font, text);
        const TCPoint<double> middle = ToPixel(item.position);
        manager->RenderText(rendered, text, m_font, m_color, ETextJustification::Center, size);
        manager->DrawRenderedText(
            rendered, {place(middle.h, size.h, rect.left, rect.right), place(middle.v, size.v, rect.top, rect.bottom)});
    }
    manager->UnRegisterText(rendered);
}

void TCDrawGraph_Text::ReadFromXML(const CXMLElement* element) {
    TCGraphData::ReadFromXML(element);
    m_font.ReadFromXML(element->Child("Font"));
    m_color = ReadColor(element->Child("Font").Child("ForeColor"));
    m_items.clear();
    for (const CXMLElement* text : element->Children("Text")) {
        m_items.push_back({ReadPoint(*text), std::string(text->GetTrimmedText())});
    }
}

CXMLElement* TCDrawGraph_Text::WriteToXML(CXMLElement* element) {
    CXMLElement& font = TCGraphData::WriteToXML(element)->AddChild("Font");
    m_font.WriteToXML(font);
    WriteColor(font.AddChild("ForeColor"), m_color);
    for (const Item& item : m_items) WritePoint(element->AddChild("Text", item.text), item.position);
    return element;
}

long TCDrawGraph_ClippedTexture::FinishCreate(CGraphicManagerAbs* manager) {
    // The image is prepared only once the base class has succeeded, and an image that fails is
    // reported as a missing resource.
    if (const long error = TCGraphData::FinishCreate(manager)) return error;
    return m_image.FinishCreate(*manager) ? kNoError : kErrResourceNotFound;
}

TCGraphData* TCDrawGraph_ClippedTexture::Clone() const { return CloneOf(*this); }

void TCDrawGraph_ClippedTexture::DrawSelf() {
    if (!GetManager()) return;
    // The image stays fixed to the drawable while the points move the clip, so they uncover more
    // or less of it and do not shift it. The clip must live until the image is drawn.
    const ScopedClip clip(*GetManager(), GetSpannedRect());
    m_image.DrawImage(*GetManager(), GetDrawableRect().TopLeft());
}

void TCDrawGraph_ClippedTexture::ReadFromXML(const CXMLElement* element) {
    TCGraphData::ReadFromXML(element);
    m_image.ReadFromXML(&element->Child("Bitmap"));
}

CXMLElement* TCDrawGraph_ClippedTexture::WriteToXML(CXMLElement* element) {
    m_image.WriteToXML(&TCGraphData::WriteToXML(element)->AddChild("Bitmap"));
    return element;
}

TCGraphData* TCDrawGraph_GradientPipe::Clone() const { return CloneOf(*this); }

void TCDrawGraph_GradientPipe::DrawSelf() {
    // An edge runs between two neighbouring heights, so a single one is not enough.
    if (!GetManager() || size() < 2) return;
    const TURect<short>& rect = GetDrawableRect();
    const TURect<short> area = rect.Intersection(GetManager()->GetClip());

    // Column by column, so that the colour can change without seams.
    for (int x = area.left; x < area.right; ++x) {
        // Measured at the middle of the column and from the whole drawable's left, not the clip's,
        // so that a partial redraw gives the same colours. The share stays below 1, which keeps
        // index + 1 valid. With 5 heights and a width of 100, column 30 has share 0.305 and place
        // 1.22: 22% of the way from height 1 to height 2.
        const double share = (x + 0.5 - rect.left) / (rect.right - rect.left);
        const double place = share * (size() - 1);
        const size_t index = size_t(place);
        const auto edge = [&](const std::vector<double>& heights) {
            return ToPixel({0, std::lerp(heights[index], heights[index + 1], place - index)}).v;
        };
        const double left = x, top = edge(m_upper), bottom = edge(m_lower);
        // The sides lie on pixel borders, so neighbouring columns meet without overlapping; top
        // and bottom may fall within a pixel.
        const TCPoint<double> column[] = {{left, top}, {left + 1, top}, {left + 1, bottom}, {left, bottom}};
        GetManager()->FillPolygon(column, Mix(m_startColor, m_endColor, share));
    }
}

void TCDrawGraph_GradientPipe::ReadFromXML(const CXMLElement* element) {
    TCGraphData::ReadFromXML(element);
    m_startColor = ReadColor(element->Child("StartColor"));
    // Without an EndColor the band has a single colour.
    m_endColor = ReadColor(element->Child("EndColor"), m_startColor);
    m_upper = ReadHeights(*element, "Upper");
    m_lower = ReadHeights(*element, "Lower");
}

CXMLElement* TCDrawGraph_GradientPipe::WriteToXML(CXMLElement* element) {
    TCGraphData::WriteToXML(element);
    WriteColor(element->AddChild("StartColor"), m_startColor);
    WriteColor(element->AddChild("EndColor"), m_endColor);
    // Only the order within each name matters, since ReadHeights collects them by name. Both lists
    // are written whole, even where one is longer than the part that is drawn.
    for (const double height : m_upper) element->AddChild("Upper", NumberToText(height));
    for (const double height : m_lower) element->AddChild("Lower", NumberToText(height));
    return element;
}

size_t TCDrawGraph_GradientPipe::size() const { return std::min(m_upper.size(), m_lower.size()); }
