#pragma once

#include "support/Win32.h"

// While one of these lives, the process can use the fonts among a module's "TTF" resources by their names. Fonts
// belong to the whole process, so all objects of one module share one registration. Usable on any thread.
class PrivateFonts {
public:
    // A null module has no fonts.
    explicit PrivateFonts(HMODULE module);
    ~PrivateFonts();
    PrivateFonts(const PrivateFonts&) = delete;
    PrivateFonts& operator=(const PrivateFonts&) = delete;

private:
    HMODULE m_module;
};
