#include "framework/core/Scales.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/core/Numbers.h"

namespace {

// Keeps the number of states within a long.
constexpr double kMaxLastState = 1e9;

double Finite(double value) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    return std::isnan(value) ? 0 : std::clamp(value, -kLargest, kLargest);
}

// The runtime's std::round is a call, and a curve converts each of its points.
double NearestWhole(double value) { return std::abs(value) < 2e9 ? RoundTo<int>(value) : std::round(value); }

// A state that only rounding errors keep from being whole becomes whole. Adding 0 turns -0 into 0.
double CleanState(double state) {
    const double whole = NearestWhole(state);
    return Finite(std::abs(state - whole) < 1e-8 ? whole : state) + 0.0;
}

// Removes what decimal steps leave behind in binary arithmetic, so that three steps of 0.1 are exactly 0.3.
double CleanValue(double value, double step) {
    constexpr double kGrid = 1e9;
    const bool gridIsFiner = std::abs(step) >= 1e-6 && std::abs(value) < 1e6;
    return Finite(gridIsFiner ? std::round(value * kGrid) / kGrid : value) + 0.0;
}

double EvenToRealWorld(double state, const sSCALE_INFO* scale) {
    if (state == 0 || scale->lastState == 0) return scale->minimum;
    if (state == scale->lastState) return scale->maximum;
    const double step = (scale->maximum - scale->minimum) / scale->lastState;
    return CleanValue(scale->minimum + state * step, step);
}

double EvenToState(double value, const sSCALE_INFO* scale) {
    if (scale->maximum == scale->minimum) return 0;
    return CleanState((value - scale->minimum) / (scale->maximum - scale->minimum) * scale->lastState);
}

// The states of a linear scale differ from a count of steps only from its last, perhaps shorter, step on.
struct LinearSteps {
    explicit LinearSteps(const sSCALE_INFO& scale)
        : step(std::copysign(scale.resolution, scale.maximum - scale.minimum)),
          total(CleanState((scale.maximum - scale.minimum) / step)),
          full(std::max(scale.lastState - 1, 0.0)) {}

    double step;
    double total;
    double full;
};

double LinearToRealWorld(double state, const sSCALE_INFO* scale) {
    if (state == 0) return scale->minimum;
    if (state == scale->lastState) return scale->maximum;
    const auto [step, total, full] = LinearSteps(*scale);
    double steps = state;
    if (state > scale->lastState) {
        steps = total + (state - scale->lastState);
    } else if (state > full) {
        steps = full + (state - full) * (total - full);
    }
    return CleanValue(scale->minimum + steps * step, step);
}

double LinearToState(double value, const sSCALE_INFO* scale) {
    const auto [step, total, full] = LinearSteps(*scale);
    const double steps = (value - scale->minimum) / step;
    if (steps >= total) return CleanState(scale->lastState + (steps - total));
    if (steps > full) return CleanState(full + (steps - full) / (total - full));
    return CleanState(steps);
}

bool HasLogarithm(const sSCALE_INFO& scale) {
    return scale.minimum > 0 && scale.maximum > 0 && scale.minimum != scale.maximum;
}

double LogarithmicToRealWorld(double state, const sSCALE_INFO* scale) {
    if (!HasLogarithm(*scale) || state == scale->lastState) return EvenToRealWorld(state, scale);
    return Finite(scale->minimum * std::pow(scale->maximum / scale->minimum, state / scale->lastState));
}

double LogarithmicToState(double value, const sSCALE_INFO* scale) {
    if (!HasLogarithm(*scale)) return EvenToState(value, scale);
    if (std::isnan(value)) return 0;
    const double ratio = Finite(std::max(value / scale->minimum, std::numeric_limits<double>::min()));
    return CleanState(std::log(ratio) / std::log(scale->maximum / scale->minimum) * scale->lastState);
}

}  // namespace

TTScaleFunctionsMap StandardScaleFunctions() {
    return {
        {std::string(kScaleToggle), {EvenToRealWorld, EvenToState}},
        {std::string(kScaleLinear), {LinearToRealWorld, LinearToState}},
        {std::string(kScaleLogarithmic), {LogarithmicToRealWorld, LogarithmicToState}},
    };
}

sSCALE_INFO::sSCALE_INFO(double first, double last, double step, double states)
    : minimum(first), maximum(last), resolution(step), lastState(states) {}
sSCALE_INFO::sSCALE_INFO(const sSCALE_INFO&) = default;
sSCALE_INFO& sSCALE_INFO::operator=(const sSCALE_INFO&) = default;

sSCALE_INFO MakeScaleInfo(std::string_view scaleType, double minimum, double maximum, double resolution) {
    sSCALE_INFO scale{Finite(minimum), Finite(maximum), Finite(resolution), kContinuousLastState};
    if (scaleType == kScaleToggle) {
        scale.lastState = std::clamp(std::round(scale.resolution) - 1, 0.0, kMaxLastState);
    } else if (scaleType == kScaleLinear) {
        const double width = Finite(std::abs(scale.maximum - scale.minimum));
        const double step = std::max(std::abs(scale.resolution), width / kMaxLastState);
        scale.resolution = step > 0 ? step : 1;
        scale.lastState = std::ceil(CleanState(width / scale.resolution));
    }
    return scale;
}
