/*
 * Sets the mouse cursor, with the standard arrow standing in for null.
 */
#include "framework/gui/CursorUtilities.h"

void TCCursorUtilities::SetCursor(TCCursorClass* cursor) {
    ::SetCursor(cursor ? cursor : LoadCursorA(nullptr, IDC_ARROW));
}

void TCCursorUtilities::Reset() { SetCursor(nullptr); }
