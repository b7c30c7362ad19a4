/*
 * Builds the GUI from its XML tree, takes it down and writes it back. InitDefaultGUI or
 * ReadFromXML reads the tree, and FinishCreate then links and finishes the controls, makes the
 * undo manager and starts listening to the algorithm. These steps run inside Build, which turns
 * exceptions into a stored result and releases whatever was half built. ReleaseControls returns
 * the GUI to its empty state and is also run before a new tree is read.
 */
#include <utility>

#include "framework/core/Shield.h"
#include "framework/gui/ControlClasses.h"
#include "framework/gui/GuiTree.h"
#include "framework/gui/StandardGUI.h"
#include "support/Text.h"
#include "support/Trace.h"

using tqXML::CXMLElement;

namespace {

constexpr std::string_view kTreeResourceType = "XGUI";
constexpr long kTreeResourceId = 1000;
constexpr std::string_view kTreeVersion = "3";

constexpr Keyword<tq::EGuiFlag> kGuiFlags[] = {{"NoSelectRect", tq::kGuiNoSelectRect},
                                               {"SceneGraph", tq::kGuiSceneGraph}};
constexpr Keyword<ETabDirection> kTabOrders[] = {{"TabHORIZ", kTabHorizontal}, {"TabVERT", kTabVertical}};

// Puts the control's name before the message of an error.
void InControl(std::string_view name, const std::function<void()>& step) {
    try {
        step();
    } catch (GuiTreeError& error) {
        error.message = "control \"" + std::string(name) + "\": " + error.message;
        throw;
    }
}

}  // namespace

long CStandardGUI_X::InitDefaultGUI(cALGORITHM* algorithm) {
    // Before the algorithm is replaced, because touched parameters have to be released on the old
    // one.
    ReleaseControls();
    m_algorithm = algorithm;
    return Build([this] {
        const std::span<const uint8_t> document =
            m_resources ? m_resources->GetResource(kTreeResourceType, kTreeResourceId) : std::span<const uint8_t>();
        if (document.empty()) throw GuiTreeError{kErrResourceNotFound, "the resource is missing"};
        ReadTree(ParseLayout(AsText(document), m_algorithm->GetAlgSubType()));
        if (const long code = m_algorithm->InitDefaultGUISelf(this)) throw GuiTreeError{code, "the plug-in refused it"};
    });
}

void CStandardGUI_X::ReadFromXML(const CXMLElement* element) {
    ReleaseControls();
    // The result is kept in m_buildResult, where FinishCreate finds a failure and returns it.
    Build([&] { ReadTree(FilterByLayout(*element, m_algorithm->GetAlgSubType())); });
}

long CStandardGUI_X::FinishCreate() {
    // A failed read stays failed, and a second call after success does nothing but return the
    // result.
    if (m_buildResult != kNoError || m_finished) return m_buildResult;
    return Build([this] {
        FinishControls();
        CreateUndoManager();
        m_algorithm->Broadcaster()->AddListener(this);
        // Set before the plug-in's step, since Serve turns calls away until then. If that step
        // fails, ReleaseControls clears it.
        m_finished = true;
        if (const long code = m_algorithm->DefaultGUIFinishCreateSelf(this)) {
            throw GuiTreeError{code, "the plug-in could not finish it"};
        }
    });
}

long CStandardGUI_X::Build(const std::function<void()>& step) {
    try {
        if (!m_algorithm) throw GuiTreeError{kErrInvalidArgument, "there is no algorithm"};
        step();
        m_buildResult = kNoError;
    } catch (const GuiTreeError& error) {
        TRACE(kLibraryTraceLevel, "The GUI tree cannot be used: %s", error.message.c_str());
        ReleaseControls();
        m_buildResult = error.code;
    } catch (...) {
        // Such as a lack of memory. No exception may reach a host.
        ReleaseControls();
        m_buildResult = StatusOfCurrentException();
    }
    return m_buildResult;
}

void CStandardGUI_X::ReadTree(const CXMLElement& tree) {
    if (tree.GetName() != "GUITree") throw GuiTreeError{kErrBadXML, "the root is no GUITree"};
    for (const CXMLElement* flag : tree.Child("Flag_List").Children()) {
        m_flags.GetVec().at(ParseKeyword(kGuiFlags, flag->GetName())) = true;
    }
    m_viewRect = ReadTreeRect(tree.Child("ViewRect_List").Child("ViewRect"), "Rect");
    // The view itself starts at 0,0: a ViewRect from 10,20 to 410,320 gives a drawable rect of 400
    // by 300. m_viewRect keeps the numbers read, for WriteToXML.
    SetDrawableRect(m_viewRect.Offset(-m_viewRect.TopLeft()));
    m_baseImage = ReadTreeBitmap(tree.Child("Pict_List"), "Base");
    m_aboutImage = ReadTreeBitmap(tree.Child("Pict_List"), "About");
    if (const CXMLElement* specific = tree.FindChild("PluginSpecificData")) ReadXML_PluginSpecific(specific);

    for (const CXMLElement* order : tree.Child("TabOrder_List").Children()) {
        std::vector<std::string>& names = m_tabNames[ParseKeyword(kTabOrders, order->GetName())];
        for (const CXMLElement* stop : order->Children("Control")) names.emplace_back(stop->AttribText("Name"));
    }
    // The order in the tree is kept in m_controls, where it decides drawing and hit testing.
    for (const CXMLElement* control : tree.Child("Control_List").Children("cCONTROLLER")) {
        InControl(control->AttribText("Name"), [&] { ReadControl(*control); });
    }
}

void CStandardGUI_X::ReadControl(const CXMLElement& element) {
    const std::string className(element.Child("Class").AttribText("Type"));
    std::unique_ptr<cControl_X> control = CreateFrameworkControl(element.Child("Class"), this);
    // Framework classes come first; a class unknown there is left to the plug-in, whose new
    // control is owned from here on.
    if (!control) control.reset(CreateSpecificControls(className));
    if (!control) throw GuiTreeError{kErrNotFound, "unknown class \"" + className + '"'};
    control->ReadFromXML(&element, m_algorithm);
    // Added only once it is read; if reading throws, the pointer deletes it.
    m_controls.push_back(std::move(control));
}

void CStandardGUI_X::ReadXML_PluginSpecific(const CXMLElement*) {}

cControl_X* CStandardGUI_X::CreateSpecificControls(const std::string& className) {
    return m_algorithm ? m_algorithm->CreateSpecificControls(this, className) : nullptr;
}

void CStandardGUI_X::FinishControls() {
    FinishTreeImage(m_baseImage, *m_manager);
    FinishTreeImage(m_aboutImage, *m_manager);
    for (const auto& control : m_controls) {
        InControl(control->GetNamePtr(), [&] {
            // Names are resolved here and not while reading, as a control may depend on one that
            // stands later in the tree.
            for (const std::string& name : control->GetDependentNames()) {
                cControl_X* dependent = FindControl(name);
                if (!dependent) throw GuiTreeError{kErrNotFound, "unknown dependent \"" + name + '"'};
                control->AddDependentPtr(dependent);
            }
            control->FinishCreate(*m_manager);
        });
    }
    if (!m_viewRect.IsEmpty() && !m_manager->SetViewSize(m_viewRect.Size())) {
        throw GuiTreeError{kErrGraphicsNotInitialized, "there is no memory for the view"};
    }
    SetRefresh();
    // The first picture draws many images for the first time. Those that the controls show are decoded meanwhile, in
    // the order in which it draws them.
    m_manager->SetDecodingAhead(m_firstPicturePending = true);
    if (m_baseImage.IsValid()) m_manager->DecodeAhead(m_baseImage.GetResID());
    for (const auto& control : m_controls) control->Update();
}

void CStandardGUI_X::ReleaseControls() {
    // Within a CallOut a menu may be open, and it has to close before its owner goes.
    if (m_input.calledOut) {
        EndMenu();
    } else {
        // The control may have a timer or a tooltip running.
        TCEventData outside = ReleaseOutside();
        if (cControl_X* pressed = std::exchange(m_input.pressed, nullptr)) pressed->MouseUp(&outside);
    }
    // Replacing the state ends its lifetime, by which a running Serve or CallOut learns of the
    // teardown. The touched parameters are kept for the last step of this method.
    const std::vector<uint32_t> touchedParams = std::exchange(m_input, {}).touchedParams;
    // Before the controls are deleted, since the focus may point to one of them.
    ForgetSelectables();
    // Those of a copy belong to the original.
    for (const auto& control : m_controls) {
        if (control->GetOwnerGUI() == this) control->Detach();
    }
    m_controls.clear();
    // Decoding ahead was switched on for a first picture that will now not be painted.
    if (std::exchange(m_firstPicturePending, false)) m_manager->SetDecodingAhead(false);
    m_finished = false;
    m_flags.GetVec().assign(tq::kNumGuiFlags, false);
    m_viewRect = {};
    SetDrawableRect({});
    m_baseImage = m_aboutImage = CTQImage();
    m_tabNames = {};
    m_dirty = {};
    m_visibleRegion.reset();
    m_showAbout = false;
    m_undoManager.reset();
    // A Touch gets its Release even when the gesture was cut short. It comes last, so that a call
    // back from the algorithm finds the GUI already empty.
    for (const uint32_t param : touchedParams) m_algorithm->Release(param);
}

// The element keeps the name it came with; ReadTree accepts only GUITree.
CXMLElement* CStandardGUI_X::WriteToXML(CXMLElement* element) {
    element->SetAttrib("version", kTreeVersion);
    CXMLElement& flags = element->AddChild("Flag_List");
    for (const auto& [name, flag] : kGuiFlags) {
        if (m_flags.Has(flag)) flags.AddChild(name);
    }
    WriteTreeRect(element->AddChild("ViewRect_List").AddChild("ViewRect"), "Rect", m_viewRect);
    CXMLElement& pictures = element->AddChild("Pict_List").SetAttrib("version", kTreeVersion);
    WriteTreeBitmap(pictures, "Base", m_baseImage);
    WriteTreeBitmap(pictures, "About", m_aboutImage);

    CXMLElement& orders = element->AddChild("TabOrder_List");
    for (const auto& [orderName, direction] : kTabOrders) {
        CXMLElement& order = orders.AddChild(orderName);
        for (const std::string& name : m_tabNames[direction]) order.AddChild("Control").SetAttrib("Name", name);
    }
    CXMLElement& controls = element->AddChild("Control_List").SetAttrib("version", kTreeVersion);
    for (const auto& control : m_controls) control->WriteToXML(&controls.AddChild("cCONTROLLER"), m_algorithm);
    return element;
}
