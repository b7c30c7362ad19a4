#pragma once

#include "framework/gui/Toggle.h"

// A button under which the pointer becomes a hand.
class CHyperlinkToggle : public CToggle_X {
public:
    using CToggle_X::CToggle_X;

    void ChangeCursor(TCEventData* event, bool hovering, bool& cursorChanged) override;
};
