#include <expat.h>

#include "framework/core/XMLTreeBuilder.h"
#include "framework/gui/LayoutExcerpt.h"
#include "tests/fuzz/Exercise.h"

namespace {

bool IsWellFormed(std::string_view document) {
    const XML_Parser parser = XML_ParserCreate(nullptr);
    const bool parsed = XML_Parse(parser, document.data(), int(document.size()), true) == XML_STATUS_OK;
    XML_ParserFree(parser);
    return parsed;
}

}  // namespace

// What the cut leaves out was checked by the scan alone, so the excerpt must parse exactly where the whole document
// does, both as XML and as a tree, and give the tree that the whole one gives without the other layouts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view document(reinterpret_cast<const char*>(data), size);
    // Malformed, or deeper than the tree builder takes.
    const std::optional<tqXML::CXMLElement> whole = tqXML::ParseXML(document);
    for (const TCFourCC code : {TCFourCC("ORRA"), TCFourCC("ORRB")}) {
        const std::optional<std::string> excerpt = CutOtherLayouts(document, code);
        if (!excerpt) continue;
        Require(excerpt->size() <= size, "the excerpt is a part of the document");
        Require(IsWellFormed(*excerpt) == IsWellFormed(document), "the excerpt parses where the whole document does");
        const std::optional<tqXML::CXMLElement> cut = tqXML::ParseXML(*excerpt);
        Require(cut.has_value() == whole.has_value(), "the excerpt makes a tree where the whole document does");
        if (!whole) continue;
        Require(*cut == FilterByLayout(*whole, code), "the excerpt reads as the whole document's layout");
    }
    return 0;
}
