#include "framework/core/XMLElement.h"

#include "framework/core/Numbers.h"
#include "support/Text.h"

namespace tqXML {
namespace {

bool ToBool(std::string_view text, bool fallback) {
    if (text == "true" || text == "yes") return true;
    if (text == "false" || text == "no") return false;
    return fallback;
}

}  // namespace

// Cut as attribute names are: a name whose cut left half a character would be written as a broken document.
CXMLElement::CXMLElement(std::string_view name, std::string_view text)
    : m_name(Utf8Prefix(name, decltype(m_name)::kCapacity)), m_text(text) {}

CXMLElement::CXMLElement(const CXMLElement& other)
    : m_name(other.m_name), m_text(other.m_text), m_isCData(other.m_isCData), m_attributes(other.m_attributes) {
    for (const auto& child : other.m_children) AddChild(*child);
}

CXMLElement::CXMLElement(CXMLElement&&) noexcept = default;

CXMLElement& CXMLElement::operator=(CXMLElement other) noexcept {
    m_name = other.m_name;
    m_text = std::move(other.m_text);
    m_isCData = other.m_isCData;
    m_children = std::move(other.m_children);
    m_attributes = std::move(other.m_attributes);
    return *this;
}

CXMLElement::~CXMLElement() = default;

std::string_view CXMLElement::GetName() const { return m_name; }
const std::string& CXMLElement::GetText() const { return m_text; }
std::string_view CXMLElement::GetTrimmedText() const { return Trim(m_text); }
void CXMLElement::SetText(std::string_view text) { m_text = text; }
void CXMLElement::AppendText(std::string_view text) { m_text += text; }
bool CXMLElement::IsCData() const { return m_isCData; }
void CXMLElement::SetCData(bool isCData) { m_isCData = isCData; }

const std::vector<CXMLElement::Attribute>& CXMLElement::GetAttribVec() const { return m_attributes; }

bool CXMLElement::GetAttrib(std::string_view name, long& value) const {
    std::optional<std::string_view> text = FindAttrib(name);
    // A long has 32 bits on Windows; so the value has them also where the tree is read natively.
    if (text) value = RoundTo<int32_t>(std::trunc(TakeNumber(*text).value_or(0)));
    return text.has_value();
}

std::optional<std::string_view> CXMLElement::FindAttrib(std::string_view name) const {
    for (const Attribute& attribute : m_attributes) {
        if (attribute.name.compare(name) == 0) return attribute.value;
    }
    return std::nullopt;
}

std::string_view CXMLElement::AttribText(std::string_view name) const { return Trim(FindAttrib(name).value_or("")); }

long CXMLElement::AttribLong(std::string_view name, long fallback) const {
    return ParseLong(AttribText(name)).value_or(fallback);
}

double CXMLElement::AttribDouble(std::string_view name, double fallback) const {
    return ParseDouble(AttribText(name)).value_or(fallback);
}

bool CXMLElement::AttribBool(std::string_view name, bool fallback) const { return ToBool(AttribText(name), fallback); }

CXMLElement& CXMLElement::SetAttrib(std::string_view name, std::string_view value) {
    Attribute added;
    added.name << Utf8Prefix(name, decltype(added.name)::kCapacity);
    added.value << Utf8Prefix(value, decltype(added.value)::kCapacity);
    const auto existing = std::ranges::find(m_attributes, added.name, &Attribute::name);
    if (existing != m_attributes.end()) {
        *existing = added;
    } else {
        m_attributes.push_back(added);
    }
    return *this;
}

std::vector<const CXMLElement*> CXMLElement::Children() const {
    std::vector<const CXMLElement*> children;
    for (const auto& child : m_children) children.push_back(child.get());
    return children;
}

std::vector<const CXMLElement*> CXMLElement::Children(std::string_view name) const {
    std::vector<const CXMLElement*> children = Children();
    std::erase_if(children, [name](const CXMLElement* child) { return child->GetName() != name; });
    return children;
}

const CXMLElement* CXMLElement::FindChild(std::string_view name) const {
    for (const auto& child : m_children) {
        if (child->GetName() == name) return child.get();
    }
    return nullptr;
}

const CXMLElement* CXMLElement::FindChild(std::string_view name, std::string_view attribute,
                                          std::string_view value) const {
    for (const auto& child : m_children) {
        if (child->GetName() == name && child->AttribText(attribute) == value) return child.get();
    }
    return nullptr;
}

const CXMLElement& CXMLElement::Child(std::string_view name) const {
    static const CXMLElement missing;
    const CXMLElement* child = FindChild(name);
    return child ? *child : missing;
}

bool CXMLElement::HasChild(std::string_view name) const { return FindChild(name) != nullptr; }
std::string_view CXMLElement::ChildText(std::string_view name) const { return Child(name).GetTrimmedText(); }

long CXMLElement::ChildLong(std::string_view name, long fallback) const {
    return ParseLong(ChildText(name)).value_or(fallback);
}

double CXMLElement::ChildDouble(std::string_view name, double fallback) const {
    return ParseDouble(ChildText(name)).value_or(fallback);
}

bool CXMLElement::ChildBool(std::string_view name, bool fallback) const { return ToBool(ChildText(name), fallback); }

TCFourCC CXMLElement::ChildFourCC(std::string_view name, TCFourCC fallback) const {
    return TCFourCC::Parse(ChildText(name)).value_or(fallback);
}

CXMLElement& CXMLElement::AddChild(std::string_view name, std::string_view text) {
    return AddChild(CXMLElement(name, text));
}

CXMLElement& CXMLElement::AddChild(CXMLElement child) {
    return *m_children.emplace_back(std::make_unique<CXMLElement>(std::move(child)));
}

void CXMLElement::RemoveChildren(std::string_view name) {
    std::erase_if(m_children, [name](const auto& child) { return child->GetName() == name; });
}

bool operator==(const CXMLElement& a, const CXMLElement& b) {
    return a.GetName() == b.GetName() && a.GetText() == b.GetText() && a.IsCData() == b.IsCData() &&
           a.GetAttribVec() == b.GetAttribVec() &&
           std::ranges::equal(a.Children(), b.Children(), [](auto* left, auto* right) { return *left == *right; });
}

}  // namespace tqXML
