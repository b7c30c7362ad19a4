#include "framework/core/ControlParam.h"

#include <algorithm>
#include <cmath>

sCONTROL_PARAM::sCONTROL_PARAM() = default;
sCONTROL_PARAM::sCONTROL_PARAM(const sCONTROL_PARAM&) = default;
sCONTROL_PARAM& sCONTROL_PARAM::operator=(const sCONTROL_PARAM&) = default;
sCONTROL_PARAM::~sCONTROL_PARAM() = default;

sCONTROL_PARAM::OwnedExtension& sCONTROL_PARAM::OwnedExtension::operator=(const OwnedExtension& other) {
    if (this != &other) object.reset(other.object ? other.object->CreateCopy() : nullptr);
    return *this;
}

const std::string& sCONTROL_PARAM::GetName() const { return m_name; }
const std::string& sCONTROL_PARAM::GetLabelString() const { return m_label; }
uint32_t sCONTROL_PARAM::GetLabelRevision() const { return m_labelRevision; }
const std::string& sCONTROL_PARAM::GetUnits() const { return m_units; }

void sCONTROL_PARAM::SetLabelString(const std::string& label) {
    m_label = label;
    ++m_labelRevision;
    SetChangeMarker();
}

EParamType sCONTROL_PARAM::GetType() const {
    if (m_drawClass) return kParamGraph;
    if (m_extension.object) return kParamMeter;
    return HasScale() ? kParamValue : kParamLabel;
}

TBitVector<unsigned long> sCONTROL_PARAM::GetFlags() const { return m_flags; }
void sCONTROL_PARAM::SetFlag(EParamFlag flag, bool on) { m_flags.Set(flag, on); }

bool sCONTROL_PARAM::IsSavable() const {
    return !m_flags.Test(kParamDontSaveToPreset) && !m_flags.Test(kParamNotSavable);
}

double sCONTROL_PARAM::GetRealWorld(EPluginSetup setup) const { return m_setups[setup].realWorld; }

double sCONTROL_PARAM::GetState(EPluginSetup setup) const {
    const SetupData& data = m_setups[setup];
    // The stored state is preferred because on a scale of zero width all states share one value.
    if (!HasScale() || StateToRealWorld(data.state) == data.realWorld) return data.state;
    return LimitState(RealWorldToState(data.realWorld));
}

void sCONTROL_PARAM::SetRealWorld(double realWorld, EPluginSetup setup) {
    if (std::isfinite(realWorld)) m_setups[setup].realWorld = realWorld;
}

void sCONTROL_PARAM::SetState(double state, EPluginSetup setup) {
    if (std::isfinite(state)) m_setups[setup].state = LimitState(state);
}

void sCONTROL_PARAM::SetRealWorldAndUpdate(double realWorld, EPluginSetup setup) {
    SetRealWorld(realWorld, setup);
    UpdateStateFromRealWorld(setup);
    SetChangeMarker();
}

void sCONTROL_PARAM::SetStateAndUpdate(double state, EPluginSetup setup) {
    if (std::isfinite(state)) {
        SetState(state, setup);
        UpdateRealWorldFromState(setup);
    }
    SetChangeMarker();
}

double sCONTROL_PARAM::UpdateRealWorldFromState(EPluginSetup setup) {
    SetupData& data = m_setups[setup];
    if (HasScale() && RealWorldToState(data.realWorld) != data.state) data.realWorld = StateToRealWorld(data.state);
    return data.realWorld;
}

double sCONTROL_PARAM::UpdateStateFromRealWorld(EPluginSetup setup) { return m_setups[setup].state = GetState(setup); }

void sCONTROL_PARAM::CopySetup(EPluginSetup from, EPluginSetup to) {
    m_setups[to].disabledMode = m_setups[from].disabledMode;
    m_setups[to].state = m_setups[from].state;
    m_setups[to].realWorld = m_setups[from].realWorld;
}

double sCONTROL_PARAM::GetResetRealWorld() const { return m_resetRealWorld; }
double sCONTROL_PARAM::GetResetState() const { return LimitState(RealWorldToState(m_resetRealWorld)); }

void sCONTROL_PARAM::SetResetRealWorld(double realWorld) {
    if (std::isfinite(realWorld)) m_resetRealWorld = realWorld;
}

long sCONTROL_PARAM::GetChangeMarker() const { return m_changeMarker; }
void sCONTROL_PARAM::SetChangeMarker(long marker) { m_changeMarker = marker; }
long sCONTROL_PARAM::GetDisabledMode(EPluginSetup setup) const { return m_setups[setup].disabledMode; }

void sCONTROL_PARAM::UpdateDisabledMode(bool disabled, EPluginSetup setup) {
    if (m_setups[setup].disabledMode != disabled) SetChangeMarker();
    m_setups[setup].disabledMode = disabled;
}

long sCONTROL_PARAM::GetCurrentImageIndex() const { return m_currentImage; }
void sCONTROL_PARAM::SetCurrentImage(long index) { m_currentImage = index; }

const std::vector<cControl_X*>& sCONTROL_PARAM::GetControls() const { return m_controls; }
void sCONTROL_PARAM::RemoveControl(const cControl_X* control) { std::erase(m_controls, control); }
void sCONTROL_PARAM::ClearControls() { m_controls.clear(); }

void sCONTROL_PARAM::AddControl(cControl_X* control) {
    if (std::ranges::find(m_controls, control) == m_controls.end()) m_controls.push_back(control);
}

TCParamExtension* sCONTROL_PARAM::GetExtension() const { return m_extension.object.get(); }
const tqXML::CXMLElement* sCONTROL_PARAM::GetDrawClass() const { return m_drawClass ? &*m_drawClass : nullptr; }
std::span<TCPoint<short>> sCONTROL_PARAM::GetGraphPoints(EPluginSetup setup) { return m_setups[setup].graph; }

std::span<const TCPoint<short>> sCONTROL_PARAM::GetGraphPoints(EPluginSetup setup) const {
    return m_setups[setup].graph;
}

std::byte* sCONTROL_PARAM::GetGraph(EPluginSetup setup) { return std::as_writable_bytes(GetGraphPoints(setup)).data(); }
unsigned long sCONTROL_PARAM::GetGraphSize(EPluginSetup setup) const { return GetGraphPoints(setup).size_bytes(); }
