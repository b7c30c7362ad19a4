/*
 * Converts presets to and from their XML tree, and moves such trees in from resources and in and
 * out of files. Both sources end in ReadPresetTree, which builds the whole list or gives nothing,
 * and the callers' objects are assigned after the last check. Each text of the header passes
 * through one table that reading and writing share. What ReadData and WriteData handle has to stay
 * in step in the same way, but by hand.
 */
#include "framework/core/PresetDocument.h"

#include <algorithm>

#include "framework/core/Algorithm.h"
#include "framework/core/Numbers.h"
#include "framework/core/XMLTreeBuilder.h"
#include "support/Files.h"
#include "support/Text.h"

using tqXML::CXMLElement;

namespace {

constexpr std::string_view kRootName = "PresetXMLTree";
constexpr std::string_view kRealWorld = "RealWorld";
constexpr std::string_view kKeepMark = "*";
// The largest database holds 65,535 presets, as many as its blobs can count. A file of as many presets as the panel
// saves them takes 232,387,194 bytes: 3,546 a preset, with a name of 127 bytes and 148 values of 20 characters such as
// -0.30000000000000004, and 84 for the document around them. This leaves some 38 bytes a preset for other texts.
constexpr uint64_t kLargestPresetsFile = 224u << 20;
// For the setups -1, 0 and 1.
constexpr std::string_view kSetupNames[] = {"CURRENT", "SETUP_A", "SETUP_B"};

// Ties an element of the header to its getter and setter. A new text needs just a new row to be
// both read and written.
struct HeaderText {
    std::string_view element;
    const std::string& (CPresetInfo::*get)() const;
    void (CPresetInfo::*set)(const std::string&);
};

constexpr HeaderText kHeaderTexts[] = {
    {"PluginName", &CPresetInfo::GetPluginName, &CPresetInfo::SetPluginName},
    {"PluginVersion", &CPresetInfo::GetPluginVersion, &CPresetInfo::SetPluginVersion},
    {"PresetVersion", &CPresetInfo::GetPresetVersion, &CPresetInfo::SetPresetVersion},
    {"Group", &CPresetInfo::GetGroupType, &CPresetInfo::SetGroupType},
    {"Info", &CPresetInfo::GetInfoString, &CPresetInfo::SetInfoString},
    {"ActiveSetup", &CPresetInfo::GetActiveSetup, &CPresetInfo::SetActiveSetup},
};

// The text "0.5 * -3" gives the values 0.5, 0 and -3 with the marks 0, 1 and 0. Another Type, or a
// word that is neither a number nor the mark, gives false with the words before it already stored,
// so the caller has to drop the data.
bool ReadValues(const CXMLElement& parameters, sPresetData& data) {
    if (parameters.AttribText("Type") != kRealWorld) return false;
    for (std::string_view rest = parameters.GetTrimmedText(); !rest.empty();) {
        // rest begins with a word on each pass, as it has been trimmed. At the last word
        // find_first_of gives npos, and substr then takes all that is left.
        const std::string_view word = rest.substr(0, rest.find_first_of(" \t\r\n"));
        rest = Trim(rest.substr(word.size()));
        const std::optional<double> value = ParseDouble(word);
        if (!value && word != kKeepMark) return false;
        // A marked parameter still takes a place in both lists, because the position in them is
        // the parameter number.
        data.values.push_back(value.value_or(0));
        data.keepMarks.push_back(!value);
    }
    return true;
}

std::unique_ptr<sPluginSpecific> ReadPluginSpecific(const CXMLElement& element) {
    auto record = std::make_unique<sPluginSpecific>();
    record->dataType = element.AttribText("DataType");
    record->tagId = element.AttribLong("TagID");
    record->tagName = element.AttribText("TagName");
    record->content = element.GetTrimmedText();
    // The attributes that have no field of their own are kept in their order, so that WriteData
    // can put them back.
    for (const auto& attribute : element.GetAttribVec()) {
        if (attribute.name != "DataType" && attribute.name != "TagID" && attribute.name != "TagName") {
            record->descriptors.push_back(attribute);
        }
    }
    return record;
}

bool ReadData(const CXMLElement& element, sPresetData& data) {
    // A missing Setup attribute means the active setup, whereas an unknown name is damage.
    const auto setup = std::ranges::find(kSetupNames, element.FindAttrib("Setup").value_or(kSetupNames[0]));
    if (setup == std::end(kSetupNames)) return false;
    // The names start at setup -1, so "SETUP_B" at position 2 gives 2 - 1 = 1, which is kSetupB.
    data.setup = setup - kSetupNames - 1;
    for (const CXMLElement* child : element.Children("PluginSpecific")) {
        data.pluginSpecific.push_back(ReadPluginSpecific(*child));
    }
    if (const CXMLElement* own = element.FindChild(sPresetData::kElementName)) data.pluginSpecificElement = *own;
    const CXMLElement* parameters = element.FindChild("Parameters");
    // Data without a Parameters element is valid; its values stay empty, and such a preset leaves
    // the parameters alone.
    return !parameters || ReadValues(*parameters, data);
}

void WriteData(const sPresetData& data, CXMLElement& element) {
    // The clamp keeps the index within the three names: -1 gives index 0, and a setup of 5 would
    // be written as "SETUP_B".
    element.SetAttrib("Setup", kSetupNames[std::clamp(data.setup, -1, 1) + 1]);
    if (!data.values.empty()) {
        std::string words;
        for (size_t param = 0; param < data.values.size(); ++param) {
            if (param > 0) words += ' ';
            // Infinities and NaN are written as the keep mark too, so reading the file back leaves
            // those parameters as they are.
            const bool usable = data.HasValue(param) && std::isfinite(data.values[param]);
            words += usable ? NumberToText(data.values[param]) : std::string(kKeepMark);
        }
        element.AddChild("Parameters", words).SetAttrib("Type", kRealWorld);
    }
    for (const auto& record : data.pluginSpecific) {
        CXMLElement& child = element.AddChild("PluginSpecific", record->content);
        child.SetAttrib("DataType", record->dataType);
        child.SetAttrib("TagID", std::to_string(record->tagId));
        child.SetAttrib("TagName", record->tagName);
        for (const auto& descriptor : record->descriptors) child.SetAttrib(descriptor.name, descriptor.value);
    }
    // An element with nothing but its name is left out. The reader then keeps the default element,
    // which is equal to it.
    if (data.pluginSpecificElement != CXMLElement(sPresetData::kElementName)) {
        element.AddChild(data.pluginSpecificElement);
    }
}

}  // namespace

std::optional<std::vector<CPresetInfo>> ReadPresetTree(const CXMLElement& root, EMenuItemType section) {
    if (root.GetName() != kRootName) return std::nullopt;
    const auto elements = root.Children("Preset");
    // The list has its final size from the start, so the references and owner pointers taken in
    // the loop stay good. Returning it moves the list and leaves the presets in place.
    std::vector<CPresetInfo> presets(elements.size());
    for (size_t index = 0; index < elements.size(); ++index) {
        const CXMLElement& element = *elements[index];
        CPresetInfo& preset = presets[index];
        preset.SetPresetIndex(index);
        preset.SetChosenMenuItemType(section);
        preset.SetPresetName(std::string(element.FindAttrib("Name").value_or("")));
        // An unreadable type becomes the default code instead of an error. Such a preset is still
        // listed; its type is compared with the plug-in's when it is applied.
        preset.SetGenericType(TCFourCC::Parse(element.AttribText("GenericType")).value_or(TCFourCC()));

        const CXMLElement& header = element.Child("PresetHeader");
        for (const HeaderText& text : kHeaderTexts) (preset.*text.set)(std::string(header.ChildText(text.element)));
        // This is the one flag that the document stores. The load flags keep the state that a new
        // preset has.
        preset.SetFlag(kPresetReadOnly, header.ChildBool("ReadOnly"));

        for (const CXMLElement* child : element.Children("PresetData")) {
            // The data joins its preset before it is read. If reading fails, the whole local list
            // goes, half-filled data included.
            sPresetData& data = preset.SetPresetData(std::make_unique<sPresetData>(&preset));
            data.formatVersion = root.AttribLong("version", -1);
            if (!ReadData(*child, data)) return std::nullopt;
        }
    }
    return presets;
}

CXMLElement WritePresetTree(std::span<const CPresetInfo> presets) {
    CXMLElement root(kRootName);
    // This is the version of the layout written here, whatever formatVersion the data was read
    // with.
    root.SetAttrib("version", "1");
    for (const CPresetInfo& preset : presets) {
        CXMLElement& element = root.AddChild("Preset");
        element.SetAttrib("Name", preset.GetPresetName());
        element.SetAttrib("GenericType", preset.GetGenericType().ToString());

        CXMLElement& header = element.AddChild("PresetHeader");
        for (const HeaderText& text : kHeaderTexts) {
            // Empty texts get no element.
            if (const std::string& value = (preset.*text.get)(); !value.empty()) header.AddChild(text.element, value);
        }
        header.AddChild("ReadOnly", preset.GetFlag(kPresetReadOnly) ? "true" : "false");
        for (const auto& data : preset.GetPresetDataVec()) WriteData(*data, element.AddChild("PresetData"));
    }
    return root;
}

long ReadPresetResource(const cALGORITHM& algorithm, TCFourCC type, short id, std::vector<CPresetInfo>& presets) {
    const TTResContainerType* resources = algorithm.GetPluginResContainerRef();
    if (!resources) return kErrResourceNotFound;
    CXMLElement root;
    // Running out of memory is passed on, since it says nothing about the resource; other read
    // errors count as a missing resource.
    if (const long read = resources->ReadXML(type.ToString(), id, root)) {
        return read == kErrOutOfMemory ? read : kErrResourceNotFound;
    }
    auto read = ReadPresetTree(root, kMenuItemFactoryPreset);
    if (!read) return kErrResourceNotFound;
    // Together with the index from ReadPresetTree, type and number let CPresetAPI::ReadPresetInfo
    // find the same preset again later.
    for (CPresetInfo& preset : *read) {
        preset.SetResourceType(type);
        preset.SetResID(id);
    }
    presets = std::move(*read);
    return kNoError;
}

// A size that cannot be had counts as 0 and passes the limit, which leaves it to the read to
// report the trouble. Errors of the parser are returned as they are, while a well-formed document
// that is no preset tree gives kErrBadData.
long ReadPresetsFile(const tqFM::TCStPath& path, EMenuItemType section, CPresetsFileInfo& file) {
    // Asked of the system rather than of the standard library, whose file system code would add a fifth to the
    // library's size.
    if (FileSize(path.Text()).value_or(0) > kLargestPresetsFile) return kErrBadData;
    const auto bytes = ReadWholeFile(path.Text());
    if (!bytes) return kErrFileRead;
    CXMLElement root;
    if (const long parsed = tqXML::ParseXML(AsText(*bytes), root)) return parsed;
    auto presets = ReadPresetTree(root, section);
    if (!presets) return kErrBadData;
    file.presets = std::move(*presets);
    file.title = path.Stem();
    file.path = path;
    return kNoError;
}

long WritePresetsFile(const tqFM::TCStPath& path, std::span<const CPresetInfo> presets) {
    const std::string document = tqXML::WriteXML(WritePresetTree(presets));
    // Even an empty list has a root element, so an empty text means that writing it failed. Going
    // on would replace the user's file with nothing.
    if (document.empty()) return kErrOutOfMemory;
    return WriteWholeFile(path.Text(), AsBytes(document)) ? kNoError : kErrFileWrite;
}
