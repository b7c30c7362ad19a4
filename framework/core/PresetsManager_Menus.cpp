/*
 * Builds the load and save menus, shows them and turns the user's choice into a call of the
 * matching method. Each item gets a number from m_lastCommand, which starts again for each menu,
 * and Choose finds the item by the number that Windows returns. Items of the load menu point at
 * presets in the manager's own lists. The files are therefore reread before the first item is
 * added, and the lists must not change until the choice has been carried out or its data copied.
 */
#include <algorithm>

#include "framework/core/Algorithm.h"
#include "framework/core/PresetDocument.h"
#include "framework/core/PresetsManager.h"
#include "framework/core/Shield.h"
#include "support/Encoding.h"
#include "support/Handles.h"

namespace {

// A nameless preset needs some text, because LoadMenu_PrepareMenu takes an item with empty text
// for a separator.
std::wstring MenuText(const CPresetInfo& preset) {
    return preset.GetPresetName().empty() ? L"Untitled" : Utf8ToWide(preset.GetPresetName());
}

UINT GrayedUnless(bool available) { return available ? 0 : MF_GRAYED; }

}  // namespace

long CPresetsManager::LoadPresetMenu(const CPublicAlg& alg, TCPoint<short> where) {
    return Shielded([&] {
        // Declared before the description that uses its handle, so it is destroyed after it, on
        // early returns too.
        const UniqueMenu native(CreatePopupMenu());
        CMenuDescription menu(native.get());
        SubMenus subMenus;
        // AddItem counts up before it assigns, so the first item gets 1 and 0 remains free to mean
        // that nothing was chosen.
        m_lastCommand = 0;
        if (const long error = LoadMenu_PrepareMenu(alg, menu, subMenus)) return error;

        // A menu that is left without a choice yields a default item, which ends in the default
        // case below.
        const CMenuItem item = Choose(menu, subMenus, where).value_or(CMenuItem());
        switch (item.type) {
            case kMenuItemFactoryPreset:
            case kMenuItemUserPreset: return LoadMenu_LoadPreset(alg, item.preset);
            case kMenuItemPluginSpecificPreset: return LoadMenu_LoadPluginSpecificPreset(alg, item);
            case kMenuItemDeletePreset: return LoadMenu_DeletePreset(alg, item.preset);
            case kMenuItemOpenFile: return LoadMenu_OpenUserPresetsFile(alg);
            case kMenuItemCloseFile: return UserPresetFile_Close();
            default: return kErrCancelled;
        }
    });
}

long CPresetsManager::SavePresetMenu(const CPublicAlg& alg, TCPoint<short> where) {
    return Shielded([&] {
        const UniqueMenu native(CreatePopupMenu());
        CMenuDescription menu(native.get());
        m_lastCommand = 0;
        FollowActiveSetup(alg);
        if (const long error = SaveMenu_PrepareMenu(menu)) return error;

        switch (Choose(menu, {}, where).value_or(CMenuItem()).type) {
            case kMenuItemSaveActiveSetup: return SaveMenu_SaveActiveSetup(alg);
            case kMenuItemSaveToFileAs: return SaveMenu_SaveToFileAs(alg);
            case kMenuItemSaveToNewFile: return SaveMenu_SaveToNewFile(alg);
            case kMenuItemSaveAsDefaultPreset: return SaveMenu_SaveAsDefaultPreset(alg);
            default: return kErrCancelled;
        }
    });
}

long CPresetsManager::SaveMenu_PrepareMenu(CMenuDescription& menu) {
    return Shielded([&] {
        const bool fileOpen = !m_userFile.path.IsEmpty();
        // Without an open file both items are gray and only the two saves below can be chosen.
        // With a file titled "Stage" the second reads "Add to Stage".
        AddItem(menu, {L"Save", kMenuItemSaveActiveSetup}, GrayedUnless(fileOpen));
        AddItem(menu, {fileOpen ? L"Add to " + m_userFile.title : L"Add to Preset File", kMenuItemSaveToFileAs},
                GrayedUnless(fileOpen));
        AddItem(menu, {L"Save to New File...", kMenuItemSaveToNewFile});
        AddItem(menu, {L"Save as Default Preset", kMenuItemSaveAsDefaultPreset});
        return kNoError;
    });
}

long CPresetsManager::LoadMenu_PrepareMenu(const CPublicAlg& alg, CMenuDescription& menu, SubMenus& subMenus) {
    return Shielded([&] {
        // Adds a separator only after a real item, so an empty section leaves neither two in a row
        // nor one at the top. Separators bypass AddItem and use up no number.
        const auto separate = [&] {
            if (!menu.GetMenuItems().empty() && !menu.GetMenuItems().back().text.empty()) menu.Append({});
        };
        FollowActiveSetup(alg);
        // Another instance may have saved meanwhile. A file that cannot be read is left out, unless memory ran out.
        const long defaultRead = ReadPresetsFile(DefaultPresetPath(alg), kMenuItemFactoryPreset, m_defaultFile);
        if (defaultRead == kErrOutOfMemory) return defaultRead;
        if (defaultRead) m_defaultFile = {};
        if (!m_userFile.path.IsEmpty() && UserPresetFile_Open(alg, m_userFile.path) == kErrOutOfMemory) {
            return kErrOutOfMemory;
        }

        AddPresets(alg, menu, m_defaultFile.presets);
        AddPresets(alg, menu, m_factoryFile.presets);
        LoadMenu_IterateDynamicFactoryPresetsFiles(alg, menu, subMenus);
        separate();
        AddPresets(alg, menu, m_userFile.presets);
        separate();
        if (!m_userFile.presets.empty()) {
            // The reference holds only until subMenus grows again, so this menu is filled before
            // anything else is added there.
            CMenuDescription& deletions = subMenus.emplace_back(menu.AppendSubMenu(L"Delete Preset"));
            for (const CPresetInfo& preset : m_userFile.presets) {
                AddItem(deletions, {MenuText(preset), kMenuItemDeletePreset, &preset},
                        GrayedUnless(!preset.GetFlag(kPresetReadOnly)));
            }
        }
        AddItem(menu, {L"Open Preset File...", kMenuItemOpenFile});
        if (!m_userFile.path.IsEmpty()) AddItem(menu, {L"Close " + m_userFile.title, kMenuItemCloseFile});
        return kNoError;
    });
}

void CPresetsManager::LoadMenu_IterateDynamicFactoryPresetsFiles(const CPublicAlg& alg, CMenuDescription& menu,
                                                                 SubMenus& subMenus) {
    for (const SPresetGroupDesc& group : DynamicGroups(alg)) {
        LoadMenu_IterateOneDynamicFactoryPresetsFile(alg, group, menu, subMenus);
    }
}

void CPresetsManager::LoadMenu_IterateOneDynamicFactoryPresetsFile(const CPublicAlg& alg, const SPresetGroupDesc& group,
                                                                   CMenuDescription& menu, SubMenus& subMenus) {
    // The submenu is kept in subMenus because Choose searches its items as well. It is filled at
    // once, before the next group can make the vector move its elements.
    AddPresets(alg, subMenus.emplace_back(menu.AppendSubMenu(group.title)), group.presets);
}

void CPresetsManager::AddItem(CMenuDescription& menu, CMenuItem item, UINT state) {
    item.command = ++m_lastCommand;
    menu.Append(item, state);
}

void CPresetsManager::AddPresets(const CPublicAlg& alg, CMenuDescription& menu,
                                 const std::vector<CPresetInfo>& presets) {
    for (const CPresetInfo& preset : presets) {
        // The hook gets a copy, so whatever it writes there does not reach the stored preset. A
        // nonzero answer keeps the preset out of the menu.
        CPresetInfo offered = preset;
        const char* name = preset.GetPresetName().c_str();
        if (alg->QueryPresetFilter(kQueryShowPreset, name, &offered, preset.GetPresetIndex())) continue;
        // Presets without values are sent to LoadMenu_LoadPluginSpecificPreset, whichever file
        // they come from.
        const EMenuItemType type = preset.HasValues() ? preset.GetChosenMenuItemType() : kMenuItemPluginSpecificPreset;
        // The item keeps the address of the list's element, so callers pass lists that outlive the
        // menu.
        AddItem(menu, {MenuText(preset), type, &preset}, IsCurrent(preset) ? MF_CHECKED : 0);
    }
}

std::optional<CMenuItem> CPresetsManager::Choose(const CMenuDescription& menu, const SubMenus& subMenus,
                                                 TCPoint<short> where) {
    // One counter numbers the main menu and its submenus, so the items can be searched as a single
    // list. If the main menu has 1 to 3 and a submenu 4 to 8, command 6 is the submenu's third
    // item.
    std::vector<CMenuItem> items = menu.GetMenuItems();
    for (const CMenuDescription& subMenu : subMenus) {
        std::ranges::copy(subMenu.GetMenuItems(), std::back_inserter(items));
    }
    // TPM_RETURNCMD makes the call wait and return the chosen number instead of sending the owner
    // a command message. It returns 0 when the menu is dismissed or cannot be shown.
    const uint32_t command =
        TrackPopupMenuEx(menu.GetMenuHandle(), TPM_RETURNCMD | TPM_NONOTIFY, where.h, where.v, OwnerWindow(), nullptr);
    const auto chosen = std::ranges::find(items, command, &CMenuItem::command);
    return command != 0 && chosen != items.end() ? std::optional(*chosen) : std::nullopt;
}

void CPresetsManager::SetOwnerWindow(HWND window) { m_ownerWindow = window; }
// IsWindow is false for null as well as for a window that has been destroyed, so both fall back to
// the active window.
HWND CPresetsManager::OwnerWindow() const { return IsWindow(m_ownerWindow) ? m_ownerWindow : GetActiveWindow(); }
