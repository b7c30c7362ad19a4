#pragma once

// The conversions between a parameter's state (the position of its controls, from 0 up) and its real-world value.
// None of them limits its result to the scale or rounds it to a whole state, and all give a finite result.

#include <map>
#include <string>
#include <string_view>

#include "framework/core/Export.h"

struct TRESK_API sSCALE_INFO {
    sSCALE_INFO() = default;
    sSCALE_INFO(double first, double last, double step, double states);
    sSCALE_INFO(const sSCALE_INFO& other);
    sSCALE_INFO& operator=(const sSCALE_INFO& other);

    // The values of the first and the last state; the minimum may be the larger one.
    double minimum = 0;
    double maximum = 0;
    // The number of states of a toggle scale, otherwise the step in real-world units.
    double resolution = 0;
    double lastState = 0;
};

using TTScaleFunc = double (*)(double value, const sSCALE_INFO* scale);

struct SScaleFunctions {
    TTScaleFunc toRealWorld = nullptr;
    TTScaleFunc toState = nullptr;
};

// Things that the parameter list refers to by name.
template <typename T>
using TTNameMap = std::map<std::string, T, std::less<>>;

using TTScaleFunctionsMap = TTNameMap<SScaleFunctions>;

// The state is an index; the values are spread evenly over the range.
constexpr std::string_view kScaleToggle = "toggle";
// The state counts steps from the minimum. The last step is shorter when the step does not divide the range.
constexpr std::string_view kScaleLinear = "linear";
// This scale, and any that a plug-in adds, has the states 0 to kContinuousLastState.
constexpr std::string_view kScaleLogarithmic = "logarithmic";
constexpr double kContinuousLastState = 1000;

TRESK_API TTScaleFunctionsMap StandardScaleFunctions();
TRESK_API sSCALE_INFO MakeScaleInfo(std::string_view scaleType, double minimum, double maximum, double resolution);
