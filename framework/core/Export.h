#pragma once

// Marks what the library exports besides its entry points. On a class, GCC exports only the members that are defined
// out of line; an inline member is exported when it carries the mark itself.
#define TRESK_API __declspec(dllexport)
