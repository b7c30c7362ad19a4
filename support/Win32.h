#pragma once

// Include this in place of <windows.h>, and before any other Windows header.
#include <windows.h>

// We always name the A or W form of a call, and these macros would rename members of our own.
#undef DrawText
#undef GetClassName
#undef GetObject
