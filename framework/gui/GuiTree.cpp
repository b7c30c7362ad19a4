#include "framework/gui/GuiTree.h"

#include <vector>

#include "framework/core/Numbers.h"
#include "framework/core/XMLTreeBuilder.h"
#include "framework/gui/LayoutExcerpt.h"
#include "framework/gui/XMLFields.h"
#include "support/Text.h"

using tqXML::CXMLElement;

namespace {

// Keeps every sum of two coordinates within 16 bits.
constexpr long kMaxCoordinate = 8000;

class LayoutBuilder : public tqXML::CXMLTreeBuilder {
public:
    explicit LayoutBuilder(TCFourCC code) : m_code(code) {}

    void startElement(const XML_Char* name, const XML_Char** attributes) override {
        // Skipped elements count towards the depth that the whole tree may have.
        if (m_lostChild.size() + m_skippedDepth == kMaxDepth) return Abort();
        if (m_skippedDepth > 0 || !IsInLayout(attributes)) {
            if (m_skippedDepth++ == 0 && !m_lostChild.empty()) m_lostChild.back() = true;
        } else {
            CXMLTreeBuilder::startElement(name, attributes);
            m_lostChild.push_back(false);
        }
    }

    void endElement(const XML_Char* name) override {
        if (m_skippedDepth > 0) {
            --m_skippedDepth;
            return;
        }
        // A skipped child still stands between blanks that the whole tree drops as indentation.
        CXMLElement& element = InnermostElement();
        if (m_lostChild.back() && element.GetTrimmedText().empty()) element.SetText("");
        m_lostChild.pop_back();
        CXMLTreeBuilder::endElement(name);
    }

    void charData(const XML_Char* characters, int length) override {
        if (m_skippedDepth == 0) CXMLTreeBuilder::charData(characters, length);
    }

    void defaultHandler(const XML_Char*, int) override {}

private:
    bool IsInLayout(const XML_Char** attributes) const {
        for (; *attributes; attributes += 2) {
            // As much of the list as the element would keep.
            if (attributes[0] == kLayoutsAttribute) {
                return NamesLayout(Utf8Prefix(attributes[1], kMostLayoutsKept), m_code);
            }
        }
        return true;
    }

    TCFourCC m_code;
    size_t m_skippedDepth = 0;
    // For each element that is open, whether a child of it was skipped.
    std::vector<bool> m_lostChild;
};

GuiTreeError NoImageId(std::string_view name) { return {kErrBadXML, std::string(name) + " has no usable image id"}; }

// Throws when memory runs out, which neither the cut nor the whole document would mend.
std::optional<CXMLElement> ParseFiltered(std::string_view text, TCFourCC code, int* faultLine = nullptr) {
    LayoutBuilder builder(code);
    CXMLElement tree;
    const long parsed = tqXML::ParseXML(builder, text, tree);
    if (parsed == kErrOutOfMemory) throw GuiTreeError{parsed, "there is not memory enough to read it"};
    if (parsed && faultLine) *faultLine = builder.XML_GetCurrentLineNumber();
    return parsed ? std::nullopt : std::optional(std::move(tree));
}

}  // namespace

CXMLElement ParseLayout(std::string_view document, TCFourCC code) {
    // Most of the tree belongs to the other layouts. The cut is taken only where it parses; otherwise the whole
    // document is parsed, so that a fault is reported where it stands.
    if (const std::optional<std::string> excerpt = CutOtherLayouts(document, code)) {
        if (std::optional<CXMLElement> tree = ParseFiltered(*excerpt, code)) return std::move(*tree);
    }
    int faultLine = 0;
    std::optional<CXMLElement> tree = ParseFiltered(document, code, &faultLine);
    if (!tree) throw GuiTreeError{kErrBadXML, Format("malformed in line %d", faultLine)};
    return std::move(*tree);
}

TURect<short> ReadTreeRect(const CXMLElement& parent, std::string_view name) {
    const CXMLElement* element = parent.FindChild(name);
    if (!element) return {};
    const auto read = [&](const char* field, long minimum) {
        const std::optional<long> value = ParseLong(FieldText(*element, field));
        if (!value || *value < minimum || *value > kMaxCoordinate) {
            throw GuiTreeError{kErrBadXML, std::string(name) + " has no usable " + field};
        }
        return static_cast<short>(*value);
    };
    return TURect<short>::FromLeftTopWidthHeight(read("left", -kMaxCoordinate), read("top", -kMaxCoordinate),
                                                 read("width", 0), read("height", 0));
}

void WriteTreeRect(CXMLElement& parent, std::string_view name, const TURect<short>& rect) {
    if (!rect.IsEmpty()) WriteRect(parent.AddChild(name), rect);
}

CTQImage ReadTreeImage(const CXMLElement& element) {
    std::optional<long> id = ParseLong(FieldText(element, "ResID"));
    if (!id) id = ParseLong(element.GetText());
    if (!id || *id < 0 || *id > INT16_MAX) throw NoImageId(element.GetName());
    return CTQImage(static_cast<short>(*id));
}

CTQImage ReadTreeImage(const CXMLElement& parent, std::string_view name) {
    const CXMLElement* element = parent.FindChild(name);
    if (!element) throw NoImageId(name);
    return ReadTreeImage(*element);
}

CTQImage ReadTreeBitmap(const CXMLElement& parent, std::string_view type) {
    for (const CXMLElement* bitmap : parent.Children("Bitmap")) {
        if (bitmap->AttribText("Type") == type) return ReadTreeImage(*bitmap);
    }
    return CTQImage();
}

void WriteTreeBitmap(CXMLElement& parent, std::string_view type, const CTQImage& image) {
    if (!image.IsValid()) return;
    parent.AddChild("Bitmap").SetAttrib("Type", type).SetAttrib("ResID", std::to_string(image.GetResID()));
}

void FinishTreeImage(CTQImage& image, const CGraphicManagerAbs& manager) {
    if (image.IsValid() && !image.FinishCreate(manager)) {
        throw GuiTreeError{kErrResourceNotFound, Format("image %d is missing", image.GetResID())};
    }
}
