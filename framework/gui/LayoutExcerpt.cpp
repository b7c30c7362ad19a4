#include "framework/gui/LayoutExcerpt.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

#include "framework/core/XMLTreeBuilder.h"
#include "support/Text.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }
// Printable ASCII but the characters that open markup or a reference, and those that may end one.
bool IsPlainText(char c) { return (c >= ' ' && c <= '~' && c != '<' && c != '&' && c != '>') || IsSpace(c); }

// An element that is open in the scan, with what the parser's view of its own text depends on.
struct OpenElement {
    std::string_view name;
    bool childCut = false, childKept = false;
    bool hasText = false, hasInk = false;

    // The parser drops mere blanks between children, so with all of them cut out the blanks would stay.
    bool LosesItsIndentation() const { return childCut && !childKept && hasText && !hasInk; }
};

struct Tag {
    enum Kind { kStart, kEnd, kEmpty } kind = kStart;
    std::string_view name;
    std::optional<std::string_view> layouts;
};

// Reads the plainest form of the markup, and stops at anything else.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_text(text) {}

    size_t Position() const { return m_at; }
    bool AtEnd() const { return m_at == m_text.size(); }

    // Up to the next tag or the end. Outside the root element, only blanks.
    bool ReadText(bool blanksOnly) {
        for (; !AtEnd() && m_text[m_at] != '<'; ++m_at) {
            if (!(blanksOnly ? IsSpace(m_text[m_at]) : IsPlainText(m_text[m_at]))) return false;
        }
        return true;
    }

    // A start, end or empty-element tag, with attributes in double quotes, each name once.
    bool ReadTag(Tag& tag) {
        tag = {};
        if (!Take('<')) return false;
        if (Take('/')) tag.kind = Tag::kEnd;
        if (!ReadName(tag.name)) return false;
        // More attributes than any element of the tree has are left to the parser.
        std::array<std::string_view, 16> attributes;
        size_t count = 0;
        for (;;) {
            const bool spaced = SkipSpace();
            if (Take('>')) return true;
            if (tag.kind == Tag::kEnd) return false;
            if (Take('/')) {
                tag.kind = Tag::kEmpty;
                return Take('>');
            }
            std::string_view name, value;
            if (!spaced || !ReadName(name) || count == attributes.size() ||
                std::ranges::count(std::span(attributes).first(count), name) > 0) {
                return false;
            }
            attributes[count++] = name;
            SkipSpace();
            if (!Take('=')) return false;
            SkipSpace();
            if (!ReadValue(value)) return false;
            if (name == kLayoutsAttribute) {
                // A parser would turn blanks into spaces, and an element would keep only the start of a longer list.
                if (std::ranges::any_of(value, IsSpace) || value.size() > kMostLayoutsKept) return false;
                tag.layouts = value;
            }
        }
    }

private:
    bool Take(char c) {
        if (AtEnd() || m_text[m_at] != c) return false;
        ++m_at;
        return true;
    }

    bool SkipSpace() {
        const size_t start = m_at;
        while (!AtEnd() && IsSpace(m_text[m_at])) ++m_at;
        return m_at > start;
    }

    bool ReadName(std::string_view& name) {
        const size_t start = m_at;
        if (AtEnd() || !IsNameStart(m_text[m_at])) return false;
        while (!AtEnd() && IsNameChar(m_text[m_at])) ++m_at;
        name = m_text.substr(start, m_at - start);
        return true;
    }

    bool ReadValue(std::string_view& value) {
        if (!Take('"')) return false;
        const size_t start = m_at;
        for (; !AtEnd() && m_text[m_at] != '"'; ++m_at) {
            if (!IsPlainText(m_text[m_at]) && m_text[m_at] != '>') return false;
        }
        value = m_text.substr(start, m_at - start);
        return Take('"');
    }

    std::string_view m_text;
    size_t m_at = 0;
};

}  // namespace

bool NamesLayout(std::string_view list, TCFourCC code) {
    return std::ranges::any_of(SplitTokens(list, ";"), [=](auto item) { return TCFourCC::Parse(item) == code; });
}

tqXML::CXMLElement FilterByLayout(const tqXML::CXMLElement& element, TCFourCC code) {
    tqXML::CXMLElement copy(element.GetName(), element.GetText());
    for (const tqXML::CXMLElement::Attribute& attribute : element.GetAttribVec()) {
        copy.SetAttrib(attribute.name, attribute.value);
    }
    for (const tqXML::CXMLElement* child : element.Children()) {
        const std::optional<std::string_view> layouts = child->FindAttrib(kLayoutsAttribute);
        if (!layouts || NamesLayout(*layouts, code)) copy.AddChild(FilterByLayout(*child, code));
    }
    return copy;
}

std::optional<std::string> CutOtherLayouts(std::string_view document, TCFourCC code) {
    constexpr size_t kNotCutting = SIZE_MAX;
    Scanner scanner(document);
    std::string excerpt;
    std::vector<OpenElement> open;
    // The depth of the element being cut out, and the end of what has been kept before it.
    size_t cutDepth = kNotCutting, keptUpTo = 0;
    bool rootRead = false;
    // A CR at the end of what is kept and an LF at the start of what follows it would make one line end, not two.
    const auto keepUpTo = [&](size_t end) {
        const std::string_view piece = document.substr(keptUpTo, end - keptUpTo);
        if (excerpt.ends_with('\r') && piece.starts_with('\n')) return false;
        excerpt.append(piece);
        return true;
    };
    for (size_t textStart = 0; scanner.ReadText(open.empty()); textStart = scanner.Position()) {
        const std::string_view text = document.substr(textStart, scanner.Position() - textStart);
        if (cutDepth == kNotCutting && !open.empty() && !text.empty()) {
            open.back().hasText = true;
            open.back().hasInk |= !std::ranges::all_of(text, IsSpace);
        }
        if (scanner.AtEnd()) {
            if (!rootRead || !open.empty() || !keepUpTo(document.size())) return std::nullopt;
            return excerpt;
        }
        const size_t start = scanner.Position();
        Tag tag;
        if (!scanner.ReadTag(tag)) return std::nullopt;
        if (tag.kind == Tag::kEnd) {
            if (open.empty() || open.back().name != tag.name) return std::nullopt;
            if (cutDepth == kNotCutting && open.back().LosesItsIndentation()) return std::nullopt;
            open.pop_back();
        } else {
            if (open.empty() && std::exchange(rootRead, true)) return std::nullopt;
            // The tree builder refuses the whole document for a deeper element, whichever layout it belongs to.
            if (open.size() == tqXML::CXMLTreeBuilder::kMaxDepth) return std::nullopt;
            if (cutDepth == kNotCutting) {
                const bool cut = tag.layouts && !NamesLayout(*tag.layouts, code);
                // Without its root, what is left would be no document.
                if (cut && open.empty()) return std::nullopt;
                if (cut && !keepUpTo(start)) return std::nullopt;
                if (cut) cutDepth = open.size();
                if (!open.empty()) (cut ? open.back().childCut : open.back().childKept) = true;
            }
            if (tag.kind == Tag::kStart) open.push_back({tag.name});
        }
        if (cutDepth == open.size()) {
            cutDepth = kNotCutting;
            keptUpTo = scanner.Position();
        }
    }
    return std::nullopt;
}
