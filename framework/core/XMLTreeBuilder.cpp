#include "framework/core/XMLTreeBuilder.h"

#include <utility>

#include "framework/core/Shield.h"

namespace tqXML {

CXMLTreeBuilder::CXMLTreeBuilder() = default;
CXMLTreeBuilder::~CXMLTreeBuilder() = default;

bool CXMLTreeBuilder::IsBuildingDone() const { return m_root && m_openElements.empty() && !IsAborted(); }

std::optional<CXMLElement> CXMLTreeBuilder::TakeTree() {
    if (!IsBuildingDone()) return std::nullopt;
    return std::exchange(m_root, std::nullopt);
}

void CXMLTreeBuilder::startDocument(const XML_Char* name, const XML_Char** attributes) {
    m_openElements.clear();
    Open(m_root.emplace(name), attributes);
}

void CXMLTreeBuilder::startDocumentCallback(void* self, const XML_Char* name, const XML_Char** attributes) {
    static_cast<CXMLTreeBuilder*>(self)->startDocument(name, attributes);
}

void CXMLTreeBuilder::startElement(const XML_Char* name, const XML_Char** attributes) {
    if (m_openElements.empty()) return startDocument(name, attributes);
    if (m_openElements.size() == kMaxDepth) return Abort();
    Open(m_openElements.back()->AddChild(name), attributes);
}

void CXMLTreeBuilder::endElement(const XML_Char*) {
    CXMLElement& element = InnermostElement();
    if (element.GetTrimmedText().empty() && !element.Children().empty()) element.SetText("");
    m_openElements.pop_back();
}

void CXMLTreeBuilder::charData(const XML_Char* characters, int length) {
    m_openElements.back()->AppendText(std::string_view(characters, length));
}

void CXMLTreeBuilder::defaultHandler(const XML_Char* characters, int length) {
    if (std::string_view(characters, length) == "<![CDATA[") m_openElements.back()->SetCData(true);
}

CXMLElement& CXMLTreeBuilder::InnermostElement() const { return *m_openElements.back(); }

void CXMLTreeBuilder::Open(CXMLElement& element, const XML_Char** attributes) {
    for (; *attributes; attributes += 2) element.SetAttrib(attributes[0], attributes[1]);
    m_openElements.push_back(&element);
}

long ParseXML(std::string_view document, CXMLElement& root) {
    return Shielded([&] {
        CXMLTreeBuilder builder;
        return ParseXML(builder, document, root);
    });
}

long ParseXML(CXMLTreeBuilder& builder, std::string_view document, CXMLElement& root) {
    return Shielded([&] {
        if (!builder.XML_Parse(document.data(), static_cast<int>(document.size()), true)) {
            return builder.XML_GetErrorCode() == XML_ERROR_NO_MEMORY ? kErrOutOfMemory : kErrBadXML;
        }
        std::optional<CXMLElement> tree = builder.TakeTree();
        if (!tree) return kErrBadXML;
        root = std::move(*tree);
        return kNoError;
    });
}

std::optional<CXMLElement> ParseXML(std::string_view document) {
    std::optional<CXMLElement> root(std::in_place);
    if (ParseXML(document, *root)) root.reset();
    return root;
}

}  // namespace tqXML
