#include "framework/gui/ValueDrag.h"

#include <algorithm>
#include <cmath>

ValueDrag::ValueDrag(double state, double lastState, bool followsPointer)
    : m_position(state), m_state(std::round(state)), m_lastState(lastState), m_followsPointer(followsPointer) {}

std::optional<double> ValueDrag::Move(double fraction) {
    if (!std::isfinite(fraction)) return std::nullopt;
    m_position += fraction * m_lastState;
    const double onScale = std::clamp(m_position, 0.0, m_lastState);
    if (!m_followsPointer) m_position = onScale;
    if (std::round(onScale) == m_state) return std::nullopt;
    m_state = std::round(onScale);
    return m_state;
}

double StatesPerStep(double lastState, bool fine) {
    constexpr double kMostSteps = 120;
    const double least = std::max(1.0, lastState / kMostSteps / (fine ? kFineFactor : 1));
    const double decade = std::pow(10.0, std::floor(std::log10(least)));
    for (const double digit : {1, 2, 5}) {
        if (digit * decade >= least) return digit * decade;
    }
    return 10 * decade;
}
