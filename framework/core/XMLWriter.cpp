/*
 * Serialises an element tree to UTF-8 text in one recursive pass that appends to a single string.
 * Text and attribute values are split into characters by ForEachWritable, which swaps unusable
 * bytes for question marks, and Escape then picks a replacement by context. Escape also looks at
 * the output written so far, so characters must be appended in order, one at a time.
 */
#include "framework/core/XMLElement.h"

#include "framework/core/Shield.h"

namespace tqXML {
namespace {

enum class Context { kText, kAttribute, kCData };

// The length of the UTF-8 sequence that the text starts with; 0 when it is broken or no character of XML.
size_t CharacterLength(std::string_view text) {
    // Reads the first byte unchecked, so the text must not be empty.
    const auto lead = static_cast<uint8_t>(text[0]);
    if (lead < 0x80) return lead >= ' ' || lead == '\t' || lead == '\n' || lead == '\r' ? 1 : 0;
    const size_t length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || length > text.size()) return 0;
    // The shift binds tighter than the mask and leaves the lead byte's payload bits. For E2 82 AC
    // the length is 3, the mask 0x0F, and the code grows from 0x2 to 0x82 to 0x20AC.
    char32_t code = lead & 0x7F >> length;
    for (const char next : text.substr(1, length - 1)) {
        if ((next & 0xC0) != 0x80) return 0;
        code = code << 6 | (next & 0x3F);
    }
    // Refuses overlong forms: C0 80 decodes to 0, which is below the 0x80 that two bytes must
    // reach.
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool excluded = (code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE || code == 0xFFFF || code > 0x10FFFF;
    return code >= kSmallestOfLength[length] && !excluded ? length : 0;
}

// What stands for the character, or null when it can stand for itself.
const char* Escape(char character, Context context, std::string_view written) {
    if (context == Context::kCData) {
        // A parser turns a bare carriage return into a line feed, and a CDATA section can't hold a
        // reference, so the section is closed around it.
        if (character == '\r') return "]]>&#13;<![CDATA[";
        // The text "]]>" would end the section early. It comes out as "]]]]><![CDATA[>", which
        // reads back as the same three characters.
        return character == '>' && written.ends_with("]]") ? "]]><![CDATA[>" : nullptr;
    }
    switch (character) {
        case '&': return "&amp;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        case '\r': return "&#13;";
        case '"': return context == Context::kAttribute ? "&quot;" : nullptr;
        // Literal line feeds and tabs in an attribute would be read back as spaces.
        case '\n': return context == Context::kAttribute ? "&#10;" : nullptr;
        case '\t': return context == Context::kAttribute ? "&#9;" : nullptr;
        default: return nullptr;
    }
}

// Hands over each character in turn, and a question mark for each byte that belongs to none that XML can hold.
template <typename Take>
void ForEachWritable(std::string_view text, Take take) {
    while (!text.empty()) {
        const size_t length = CharacterLength(text);
        take(length == 0 ? std::string_view("?") : text.substr(0, length));
        // A broken sequence has length 0, so at least one byte must go or the loop would not end.
        text.remove_prefix(std::max<size_t>(length, 1));
    }
}

void AppendEscaped(std::string& out, std::string_view text, Context context) {
    ForEachWritable(text, [&](std::string_view character) {
        // The first byte is enough, because only ASCII characters have escapes and a multi-byte
        // lead is 0xC0 or more.
        const char* escape = Escape(character[0], context, out);
        out += escape ? escape : character;
    });
}

void AppendElement(std::string& out, const CXMLElement& element, size_t depth) {
    out.append("<").append(element.GetName());
    for (const CXMLElement::Attribute& attribute : element.GetAttribVec()) {
        out.append(" ").append(attribute.name.c_str()).append("=\"");
        AppendEscaped(out, attribute.value, Context::kAttribute);
        out += '"';
    }
    const std::vector<const CXMLElement*> children = element.Children();
    // An empty CDATA element counts as having text, so its section is written and the flag
    // survives instead of collapsing to "/>".
    const bool hasText = !element.GetText().empty() || element.IsCData();
    if (!hasText && children.empty()) {
        out += "/>";
        return;
    }

    out += element.IsCData() ? "><![CDATA[" : ">";
    // All of the text goes before the first child, wherever it stood among the children in a
    // parsed document.
    AppendEscaped(out, element.GetText(), element.IsCData() ? Context::kCData : Context::kText);
    if (element.IsCData()) out += "]]>";

    // Indentation would become part of an element's text if it has any.
    const auto newLine = [&](size_t level) {
        if (!hasText) out.append("\n").append(2 * level, ' ');
    };
    for (const CXMLElement* child : children) {
        newLine(depth + 1);
        AppendElement(out, *child, depth + 1);
    }
    newLine(depth);
    out.append("</").append(element.GetName()).append(">");
}

}  // namespace

std::string WritableText(std::string_view text) {
    std::string writable;
    ForEachWritable(text, [&](std::string_view character) { writable += character; });
    return writable;
}

std::string WriteXML(const CXMLElement& root) {
    return ShieldedOrEmpty([&] {
        std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        AppendElement(out, root, 0);
        return out + '\n';
    });
}

}  // namespace tqXML
