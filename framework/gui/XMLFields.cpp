#include "framework/gui/XMLFields.h"

#include "framework/core/Numbers.h"

using tqXML::CXMLElement;

std::string_view FieldText(const CXMLElement& element, std::string_view name) {
    return element.FindAttrib(name) ? element.AttribText(name) : element.ChildText(name);
}

std::optional<double> FieldNumber(const CXMLElement& element, std::string_view name) {
    return ParseDouble(FieldText(element, name));
}

void WriteField(CXMLElement& element, std::string_view name, double value) {
    element.SetAttrib(name, NumberToText(value));
}

TURect<short> ReadRect(const CXMLElement& element) {
    constexpr double kFarthest = 16383;
    const auto field = [&](std::string_view name) { return FieldNumber(element, name).value_or(0); };
    const auto edge = [=](double value) { return RoundTo<short>(std::clamp(value, -kFarthest, kFarthest)); };
    const double left = field("left"), top = field("top");
    return {edge(top), edge(left), edge(top + field("height")), edge(left + field("width"))};
}

void WriteRect(CXMLElement& element, const TURect<short>& rect) {
    WriteField(element, "left", rect.left);
    WriteField(element, "top", rect.top);
    WriteField(element, "width", rect.Width());
    WriteField(element, "height", rect.Height());
}

TCRGBAColor ReadColor(const CXMLElement& element, TCRGBAColor fallback) {
    const auto channel = [&](std::string_view name, uint8_t missing) {
        return RoundTo<uint8_t>(FieldNumber(element, name).value_or(missing));
    };
    return {channel("red", fallback.red), channel("green", fallback.green), channel("blue", fallback.blue),
            channel("alpha", fallback.alpha)};
}

void WriteColor(CXMLElement& element, TCRGBAColor color) {
    WriteField(element, "red", color.red);
    WriteField(element, "green", color.green);
    WriteField(element, "blue", color.blue);
    if (color.alpha != TCRGBAColor().alpha) WriteField(element, "alpha", color.alpha);
}

TCPoint<double> ReadPoint(const CXMLElement& element) {
    return {FieldNumber(element, "h").value_or(0), FieldNumber(element, "v").value_or(0)};
}

void WritePoint(CXMLElement& element, TCPoint<double> point) {
    WriteField(element, "h", point.h);
    WriteField(element, "v", point.v);
}
