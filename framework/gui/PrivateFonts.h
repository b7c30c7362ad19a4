#pragma once

#include "support/Win32.h"

// Lets the process use the fonts among a module's "TTF" resources by their names, from the first call for that module
// until the process ends. A font is added once for the process, whichever library or load of it comes first, since a
// removed font may keep its memory (Wine's removal does nothing), and a host may load the library, make a GUI and free
// the library again thousands of times. Usable on any thread. A null module has no fonts.
void UsePrivateFonts(HMODULE module);
