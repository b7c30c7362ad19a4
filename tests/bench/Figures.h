#pragma once

// Each measurement checks that the work it timed was really done, and throws std::runtime_error when it was not.

#include <optional>
#include <string>
#include <vector>

class QuietEffect;

struct Figure {
    enum Bar { kNone, kRatio, kDifference, kAmount };

    std::string work;
    std::string baselineWork;
    const char* unit;
    double amount;
    double baseline;
    // What must not be above the limit.
    Bar bar;
    double limit;
    // Where it is not amount / baseline.
    std::optional<double> ratio = {};
};
using Figures = std::vector<Figure>;

Figures MeasureKnobStep(QuietEffect& effect);
Figures MeasureIdleCall();
Figures MeasureKnobRepaint();
Figures MeasureMarkerDrag(QuietEffect& effect);
Figures MeasureStart();
Figures MeasureMemory();
Figures MeasureBlobReading();
