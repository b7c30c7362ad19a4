#pragma once

// For CGenericWindow::DoDataExchange. With save, each moves the contents of the control with that id into the member;
// without, the reverse. None reports an error: text that is no number leaves the member as it was.

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

#include "support/GenericWindow.h"
#include "support/Text.h"

// Spares the control the flicker and the notifications of being given the text it has.
void SetTextIfChanged(HWND control, const char* text);

// format serves both scanf and printf, for whole numbers, which no locale changes. At most 63 characters pass either
// way. False when saving found no number.
template <typename Number>
bool DdxFormatted(CGenericWindow& dialog, int id, bool save, const char* format, Number& member) {
    const HWND control = GetDlgItem(dialog.GetHandle(), id);
    char text[64] = {};
    if (save) {
        GetWindowTextA(control, text, sizeof text);
        return std::sscanf(text, format, &member) == 1;
    }
    FormatInto(text, format, member);
    SetTextIfChanged(control, text);
    return true;
}

// Keeps the low eight bits of what was typed.
void DdxByte(CGenericWindow& dialog, int id, bool save, uint8_t& member);
void DdxShort(CGenericWindow& dialog, int id, bool save, short& member);
void DdxInt(CGenericWindow& dialog, int id, bool save, int& member);
void DdxUInt(CGenericWindow& dialog, int id, bool save, unsigned& member);
void DdxLong(CGenericWindow& dialog, int id, bool save, long& member);
void DdxULong(CGenericWindow& dialog, int id, bool save, unsigned long& member);
void DdxInt64(CGenericWindow& dialog, int id, bool save, int64_t& member);
void DdxUInt64(CGenericWindow& dialog, int id, bool save, uint64_t& member);
// What was typed is read in single precision. Both ways the number has a decimal point, whatever the host's locale.
void DdxDouble(CGenericWindow& dialog, int id, bool save, double& member);

void DdxStdString(CGenericWindow& dialog, int id, bool save, std::string& member);
void DdxTextBuffer(CGenericWindow& dialog, int id, bool save, std::span<char> member);

// Loading turns a member that is no check state into 0.
void DdxCheck(CGenericWindow& dialog, int id, bool save, int& member);
// id is the group's first button; the member counts its radio buttons from 0, and is -1 for none.
void DdxRadio(CGenericWindow& dialog, int id, bool save, int& member);

// Loading selects the first item that begins with the text...
void GetListBoxText(CGenericWindow& dialog, int id, bool save, std::string& member);
void GetComboBoxText(CGenericWindow& dialog, int id, bool save, std::string& member);
// ...and here the first that equals it. A combo box without such an item shows the text itself.
void DdxListString(CGenericWindow& dialog, int id, bool save, std::string& member);
void DdxComboString(CGenericWindow& dialog, int id, bool save, std::string& member);

void DdxListIndex(CGenericWindow& dialog, int id, bool save, int& member);
void DdxComboIndex(CGenericWindow& dialog, int id, bool save, int& member);
void DdxScroll(CGenericWindow& dialog, int id, bool save, int& member);
void DdxSlider(CGenericWindow& dialog, int id, bool save, int& member);
void DdxIPAddress(CGenericWindow& dialog, int id, bool save, DWORD& member);

// When saving a value outside the range: focuses the control, tells the user in a message box and answers false.
bool DdvRange(CGenericWindow& dialog, int id, bool save, double value, double minimum, double maximum);
