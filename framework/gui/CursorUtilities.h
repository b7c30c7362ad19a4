#pragma once

#include <type_traits>

#include "framework/core/Export.h"
#include "support/Win32.h"

// A pointer to this is an HCURSOR.
using TCCursorClass = std::remove_pointer_t<HCURSOR>;

class TRESK_API TCCursorUtilities {
public:
    // Shows the cursor until the system or the host sets another. Null is the same as Reset.
    static void SetCursor(TCCursorClass* cursor);
    // Shows the arrow.
    static void Reset();
};
