/*
 * Shows the system's hand pointer while the mouse hovers and resets it afterwards.
 */
#include "panel/HyperlinkToggle.h"

#include "framework/gui/CursorUtilities.h"

void CHyperlinkToggle::ChangeCursor(TCEventData*, bool hovering, bool&) {
    if (hovering) {
        TCCursorUtilities::SetCursor(LoadCursor(nullptr, IDC_HAND));
    } else {
        TCCursorUtilities::Reset();
    }
}
