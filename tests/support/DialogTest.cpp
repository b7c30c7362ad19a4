#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "support/DialogExchange.h"
#include "tests/support/HostLocale.h"
#include "tests/support/TestWindow.h"

#include <commctrl.h>

namespace {

using testing::ElementsAre;

enum ControlId { kEdit = 10, kCheck, kRadio0, kRadio1 = 14, kOtherRadio, kList, kCombo, kScroll, kSlider, kAddress };

bool ClassExists(const char* name) {
    WNDCLASSA found;
    return GetClassInfoA(GetModuleHandleA(nullptr), name, &found);
}

TEST(GenericWindow, EachWindowReachesItsObjectAndTheClassEndsWithItsRegistrar) {
    struct Numbered : CGenericWindow {
        LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
            return message == WM_APP ? number : CGenericWindow::WindowProc(window, message, wParam, lParam);
        }
        int number = 0;
    };
    HWND firstWindow;
    {
        Numbered first;
        first.number = 1;
        ASSERT_TRUE(first.Create(nullptr, nullptr, "first", {10, 20, 110, 70}, WS_POPUP, 0, nullptr));
        firstWindow = first.GetHandle();
        {
            Numbered second;
            second.number = 2;
            ASSERT_TRUE(second.Create(nullptr, nullptr, "second", {}, WS_POPUP, 0, nullptr));
            EXPECT_EQ(SendMessageA(firstWindow, WM_APP, 0, 0), 1);
            EXPECT_EQ(SendMessageA(second.GetHandle(), WM_APP, 0, 0), 2);
            EXPECT_EQ(GetWindowTextLengthA(second.GetHandle()), 6) << "default processing";

            const HWND gone = second.GetHandle();
            DestroyWindow(gone);
            EXPECT_EQ(second.GetHandle(), nullptr);
            EXPECT_EQ(CGenericWindow::GenericWindowProc(gone, WM_APP, 0, 0), 0);
        }
        EXPECT_TRUE(ClassExists("TreskGenericWindow"));
    }
    EXPECT_FALSE(IsWindow(firstWindow));
    EXPECT_FALSE(ClassExists("TreskGenericWindow"));
}

struct TestDialog : CGenericWindow {
    TestDialog() {
        const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_INTERNET_CLASSES};
        InitCommonControlsEx(&controls);
        m_templateId = 1;
    }
    bool DoDataExchange(bool save) override { return !exchange || exchange(save); }
    int OnCommand(int id, int notification, HWND) override {
        editChanges += id == kEdit && notification == EN_CHANGE;
        return 0;
    }

    std::function<bool(bool)> exchange;
    int editChanges = 0;
};

TEST(GenericWindow, AModalDialogClosesOnlyOnAnAcceptedOKOrCancel) {
    const UniqueWindow owner = MakeTestWindow({0, 0, 50, 50});
    for (const int last : {IDOK, IDCANCEL}) {
        TestDialog dialog;
        int saves = 0;
        dialog.exchange = [&](bool save) {
            EXPECT_FALSE(IsWindowEnabled(owner.get()));
            if (save) return ++saves == 2;
            for (const WPARAM command : {MAKEWPARAM(IDCANCEL, 1), MAKEWPARAM(IDOK, 1), WPARAM{IDOK}, WPARAM(last)}) {
                PostMessageA(dialog.GetHandle(), WM_COMMAND, command, 0);
            }
            return true;
        };
        EXPECT_EQ(dialog.DoModal(owner.get()), last);
        EXPECT_EQ(saves, last == IDOK ? 2 : 1);
        EXPECT_TRUE(IsWindowEnabled(owner.get()));
        EXPECT_EQ(dialog.GetHandle(), nullptr);
    }
}

class Exchange : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dialog.CreateModeless()); }

    LRESULT Send(int id, UINT message, WPARAM wParam = 0, const void* data = nullptr) {
        return SendDlgItemMessageA(dialog.GetHandle(), id, message, wParam, reinterpret_cast<LPARAM>(data));
    }

    std::string Text(int id) {
        char text[1024] = {};
        Send(id, WM_GETTEXT, sizeof text, text);
        return text;
    }

    template <typename T>
    using Ddx = void (*)(CGenericWindow&, int, bool, T&);

    template <typename T>
    void Load(Ddx<T> exchange, int id, std::type_identity_t<T> value) {
        exchange(dialog, id, false, value);
    }

    template <typename T>
    T Save(Ddx<T> exchange, int id, std::type_identity_t<T> value = {}) {
        exchange(dialog, id, true, value);
        return value;
    }

    template <typename T>
    void CheckNumber(Ddx<T> exchange, std::type_identity_t<T> value, const char* shown, const char* typed,
                     std::type_identity_t<T> read) {
        Load(exchange, kEdit, value);
        EXPECT_EQ(Text(kEdit), shown);
        Send(kEdit, WM_SETTEXT, 0, "no number");
        EXPECT_EQ(Save(exchange, kEdit, value), value);
        Send(kEdit, WM_SETTEXT, 0, typed);
        EXPECT_EQ(Save(exchange, kEdit, value), read);
    }

    TestDialog dialog;
};

TEST_F(Exchange, Numbers) {
    CheckNumber(DdxByte, 200, "200", "257", 1);
    CheckNumber(DdxShort, -5, "-5", "-32768", -32768);
    CheckNumber(DdxInt, -7, "-7", " 12 apples", 12);
    CheckNumber(DdxUInt, 4000000000u, "4000000000", "4294967295", 4294967295u);
    CheckNumber(DdxLong, -8, "-8", "-2147483647", -2147483647);
    CheckNumber(DdxULong, 4000000000ul, "4000000000", "3000000000", 3000000000ul);
    CheckNumber(DdxInt64, -5000000000, "-5000000000", "-6000000000", -6000000000);
    CheckNumber(DdxUInt64, UINT64_MAX, "18446744073709551615", "6000000000", 6000000000u);
    CheckNumber(DdxDouble, 0.3, "0.3", "0.1", 0.1f);
}

// The dialogs are the library's own, in English.
TEST_F(Exchange, NumbersKeepTheirDecimalPointInTheHostsLocale) {
    for (const char* name : kCommaLocales) {
        const HostLocale locale(name);
        ASSERT_TRUE(locale.HasDecimalComma()) << name;
        CheckNumber(DdxDouble, 0.3, "0.3", "0.1", 0.1f);
        CheckNumber(DdxDouble, -1250.5, "-1250.5", " -2.75e1 apples", -27.5f);
        CheckNumber(DdxInt, -7, "-7", " 12 apples", 12);
    }
}

TEST_F(Exchange, Texts) {
    const std::string longText(600, 'x');
    Load(DdxStdString, kEdit, longText);
    EXPECT_EQ(Save(DdxStdString, kEdit), longText);

    char buffer[] = "abcd!";
    DdxTextBuffer(dialog, kEdit, true, {buffer, 4});
    EXPECT_THAT(buffer, ElementsAre('x', 'x', 'x', '\0', '!', '\0'));

    Load(DdxStdString, kEdit, longText.substr(0, 255));
    EXPECT_EQ(Text(kEdit).size(), 255u) << "the start of the old text is another text";
    dialog.editChanges = 0;
    Load(DdxStdString, kEdit, "same");
    Load(DdxStdString, kEdit, "same");
    EXPECT_EQ(dialog.editChanges, 1);
}

TEST_F(Exchange, Buttons) {
    Load(DdxCheck, kCheck, 2);
    EXPECT_EQ(Save(DdxCheck, kCheck), 2);
    int invalid = 5;
    DdxCheck(dialog, kCheck, false, invalid);
    EXPECT_EQ(invalid, 0);
    EXPECT_EQ(Send(kCheck, BM_GETCHECK), 0);

    Send(kOtherRadio, BM_SETCHECK, 1);
    EXPECT_EQ(Save(DdxRadio, kRadio0), -1);
    Load(DdxRadio, kRadio0, 0);
    Load(DdxRadio, kRadio0, 1);
    EXPECT_EQ(std::tuple(Send(kRadio0, BM_GETCHECK), Send(kRadio1, BM_GETCHECK), Send(kOtherRadio, BM_GETCHECK)),
              std::tuple(0, 1, 1));
    EXPECT_EQ(Save(DdxRadio, kRadio0), 1);
}

TEST_F(Exchange, Lists) {
    for (const char* item : {"apple pie", "apple", "pear"}) {
        Send(kList, LB_ADDSTRING, 0, item);
        Send(kCombo, CB_ADDSTRING, 0, item);
    }
    EXPECT_EQ(Save(DdxListString, kList, "stale"), "");
    for (const auto exchange : {GetComboBoxText, DdxComboString}) {
        EXPECT_EQ(Save(exchange, kCombo, "stale"), "");
        EXPECT_EQ(Save(exchange, 999, "kept"), "kept") << "there is no such control";
    }

    const struct {
        int id;
        Ddx<std::string> byPrefix, exactly;
        Ddx<int> byIndex;
        const char* afterUnknown;
    } kinds[] = {{kList, GetListBoxText, DdxListString, DdxListIndex, "pear"},
                 {kCombo, GetComboBoxText, DdxComboString, DdxComboIndex, "plum"}};
    for (const auto& kind : kinds) {
        Load(kind.byPrefix, kind.id, "apple");
        EXPECT_EQ(Save(kind.byPrefix, kind.id), "apple pie");
        Load(kind.exactly, kind.id, "apple");
        EXPECT_EQ(Save(kind.byIndex, kind.id), 1);
        for (const auto exchange : {kind.byPrefix, kind.exactly}) {
            Load(kind.byIndex, kind.id, 2);
            Load(exchange, kind.id, "plum");
            EXPECT_EQ(Save(exchange, kind.id), kind.afterUnknown);
        }
    }
}

// Some drop-down lists answer that their text has no length and give it all the same, up to 255 characters; one that
// copies nothing at all leaves the member as it was.
TEST_F(Exchange, AComboBoxThatReportsNoLengthIsAskedForItsTextAllTheSame) {
    static WNDPROC original;
    static bool copiesNothing;
    const HWND combo = GetDlgItem(dialog.GetHandle(), kCombo);
    const WNDPROC reportsNoLength = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) __stdcall->LRESULT {
        if (message == WM_GETTEXTLENGTH) return 0;
        if (message == WM_GETTEXT && copiesNothing) return 0;
        return CallWindowProcA(original, window, message, wParam, lParam);
    };
    original =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrA(combo, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(reportsNoLength)));

    const std::string longText(300, 'x');
    const struct {
        std::string shown;
        bool copiesNothing;
        std::string saved;
    } cases[] = {
        {"pear", false, "pear"},
        {longText, false, longText.substr(0, 255)},
        {"", false, ""},
        {"pear", true, "kept"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        copiesNothing = false;
        Send(kCombo, WM_SETTEXT, 0, c.shown.c_str());
        copiesNothing = c.copiesNothing;
        for (const auto exchange : {GetComboBoxText, DdxComboString})
            EXPECT_EQ(Save(exchange, kCombo, "kept"), c.saved);
    }
    SetWindowLongPtrA(combo, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
}

TEST_F(Exchange, Positions) {
    SetScrollRange(GetDlgItem(dialog.GetHandle(), kScroll), SB_CTL, 0, 100, FALSE);
    Load(DdxScroll, kScroll, 30);
    Load(DdxSlider, kSlider, 40);
    Load(DdxIPAddress, kAddress, 0x7F000001);
    EXPECT_EQ(Save(DdxScroll, kScroll), 30);
    EXPECT_EQ(Save(DdxSlider, kSlider), 40);
    EXPECT_EQ(Save(DdxIPAddress, kAddress), 0x7F000001u);
}

TEST_F(Exchange, AValueOutOfRangeIsRefusedWithAMessage) {
    static std::vector<std::string> messages;
    const UINT_PTR timer = SetTimer(
        nullptr, 0, 10, [](HWND, UINT, UINT_PTR, DWORD) __stdcall {
            const HWND box = FindWindowA(nullptr, "VeltoAudio");
            if (!IsWindowVisible(box)) return;
            char text[200];
            GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
            messages.push_back(text);
            EndDialog(box, IDOK);
        });
    EXPECT_TRUE(DdvRange(dialog, kEdit, true, 1, 1, 2.5));
    EXPECT_TRUE(DdvRange(dialog, kEdit, true, 2.5, 1, 2.5));
    EXPECT_TRUE(DdvRange(dialog, kEdit, false, 9, 1, 2.5));
    EXPECT_FALSE(DdvRange(dialog, kEdit, true, 2.6, 1, 2.5));
    EXPECT_FALSE(DdvRange(dialog, kEdit, true, NAN, -1, 0));
    KillTimer(nullptr, timer);
    EXPECT_THAT(messages,
                ElementsAre("Please enter a number between 1 and 2.5.", "Please enter a number between -1 and 0."));
}

}  // namespace
