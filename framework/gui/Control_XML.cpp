/*
 * Fills a control from its element of the GUI tree, writes it back, and completes it for use.
 * ReadFromXML takes in names, rectangles, flags, bitmaps and parameters; FinishCreate then
 * finishes the images and registers the control with its parameters, so it has to come after
 * reading. The keyword tables serve both directions, which keeps the written text readable again.
 * Each of the three main methods has a Self hook for what a class adds.
 */
#include "framework/gui/Control.h"
#include "framework/gui/GuiTree.h"
#include "framework/gui/StandardGUI.h"

using tqXML::CXMLElement;

namespace {

// The spellings are matched on reading and written back as they stand. Correcting one, such as
// ReciveTextEntery, would cut off the trees that use it.
constexpr Keyword<EControlFlag> kFlags[] = {
    {"Automatable", kControlAutomatable},
    {"DisplayCursor", kControlDisplayCursor},
    {"ReciveTextEntery", kControlReceiveTextEntry},
    {"IgnoreMouseOnTextWin", kControlIgnoreMouseOnTextWin},
    {"child_control", kControlChild},
    {"erase_with_background", kControlEraseWithBackground},
    {"hide_when_disabled", kControlHideWhenDisabled},
    {"marker_switch_on_click", kControlMarkerSwitchOnClick},
    {"no_multiple_selection", kControlNoMultipleSelection},
    {"params_before_selection", kControlParamsBeforeSelection},
    {"slider_copy_from_background", kControlSliderCopyFromBackground},
    {"text_temp_touch", kControlTextTempTouch},
};

constexpr Keyword<EMouseDirection> kDirections[] = {
    {"none", EMouseDirection::None},
    {"vertical", EMouseDirection::Vertical},
    {"horizontal", EMouseDirection::Horizontal},
    {"omni", EMouseDirection::Omni},
    {"toggle", EMouseDirection::Toggle},
};

// In the order of cControl_X::SelectionBitmap.
constexpr Keyword<size_t> kSelectionBitmaps[] = {
    {"Idle", 0}, {"Selected", 1}, {"Active", 2}, {"Disabled", 3}, {"AlphaSelection", 4}};

}  // namespace

// The owner must be set beforehand, since its graphic manager is needed for the parameters. An
// exception leaves the control partly filled.
void cControl_X::ReadFromXML(const CXMLElement* element, cALGORITHM* algorithm) {
    const CXMLElement& classElement = element->Child("Class");
    m_name = element->AttribText("Name");
    m_className = classElement.AttribText("Type");
    m_generalRect1 = ReadTreeRect(classElement, "BackGroundPictRect");
    m_generalRect2 = ReadTreeRect(classElement, "ThumbMovementArea");
    // This also starts the bounds from the new rectangle.
    SetDrawableRect(ReadTreeRect(*element, "ControlRect"));
    SetMaxSelection(element->ChildLong("MaxSelection", kSelectionActive));
    // Without a Direction element, the direction the control already has stays in force.
    if (element->HasChild("Direction")) m_direction = ParseKeyword(kDirections, element->ChildText("Direction"));
    // Flags are combined with what is already set, so their order and repetitions do not matter.
    for (const CXMLElement* flag : element->Child("Flags").Children()) m_flags |= ParseKeyword(kFlags, flag->GetName());
    for (const CXMLElement* name : element->Child("NameList").Children("Name")) {
        m_shortNames.emplace_back(name->GetTrimmedText());
    }
    for (const CXMLElement* dependent : element->Child("DependentsList").Children("Dependent")) {
        m_dependentNames.emplace_back(dependent->GetTrimmedText());
    }
    ReadBitmapList(element->Child("BitmapList"));

    for (const CXMLElement* param : element->Child("ParameterList").Children("Param")) {
        const std::string name(param->AttribText("Name"));
        const std::optional<uint32_t> id = algorithm->FindParam(name);
        // A parameter the algorithm does not know ends the reading with an error that names it,
        // rather than leaving a control with a gap.
        if (!id) throw GuiTreeError{kErrNotFound, "unknown parameter \"" + name + '"'};
        m_params.emplace_back(algorithm, *id).ReadFromXML(*param, *m_owner->GetGM());
    }
    // Drawing and input use the lead parameter, so a control without any is refused here. Until
    // this point the list may be empty, which is why other methods test for that.
    if (m_params.empty()) throw GuiTreeError{kErrBadXML, "no parameter"};
    // The hook comes last, so a class finds the common part complete, parameters included. It is
    // given the Class element, not the element of the control.
    ReadFromXMLSelf(&classElement, algorithm);
}

void cControl_X::ReadBitmapList(const CXMLElement& list) {
    // Each keyword leads to the address of the member that receives the image, so a new bitmap
    // type needs only one more row.
    const Keyword<CTQImage*> bitmaps[] = {{"BackGround", &m_backgroundBitmap},
                                          {"Value", &m_valueBitmap},
                                          {"AlphaSelection", &m_selectionBitmaps[kCueBitmap]}};
    for (const CXMLElement* bitmap : list.Children("Bitmap")) {
        *ParseKeyword(bitmaps, bitmap->AttribText("Type")) = ReadTreeImage(*bitmap);
    }
    // AlphaSelection is accepted in both lists. The Selection list is read second, so its image
    // wins if both are present.
    for (const CXMLElement* bitmap : list.Child("Selection").Children("Bitmap")) {
        m_selectionBitmaps[ParseKeyword(kSelectionBitmaps, bitmap->AttribText("Type"))] = ReadTreeImage(*bitmap);
    }
}

CXMLElement* cControl_X::WriteToXML(CXMLElement* element, cALGORITHM* algorithm) {
    element->SetAttrib("Name", m_name);
    CXMLElement& classElement = element->AddChild("Class").SetAttrib("Type", m_className);
    WriteTreeRect(classElement, "BackGroundPictRect", m_generalRect1);
    WriteTreeRect(classElement, "ThumbMovementArea", m_generalRect2);
    // The hook gets the Class element here too, so a class finds its own entries where it wrote
    // them.
    WriteToXMLSelf(&classElement, algorithm);
    element->AddChild("MaxSelection", std::to_string(GetMaxSelection()));
    element->AddChild("Direction", KeywordOf(kDirections, m_direction));

    CXMLElement& names = element->AddChild("NameList");
    for (const std::string& name : m_shortNames) {
        // The count is the length of the string in bytes, so a name of four ASCII letters gets 4.
        // ReadFromXML does not use it.
        names.AddChild("Name", name).SetAttrib("NumChars", std::to_string(name.size()));
    }
    WriteTreeRect(*element, "ControlRect", GetDrawableRect());
    CXMLElement& flags = element->AddChild("Flags");
    for (const auto& [name, flag] : kFlags) {
        if (HasFlag(flag)) flags.AddChild(name);
    }
    WriteBitmapList(element->AddChild("BitmapList"));
    CXMLElement& dependents = element->AddChild("DependentsList");
    // Reading stores dependents as names, but writing goes by the linked controls, from which it
    // also takes the class.
    for (const cControl_X* dependent : m_dependents) {
        dependents.AddChild("Dependent", dependent->m_name).SetAttrib("Class", dependent->m_className);
    }
    CXMLElement& params = element->AddChild("ParameterList");
    for (const TCParamRegistrationData& param : m_params) param.WriteToXML(params.AddChild("Param"));
    return element;
}

void cControl_X::WriteBitmapList(CXMLElement& list) const {
    WriteTreeBitmap(list, "BackGround", m_backgroundBitmap);
    WriteTreeBitmap(list, "Value", m_valueBitmap);
    CXMLElement& selection = list.AddChild("Selection");
    // The cue image is written here under Selection and not a second time in the outer list,
    // although reading accepts it in both places.
    for (const auto& [type, index] : kSelectionBitmaps) WriteTreeBitmap(selection, type, m_selectionBitmaps[index]);
}

void cControl_X::FinishCreate(CGraphicManagerAbs& manager) {
    FinishTreeImage(m_backgroundBitmap, manager);
    FinishTreeImage(m_valueBitmap, manager);
    for (CTQImage& bitmap : m_selectionBitmaps) FinishTreeImage(bitmap, manager);
    for (TCParamRegistrationData& param : m_params) {
        param.FinishCreate(manager);
        // The parameter is handed a plain pointer to this control, once for each entry in the
        // list, after that entry has been finished.
        param.GetParam().AddControl(this);
    }
    // By now the images are finished and the parameters registered, so a class can build on both.
    FinishCreateSelf(manager);
}

void cControl_X::FinishCreateSelf(CGraphicManagerAbs&) {}
CXMLElement* cControl_X::WriteToXMLSelf(CXMLElement* element, cALGORITHM*) { return element; }
void cControl_X::ReadFromXMLSelf(const CXMLElement*, cALGORITHM*) {}
