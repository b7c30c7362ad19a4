#pragma once

// The product's own value texts. Each goes by the whole part of the real-world value.

#include <string>

void DisplayStereoSpan(double state, double realWorld, std::string& text);
// The range is kept as a negative level and shown as a positive one.
void DisplayDynamicRange(double state, double realWorld, std::string& text);
void DisplayKnee(double state, double realWorld, std::string& text);
