#include <expat.h>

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

// What the cut leaves out was checked by the scan alone, so the excerpt must parse exactly where the whole does.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view document(reinterpret_cast<const char*>(data), size);
    for (const TCFourCC code : {TCFourCC("ORRA"), TCFourCC("ORRB")}) {
        const std::optional<std::string> excerpt = CutOtherLayouts(document, code);
        if (!excerpt) continue;
        Require(excerpt->size() <= size, "the excerpt is a part of the document");
        Require(IsWellFormed(*excerpt) == IsWellFormed(document), "the excerpt parses where the whole document does");
    }
    return 0;
}
