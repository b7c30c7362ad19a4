#pragma once

#include <string>

#include "framework/core/Scales.h"

// Renders a value, without its unit.
using TTDisplayFunc = void (*)(double state, double realWorld, std::string& text);
using TTDisplayFunctionsMap = TTNameMap<TTDisplayFunc>;

TRESK_API void DisplayState(double state, double realWorld, std::string& text);
TRESK_API void DisplayFloat0(double state, double realWorld, std::string& text);
TRESK_API void DisplayFloat1(double state, double realWorld, std::string& text);
TRESK_API void DisplayFloat2(double state, double realWorld, std::string& text);
// Leaves the text as it is.
TRESK_API void DisplayIgnore(double state, double realWorld, std::string& text);
// A level in decibels, or "-Inf" at the foot of the scale.
TRESK_API void DisplayVuHold(double state, double realWorld, std::string& text);

TRESK_API TTDisplayFunctionsMap StandardDisplayFunctions();
