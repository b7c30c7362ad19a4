/*
 * Keeps the present and the previous hover state, and on request the tick of the last change.
 */
#include "framework/gui/MouseHover.h"

#include "support/Win32.h"

TCMouseHover::~TCMouseHover() = default;

void TCMouseHover::setHoverState(long state) {
    // Setting the same state again does not restart the time.
    if (m_measureTime && state != m_hoverState) m_changeTick = GetTickCount();
    m_previousHoverState = m_hoverState;
    m_hoverState = state;
}

long TCMouseHover::getHoverState() const { return m_hoverState; }
long TCMouseHover::getPreviousHoverState() const { return m_previousHoverState; }

void TCMouseHover::SetMeasureTime(bool measure) {
    m_measureTime = measure;
    m_changeTick = GetTickCount();
}

// Unsigned subtraction stays right when the tick count wraps to 0.
uint32_t TCMouseHover::GetHoverTime() const { return m_measureTime ? GetTickCount() - m_changeTick : 0; }
