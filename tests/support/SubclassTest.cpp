#include <gmock/gmock.h>

#include <optional>
#include <stdexcept>

#include "support/CustomHitTest.h"
#include "support/CustomTooltip.h"
#include "tests/support/ImportTable.h"
#include "tests/support/TestWindow.h"

namespace {

constexpr RECT kPlace{100, 200, 400, 400};

LRESULT HitAt(HWND window, int x, int y) {
    return SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(kPlace.left + x, kPlace.top + y));
}

struct Captioned : CCustomHitTest {
    Captioned() {
        m_captionRect = {0, 0, 100, 20};
        SetMinimizeRect(100, 0, 20, 20);
        SetCloseRect(120, 0, 20, 20);
    }
};

TEST(HitTest, AnswersByRectangleOnlyWhileAButtonIsDown) {
    const UniqueWindow top = MakeTestWindow(kPlace);
    const UniqueWindow child = MakeTestWindow({0, 0, 300, 200}, top.get());
    Captioned forTop, forChild;
    ASSERT_TRUE(forTop.Attach(top.get()) && forChild.Attach(child.get()));
    EXPECT_EQ(HitAt(top.get(), 5, 5), HTCLIENT);

    const HeldMouseButton button;
    EXPECT_EQ(HitAt(top.get(), 99, 19), HTCAPTION);
    EXPECT_EQ(HitAt(child.get(), 99, 19), HTTRANSPARENT);
    EXPECT_EQ(HitAt(top.get(), 100, 0), HTMINBUTTON);
    EXPECT_EQ(HitAt(top.get(), 139, 19), HTCLOSE);
    EXPECT_EQ(HitAt(top.get(), 140, 19), HTCLIENT);
    EXPECT_EQ(HitAt(top.get(), 5, 20), HTCLIENT);
}

TEST(HitTest, AWindowHasOneServerAndGetsItsProcedureBack) {
    UniqueWindow first = MakeTestWindow(kPlace);
    const UniqueWindow second = MakeTestWindow(kPlace);
    const LONG original = GetWindowLongA(first.get(), GWL_WNDPROC);
    const auto subclassed = [&](const UniqueWindow& window) {
        return GetWindowLongA(window.get(), GWL_WNDPROC) != original;
    };
    {
        CCustomHitTest one, other;
        EXPECT_FALSE(one.Attach(nullptr));
        EXPECT_TRUE(one.Attach(second.get()));
        EXPECT_FALSE(other.Attach(second.get()));
        other.Detach();
        EXPECT_TRUE(subclassed(second));

        EXPECT_TRUE(one.Attach(first.get()));
        EXPECT_FALSE(subclassed(second));
        EXPECT_TRUE(other.Attach(second.get()));

        first.reset();
        EXPECT_FALSE(one.Attach(second.get())) << "its window is gone, so it holds none";
    }
    EXPECT_FALSE(subclassed(second));
}

TEST(HitTest, SharesAWindowWithATooltipWhicheverComesOrGoesFirst) {
    const UniqueWindow top = MakeTestWindow(kPlace);
    const HeldMouseButton button;
    for (const bool tipComesFirst : {false, true}) {
        const UniqueWindow child = MakeTestWindow({0, 0, 300, 200}, top.get());
        const LONG original = GetWindowLongA(child.get(), GWL_WNDPROC);
        Captioned hitTest;
        CCustomTooltip tooltip;
        if (tipComesFirst) tooltip.CreateForRects(child.get(), true);
        ASSERT_TRUE(hitTest.Attach(child.get()));
        if (tipComesFirst) {
            tooltip.Destroy();
        } else {
            tooltip.CreateForRects(child.get(), true);
        }
        EXPECT_EQ(HitAt(child.get(), 100, 0), HTMINBUTTON) << tipComesFirst;

        hitTest.Detach();
        tooltip.Destroy();
        EXPECT_EQ(GetWindowLongA(child.get(), GWL_WNDPROC), original) << tipComesFirst;
    }
}

TEST(HitTest, LeavesAWideWindowItsCharacters) {
    const UniqueWindow window(
        CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 9, 9, nullptr, nullptr, nullptr, nullptr));
    CCustomHitTest hitTest;
    ASSERT_TRUE(hitTest.Attach(window.get()));
    SetWindowTextW(window.get(), L"\u8868");
    wchar_t title[4] = {};
    GetWindowTextW(window.get(), title, std::size(title));
    EXPECT_STREQ(title, L"\u8868");
}

// Wine puts the border outside the position.
MATCHER_P2(IsAt, x, y, "") { return std::abs(arg.first - x) <= 1 && std::abs(arg.second - y) <= 1; }

class Tooltip : public testing::Test {
protected:
    static HWND Tip() { return FindWindowA(TOOLTIPS_CLASSA, nullptr); }

    static std::wstring TextOfTool(HWND window, UINT_PTR id) {
        wchar_t text[1024] = {};
        TTTOOLINFOW tool{TTTOOLINFOW_V2_SIZE, 0, window, id, {}, nullptr, text, 0, nullptr};
        SendMessageW(Tip(), TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
        return text;
    }

    std::pair<LONG, LONG> TipCorner() const {
        RECT rect{};
        tooltip.GetTipRect(rect);
        return {rect.left, rect.top};
    }

    UniqueWindow owner = MakeTestWindow(kPlace);
    CCustomTooltip tooltip;
};

TEST_F(Tooltip, ATrackingTipFollowsThePointAndKeepsItsText) {
    EXPECT_FALSE(tooltip.ShowTrackingTip(true, 0, 0, L"no window yet"));
    ASSERT_TRUE(tooltip.Create(owner.get(), false));

    EXPECT_TRUE(tooltip.ShowTrackingTip(true, 10, 20, L"42"));
    EXPECT_TRUE(IsWindowVisible(Tip()));
    EXPECT_THAT(TipCorner(), IsAt(110, 220));

    tooltip.ShowTrackingTip(true, 30, 40, L"");
    EXPECT_THAT(TipCorner(), IsAt(130, 240));
    EXPECT_EQ(TextOfTool(Tip(), 1), L"42");

    tooltip.ShowTrackingTip(true, 30, 40, std::wstring(1000, L'x').c_str());
    EXPECT_EQ(TextOfTool(Tip(), 1), std::wstring(259, L'x'));

    tooltip.ShowTrackingTip(false);
    EXPECT_FALSE(IsWindowVisible(Tip()));

    owner.reset();
    EXPECT_FALSE(tooltip.IsCreated());
}

TEST_F(Tooltip, ATrackingTipOnAChildTakesTheChildsCoordinates) {
    const UniqueWindow child = MakeTestWindow({30, 50, 200, 150}, owner.get());
    ASSERT_TRUE(tooltip.Create(child.get(), false));
    tooltip.ShowTrackingTip(true, 10, 20, L"42");
    EXPECT_THAT(TipCorner(), IsAt(140, 270));
}

TEST_F(Tooltip, AWindowToolReplacesTheEarlierTip) {
    const UniqueWindow child = MakeTestWindow({0, 0, 50, 50}, owner.get());
    ASSERT_TRUE(tooltip.Create(owner.get(), false));
    ASSERT_TRUE(tooltip.Create(child.get(), true, L"status"));
    EXPECT_EQ(TextOfTool(owner.get(), reinterpret_cast<UINT_PTR>(child.get())), L"status");
    tooltip.Destroy();
    EXPECT_EQ(Tip(), nullptr);
}

TEST_F(Tooltip, RectangleToolsAreNumberedAndEndWithTheirOwner) {
    EXPECT_EQ(tooltip.AddRectTool(owner.get(), {}, L"no window yet", 1), 0);
    ASSERT_TRUE(tooltip.CreateForRects(owner.get(), true));
    EXPECT_TRUE(tooltip.AddRectTool(owner.get(), {0, 0, 10, 10}, L"first", 77));
    EXPECT_TRUE(tooltip.AddRectTool(owner.get(), {10, 0, 20, 10}, L"second", 77));
    tooltip.DeleteTool(owner.get(), 1);
    EXPECT_EQ(TextOfTool(owner.get(), 1), L"");
    EXPECT_EQ(TextOfTool(owner.get(), 2), L"second");

    owner.reset();
    EXPECT_EQ(Tip(), nullptr);
}

// Windows refuses to subclass a window of another thread; Wine does not, so the test refuses it in its place.
class RefusedSubclass {
public:
    RefusedSubclass() {
        m_slot = ImportSlot(GetModuleHandleA(nullptr), "SetWindowSubclass");
        if (!m_slot) throw std::runtime_error("SetWindowSubclass is not imported by name");
        m_original = *m_slot;
        OverwriteImport(m_slot, reinterpret_cast<void*>(&Refuse));
    }
    ~RefusedSubclass() { OverwriteImport(m_slot, m_original); }

private:
    static BOOL WINAPI Refuse(HWND, SUBCLASSPROC, UINT_PTR, DWORD_PTR) { return FALSE; }

    void** m_slot = nullptr;
    void* m_original = nullptr;
};

TEST_F(Tooltip, ARectangleTipLiesOverItsRectangleInEitherReadingDirection) {
    const struct {
        LONG layout, left;
        bool subclassRefused;
    } cases[] = {{0, 140, false}, {WS_EX_LAYOUTRTL, 300, false}, {0, 140, true}};
    for (const auto& [layout, left, subclassRefused] : cases) {
        SCOPED_TRACE(testing::Message() << layout << (subclassRefused ? ", subclass refused" : ""));
        owner = MakeTestWindow(kPlace, nullptr, layout);
        std::optional<RefusedSubclass> refusal;
        if (subclassRefused) refusal.emplace();
        ASSERT_TRUE(tooltip.CreateForRects(owner.get(), false));
        refusal.reset();
        tooltip.AddRectTool(owner.get(), {40, 50, 100, 70}, L"tip", 5);

        POINT inside{50, 60};
        ClientToScreen(owner.get(), &inside);
        SetCursorPos(inside.x, inside.y);
        SendMessageW(Tip(), TTM_SETDELAYTIME, TTDT_INITIAL, 1);
        SendMessageA(owner.get(), WM_MOUSEMOVE, 0, MAKELPARAM(50, 60));
        for (MSG message; !IsWindowVisible(Tip()) && GetMessageA(&message, nullptr, 0, 0);) DispatchMessageA(&message);
        tooltip.RepositionTip();  // Wine moves the tip once more after the notification.

        RECT expected{left, 250, left + 60, 270};
        SendMessageW(Tip(), TTM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&expected));
        EXPECT_EQ(TipCorner(), std::pair(expected.left, expected.top));
    }
}

}  // namespace
