/*
 * Removes the entry for saving a default preset from the prepared save menu.
 */
#include "panel/MyPresetsManager.h"

#include <algorithm>

long CMyPresetsManager::SaveMenu_PrepareMenu(CMenuDescription& menu) {
    const long result = CPresetsManager::SaveMenu_PrepareMenu(menu);
    std::vector<CMenuItem>& items = menu.GetMenuItems();
    const auto item = std::ranges::find(items, kMenuItemSaveAsDefaultPreset, &CMenuItem::type);
    if (item != items.end()) {
        // Must precede erase(), which invalidates the iterator that gives the position.
        DeleteMenu(menu.GetMenuHandle(), item - items.begin(), MF_BYPOSITION);
        items.erase(item);
    }
    return result;
}
