/*
 * Holds the parts of a control that need neither XML, painting nor mouse handling: its geometry,
 * its names, the host's access to the lead parameter, and its disabled state. Setters that alter
 * the look end in Update or Invalidate, so the picture catches up later. Most questions about
 * value and state are passed on to the registered parameters, with the lead one speaking for the
 * control.
 */
#include "framework/gui/Control.h"

#include <algorithm>

cControl_X::cControl_X(CStandardGUI_X* owner) : m_owner(owner) {}
cControl_X::cControl_X(const cControl_X&) = default;
cControl_X& cControl_X::operator=(const cControl_X&) = default;
cControl_X::~cControl_X() = default;

// The parameters are told first, while m_params can still reach them; clearing it earlier would
// leave this control in their lists.
void cControl_X::Detach() {
    for (const TCParamRegistrationData& param : m_params) param.GetParam().RemoveControl(this);
    m_params.clear();
    m_dependents.clear();
    m_picture = {};
    m_owner = nullptr;
}

void cControl_X::Move(TCPoint<short> topLeft) {
    // Measured before SetDrawableRect changes the corner. A control whose left edge goes from 10
    // to 25 shifts its images, windows and general rectangles by 15 as well.
    const TCPoint<short> distance = topLeft - GetDrawableRect().TopLeft();
    m_generalRect1 = m_generalRect1.Offset(distance);
    m_generalRect2 = m_generalRect2.Offset(distance);
    for (TCParamRegistrationData& param : m_params) {
        param.SetImageRect(param.GetImageRect().Offset(distance));
        for (TCStaticText* window : param.GetTextWins()) {
            if (window) window->SetDrawableRect(window->GetDrawableRect().Offset(distance));
        }
    }
    SetDrawableRect(GetDrawableRect().Offset(distance));
    Update();
}

void cControl_X::Resize(TCPoint<short> size) {
    // Keeps the top left corner. Image rectangles and text windows stay where they are, unlike in
    // Move.
    SetDrawableRect(TURect<short>(0, 0, size.v, size.h).Offset(GetDrawableRect().TopLeft()));
    Update();
}

std::string cControl_X::GetValueWinText(size_t paramIndex) const {
    if (paramIndex >= m_params.size()) return {};
    const TCParamRegistrationData& param = m_params[paramIndex];
    std::string text;
    // The parameter's string is refreshed for the active setup before it is read. If it is still
    // empty, the algorithm translates the current state instead.
    param.GetParam().UpdateValueString(param.GetAlg()->GetActiveSetup());
    param.GetParam().GetValueString(text);
    if (text.empty()) param.GetAlg()->TranslateParam(param.GetParamID(), param.GetState(), text);
    return text;
}

long cControl_X::GetControlAutomationInfo(sControlAutomationInfo& info) const {
    // On refusal info is left untouched.
    if (!HasFlag(kControlAutomatable) || m_params.empty()) return kErrNotSupported;
    const TCParamRegistrationData& lead = GetLeadParam();
    info = {lead.GetParamID(), lead.GetLastState(), lead.GetState(), lead.GetParam().GetResetState()};
    return kNoError;
}

BUFFER_HEADER* cControl_X::SetControllerValueSelf(double state) {
    // Goes straight to the algorithm, not through SetParamState, which is for changes by the user.
    return m_params.empty() ? nullptr : GetLeadParam().GetAlg()->UpdateParamState(GetLeadParam().GetParamID(), state);
}

void cControl_X::TranslateController(double state, std::string& text) const {
    text.clear();
    if (!m_params.empty()) GetLeadParam().GetAlg()->TranslateParam(GetLeadParam().GetParamID(), state, text);
}

std::string cControl_X::GetNameOfLength(size_t length) const {
    std::string_view best = m_name;
    for (const std::string& name : m_shortNames) {
        // While the best name is too long, a shorter one replaces it; once it fits, only a longer
        // one that also fits does. With "Threshold", "Thresh" and "Thr", length 7 gives "Thresh",
        // and length 2 ends at "Thr" and is cut to "Th".
        const bool better =
            best.size() > length ? name.size() < best.size() : name.size() > best.size() && name.size() <= length;
        if (better) best = name;
    }
    return std::string(best.substr(0, length));
}

void cControl_X::SetAutomationRefCons(long refCon1, long refCon2) {
    m_automationRefCon1 = refCon1;
    m_automationRefCon2 = refCon2;
}

long cControl_X::GetAutomationRefCon1() const { return m_automationRefCon1; }
long cControl_X::GetAutomationRefCon2() const { return m_automationRefCon2; }

void cControl_X::SetHighlight(std::optional<TCRGBAColor> color) {
    // Compared before the assignment, so setting the same colour again causes no repaint.
    if (color != m_highlight) Invalidate(GetDrawableRect());
    m_highlight = color;
}

void cControl_X::UpdateDisabledMode(uint32_t mode) {
    m_disabledMode = mode;
    Update();
}

void cControl_X::SetDisabled() { UpdateDisabledMode(1); }
void cControl_X::ClearDisabled() { UpdateDisabledMode(0); }

bool cControl_X::IsDisabled() const {
    return m_disabledMode != 0 || std::ranges::any_of(m_params, [this](const TCParamRegistrationData& param) {
               // The lead parameter, recognised by its address, can disable the control in any
               // case, the others only if registered with kRegisterCanDisable. Without parameters
               // the lambda never runs, so GetLeadParam is not reached.
               const bool counts = &param == &GetLeadParam() || param.GetRegisterInfo().Has(kRegisterCanDisable);
               return counts && param.IsParamDisabled();
           });
}

bool cControl_X::IsShown() const { return !IsHidden() && !(HasFlag(kControlHideWhenDisabled) && IsDisabled()); }
// Needs no check of kControlHideWhenDisabled, since a disabled control is turned away anyway.
bool cControl_X::TakesInput() const { return m_direction != EMouseDirection::None && !IsHidden() && !IsDisabled(); }

CStandardGUI_X* cControl_X::GetOwnerGUI() const { return m_owner; }
const std::string& cControl_X::GetNamePtr() const { return m_name; }
const std::string& cControl_X::GetControlClass() const { return m_className; }
bool cControl_X::HasFlag(EControlFlag flag) const { return (m_flags & flag) != 0; }
bool cControl_X::IsChild() const { return HasFlag(kControlChild); }
EMouseDirection cControl_X::GetDirection() const { return m_direction; }
std::vector<TCParamRegistrationData>* cControl_X::GetParamDataVec() { return &m_params; }
const std::vector<TCParamRegistrationData>* cControl_X::GetParamDataVec() const { return &m_params; }
uint32_t cControl_X::GetLeadParamIndex() const { return m_leadParamIndex; }
// Callers here test only for an empty list, so m_leadParamIndex must be a valid position whenever
// there are parameters.
const TCParamRegistrationData& cControl_X::GetLeadParam() const { return m_params[m_leadParamIndex]; }

const TCParamRegistrationData* cControl_X::FindParam(uint32_t types, ERegisterModifier modifier) const {
    for (const TCParamRegistrationData& param : m_params) {
        // Registration order decides between several matches. The pointer leads into m_params and
        // is good only until that vector changes.
        if (param.GetRegisterInfo().Has(types, modifier)) return &param;
    }
    return nullptr;
}

TURect<short> cControl_X::GetGeneralRect1() const {
    // The fallback is worked out at each call, so it follows a later move or resize.
    return m_generalRect1.IsEmpty() ? GetDrawableRect() : m_generalRect1;
}

TURect<short> cControl_X::GetGeneralRect2() const {
    return m_generalRect2.IsEmpty() ? GetDrawableRect() : m_generalRect2;
}

const std::vector<std::string>& cControl_X::GetDependentNames() const { return m_dependentNames; }
const std::vector<cControl_X*>& cControl_X::GetDependents() const { return m_dependents; }
void cControl_X::ClearDependentsList() { m_dependents.clear(); }
// Keeps a plain pointer without owning the control, and does not look for duplicates.
void cControl_X::AddDependentPtr(cControl_X* control) { m_dependents.push_back(control); }
bool cControl_X::IsDrawnByParent() const { return m_drawnByParent; }
void cControl_X::SetDrawnByParent() { m_drawnByParent = true; }
