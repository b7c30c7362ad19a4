#include <algorithm>
#include <cmath>

#include "framework/core/ControlParam.h"
#include "framework/core/Numbers.h"

namespace {

double ClampNumber(double value, double low, double high) {
    return std::isnan(value) ? low : std::clamp(value, low, high);
}

}  // namespace

bool sCONTROL_PARAM::HasScale() const { return m_convert.toRealWorld && m_convert.toState; }
const sSCALE_INFO& sCONTROL_PARAM::GetScale() const { return m_scale; }
const std::string& sCONTROL_PARAM::GetScaleType() const { return m_scaleType; }
long sCONTROL_PARAM::GetNumStates() const { return HasScale() ? RoundTo<long>(m_scale.lastState + 1) : 0; }
double sCONTROL_PARAM::GetStateStep() const { return HasScale() ? 1 : 0; }

double sCONTROL_PARAM::StateToRealWorld(double state) const {
    return HasScale() ? m_convert.toRealWorld(state, &m_scale) : 0;
}

double sCONTROL_PARAM::RealWorldToState(double realWorld) const {
    return HasScale() ? m_convert.toState(realWorld, &m_scale) : 0;
}

double sCONTROL_PARAM::LimitState(double state) const {
    if (!HasScale()) return std::isfinite(state) ? state : 0;
    const double limited = ClampNumber(state, 0, m_scale.lastState);
    return m_scaleType == kScaleToggle ? std::round(limited) : limited;
}

double sCONTROL_PARAM::LimitRealWorld(double realWorld) const {
    if (!HasScale()) return std::isfinite(realWorld) ? realWorld : 0;
    if (std::isnan(realWorld)) return m_scale.minimum;
    if (m_scaleType == kScaleToggle) return StateToRealWorld(LimitState(RealWorldToState(realWorld)));
    const auto [low, high] = std::minmax(m_scale.minimum, m_scale.maximum);
    return std::clamp(realWorld, low, high);
}

bool sCONTROL_PARAM::ValidateRealWorld(double realWorld) const {
    const auto [low, high] = std::minmax(m_scale.minimum, m_scale.maximum);
    return HasScale() && realWorld >= low && realWorld <= high;
}

double sCONTROL_PARAM::StateToFraction(double state) const {
    return m_scale.lastState > 0 ? ClampNumber(state / m_scale.lastState, 0, 1) : 0;
}

double sCONTROL_PARAM::FractionToState(double fraction) const {
    return std::round(ClampNumber(fraction, 0, 1) * m_scale.lastState);
}

void sCONTROL_PARAM::SetScaleLin(double minimum, double maximum, double step) {
    SetScale(kScaleLinear, StandardScaleFunctions(), minimum, maximum, step);
    SetChangeMarker();
}

void sCONTROL_PARAM::SetScaleToggle(long numStates) {
    numStates = std::max(numStates, 1L);
    SetScale(kScaleToggle, StandardScaleFunctions(), 0, numStates - 1, numStates);
    SetChangeMarker();
}

void sCONTROL_PARAM::SetScale(std::string_view type, const TTScaleFunctionsMap& scales, double minimum, double maximum,
                              double resolution) {
    const auto functions = scales.find(type);
    if (functions == scales.end()) return;
    m_scaleType = type;
    m_convert = functions->second;
    m_scale = MakeScaleInfo(type, minimum, maximum, resolution);
    for (SetupData& data : m_setups) data.state = LimitState(RealWorldToState(data.realWorld));
}
