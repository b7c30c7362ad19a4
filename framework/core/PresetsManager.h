#pragma once

#include <array>
#include <optional>

#include "framework/core/FileDialog.h"
#include "framework/core/Geometry.h"
#include "framework/core/PresetAPI.h"
#include "framework/core/PresetMenu.h"
#include "framework/core/PublicAlg.h"

// Offers factory presets, one open file of user presets and a default preset through two menus. Runs on the GUI
// thread. A menu or dialog that the user leaves answers kErrCancelled. Every change to a file starts from what the
// file holds at that moment, and a failed one leaves it whole.
class TRESK_API CPresetsManager {
public:
    // The preset files in the folders that the algorithm names, read when a menu first needs them.
    struct TCDynamicFactoryPresetsJustInTime {
        bool filled = false;
        std::vector<SPresetGroupDesc> groups;
        std::vector<TCDynamicFactoryPreset> directories;
    };
    using SubMenus = std::vector<CMenuDescription>;

    explicit CPresetsManager(const CPublicAlg& alg);
    CPresetsManager(const CPresetsManager& other);
    CPresetsManager& operator=(const CPresetsManager& other);
    virtual ~CPresetsManager();

    // Both show their menu at a point in screen coordinates and do what the user chooses.
    virtual long LoadPresetMenu(const CPublicAlg& alg, TCPoint<short> where);
    virtual long SavePresetMenu(const CPublicAlg& alg, TCPoint<short> where);

    virtual void SetUserPresetsFile(const CPublicAlg& alg, const CPresetsFileInfo& file);
    // A failure leaves the file open that was open before.
    virtual long UserPresetFile_Open(const CPublicAlg& alg, const tqFM::TCStPath& path);
    virtual long UserPresetFile_Close();
    // Where the dialogs start and the default preset is kept. On kErrNoDefaultPath, the base's answer, that is the
    // plug-in's folder in the user's application data.
    virtual long GetSaveDirectoryDefaultPath(tqFM::TCStPath& path);

    // Numbers the preset's name when one of the others has it already.
    virtual long SaveMenu_PreparePresetUniqueName(const CPublicAlg& alg, CPresetInfo& preset,
                                                  const std::vector<CPresetInfo>& others, bool& renamed);
    // Asks for a file, which then holds the present values alone and is the open one.
    virtual long SaveMenu_SaveToNewFile(const CPublicAlg& alg);
    // Overwrites the current preset when that is one of the open file; otherwise as SaveMenu_SaveToFileAs.
    virtual long SaveMenu_SaveActiveSetup(const CPublicAlg& alg);
    // Adds a preset to the open file; without one, as SaveMenu_SaveToNewFile.
    virtual long SaveMenu_SaveToFileAs(const CPublicAlg& alg);
    // The default preset heads the load menu.
    virtual long SaveMenu_SaveAsDefaultPreset(const CPublicAlg& alg);
    virtual long SaveMenu_PrepareMenu(CMenuDescription& menu);

    virtual long LoadMenu_PrepareMenu(const CPublicAlg& alg, CMenuDescription& menu, SubMenus& subMenus);
    virtual void LoadMenu_IterateDynamicFactoryPresetsFiles(const CPublicAlg& alg, CMenuDescription& menu,
                                                            SubMenus& subMenus);
    virtual void LoadMenu_IterateOneDynamicFactoryPresetsFile(const CPublicAlg& alg, const SPresetGroupDesc& group,
                                                              CMenuDescription& menu, SubMenus& subMenus);
    virtual long LoadMenu_LoadPreset(const CPublicAlg& alg, const CPresetInfo* preset);
    // From the open file.
    virtual long LoadMenu_DeletePreset(const CPublicAlg& alg, const CPresetInfo* preset);
    // For a preset without values: the algorithm's hooks give it its meaning, and it does not become the current one.
    virtual long LoadMenu_LoadPluginSpecificPreset(const CPublicAlg& alg, const CMenuItem& item);

    // One step through count presets, going round at the ends.
    virtual void ComputePresetIndex(unsigned long& index, bool forward, int count);
    // Refuses another plug-in's preset with kErrBadData. Otherwise the preset becomes the current one.
    virtual long LoadPresetToPlugin(const CPublicAlg& alg, const CPresetInfo& preset);
    // Replaces the preset's data by that of the active setup. Its name stays.
    virtual long SavePresetFromPlugin(const CPublicAlg& alg, CPresetInfo& preset);
    // The next or the previous preset with values in the section that the current one is from.
    virtual long LoadPresetFromCurrentPresetSection(const CPublicAlg& alg, bool forward);
    virtual long LoadMenu_OpenUserPresetsFile(const CPublicAlg& alg);

    // The preset last loaded into, or saved from, the setup that the manager last acted on; nameless before that.
    CPresetInfo& GetCurrentPreset();

    unsigned long GetNumFactoryPresets(const CPublicAlg& alg) const;
    long GetFactoryPresetName(const CPublicAlg& alg, unsigned long index, std::string& name) const;
    // Fills the caller's record.
    long GetFactoryPreset(const CPublicAlg& alg, CPresetInfo* preset, unsigned long index) const;
    long LoadFactoryPresetToPlugin(const CPublicAlg& alg, const std::string& name);

    // The window that owns the menus and dialogs. Without one it is the thread's active window.
    void SetOwnerWindow(HWND window);

private:
    HWND OwnerWindow() const;
    void FollowActiveSetup(const CPublicAlg& alg);
    void MakeCurrent(const CPublicAlg& alg, const CPresetInfo& preset);
    bool IsCurrent(const CPresetInfo& preset) const;
    const std::vector<SPresetGroupDesc>& DynamicGroups(const CPublicAlg& alg);
    const std::vector<CPresetInfo>& CurrentSection(const CPublicAlg& alg);

    void AddItem(CMenuDescription& menu, CMenuItem item, UINT state = 0);
    void AddPresets(const CPublicAlg& alg, CMenuDescription& menu, const std::vector<CPresetInfo>& presets);
    std::optional<CMenuItem> Choose(const CMenuDescription& menu, const SubMenus& subMenus, TCPoint<short> where);

    tqFM::TCStPath SaveDirectory(const CPublicAlg& alg);
    tqFM::TCStPath DefaultPresetPath(const CPublicAlg& alg);
    tqFM::TCDialogReply AskForPresetFile(const CPublicAlg& alg, tqFM::EDialogKind kind);
    long SaveAlone(const CPublicAlg& alg, const tqFM::TCStPath& path);
    long WriteUserFile(const CPublicAlg& alg, const std::vector<CPresetInfo>& presets);
    long SaveIntoUserFile(const CPublicAlg& alg, bool overwrite);

    long m_currentSetup = 0;
    std::array<CPresetInfo, 2> m_currentPresets;
    CPresetsFileInfo m_factoryFile, m_userFile, m_defaultFile;
    TCDynamicFactoryPresetsJustInTime m_dynamicPresets;
    HWND m_ownerWindow = nullptr;
    uint32_t m_lastCommand = 0;
};
