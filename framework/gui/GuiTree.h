#pragma once

// What the readers of the GUI tree share. GUI_TREE.md describes the elements.

#include <algorithm>
#include <string>
#include <string_view>

#include "framework/core/Errors.h"
#include "framework/core/Geometry.h"
#include "framework/core/XMLElement.h"
#include "framework/gui/Image.h"
#include "framework/gui/LayoutExcerpt.h"

// Thrown while a tree is read. CStandardGUI_X turns it into its code and a trace line.
struct GuiTreeError {
    long code;
    std::string message;
};

template <typename T>
struct Keyword {
    std::string_view name;
    T value;
};

template <typename T, size_t N>
T ParseKeyword(const Keyword<T> (&table)[N], std::string_view name) {
    for (const Keyword<T>& keyword : table) {
        if (keyword.name == name) return keyword.value;
    }
    throw GuiTreeError{kErrBadXML, "unknown keyword \"" + std::string(name) + '"'};
}

template <typename T, size_t N>
std::string_view KeywordOf(const Keyword<T> (&table)[N], T value) {
    return std::ranges::find(table, value, &Keyword<T>::value)->name;
}

// The same from a document, without ever building the other layouts. Throws when the document is malformed.
tqXML::CXMLElement ParseLayout(std::string_view document, TCFourCC code);

// The rectangle in the child of that name; empty without one. Throws for a field that is missing or absurd.
TURect<short> ReadTreeRect(const tqXML::CXMLElement& parent, std::string_view name);
// Writes nothing for an empty rectangle.
void WriteTreeRect(tqXML::CXMLElement& parent, std::string_view name, const TURect<short>& rect);

// The image that the element names by ResID or by its text. Throws when it names none.
CTQImage ReadTreeImage(const tqXML::CXMLElement& element);
// The same for the child of that name, which the message names also when it is missing.
CTQImage ReadTreeImage(const tqXML::CXMLElement& parent, std::string_view name);
// The Bitmap child of that Type; not valid without one.
CTQImage ReadTreeBitmap(const tqXML::CXMLElement& parent, std::string_view type);
// Writes nothing for an image that is not valid.
void WriteTreeBitmap(tqXML::CXMLElement& parent, std::string_view type, const CTQImage& image);
// Gives the image its size. Throws when it is valid and its resource is missing.
void FinishTreeImage(CTQImage& image, const CGraphicManagerAbs& manager);
