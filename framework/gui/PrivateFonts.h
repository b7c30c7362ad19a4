#pragma once

#include "support/Win32.h"

// Lets the process use the fonts among a module's "TTF" resources by their names, from the first call for that module
// until this library unloads. Each module's fonts are added once, since a removed font may keep its memory (Wine's
// removal does nothing), and a GUI may be made and deleted thousands of times. Usable on any thread. A null module has
// no fonts.
void UsePrivateFonts(HMODULE module);
