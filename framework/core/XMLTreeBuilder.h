#pragma once

#include "framework/core/ExpatBinding.h"
#include "framework/core/XMLElement.h"

namespace tqXML {

// Builds a tree from what is fed to XML_Parse, in as many pieces as the caller likes. An element's text is all of its
// own character data joined, except that mere indentation between children is dropped.
class TRESK_API CXMLTreeBuilder : public expatpp {
public:
    // Trees are copied, compared and destroyed recursively, so a deeper document fails to parse.
    static constexpr size_t kMaxDepth = 100;

    CXMLTreeBuilder();
    CXMLTreeBuilder(const CXMLTreeBuilder&) = delete;
    CXMLTreeBuilder& operator=(const CXMLTreeBuilder&) = delete;
    ~CXMLTreeBuilder() override;

    // False after a failed parse, even when its root was closed.
    bool IsBuildingDone() const;
    // Nothing until the root element has been closed.
    std::optional<CXMLElement> TakeTree();

    // Opens the root element.
    void startDocument(const XML_Char* name, const XML_Char** attributes);
    static void startDocumentCallback(void* self, const XML_Char* name, const XML_Char** attributes);

    void startElement(const XML_Char* name, const XML_Char** attributes) override;
    void endElement(const XML_Char* name) override;
    void charData(const XML_Char* characters, int length) override;
    void defaultHandler(const XML_Char* characters, int length) override;

protected:
    // The innermost element that is open; there must be one.
    CXMLElement& InnermostElement() const;

private:
    void Open(CXMLElement& element, const XML_Char** attributes);

    std::optional<CXMLElement> m_root;
    std::vector<CXMLElement*> m_openElements;
};

// As the other ParseXML, and says why it failed: kErrBadXML, or kErrOutOfMemory. A failure leaves the root as it was.
long ParseXML(std::string_view document, CXMLElement& root);
// The same through a builder of one's own, which is used once and tells where a malformed document went wrong.
long ParseXML(CXMLTreeBuilder& builder, std::string_view document, CXMLElement& root);

}  // namespace tqXML
