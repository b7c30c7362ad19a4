#include "support/DialogExchange.h"

#include <commctrl.h>

#include <cstring>

#include "support/ParseNumber.h"
#include "support/Text.h"

namespace {

HWND ControlOf(CGenericWindow& dialog, int id) { return GetDlgItem(dialog.GetHandle(), id); }

std::string TextOf(HWND control, int maxLength) {
    std::string text(maxLength, '\0');
    text.resize(GetWindowTextA(control, text.data(), maxLength + 1));
    return text;
}

std::string SelectedListText(HWND list) {
    const LRESULT index = SendMessageA(list, LB_GETCURSEL, 0, 0);
    const LRESULT length = index == LB_ERR ? LB_ERR : SendMessageA(list, LB_GETTEXTLEN, index, 0);
    if (length == LB_ERR) return {};
    std::string text(length, '\0');
    SendMessageA(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    return text.c_str();
}

// Without such a control the member keeps its text.
void SaveComboText(HWND combo, std::string& member) {
    if (!combo) return;
    if (const int length = GetWindowTextLengthA(combo); length > 0) {
        member = TextOf(combo, length);
        return;
    }
    // A drop-down list may report no length although it has a text; one that copies nothing leaves the member's.
    // The message is sent itself, since GetWindowTextA empties the buffer before it asks.
    char text[256] = {};
    CopyText(text, member);
    SendMessageA(combo, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    member = text;
}

// The index that a list or combo box answers for a search of all its items; negative when nothing matches.
LRESULT Search(HWND control, UINT message, const std::string& text) {
    return SendMessageA(control, message, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str()));
}

void ExchangeByMessage(HWND control, bool save, UINT get, UINT set, int& member) {
    if (save) {
        member = SendMessageA(control, get, 0, 0);
    } else {
        SendMessageA(control, set, member, 0);
    }
}

}  // namespace

void SetTextIfChanged(HWND control, const char* text) {
    // Long texts are set without being compared.
    constexpr int kMaxCompared = 255;
    const size_t length = std::strlen(text);
    if (length > kMaxCompared || TextOf(control, kMaxCompared + 1) != text) SetWindowTextA(control, text);
}

void DdxByte(CGenericWindow& dialog, int id, bool save, uint8_t& member) {
    unsigned value = member;
    DdxFormatted(dialog, id, save, "%u", value);
    member = static_cast<uint8_t>(value);
}

void DdxShort(CGenericWindow& dialog, int id, bool save, short& member) {
    DdxFormatted(dialog, id, save, "%hd", member);
}

void DdxInt(CGenericWindow& dialog, int id, bool save, int& member) { DdxFormatted(dialog, id, save, "%d", member); }

void DdxUInt(CGenericWindow& dialog, int id, bool save, unsigned& member) {
    DdxFormatted(dialog, id, save, "%u", member);
}

void DdxLong(CGenericWindow& dialog, int id, bool save, long& member) { DdxFormatted(dialog, id, save, "%ld", member); }

void DdxULong(CGenericWindow& dialog, int id, bool save, unsigned long& member) {
    DdxFormatted(dialog, id, save, "%lu", member);
}

void DdxInt64(CGenericWindow& dialog, int id, bool save, int64_t& member) {
    DdxFormatted(dialog, id, save, "%I64d", member);
}

void DdxUInt64(CGenericWindow& dialog, int id, bool save, uint64_t& member) {
    DdxFormatted(dialog, id, save, "%I64u", member);
}

void DdxDouble(CGenericWindow& dialog, int id, bool save, double& member) {
    if (!save) {
        DdxFormatted(dialog, id, false, "%g", member);
        return;
    }
    const std::string typed = TextOf(ControlOf(dialog, id), 63);
    std::string_view rest = typed;
    if (const std::optional<double> value = TakeNumber(rest)) member = static_cast<float>(*value);
}

void DdxStdString(CGenericWindow& dialog, int id, bool save, std::string& member) {
    const HWND control = ControlOf(dialog, id);
    if (save) {
        member = TextOf(control, GetWindowTextLengthA(control));
    } else {
        SetTextIfChanged(control, member.c_str());
    }
}

void DdxTextBuffer(CGenericWindow& dialog, int id, bool save, std::span<char> member) {
    std::string text(member.begin(), std::ranges::find(member, '\0'));
    DdxStdString(dialog, id, save, text);
    if (save) CopyText(member, text);
}

void DdxCheck(CGenericWindow& dialog, int id, bool save, int& member) {
    if (!save && (member < BST_UNCHECKED || member > BST_INDETERMINATE)) member = BST_UNCHECKED;
    ExchangeByMessage(ControlOf(dialog, id), save, BM_GETCHECK, BM_SETCHECK, member);
}

void DdxRadio(CGenericWindow& dialog, int id, bool save, int& member) {
    if (save) member = -1;
    int index = 0;
    for (HWND control = ControlOf(dialog, id); control;) {
        if (SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
            if (!save) {
                SendMessageA(control, BM_SETCHECK, index == member, 0);
            } else if (SendMessageA(control, BM_GETCHECK, 0, 0)) {
                member = index;
            }
            ++index;
        }
        control = GetWindow(control, GW_HWNDNEXT);
        if (control && (GetWindowLongA(control, GWL_STYLE) & WS_GROUP)) break;
    }
}

void GetListBoxText(CGenericWindow& dialog, int id, bool save, std::string& member) {
    const HWND list = ControlOf(dialog, id);
    if (save) {
        member = SelectedListText(list);
    } else {
        Search(list, LB_SELECTSTRING, member);
    }
}

void DdxListString(CGenericWindow& dialog, int id, bool save, std::string& member) {
    const HWND list = ControlOf(dialog, id);
    if (save) {
        member = SelectedListText(list);
    } else if (const LRESULT index = Search(list, LB_FINDSTRINGEXACT, member); index >= 0) {
        SendMessageA(list, LB_SETCURSEL, index, 0);
    }
}

void GetComboBoxText(CGenericWindow& dialog, int id, bool save, std::string& member) {
    const HWND combo = ControlOf(dialog, id);
    if (save) {
        SaveComboText(combo, member);
    } else if (Search(combo, CB_SELECTSTRING, member) < 0) {
        SetTextIfChanged(combo, member.c_str());
    }
}

void DdxComboString(CGenericWindow& dialog, int id, bool save, std::string& member) {
    const HWND combo = ControlOf(dialog, id);
    if (save) {
        SaveComboText(combo, member);
    } else if (const LRESULT index = Search(combo, CB_FINDSTRINGEXACT, member); index >= 0) {
        SendMessageA(combo, CB_SETCURSEL, index, 0);
    } else {
        SetTextIfChanged(combo, member.c_str());
    }
}

void DdxListIndex(CGenericWindow& dialog, int id, bool save, int& member) {
    ExchangeByMessage(ControlOf(dialog, id), save, LB_GETCURSEL, LB_SETCURSEL, member);
}

void DdxComboIndex(CGenericWindow& dialog, int id, bool save, int& member) {
    ExchangeByMessage(ControlOf(dialog, id), save, CB_GETCURSEL, CB_SETCURSEL, member);
}

void DdxScroll(CGenericWindow& dialog, int id, bool save, int& member) {
    if (save) {
        member = GetScrollPos(ControlOf(dialog, id), SB_CTL);
    } else {
        SetScrollPos(ControlOf(dialog, id), SB_CTL, member, TRUE);
    }
}

void DdxSlider(CGenericWindow& dialog, int id, bool save, int& member) {
    if (save) {
        member = SendMessageA(ControlOf(dialog, id), TBM_GETPOS, 0, 0);
    } else {
        SendMessageA(ControlOf(dialog, id), TBM_SETPOS, TRUE, member);
    }
}

void DdxIPAddress(CGenericWindow& dialog, int id, bool save, DWORD& member) {
    if (save) {
        SendMessageA(ControlOf(dialog, id), IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&member));
    } else {
        SendMessageA(ControlOf(dialog, id), IPM_SETADDRESS, 0, member);
    }
}

bool DdvRange(CGenericWindow& dialog, int id, bool save, double value, double minimum, double maximum) {
    if (!save || (value >= minimum && value <= maximum)) return true;
    const std::string text = Format("Please enter a number between %g and %g.", minimum, maximum);
    SetFocus(ControlOf(dialog, id));
    MessageBoxA(dialog.GetHandle(), text.c_str(), "VeltoAudio", MB_OK);
    return false;
}
