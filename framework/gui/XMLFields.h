#pragma once

// The small values of the GUI's descriptions. A field is an attribute or else a child element of that name.

#include <optional>
#include <string_view>

#include "framework/core/Color.h"
#include "framework/core/Geometry.h"
#include "framework/core/XMLElement.h"

// Trimmed; empty when missing.
std::string_view FieldText(const tqXML::CXMLElement& element, std::string_view name);
// Nothing when the field is missing or no finite number.
std::optional<double> FieldNumber(const tqXML::CXMLElement& element, std::string_view name);
void WriteField(tqXML::CXMLElement& element, std::string_view name, double value);

// left, top, width and height; a missing one is 0. Edges are limited to 16383 either way, so that sizes never overflow.
TURect<short> ReadRect(const tqXML::CXMLElement& element);
void WriteRect(tqXML::CXMLElement& element, const TURect<short>& rect);

// red, green, blue and alpha; a missing one is the fallback's.
TCRGBAColor ReadColor(const tqXML::CXMLElement& element, TCRGBAColor fallback = {});
void WriteColor(tqXML::CXMLElement& element, TCRGBAColor color);

// h and v; a missing one is 0.
TCPoint<double> ReadPoint(const tqXML::CXMLElement& element);
void WritePoint(tqXML::CXMLElement& element, TCPoint<double> point);
