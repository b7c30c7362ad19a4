#pragma once

// How pointer movement and single steps become states. States are whole numbers from 0 to the scale's last.

#include <optional>

// Shift divides every movement by this.
constexpr double kFineFactor = 10;

// One parameter in one drag. It keeps the fractions of a state, so that slow movement adds up.
class ValueDrag {
public:
    // With followsPointer, movement past an end of the scale must be taken back before the state leaves that end.
    ValueDrag(double state, double lastState, bool followsPointer);

    // Moves by a part of the whole scale. Nothing while the state is the one that was given out last.
    std::optional<double> Move(double fraction);

private:
    double m_position;
    double m_state;
    double m_lastState;
    bool m_followsPointer;
};

// The states in one wheel notch or arrow key: a round number near a hundredth of the scale, and at least 1.
double StatesPerStep(double lastState, bool fine);
