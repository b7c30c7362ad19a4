/*
 * Builds native pop-up menus from menu data, shows them, and translates the chosen command back to
 * the id of its item. Builder walks the data recursively and fills a Native, which holds the menu
 * handle, the icon bitmaps and the table from command numbers to ids. Track needs a successful
 * Build and a window from SetForImagesSupport before it can show anything. TCMenuEx pairs such a
 * menu with its data and can rebuild it after each appended item.
 */
#include "framework/gui/Menu.h"

#include <vector>

#include "framework/core/Shield.h"
#include "framework/gui/Canvas.h"
#include "framework/gui/PixelSurface.h"
#include "framework/gui/PngDecoder.h"
#include "support/Encoding.h"
#include "support/Text.h"
#include "support/Trace.h"

namespace {

constexpr int kGapAfterIcon = 4;

template <typename Kind>
bool IsKind(const TCMenuItemData& item) {
    return dynamic_cast<const Kind*>(&item) != nullptr;
}

// Ampersands are escaped because Windows would otherwise take them as marks for the access key and
// not show them.
std::wstring MenuText(const std::string& text) { return EscapeAmpersands(Utf8OrAnsiToWide(text)); }

// Laid over the menu's colour, because unthemed menus take no notice of alpha.
UniqueBitmap MakeIcon(const Texture& texture) {
    PixelSurface surface = PixelSurface::Create(texture.Width() + kGapAfterIcon, texture.Height());
    Canvas canvas(surface.pixels, surface.width, surface.height);
    const COLORREF ground = GetSysColor(COLOR_MENU);
    canvas.Fill(canvas.Bounds(), {GetRValue(ground), GetGValue(ground), GetBValue(ground)});
    canvas.Draw(texture, canvas.Bounds(), 0, 0);
    return std::move(surface.bitmap);
}

// The character of the key that opens a menu is still queued, and would close it again. WM_QUIT passes any filter.
void DropQueuedCharacter(HWND window) {
    MSG message;
    // Looks before it removes. A removing call could take WM_QUIT out of the queue, and the
    // message loop of the thread would never see it.
    if (PeekMessageW(&message, window, WM_CHAR, WM_CHAR, PM_NOREMOVE) && message.message == WM_CHAR) {
        PeekMessageW(&message, window, WM_CHAR, WM_CHAR, PM_REMOVE);
    }
}

// An estimate, for Wine, which takes no notice of the rectangle that a menu is to keep clear of.
bool FitsBelow(HMENU menu, const RECT& anchor) {
    MONITORINFO screen{};
    screen.cbSize = sizeof screen;
    if (!GetMonitorInfoW(MonitorFromRect(&anchor, MONITOR_DEFAULTTONEAREST), &screen)) return true;
    // Counts one row more than there are items, as a margin. Five items at 20 pixels below an
    // anchor that ends at 900 need 900 + 6 * 20 = 1020, which fits a work area that ends at 1040.
    return anchor.bottom + (GetMenuItemCount(menu) + 1) * GetSystemMetrics(SM_CYMENU) <= screen.rcWork.bottom;
}

}  // namespace

struct TCMenu::Native {
    // Native commands count from 1, since 0 means that nothing was chosen.
    std::vector<short> idsByCommand{TCMenuItemData::kNone};
    // A menu does not destroy the bitmaps of its items, so they are kept here. Members are
    // destroyed in reverse order, which means that the menu goes before the bitmaps it refers to.
    std::vector<UniqueBitmap> icons;
    UniqueMenu menu;
};

class TCMenu::Builder {
public:
    Builder(Native& native, const TTResContainerType* resources, short currentItem)
        : m_native(native), m_resources(resources), m_currentItem(currentItem) {}

    // One item that fails makes the whole result null, and the UniqueMenu destroys what was built
    // so far. A parent without sub-items gives an empty menu, not null.
    UniqueMenu BuildMenu(const TCMenuItemData& parent) {
        UniqueMenu menu(CreatePopupMenu());
        for (const auto& item : parent.getSubMenuItemVec()) {
            if (!menu || !AppendItem(menu.get(), *item)) return nullptr;
        }
        return menu;
    }

private:
    bool AppendItem(HMENU menu, const TCMenuItemData& item) {
        // A separator takes no command number and has no entry in the table, as it cannot be
        // chosen.
        if (IsKind<TCMenuItemData_Seperator>(item)) return AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);

        UniqueMenu subMenu;
        // The sub-menu stays owned here until the insertion has succeeded, so an early return
        // destroys it.
        if (IsKind<TCMenuItemData_SubMenu>(item) && !(subMenu = BuildMenu(item))) return false;
        // Without the test for kNone, items that have no id would all be checked whenever there is
        // no current item.
        const bool isCurrent = m_currentItem != TCMenuItemData::kNone && item.GetID() == m_currentItem;
        std::wstring text = MenuText(item.GetText());

        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_STRING | MIIM_STATE | MIIM_SUBMENU | MIIM_BITMAP;
        // Must be read after the sub-menu is built, since its items have taken numbers by then. An
        // item followed by a sub-menu with one child gives the item 1, the child 2 and the
        // sub-menu itself 3. The push_back below then puts the id at exactly this index.
        info.wID = m_native.idsByCommand.size();
        info.dwTypeData = text.data();
        if (item.IsChecked() || isCurrent) info.fState |= MFS_CHECKED;
        if (item.IsDisabled() || IsKind<TCMenuItemData_Title>(item)) info.fState |= MFS_DISABLED;
        info.hSubMenu = subMenu.get();
        info.hbmpItem = AddIcon(item.GetIconID());
        if (!InsertMenuItemW(menu, GetMenuItemCount(menu), TRUE, &info)) return false;

        subMenu.release();  // its parent destroys it
        m_native.idsByCommand.push_back(item.GetID());
        return true;
    }

    // An icon that cannot be had gives null, which shows the item without a bitmap and does not
    // fail the menu.
    HBITMAP AddIcon(short resID) {
        if (resID == TCMenuItemData::kNone || !m_resources) return nullptr;
        const std::optional<Texture> texture = m_decoder.Decode(m_resources->GetResource(kImageResourceType, resID));
        if (!texture) {
            TRACE(kLibraryTraceLevel, "Menu icon %d could not be decoded", resID);
            return nullptr;
        }
        return m_native.icons.emplace_back(MakeIcon(*texture)).get();
    }

    Native& m_native;
    const TTResContainerType* m_resources;
    short m_currentItem;
    PngDecoder m_decoder;
};

TCMenu::TCMenu() = default;
TCMenu::TCMenu(const TCMenu&) = default;
TCMenu& TCMenu::operator=(const TCMenu&) = default;
TCMenu::~TCMenu() = default;

HMENU TCMenu::GetMenuRef() const { return m_native ? m_native->menu.get() : nullptr; }

void TCMenu::SetForImagesSupport(const TTResContainerType* resources, const TCWindow* window) {
    m_resources = resources;
    m_window = window;
}

bool TCMenu::Build(const TCMenuData& data) {
    return ShieldedOrEmpty([&] {
        // The new menu is made in an object of its own, so copies that share the old one keep it
        // unchanged.
        auto native = std::make_shared<Native>();
        native->menu = Builder(*native, m_resources, data.GetCurrentItem()).BuildMenu(data.GetRootMenu());
        m_native = std::move(native);
        return GetMenuRef() != nullptr;
    });
}

std::optional<short> TCMenu::Track(const TURect<short>& anchor) const {
    if (!GetMenuRef() || !m_window || GetMenuItemCount(GetMenuRef()) <= 0) return std::nullopt;
    POINT origin{};
    if (!ClientToScreen(m_window->handle, &origin)) return std::nullopt;
    // A menu that came to lie under the pointer would take the release of the button for a choice.
    TPMPARAMS clear{sizeof clear, {anchor.left, anchor.top, anchor.right, anchor.bottom}};
    // A reference into the parameters: the shift to screen coordinates also moves the rectangle
    // that the menu is to keep clear of.
    RECT& place = clear.rcExclude;
    OffsetRect(&place, origin.x, origin.y);
    const bool below = FitsBelow(GetMenuRef(), place);
    // TPM_RETURNCMD makes the call return the command instead of posting it to the window. With
    // TPM_BOTTOMALIGN the given height is the lower edge of the menu, hence the top of the anchor
    // is passed then.
    const UINT flags = TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON | TPM_VERTICAL | (below ? 0 : TPM_BOTTOMALIGN);

    // The messages that run meanwhile may rebuild or destroy this object.
    const std::shared_ptr<const Native> native = m_native;
    const HWND window = m_window->handle;
    DropQueuedCharacter(window);
    const size_t command =
        TrackPopupMenuEx(native->menu.get(), flags, place.left, below ? place.bottom : place.top, window, &clear);
    // From here on just locals are used, because this object may be gone. An item without an id
    // gives kNone, which differs from the empty result of a cancelled menu.
    if (command == 0 || command >= native->idsByCommand.size()) return std::nullopt;
    return native->idsByCommand[command];
}

TCToolBarMenu::~TCToolBarMenu() = default;

TCMenuEx::TCMenuEx(TCMenuData* data, bool keepBuilt)
    : m_ownData(data ? nullptr : std::make_shared<TCMenuData>()),
      m_data(data ? data : m_ownData.get()),
      m_keepBuilt(keepBuilt) {
    if (m_keepBuilt) m_menu.Build(*m_data);
}

TCMenuEx::TCMenuEx(const TCMenuEx&) = default;
TCMenuEx& TCMenuEx::operator=(const TCMenuEx&) = default;
TCMenuEx::~TCMenuEx() = default;

TCMenu& TCMenuEx::GetMenu() { return m_menu; }
HMENU TCMenuEx::GetMenuRef() const { return m_menu.GetMenuRef(); }
TCMenuEx::operator void*() const { return GetMenuRef(); }
TCMenuData* TCMenuEx::GetMenuData() { return m_data; }
const TCMenuData* TCMenuEx::GetMenuData() const { return m_data; }

long TCMenuEx::Append(std::string_view text, short id, bool checked, bool disabled, bool separator, bool title) {
    return Shielded([&] {
        std::unique_ptr<TCMenuItemData> item;
        // A separator takes precedence when title is set as well.
        if (separator) {
            item = std::make_unique<TCMenuItemData_Seperator>(std::string(text), id);
        } else if (title) {
            item = std::make_unique<TCMenuItemData_Title>(std::string(text), id);
        } else {
            item = std::make_unique<TCMenuItemData>(std::string(text), id);
        }
        item->SetChecked(checked);
        item->SetDisabled(disabled);

        TCMenuItemData& root = m_data->GetRootMenu();
        root.AddSubItem(std::move(item));
        // A native menu that would not show the item must not have it in its data either.
        if (m_keepBuilt && !m_menu.Build(*m_data)) {
            root.getSubMenuItemVec().pop_back();
            return kErrFailed;
        }
        return long(root.getSubMenuItemVec().size()) - 1;
    });
}

long TCMenuEx::Append(std::wstring_view text, short id, bool checked, bool disabled, bool separator, bool title) {
    // The conversion allocates memory, so it too runs inside Shielded.
    return Shielded([&] { return Append(WideToUtf8(text), id, checked, disabled, separator, title); });
}
