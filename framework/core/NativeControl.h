/*
 * Two option records share a base with what both kinds of control need, and each adds its own
 * settings. A separate plain record refers to a control by its window handle. Nothing here creates
 * or destroys a window or font.
 */
#pragma once

// Descriptions of the system's own child controls, for a GUI that puts some among its drawn ones.

#include <cstdint>
#include <list>
#include <string>

#include "framework/core/Export.h"
#include "support/Win32.h"

// The virtual destructor lets a derived description be deleted through a pointer to this base.
struct TRESK_API TCControlCreationOptionsBase {
    TCControlCreationOptionsBase();
    TCControlCreationOptionsBase(const TCControlCreationOptionsBase& other);
    TCControlCreationOptionsBase& operator=(const TCControlCreationOptionsBase& other);
    virtual ~TCControlCreationOptionsBase();

    // The handles are borrowed: destroying the options does not release them.
    HWND parent = nullptr;
    HFONT font = nullptr;
    int16_t controlId = 99;
    DWORD style = 0;
    DWORD extendedStyle = 0;
};

struct TRESK_API TCListControlCreationOptions : TCControlCreationOptionsBase {
    TCListControlCreationOptions();
    TCListControlCreationOptions(const TCListControlCreationOptions& other);
    TCListControlCreationOptions& operator=(const TCListControlCreationOptions& other);
    ~TCListControlCreationOptions() override;

    // The texts are copies held by the options, so the caller's strings may go away.
    std::list<std::string> items;
    int16_t numColumns = 1;
    int16_t columnWidth = 50;
};

struct TRESK_API TCControlCreationOptions : TCControlCreationOptionsBase {
    TCControlCreationOptions();
    TCControlCreationOptions(const TCControlCreationOptions& other);
    TCControlCreationOptions& operator=(const TCControlCreationOptions& other);
    ~TCControlCreationOptions() override;

    // 0 for no limit.
    uint32_t maxTextLength = 0;
    std::string windowClass;
    std::string text;
    int32_t value = 0;
    int32_t minimum = 0;
    int32_t maximum = 0;
};

// Refers to a control, which its parent window owns.
struct TRESK_API TCControl {
    TCControl();
    TCControl(const TCControl& other);
    TCControl& operator=(const TCControl& other);
    ~TCControl();

    HWND handle = nullptr;
    HWND parent = nullptr;
    // Held separately from the window: assigning it does not by itself change what the control
    // shows.
    std::string text;
    int32_t value = 0;
};
