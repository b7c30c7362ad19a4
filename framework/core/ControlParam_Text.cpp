#include <algorithm>
#include <cmath>

#include "framework/core/ControlParam.h"
#include "framework/core/Numbers.h"
#include "support/Text.h"

namespace {

// Finer scales show plain numbers, so there is no point in searching their states for a text.
constexpr long kMaxNamedStates = 256;

// Without blanks around it, in lower case, and with a decimal point for a comma.
std::string Normalise(std::string_view text) {
    std::string normal(Trim(text));
    for (char& character : normal) {
        if (character >= 'A' && character <= 'Z') character += 'a' - 'A';
        if (character == ',') character = '.';
    }
    return normal;
}

std::optional<double> ParseTypedNumber(std::string_view text) {
    const std::optional<double> number = TakeTypedNumber(text);
    return text.empty() ? number : std::nullopt;
}

}  // namespace

void sCONTROL_PARAM::SetDisplayFunc(TTDisplayFunc display) { m_display = display; }
void sCONTROL_PARAM::GetValueString(std::string& text) const { text = m_valueText; }

void sCONTROL_PARAM::UpdateValueString(EPluginSetup setup) {
    if (m_display) m_display(GetState(setup), GetRealWorld(setup), m_valueText);
}

void sCONTROL_PARAM::TranslateValueString(double state, std::string& text) const {
    if (m_display) m_display(state, StateToRealWorld(state), text);
}

// A value is shown to the precision of its scale's steps, so one between two states would be shown as another.
double sCONTROL_PARAM::NearestStateValue(double realWorld) const {
    return StateToRealWorld(std::floor(RealWorldToState(LimitRealWorld(realWorld)) + 0.5));
}

std::optional<double> sCONTROL_PARAM::TextToRealWorld(std::string_view text) const {
    const std::string typed = Normalise(text);
    const std::string units = Normalise(m_units);
    text = typed;
    if (text.ends_with(units)) text = Trim(text.substr(0, text.size() - units.size()));
    if (!HasScale() || text.empty()) return std::nullopt;

    const std::optional<double> number = ParseTypedNumber(text);
    std::optional<double> nearest;
    if (number) nearest = NearestStateValue(*number);
    if ((number && ValidateRealWorld(*number)) || GetNumStates() > kMaxNamedStates) return nearest;

    // A display function may show names, or numbers other than the values, such as their negatives.
    double distance = number ? std::abs(*nearest - *number) : 0;
    for (long state = 0; state < GetNumStates(); ++state) {
        std::string shown;
        TranslateValueString(state, shown);
        if (Normalise(shown) == text) return StateToRealWorld(state);
        const std::optional<double> shownNumber = ParseDouble(shown);
        if (number && shownNumber && std::abs(*shownNumber - *number) < distance) {
            distance = std::abs(*shownNumber - *number);
            nearest = StateToRealWorld(state);
        }
    }
    return nearest;
}
