#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Export.h"
#include "framework/core/FixedString.h"
#include "framework/core/FourCC.h"

namespace tqXML {

// One element and everything below it. Texts are UTF-8. Copies are deep. Views and pointers that the readers return
// last as long as the element they came from is not changed.
class TRESK_API CXMLElement {
public:
    using Attribute = TCFixedStringPair<63, 127>;

    // A name longer than an element holds is cut before the first character that does not fit whole.
    explicit CXMLElement(std::string_view name = {}, std::string_view text = {});
    CXMLElement(const CXMLElement& other);
    CXMLElement(CXMLElement&&) noexcept;
    CXMLElement& operator=(CXMLElement other) noexcept;
    virtual ~CXMLElement();

    std::string_view GetName() const;
    const std::string& GetText() const;
    std::string_view GetTrimmedText() const;
    void SetText(std::string_view text);
    void AppendText(std::string_view text);
    // The text is written as a CDATA section.
    bool IsCData() const;
    void SetCData(bool isCData);

    const std::vector<Attribute>& GetAttribVec() const;
    // The whole part of the number that the attribute starts with, or 0. False, and no value, when it is missing.
    bool GetAttrib(std::string_view name, long& value) const;
    std::optional<std::string_view> FindAttrib(std::string_view name) const;
    // Trimmed; empty when missing.
    std::string_view AttribText(std::string_view name) const;
    // The fallback stands in for an attribute that is missing or malformed.
    long AttribLong(std::string_view name, long fallback = 0) const;
    double AttribDouble(std::string_view name, double fallback = 0) const;
    bool AttribBool(std::string_view name, bool fallback = false) const;
    // Replaces the value of an attribute of that name, or appends one. A name or value longer than the attribute holds
    // is cut before the first character that does not fit whole: half a character would be written as "?".
    CXMLElement& SetAttrib(std::string_view name, std::string_view value);

    // In document order: all children, or those of one name.
    std::vector<const CXMLElement*> Children() const;
    std::vector<const CXMLElement*> Children(std::string_view name) const;
    // The first child of that name, or the first that also has that attribute value; null when there is none.
    const CXMLElement* FindChild(std::string_view name) const;
    const CXMLElement* FindChild(std::string_view name, std::string_view attribute, std::string_view value) const;
    // As FindChild, but an empty element stands in for a missing one, so that lookups can be chained.
    const CXMLElement& Child(std::string_view name) const;
    bool HasChild(std::string_view name) const;
    // Trimmed; empty when missing.
    std::string_view ChildText(std::string_view name) const;
    // The fallback stands in for a child that is missing or malformed.
    long ChildLong(std::string_view name, long fallback = 0) const;
    double ChildDouble(std::string_view name, double fallback = 0) const;
    bool ChildBool(std::string_view name, bool fallback = false) const;
    TCFourCC ChildFourCC(std::string_view name, TCFourCC fallback = {}) const;

    // Both return the new last child, whose address stays the same when more are added.
    CXMLElement& AddChild(std::string_view name, std::string_view text = {});
    CXMLElement& AddChild(CXMLElement child);
    void RemoveChildren(std::string_view name);

private:
    TCFixedString<63> m_name;
    std::string m_text;
    bool m_isCData = false;
    std::vector<std::unique_ptr<CXMLElement>> m_children;
    std::vector<Attribute> m_attributes;
};

// Whole trees. The order of attributes and of children counts, and so do blanks in texts.
TRESK_API bool operator==(const CXMLElement& a, const CXMLElement& b);

// The root element; nothing for a document that is malformed or nested unreasonably deep, or when memory runs out.
TRESK_API std::optional<CXMLElement> ParseXML(std::string_view document);

// An indented UTF-8 document. Bytes that XML cannot hold become question marks. Empty only when memory ran out.
TRESK_API std::string WriteXML(const CXMLElement& root);

// The text as a document that WriteXML made gives it back: each byte that XML cannot hold is a question mark.
TRESK_API std::string WritableText(std::string_view text);

}  // namespace tqXML
