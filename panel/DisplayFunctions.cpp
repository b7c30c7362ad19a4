#include "panel/DisplayFunctions.h"

#include <cmath>

#include "framework/core/Numbers.h"

void DisplayStereoSpan(double, double realWorld, std::string& text) {
    const double span = std::trunc(realWorld);
    text = span == 1 ? "Normal" : span == 2 ? "Wide" : "Narrow";
}

void DisplayDynamicRange(double, double realWorld, std::string& text) {
    text = std::to_string(RoundTo<long>(-std::trunc(realWorld)));
}

void DisplayKnee(double, double realWorld, std::string& text) { text = std::trunc(realWorld) == 1 ? "Hard" : "Soft"; }
