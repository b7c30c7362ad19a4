/*
 * Reads presets from XML text through MSXML. ReadPresetXml creates a document, loads the text into
 * it and turns each Preset element into one preset of the set, with ReadPreset picking the fields
 * by XPath. Strings are ANSI outside and BSTR inside, and the small helpers at the top convert
 * between them. COM must already be initialised on the calling thread.
 */
#include "support/Com.h"

#include <msxml2.h>

#include <optional>

#include "presets/PresetText.h"
#include "support/Encoding.h"
#include "support/Text.h"

namespace {

// MinGW declares IXMLDOMDocument2 without its id.
constexpr IID kDocument2Id = {0x2933BF95, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

constexpr char kParseError[] = "Failed to parse XML file";

// The length is passed along, so the view needs no terminating zero.
UniqueBstr MakeBstr(std::wstring_view text) { return UniqueBstr(SysAllocStringLen(text.data(), text.size())); }

// SysStringLen gives 0 for a null BSTR, which DescribeParseError relies on when no reason was
// obtained.
std::string BstrToAnsi(const UniqueBstr& text) { return ToAnsi({text.get(), SysStringLen(text.get())}); }

// Preset files come from anywhere, so the document takes no DTD and fetches nothing.
ComPtr<IXMLDOMDocument2> CreateDocument() {
    CLSID classId;
    ComPtr<IXMLDOMDocument2> document;
    Variant yes;
    yes.vt = VT_BOOL;
    yes.boolVal = VARIANT_TRUE;
    // Both settings must be in place before loadXML runs. If either is refused, the caller gets
    // null and not a document with looser settings.
    if (FAILED(CLSIDFromProgID(L"Msxml2.DOMDocument.6.0", &classId)) ||
        FAILED(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, kDocument2Id,
                                reinterpret_cast<void**>(document.GetAddressOf()))) ||
        FAILED(document->put_resolveExternals(VARIANT_FALSE)) ||
        FAILED(document->setProperty(MakeBstr(L"ProhibitDTD").get(), yes))) {
        return nullptr;
    }
    return document;
}

bool Load(IXMLDOMDocument2& document, std::string_view text) {
    VARIANT_BOOL loaded = VARIANT_FALSE;
    // For malformed text loadXML returns S_FALSE, which FAILED does not catch, so the flag is
    // tested as well.
    if (FAILED(document.loadXML(MakeBstr(SystemAnsiToWide(text)).get(), &loaded)) || !loaded) return false;
    // Wine accepts ProhibitDTD without acting on it.
    ComPtr<IXMLDOMDocumentType> documentType;
    // S_OK means that the text has a document type, and such text is refused.
    return document.get_doctype(&documentType) != S_OK;
}

std::string DescribeParseError(IXMLDOMDocument2& document) {
    ComPtr<IXMLDOMParseError> error;
    UniqueBstr reason;
    if (document.get_parseError(&error) == S_OK) error->get_reason(Out(reason));
    const std::string reasonText = BstrToAnsi(reason);
    return reasonText.empty() ? kParseError : kParseError + (": " + reasonText);
}

// Finds Preset elements at any depth below the root. Null means that there is no root or the
// search failed, while a document without presets gives an empty list.
ComPtr<IXMLDOMNodeList> PresetElements(IXMLDOMDocument2& document) {
    ComPtr<IXMLDOMElement> root;
    ComPtr<IXMLDOMNodeList> elements;
    if (document.get_documentElement(&root) == S_OK) root->getElementsByTagName(MakeBstr(L"Preset").get(), &elements);
    return elements;
}

std::optional<std::string> SelectText(IXMLDOMNode& context, std::wstring_view query) {
    ComPtr<IXMLDOMNode> node;
    UniqueBstr text;
    // No match is S_FALSE, a success code, hence the comparison with S_OK. An attribute that is
    // present but empty gives an empty string, not nullopt.
    if (context.selectSingleNode(MakeBstr(query).get(), &node) != S_OK) return std::nullopt;
    if (FAILED(node->get_text(Out(text)))) return std::nullopt;
    return BstrToAnsi(text);
}

// "PluginSpecific/Data" is passed over: it has no counterpart among the effect's chunks.
bool ReadPreset(IXMLDOMNode& element, CVeltoAudioPreset& preset) {
    const auto name = SelectText(element, L"./@Name");
    const auto genericType = SelectText(element, L"./@GenericType");
    const auto pluginName = SelectText(element, L"./PresetHeader/PluginName");
    const auto values = SelectText(element, L".//Parameters[@Type='RealWorld']");
    // All four must be present, though they may be empty.
    if (!name || !genericType || !pluginName || !values) return false;
    preset.SetName(*name);
    preset.SetPluginName(*pluginName);
    AppendXmlValues(preset, *genericType, *values);
    return true;
}

}  // namespace

bool CVeltoAudioPresetSet::ReadPresetXml(std::string_view text, std::string_view sourceName) {
    const ComPtr<IXMLDOMDocument2> document = CreateDocument();
    if (!document) return false;
    if (!Load(*document.Get(), UpToZero(text))) return Fail(DescribeParseError(*document.Get()));
    const ComPtr<IXMLDOMNodeList> elements = PresetElements(*document.Get());
    if (!elements) return Fail(kParseError);

    // The old presets go only once the text has parsed. An element that fails later leaves the
    // presets before it in the set.
    Clear();
    for (ComPtr<IXMLDOMNode> element; elements->nextNode(element.ReleaseAndGetAddressOf()) == S_OK;) {
        CVeltoAudioPreset preset;
        preset.SetSource(std::string(sourceName));
        if (!ReadPreset(*element.Get(), preset)) return Fail(kParseError);
        Add(std::move(preset));
    }
    return true;
}
