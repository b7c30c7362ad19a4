#pragma once

// Marks what the library exports besides its entry points. GCC exports only members that are defined out of line.
#define TRESK_API __declspec(dllexport)
