#include <algorithm>

#include "framework/core/ControlParam.h"
#include "framework/core/Numbers.h"
#include "framework/core/Shield.h"
#include "support/Trace.h"

using tqXML::CXMLElement;

namespace {

constexpr long kMaxGraphPoints = 10000;

// The parent's description under the child's name, with the child's own elements in place of the inherited ones.
CXMLElement Inherit(CXMLElement parent, const CXMLElement& child) {
    parent.SetAttrib("Name", child.AttribText("Name"));
    for (const CXMLElement* own : child.Children()) {
        parent.RemoveChildren(own->GetName());
        parent.AddChild(*own);
    }
    return parent;
}

}  // namespace

sCONTROL_PARAM::sCONTROL_PARAM(const CXMLElement& description, const SParamVocabulary& vocabulary)
    : m_name(description.AttribText("Name")),
      // A label is text to be shown, blanks and all; the list gives one parameter a single blank.
      m_label(description.Child("Label").GetText()),
      m_units(description.ChildText("Units")) {
    const CXMLElement& flags = description.Child("Flags");
    SetFlag(kParamDontSaveToPreset, flags.HasChild("DontSaveToPreset"));
    SetFlag(kParamNotSavable, flags.HasChild("NotSavable"));

    const CXMLElement& scale = description.Child("Scale");
    SetScale(scale.ChildText("ScaleType"), vocabulary.scales, scale.ChildDouble("Minimum"),
             scale.ChildDouble("Maximum"), scale.ChildDouble("Resolution"));

    // Neither value is limited to the scale, which the plug-in may still replace.
    const double initial = ReadValue(description.Child("InitialValue")).value_or(StateToRealWorld(0));
    m_resetRealWorld = ReadValue(description.Child("ResetValue")).value_or(initial);
    for (const EPluginSetup setup : {kSetupA, kSetupB}) {
        SetRealWorld(initial, setup);
        UpdateStateFromRealWorld(setup);
    }

    const auto display = vocabulary.displayFunctions.find(description.ChildText("DisplayFunction"));
    if (display != vocabulary.displayFunctions.end()) m_display = display->second;
    UpdateValueString(kSetupA);

    const CXMLElement& extension = description.Child("ExtensionClass");
    const auto factory = vocabulary.extensions.find(extension.AttribText("Type"));
    if (factory != vocabulary.extensions.end()) m_extension.object.reset(factory->second());
    if (m_extension.object) m_extension.object->ReadFromXML(&extension);

    if (const CXMLElement* drawClass = description.FindChild("DrawClass")) {
        m_drawClass = *drawClass;
        const long numPoints = std::clamp(drawClass->ChildLong("Data"), 0L, kMaxGraphPoints);
        for (SetupData& data : m_setups) data.graph.resize(numPoints);
    }
}

std::optional<double> sCONTROL_PARAM::ReadValue(const CXMLElement& element) const {
    const std::optional<double> value = ParseDouble(element.GetText());
    if (value && element.AttribText("Type") == "state") return StateToRealWorld(*value);
    return value;
}

long ReadParameterList(const CXMLElement& list, const SParamVocabulary& vocabulary, std::vector<sCONTROL_PARAM>& read) {
    return Shielded([&] {
        const std::vector<const CXMLElement*> elements = list.Children("Parameter");
        std::vector<sCONTROL_PARAM> params;
        params.reserve(elements.size());
        TTNameMap<CXMLElement> earlier;
        for (const CXMLElement* element : elements) {
            CXMLElement description = *element;
            if (element->FindAttrib("Parent")) {
                const auto parent = earlier.find(element->AttribText("Parent"));
                if (parent == earlier.end()) {
                    TRACE(kLibraryTraceLevel, "Parameter %zu has an unknown parent", params.size());
                    return kErrBadData;
                }
                description = Inherit(parent->second, *element);
            }
            earlier.emplace(params.emplace_back(description, vocabulary).GetName(), description);
        }
        read.swap(params);
        return kNoError;
    });
}

std::optional<std::vector<sCONTROL_PARAM>> ReadParameterList(const CXMLElement& list,
                                                             const SParamVocabulary& vocabulary) {
    std::vector<sCONTROL_PARAM> params;
    if (ReadParameterList(list, vocabulary, params)) return std::nullopt;
    return params;
}
