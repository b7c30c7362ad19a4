#include "framework/core/DisplayFunctions.h"

#include "framework/core/Numbers.h"

void DisplayState(double state, double, std::string& text) { text = NumberToText(state, 0); }
void DisplayFloat0(double, double realWorld, std::string& text) { text = NumberToText(realWorld, 0); }
void DisplayFloat1(double, double realWorld, std::string& text) { text = NumberToText(realWorld, 1); }
void DisplayFloat2(double, double realWorld, std::string& text) { text = NumberToText(realWorld, 2); }
void DisplayIgnore(double, double, std::string&) {}

void DisplayVuHold(double state, double realWorld, std::string& text) {
    text = state > 0 ? NumberToText(realWorld, 1) : "-Inf";
}

TTDisplayFunctionsMap StandardDisplayFunctions() {
    return {
        {"DisplayState", DisplayState},   {"DisplayFloat0", DisplayFloat0}, {"DisplayFloat1", DisplayFloat1},
        {"DisplayFloat2", DisplayFloat2}, {"DisplayIgnore", DisplayIgnore}, {"DisplayVuHold", DisplayVuHold},
    };
}
