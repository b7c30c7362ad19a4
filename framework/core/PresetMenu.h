#pragma once

#include "framework/core/PresetInfo.h"
#include "support/Win32.h"

struct TRESK_API CMenuItem {
    // A separator when the text is empty.
    CMenuItem(std::wstring text = {}, EMenuItemType type = kMenuItemNone, const CPresetInfo* preset = nullptr);
    CMenuItem(const CMenuItem& other);
    CMenuItem& operator=(const CMenuItem& other);
    ~CMenuItem();

    std::wstring text;
    // What the native menu answers when the item is chosen.
    uint32_t command = 0;
    // The preset that the item acts on, if any; the presets manager's own.
    const CPresetInfo* preset;
    EMenuItemType type;
};

// A native menu, which it does not own, and one record for each of that menu's entries, in the same order.
class TRESK_API CMenuDescription {
public:
    explicit CMenuDescription(HMENU menu = nullptr, std::wstring text = {});
    CMenuDescription(const CMenuDescription& other);
    CMenuDescription& operator=(const CMenuDescription& other);
    ~CMenuDescription();

    const std::wstring& GetText() const;
    HMENU GetMenuHandle() const;
    std::vector<CMenuItem>& GetMenuItems();
    const std::vector<CMenuItem>& GetMenuItems() const;

    // The text is shown as it stands. state takes MF_CHECKED and MF_GRAYED.
    void Append(const CMenuItem& item, UINT state = 0);
    // The new native menu is destroyed with this one.
    CMenuDescription AppendSubMenu(const std::wstring& text);

private:
    std::wstring m_text;
    HMENU m_menu;
    std::vector<CMenuItem> m_items;
};
