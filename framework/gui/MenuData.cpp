/*
 * Keeps a menu as a tree of items in which each item owns its sub-items. Copying an item copies
 * the tree below it: assignment calls the virtual Clone on the sub-items, and Clone in turn runs
 * the copy constructor of the item's own kind.
 */
#include "framework/gui/MenuData.h"

TCMenuItemData::TCMenuItemData(std::string text, short id) : m_text(std::move(text)), m_id(id) {}
// Starts with no sub-items and leaves the work to the assignment, so both kinds of copy follow the
// same steps.
TCMenuItemData::TCMenuItemData(const TCMenuItemData& other) { *this = other; }

TCMenuItemData& TCMenuItemData::operator=(const TCMenuItemData& other) {
    Items subItems;
    // Cloned before anything is changed, so a failure here leaves this item as it was, and
    // assigning an item to itself works too. The list must not hold null.
    for (const auto& item : other.m_subItems) subItems.push_back(item->Clone());
    m_text = other.m_text;
    m_id = other.m_id;
    m_iconID = other.m_iconID;
    m_checked = other.m_checked;
    m_disabled = other.m_disabled;
    // Last, because `other` may be one of the old sub-items.
    m_subItems = std::move(subItems);
    return *this;
}

TCMenuItemData::~TCMenuItemData() = default;
std::unique_ptr<TCMenuItemData> TCMenuItemData::Clone() const { return std::make_unique<TCMenuItemData>(*this); }

const std::string& TCMenuItemData::GetText() const { return m_text; }
short TCMenuItemData::GetID() const { return m_id; }
short TCMenuItemData::GetIconID() const { return m_iconID; }
void TCMenuItemData::SetIconID(short resID) { m_iconID = resID; }
bool TCMenuItemData::IsChecked() const { return m_checked; }
void TCMenuItemData::SetChecked(bool checked) { m_checked = checked; }
bool TCMenuItemData::IsDisabled() const { return m_disabled; }
void TCMenuItemData::SetDisabled(bool disabled) { m_disabled = disabled; }
TCMenuItemData::Items& TCMenuItemData::getSubMenuItemVec() { return m_subItems; }
const TCMenuItemData::Items& TCMenuItemData::getSubMenuItemVec() const { return m_subItems; }

// The reference stays valid when more items are added, because the list moves its pointers and not
// the items. It ends when the item is removed.
TCMenuItemData& TCMenuItemData::AddSubItem(std::unique_ptr<TCMenuItemData> item) {
    return *m_subItems.emplace_back(std::move(item));
}

// A kind needs its own Clone, since the inherited one would copy it as a plain item and the menu
// builder goes by the dynamic type.
std::unique_ptr<TCMenuItemData> TCMenuItemData_Seperator::Clone() const {
    return std::make_unique<TCMenuItemData_Seperator>(*this);
}

std::unique_ptr<TCMenuItemData> TCMenuItemData_Title::Clone() const {
    return std::make_unique<TCMenuItemData_Title>(*this);
}

std::unique_ptr<TCMenuItemData> TCMenuItemData_SubMenu::Clone() const {
    return std::make_unique<TCMenuItemData_SubMenu>(*this);
}

TCMenuData::TCMenuData() = default;
TCMenuData::TCMenuData(const TCMenuData&) = default;
TCMenuData& TCMenuData::operator=(const TCMenuData&) = default;
TCMenuData::~TCMenuData() = default;

TCMenuItemData& TCMenuData::GetRootMenu() { return m_root; }
const TCMenuItemData& TCMenuData::GetRootMenu() const { return m_root; }
short TCMenuData::GetCurrentItem() const { return m_currentItem; }
void TCMenuData::SetCurrentItem(short id) { m_currentItem = id; }
