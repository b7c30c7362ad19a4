#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/FourCC.h"
#include "framework/core/XMLElement.h"

// The attribute that names the layouts of an element. An element without it belongs to all.
constexpr std::string_view kLayoutsAttribute = "SubComp";
// An element keeps no more of the list than an attribute holds, so what lies beyond names no layout.
constexpr size_t kMostLayoutsKept = decltype(tqXML::CXMLElement::Attribute::value)::kCapacity;

// Whether a SubComp list, codes separated by ";", names the layout.
bool NamesLayout(std::string_view list, TCFourCC code);

// A copy without the elements whose SubComp attribute leaves the layout out.
tqXML::CXMLElement FilterByLayout(const tqXML::CXMLElement& element, TCFourCC code);

// The document without the elements whose SubComp attribute leaves the layout out, cut by a quick scan rather than
// parsed, so that one layout costs what its own elements cost. The scan checks what it cuts out as a parser would
// and gives nothing for any document that holds what it does not know (a reference, a comment, a declaration, a
// byte beyond ASCII), where the cut would change the text that the parser makes (a CR and an LF meeting across it,
// blanks left with no child to stand between), or where the tree builder would not take the whole (an element deeper
// than it builds) or keep what the scan read (a SubComp list longer than an element keeps): the caller then parses the
// whole document. So what it gives parses where the document would, fails where that would fail, and reads as the
// whole document's FilterByLayout.
std::optional<std::string> CutOtherLayouts(std::string_view document, TCFourCC code);
