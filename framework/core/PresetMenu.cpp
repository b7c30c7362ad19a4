/*
 * Builds native menus and keeps a matching list of records beside them. Each append changes both
 * the Win32 menu and m_items, so that position n means the same entry in each. A submenu is filled
 * through the description that AppendSubMenu returns.
 */
#include "framework/core/PresetMenu.h"

#include "support/Text.h"

CMenuItem::CMenuItem(std::wstring text, EMenuItemType type, const CPresetInfo* preset)
    : text(std::move(text)), preset(preset), type(type) {}
CMenuItem::CMenuItem(const CMenuItem&) = default;
CMenuItem& CMenuItem::operator=(const CMenuItem&) = default;
CMenuItem::~CMenuItem() = default;

CMenuDescription::CMenuDescription(HMENU menu, std::wstring text) : m_text(std::move(text)), m_menu(menu) {}
CMenuDescription::CMenuDescription(const CMenuDescription&) = default;
CMenuDescription& CMenuDescription::operator=(const CMenuDescription&) = default;
CMenuDescription::~CMenuDescription() = default;

const std::wstring& CMenuDescription::GetText() const { return m_text; }
HMENU CMenuDescription::GetMenuHandle() const { return m_menu; }
std::vector<CMenuItem>& CMenuDescription::GetMenuItems() { return m_items; }
const std::vector<CMenuItem>& CMenuDescription::GetMenuItems() const { return m_items; }

void CMenuDescription::Append(const CMenuItem& item, UINT state) {
    // A separator gets no state. In other items an ampersand would mark the next letter as the
    // access key and vanish, so "A&B" needs the escape.
    AppendMenuW(m_menu, item.text.empty() ? MF_SEPARATOR : MF_STRING | state, item.command,
                EscapeAmpersands(item.text).c_str());
    m_items.push_back(item);
}

CMenuDescription CMenuDescription::AppendSubMenu(const std::wstring& text) {
    const HMENU subMenu = CreatePopupMenu();
    AppendMenuW(m_menu, MF_POPUP, reinterpret_cast<UINT_PTR>(subMenu), EscapeAmpersands(text).c_str());
    // The record has no command and no type; it is there to keep later positions equal to those in
    // the native menu.
    m_items.emplace_back(text);
    return CMenuDescription(subMenu, text);
}
