#pragma once

#include <cstdint>

#include "framework/core/Export.h"

enum EHoverState : long { kHoverOutside, kHoverInside };

// Remembers whether the pointer is over something.
class TRESK_API TCMouseHover {
public:
    virtual ~TCMouseHover();

    // The present state becomes the previous one.
    void setHoverState(long state);
    long getHoverState() const;
    long getPreviousHoverState() const;
    // While set, the time of each change of state is kept.
    void SetMeasureTime(bool measure);
    // Milliseconds in the present state; 0 unless the time is measured.
    uint32_t GetHoverTime() const;

private:
    uint32_t m_changeTick = 0;
    long m_hoverState = kHoverOutside;
    long m_previousHoverState = kHoverOutside;
    bool m_measureTime = false;
};
