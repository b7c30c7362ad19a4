#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "framework/core/Export.h"
#include "framework/core/Geometry.h"
#include "framework/core/ResourceContainer.h"
#include "framework/core/Window.h"
#include "framework/gui/MenuData.h"

// A native pop-up menu. Copies share it, and the last of them destroys it.
class TRESK_API TCMenu {
public:
    TCMenu();
    TCMenu(const TCMenu& other);
    TCMenu& operator=(const TCMenu& other);
    virtual ~TCMenu();

    // Null before Build.
    HMENU GetMenuRef() const;
    // Where Build finds the icons, and the window in which Track shows the menu. Neither is owned.
    void SetForImagesSupport(const TTResContainerType* resources, const TCWindow* window);

    // Replaces the native menu by one that shows the data as it is now. An icon that is missing is left out. A lack of
    // memory answers false and keeps the menu from before.
    bool Build(const TCMenuData& data);
    // Opens the menu below a rectangle of the window's client area, or above it where the screen ends, and runs the
    // thread's messages, the host's idle calls among them, until it closes. The id of the chosen item; nothing when the
    // user cancels.
    std::optional<short> Track(const TURect<short>& anchor) const;

private:
    struct Native;
    class Builder;

    std::shared_ptr<const Native> m_native;
    const TTResContainerType* m_resources = nullptr;
    const TCWindow* m_window = nullptr;
};

class TRESK_API TCToolBarMenu : public TCMenu {
public:
    ~TCToolBarMenu() override;
};

// A native menu together with the data that it shows. A copy works on the same data.
class TRESK_API TCMenuEx {
public:
    // Works on the caller's data, which must outlive it, or for null on data of its own. With keepBuilt the native menu
    // exists from the start and follows every Append; otherwise it is the caller who builds it.
    explicit TCMenuEx(TCMenuData* data = nullptr, bool keepBuilt = false);
    TCMenuEx(const TCMenuEx& other);
    TCMenuEx& operator=(const TCMenuEx& other);
    virtual ~TCMenuEx();

    TCMenu& GetMenu();
    HMENU GetMenuRef() const;
    operator void*() const;
    TCMenuData* GetMenuData();
    const TCMenuData* GetMenuData() const;

    // Adds an item to the end of the data. Returns its position, counted from 0, or an error code such as
    // kErrOutOfMemory, which leaves the data as it was.
    long Append(std::string_view text, short id, bool checked = false, bool disabled = false, bool separator = false,
                bool title = false);
    long Append(std::wstring_view text, short id, bool checked = false, bool disabled = false, bool separator = false,
                bool title = false);

private:
    TCMenu m_menu;
    // Shared, so that a copy that outlives the original still has its data.
    std::shared_ptr<TCMenuData> m_ownData;
    TCMenuData* m_data;
    bool m_keepBuilt;
};
