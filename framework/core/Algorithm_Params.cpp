#include <algorithm>
#include <cmath>

#include "framework/core/Algorithm.h"
#include "framework/core/Numbers.h"

unsigned long cALGORITHM::GetNumParams() const { return m_params.size(); }
std::vector<sCONTROL_PARAM>* cALGORITHM::GetParamVector() { return &m_params; }
sCONTROL_PARAM& cALGORITHM::GetParam(uint32_t param) { return m_params[param]; }
const sCONTROL_PARAM& cALGORITHM::GetParam(uint32_t param) const { return m_params[param]; }

std::optional<uint32_t> cALGORITHM::FindParam(std::string_view name) const {
    const auto found = std::ranges::find(m_params, name, &sCONTROL_PARAM::GetName);
    if (found == m_params.end()) return std::nullopt;
    return found - m_params.begin();
}

double cALGORITHM::GetParamState(uint32_t param) const {
    return param < m_params.size() ? m_params[param].GetState(m_activeSetup) : 0;
}

double cALGORITHM::GetParamRealWorld(uint32_t param) const {
    return param < m_params.size() ? m_params[param].GetRealWorld(m_activeSetup) : 0;
}

long cALGORITHM::GetParamNumStates(uint32_t param) {
    return param < m_params.size() ? m_params[param].GetNumStates() : 0;
}

BUFFER_HEADER* cALGORITHM::UpdateParamState(uint32_t param, double state) {
    if (param >= m_params.size() || std::isnan(state)) return nullptr;
    m_params[param].SetStateAndUpdate(m_params[param].LimitState(state), m_activeSetup);
    return ParamStored(param);
}

BUFFER_HEADER* cALGORITHM::UpdateParamRealWorld(uint32_t param, double realWorld) {
    if (param >= m_params.size() || std::isnan(realWorld)) return nullptr;
    m_params[param].SetRealWorldAndUpdate(m_params[param].LimitRealWorld(realWorld), m_activeSetup);
    return ParamStored(param);
}

BUFFER_HEADER* cALGORITHM::ResetParam(uint32_t param) {
    if (param >= m_params.size()) return nullptr;
    m_params[param].SetRealWorldAndUpdate(m_params[param].GetResetRealWorld(), m_activeSetup);
    return ParamStored(param);
}

BUFFER_HEADER* cALGORITHM::DragParam(uint32_t param, double state) {
    if (param >= m_params.size() || std::isnan(state)) return nullptr;
    UpdateParamState(param, state);
    NotifyParamValue(param);
    return DragParamSelf(param, GetParamState(param));
}

BUFFER_HEADER* cALGORITHM::ParamStored(uint32_t param) {
    OnParamChanged(param);
    m_params[param].UpdateValueString(m_activeSetup);
    if (m_params[param].IsSavable()) Broadcaster()->PresetModified(m_activeSetup);
    return nullptr;
}

long cALGORITHM::OnParamAcknowledged(uint32_t param) {
    if (param >= m_params.size()) return kErrOutOfRange;
    m_params[param].SetChangeMarker(kChangeShown);
    return kNoError;
}

void cALGORITHM::Touch(uint32_t param) {
    if (param < m_params.size() && m_openGestures[param]++ == 0) ReportToHost(kExecTouchParam, param);
}

void cALGORITHM::NotifyParamValue(uint32_t param) {
    if (param < m_params.size()) ReportToHost(kExecParamValue, param);
}

void cALGORITHM::Release(uint32_t param) {
    if (param >= m_params.size() || m_openGestures[param] == 0) return;
    if (--m_openGestures[param] == 0) ReportToHost(kExecReleaseParam, param);
}

void cALGORITHM::ReportToHost(EExecOpcode opcode, uint32_t param) {
    double state = GetParamState(param);
    if (m_execCallBack) m_execCallBack(m_execRefCon, opcode, &param, &state, nullptr);
}

long cALGORITHM::SetExecCallBack(TTExecCallBack callback, long refCon) {
    m_execCallBack = callback;
    m_execRefCon = refCon;
    return kNoError;
}

TTExecCallBack cALGORITHM::GetExecCallBack() const { return m_execCallBack; }
long cALGORITHM::GetlExecRefCon() const { return m_execRefCon; }

std::string& cALGORITHM::TranslateParam(uint32_t param, double state, std::string& text) {
    text.clear();
    if (param >= m_params.size()) return text;
    const sCONTROL_PARAM& record = m_params[param];
    state = record.LimitState(state);
    record.TranslateValueString(state, text);
    if (text.empty() && record.HasScale()) text = NumberToText(record.StateToRealWorld(state));
    return text;
}

ETranslateTextRetType cALGORITHM::TranslateTextToRealWorld(uint32_t param, const std::string& text, double& realWorld) {
    const std::optional<double> value = param < m_params.size() ? m_params[param].TextToRealWorld(text) : std::nullopt;
    if (!value) return kTranslateTextRefused;
    realWorld = *value;
    return kTranslateTextAccepted;
}

ETranslateTextRetType cALGORITHM::TranslateTextToState(uint32_t param, const std::string& text, double& state) {
    double realWorld = 0;
    if (param >= m_params.size() || TranslateTextToRealWorld(param, text, realWorld) != kTranslateTextAccepted) {
        return kTranslateTextRefused;
    }
    state = m_params[param].LimitState(m_params[param].RealWorldToState(realWorld));
    return kTranslateTextAccepted;
}
