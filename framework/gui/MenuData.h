#pragma once

// Menus as data, apart from the native menus that show them.

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Export.h"

// A plain item. It owns its sub-items, and a copy copies them, each with its kind.
class TRESK_API TCMenuItemData {
public:
    using Items = std::vector<std::unique_ptr<TCMenuItemData>>;
    static constexpr short kNone = -1;

    // The text is UTF-8, or else in the thread's ANSI code page, and is shown as it stands.
    explicit TCMenuItemData(std::string text = {}, short id = kNone);
    TCMenuItemData(const TCMenuItemData& other);
    TCMenuItemData& operator=(const TCMenuItemData& other);
    virtual ~TCMenuItemData();
    virtual std::unique_ptr<TCMenuItemData> Clone() const;

    const std::string& GetText() const;
    short GetID() const;
    // The id of a PNG resource, or kNone.
    short GetIconID() const;
    void SetIconID(short resID);
    bool IsChecked() const;
    void SetChecked(bool checked);
    bool IsDisabled() const;
    void SetDisabled(bool disabled);

    Items& getSubMenuItemVec();
    const Items& getSubMenuItemVec() const;
    // Returns the item, now the last of the sub-items.
    TCMenuItemData& AddSubItem(std::unique_ptr<TCMenuItemData> item);

private:
    std::string m_text;
    short m_id;
    short m_iconID = kNone;
    bool m_checked = false;
    bool m_disabled = false;
    Items m_subItems;
};

class TRESK_API TCMenuItemData_Seperator : public TCMenuItemData {
public:
    using TCMenuItemData::TCMenuItemData;
    std::unique_ptr<TCMenuItemData> Clone() const override;
};

// A heading, which cannot be chosen.
class TRESK_API TCMenuItemData_Title : public TCMenuItemData {
public:
    using TCMenuItemData::TCMenuItemData;
    std::unique_ptr<TCMenuItemData> Clone() const override;
};

// Opens a menu of its sub-items.
class TRESK_API TCMenuItemData_SubMenu : public TCMenuItemData {
public:
    using TCMenuItemData::TCMenuItemData;
    std::unique_ptr<TCMenuItemData> Clone() const override;
};

// A menu: the sub-items of its root.
class TRESK_API TCMenuData {
public:
    TCMenuData();
    TCMenuData(const TCMenuData& other);
    TCMenuData& operator=(const TCMenuData& other);
    virtual ~TCMenuData();

    TCMenuItemData& GetRootMenu();
    const TCMenuItemData& GetRootMenu() const;
    // The id of the item that stands for the current value and is shown checked, or TCMenuItemData::kNone.
    short GetCurrentItem() const;
    void SetCurrentItem(short id);

private:
    short m_currentItem = TCMenuItemData::kNone;
    TCMenuItemData m_root;
};
