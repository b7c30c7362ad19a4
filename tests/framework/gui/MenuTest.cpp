/*
 * Builds menus through TCMenuData, TCMenu and TCMenuEx and compares them with what Windows reports
 * for the same HMENU. The first test reads items back with NativeItem, the second follows the
 * handle's lifetime while two copies share it, and the third feeds posted keys to a tracked menu.
 */
#include "framework/gui/Menu.h"

#include "tests/support/Drawing.h"
#include "tests/support/TestWindow.h"

namespace {

struct NativeItem : MENUITEMINFOW {
    // The object is its own output buffer: dwTypeData points at its text member, which is already
    // zeroed when this body runs. A copied object would still point into its source, so the tests
    // read text instead of dwTypeData.
    NativeItem(HMENU menu, UINT position) : MENUITEMINFOW{} {
        cbSize = sizeof(MENUITEMINFOW);
        fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING | MIIM_SUBMENU | MIIM_BITMAP;
        dwTypeData = text;
        cch = std::size(text);
        EXPECT_TRUE(GetMenuItemInfoW(menu, position, TRUE, this));
    }
    wchar_t text[32] = {};
};

TEST(Menu, TheNativeMenuShowsEveryKindOfItemOfACopiedData) {
    TCMenuData original;
    {
        TCMenuEx filler(&original);
        filler.Append("Shape", -1, false, false, false, true);
        filler.Append(L"Bell & \u0416", 0);
        EXPECT_EQ(filler.Append("Shelf", 1), 2);
        filler.Append("", -1, false, false, true);
        filler.Append("Fixed", 2, true, true);
    }
    TCMenuItemData& root = original.GetRootMenu();
    root.AddSubItem(std::make_unique<TCMenuItemData_SubMenu>("More"))
        .AddSubItem(std::make_unique<TCMenuItemData>("Deep"));
    root.getSubMenuItemVec()[1]->SetIconID(130);
    root.getSubMenuItemVec()[2]->SetIconID(131);
    original.SetCurrentItem(1);
    const TCMenuData data = original;
    // Emptying the source after the copy shows that data owns its items; a shallow copy would
    // leave nothing to build.
    root.getSubMenuItemVec().clear();

    MemoryResources resources;
    // Only image 130 exists, so item 2 with icon 131 must end up without a bitmap. The left pixel
    // has alpha 0 and lets the menu colour through, the right one is opaque.
    resources.Set("PNG", 130, MakePng(2, 1, [](int x, int) { return TCRGBAColor{10, 20, 30, uint8_t(x * 255)}; }));
    TCMenu menu;
    menu.SetForImagesSupport(&resources, nullptr);
    ASSERT_TRUE(menu.Build(data));

    const auto item = [&](UINT position) { return NativeItem(menu.GetMenuRef(), position); };
    EXPECT_EQ(item(0).fState, UINT(MFS_DISABLED));
    // Windows takes a single ampersand as the mnemonic mark, so a literal one must arrive doubled.
    EXPECT_STREQ(item(1).text, L"Bell && \u0416");
    EXPECT_EQ(item(1).fState, 0u);
    EXPECT_EQ(item(2).fState, UINT(MFS_CHECKED));
    EXPECT_EQ(item(2).hbmpItem, nullptr);
    EXPECT_TRUE(item(3).fType & MFT_SEPARATOR);
    EXPECT_EQ(item(4).fState, UINT(MFS_CHECKED | MFS_DISABLED));
    EXPECT_STREQ(NativeItem(item(5).hSubMenu, 0).text, L"Deep");

    const UniqueMemoryDC dc(CreateCompatibleDC(nullptr));
    const ScopedSelection icon(dc.get(), item(1).hbmpItem);
    EXPECT_EQ(GetPixel(dc.get(), 0, 0), GetSysColor(COLOR_MENU));
    EXPECT_EQ(GetPixel(dc.get(), 1, 0), RGB(10, 20, 30));
}

TEST(Menu, ACopyKeepsTheNativeMenuAndTheDataAlive) {
    std::optional<TCMenuEx> original(std::in_place, nullptr, true);
    original->Append("Soft", 0);
    std::optional<TCMenuEx> copy = original;
    const HMENU native = original->GetMenuRef();
    EXPECT_EQ(copy->GetMenuRef(), native);
    EXPECT_EQ(copy->GetMenuData(), original->GetMenuData());

    original.reset();
    EXPECT_EQ(GetMenuItemCount(native), 1);
    EXPECT_EQ(copy->GetMenuData()->GetRootMenu().getSubMenuItemVec().at(0)->GetText(), "Soft");
    copy.reset();
    EXPECT_FALSE(IsMenu(native));
}

TEST(Menu, TrackingAnswersTheChosenIdOrNothing) {
    const UniqueWindow handle = MakeTestWindow({0, 0, 200, 100});
    const TCWindow window{handle.get()};
    TCMenuEx menu(nullptr, true);
    menu.GetMenu().SetForImagesSupport(nullptr, &window);
    menu.Append("Narrow", 7);
    menu.Append("Wide", 0);

    const auto choose = [&](std::initializer_list<WPARAM> keys) {
        // Leftover messages are drained first; the keys must be queued before Track, which returns
        // only once the menu closes.
        PumpMessages();
        for (const WPARAM key : keys) PostMessageW(window.handle, WM_KEYDOWN, key, 0);
        return menu.GetMenu().Track({10, 10, 20, 20});
    };
    EXPECT_EQ(choose({VK_DOWN, VK_RETURN}), 7);
    // Id 0 is a real choice, distinct from the empty answer after Escape.
    EXPECT_EQ(choose({VK_DOWN, VK_DOWN, VK_RETURN}), 0);
    EXPECT_EQ(choose({VK_DOWN, VK_ESCAPE}), std::nullopt);
}

}  // namespace
