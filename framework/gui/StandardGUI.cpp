/*
 * Ties the GUI to its algorithm, window and graphic manager, and answers the host's calls about
 * controls by index. Those calls look the control up with GetController, turn a null into
 * kErrOutOfRange and leave the work to the control. Dispose undoes the ties and serves the
 * destructor and the assignment alike. A new window, manager or origin sets m_windowStale, as the
 * window may then lack any part of the picture.
 */
#include "framework/gui/StandardGUI.h"

#include <cmath>

#include "framework/core/Shield.h"
#include "support/Text.h"

namespace {

constexpr TCRGBAColor kAutomatedColor{70, 200, 90};
constexpr TCRGBAColor kRecordingColor{230, 60, 60};

}  // namespace

CStandardGUI_X::CStandardGUI_X(TTResContainerType* resources)
    : m_resources(resources), m_ownManager(MakeGraphicManager(resources)), m_manager(m_ownManager.get()) {}

// The delegated constructor first makes a manager of its own, because the Dispose in the
// assignment already calls m_manager.
CStandardGUI_X::CStandardGUI_X(const CStandardGUI_X& other) : CStandardGUI_X(nullptr) { *this = other; }

CStandardGUI_X& CStandardGUI_X::operator=(const CStandardGUI_X& other) {
    // Without this test Dispose would release the very controls that are to be copied.
    if (this == &other) return *this;
    CStandardGUI_X::Dispose();
    CSelectableHome::operator=(other);
    CDrawable::operator=(other);
    m_resources = other.m_resources;
    m_algorithm = other.m_algorithm;
    m_window = other.m_window;
    m_ownManager = other.m_ownManager;
    m_manager = other.m_manager;
    m_buildResult = other.m_buildResult;
    m_finished = other.m_finished;
    m_flags = other.m_flags;
    m_viewRect = other.m_viewRect;
    m_origin = other.m_origin;
    m_baseImage = other.m_baseImage;
    m_aboutImage = other.m_aboutImage;
    m_controls = other.m_controls;
    m_tabNames = other.m_tabNames;
    m_toolbar = other.m_toolbar;
    m_dragSelect = other.m_dragSelect;
    m_undoManager = other.m_undoManager;
    m_presetModified = other.m_presetModified;
    return *this;
}

CStandardGUI_X::~CStandardGUI_X() { CStandardGUI_X::Dispose(); }

// The algorithm lets go of the GUI first, while the controls still exist, and m_algorithm stays
// set until they are released. Its null then makes a second call skip the algorithm.
void CStandardGUI_X::Dispose() {
    if (m_algorithm) {
        m_algorithm->ReleaseGUI(this);
        m_algorithm->Broadcaster()->RemoveListener(this);
    }
    ReleaseControls();
    m_toolbar.clear();
    m_algorithm = nullptr;
    // A copy still draws with the manager.
    if (m_ownManager.use_count() == 1) m_manager->SetWindow(nullptr);
    m_window = nullptr;
}

void CStandardGUI_X::SetPluginWindow(TCWindow* window) {
    m_window = window;
    m_manager->SetWindow(window);
    m_windowStale = true;
}

void CStandardGUI_X::SetWindow(TCWindow& window) { SetPluginWindow(&window); }
void CStandardGUI_X::ActivateWindow(TCWindow& window) { SetWindow(window); }

void CStandardGUI_X::DeactivateWindow() {
    // Input is dropped while CallOut runs, so the end of the press is only noted here for later.
    // EndMenu closes a menu that this thread has open.
    if (m_input.calledOut) {
        m_input.missedRelease = true;
        EndMenu();
    }
    RunCommand([this] {
        TCEventData event;
        SetHovered(nullptr, &event);
    });
}

// Only the corner counts; the size of the rectangle is ignored.
void CStandardGUI_X::InitHatch(const TURect<short>& rect) { MoveHatch(rect.TopLeft()); }

void CStandardGUI_X::MoveHatch(const TCPoint<short>& topLeft) {
    m_origin = topLeft;
    m_windowStale = true;
}

long CStandardGUI_X::GetControlAutomationInfo(uint32_t index, sControlAutomationInfo& info) const {
    const cControl_X* control = GetController(index);
    return control ? control->GetControlAutomationInfo(info) : kErrOutOfRange;
}

long CStandardGUI_X::GetControlNameOfLength(uint32_t index, long length, char* name) const {
    const cControl_X* control = GetController(index);
    if (!control) return kErrOutOfRange;
    if (!name || length < 0) return kErrInvalidArgument;
    return Shielded([&] {
        const std::string text = control->GetNameOfLength(length);
        // The buffer must hold length + 1 characters: a length of 8 may write 8 and the
        // terminator. The name is made before the copy, so a failure in making it leaves the
        // buffer as it was.
        CopyText({name, text.size() + 1}, text);
    });
}

long CStandardGUI_X::SetControllerValue(uint32_t index, double value) {
    cControl_X* control = GetController(index);
    if (!control) return kErrOutOfRange;
    if (!control->HasFlag(kControlAutomatable)) return kErrNotSupported;
    // NaN compares false with every number, so a later range check could let it through.
    if (std::isnan(value)) return kErrInvalidArgument;
    control->SetControllerValueSelf(value);
    return kNoError;
}

long CStandardGUI_X::SetAutomationRefCons(uint32_t index, long refCon1, long refCon2) {
    cControl_X* control = GetController(index);
    if (!control) return kErrOutOfRange;
    control->SetAutomationRefCons(refCon1, refCon2);
    return kNoError;
}

long CStandardGUI_X::SetControlHighlightInfo(uint32_t index, bool highlighted, bool recording) {
    cControl_X* control = GetController(index);
    if (!control) return kErrOutOfRange;
    // No colour takes the frame away, and recording then makes no difference.
    control->SetHighlight(highlighted ? std::optional(recording ? kRecordingColor : kAutomatedColor) : std::nullopt);
    return kNoError;
}

long CStandardGUI_X::TranslateController(uint32_t index, double value, std::string& text) const {
    const cControl_X* control = GetController(index);
    if (!control) return kErrOutOfRange;
    return Shielded([&] {
        std::string made;
        control->TranslateController(value, made);
        // The text is made aside and swapped in last, which cannot fail, so an exception before it
        // leaves the caller's text untouched.
        text.swap(made);
    });
}

uint32_t CStandardGUI_X::GetNumControllers() const { return m_controls.size(); }

// The pointer is borrowed: m_controls owns the control, so it must not be kept beyond the release
// of the controls.
cControl_X* CStandardGUI_X::GetController(uint32_t index) const {
    return index < m_controls.size() ? m_controls[index].get() : nullptr;
}

cControl_X* CStandardGUI_X::FindControl(std::string_view name) const {
    // Searches in the order of the tree, so the first of several controls with the same name is
    // found.
    const auto found = std::ranges::find(m_controls, name, &cControl_X::GetNamePtr);
    return found != m_controls.end() ? found->get() : nullptr;
}

cALGORITHM* CStandardGUI_X::GetAlg() const { return m_algorithm; }
// Only stores the pointer: the GUI is not registered as a listener here, nor is the previous
// algorithm told.
void CStandardGUI_X::SetAlg(cALGORITHM* algorithm) { m_algorithm = algorithm; }
void CStandardGUI_X::GetViewRect(TURect<short>* rect) const { *rect = m_viewRect; }
TCPoint<short> CStandardGUI_X::GetOrigin() const { return m_origin; }
tq::GuiFlags_type& CStandardGUI_X::GetGuiFlags() { return m_flags; }
CTQImage* CStandardGUI_X::GetAboutImage() { return &m_aboutImage; }
void CStandardGUI_X::SetDragSelect(bool dragSelect) { m_dragSelect = dragSelect; }
void CStandardGUI_X::SetEmbededGraphicManager(bool embedded) { m_manager->SetEmbededGraphicManager(embedded); }
TTResContainerType* CStandardGUI_X::GetPluginResourceRef() const { return m_resources; }
CGraphicManagerAbs* CStandardGUI_X::GetGM() const { return m_manager; }
TCWindow* CStandardGUI_X::GetPluginWindow() const { return m_window; }

void CStandardGUI_X::SetGM(CGraphicManagerAbs* manager) {
    m_manager = manager ? manager : m_ownManager.get();
    // Gives the present window to the manager just chosen, which may not know it yet, and marks
    // the picture in it as stale.
    SetPluginWindow(m_window);
}
