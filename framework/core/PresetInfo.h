#pragma once

#include <bitset>

#include "framework/core/FourCC.h"
#include "framework/core/PresetData.h"

// Bit numbers of a preset's flags.
enum EPresetInfoFlags : uint32_t {
    // Which parts CPresetAPI::ReadPresetInfo reads and loading applies.
    kPresetLoadParameters = 0,
    kPresetLoadPluginSpecific = 1,
    kPresetLoadName = 2,
    // The menus neither overwrite nor delete it.
    kPresetReadOnly = 3,
};

constexpr EPresetInfoFlags kPresetLoadFlags[] = {kPresetLoadParameters, kPresetLoadPluginSpecific, kPresetLoadName};

// What choosing an item of a preset menu does.
enum EMenuItemType : int32_t {
    kMenuItemNone = 0,
    kMenuItemFactoryPreset = 1,
    kMenuItemUserPreset = 2,
    kMenuItemPluginSpecificPreset = 3,
    kMenuItemDeletePreset = 4,
    kMenuItemOpenFile = 5,
    kMenuItemCloseFile = 6,
    kMenuItemSaveActiveSetup = 7,
    kMenuItemSaveToFileAs = 8,
    kMenuItemSaveToNewFile = 9,
    kMenuItemSaveAsDefaultPreset = 10,
};

// One preset, which owns its data. Texts are UTF-8. A new one has every part marked for loading.
class TRESK_API CPresetInfo {
public:
    using DataVector = std::vector<std::unique_ptr<sPresetData>>;

    // Files keep the name in an attribute, so a longer one is cut to what that holds, before the first character
    // that does not fit whole, and each byte that a file cannot hold becomes "?". The current preset and its stored
    // copy then have the same name.
    static constexpr size_t kLongestName = decltype(tqXML::CXMLElement::Attribute::value)::kCapacity;

    CPresetInfo();
    CPresetInfo(const CPresetInfo& other);
    // A copy that fails leaves the preset as it was.
    CPresetInfo& operator=(const CPresetInfo& other);
    ~CPresetInfo();

    const DataVector& GetPresetDataVec() const;
    // Appends the data and becomes its owner.
    sPresetData& SetPresetData(std::unique_ptr<sPresetData> data);
    void ClearPresetData();
    // False for a preset that has only plug-in-specific data.
    bool HasValues() const;

    bool GetFlag(EPresetInfoFlags bit) const;
    void SetFlag(EPresetInfoFlags bit, bool on);
    void SetAllLoadFlags(bool on);

    const std::string& GetPresetName() const;
    void SetPresetName(const std::string& name);
    const std::string& GetPresetVersion() const;
    void SetPresetVersion(const std::string& version);
    const std::string& GetGroupType() const;
    void SetGroupType(const std::string& type);
    const std::string& GetPluginName() const;
    void SetPluginName(const std::string& name);
    const std::string& GetPluginVersion() const;
    void SetPluginVersion(const std::string& version);
    const std::string& GetInfoString() const;
    void SetInfoString(const std::string& text);
    const std::string& GetActiveSetup() const;
    void SetActiveSetup(const std::string& setup);

    // The position in its resource or file.
    uint32_t GetPresetIndex() const;
    void SetPresetIndex(uint32_t index);
    // The type of the plug-in that it is for.
    TCFourCC GetGenericType() const;
    void SetGenericType(TCFourCC type);
    // The section of the load menu that it belongs to.
    EMenuItemType GetChosenMenuItemType() const;
    void SetChosenMenuItemType(EMenuItemType type);
    TCFourCC GetResourceType() const;
    void SetResourceType(TCFourCC type);
    short GetResID() const;
    void SetResID(short id);

private:
    struct Description {
        std::string name, version, groupType, pluginName, pluginVersion, info, activeSetup;
        std::bitset<32> flags;
        uint32_t index = 0;
        TCFourCC genericType;
        EMenuItemType menuItemType = kMenuItemNone;
        TCFourCC resourceType;
        short resourceId = 0;
    };

    DataVector m_data;
    Description m_description;
};

// A file of presets, as it was when it was last read or written.
struct TRESK_API CPresetsFileInfo {
    CPresetsFileInfo();
    CPresetsFileInfo(const CPresetsFileInfo& other);
    CPresetsFileInfo(CPresetsFileInfo&& other) noexcept;
    CPresetsFileInfo& operator=(const CPresetsFileInfo& other);
    CPresetsFileInfo& operator=(CPresetsFileInfo&& other) noexcept;
    ~CPresetsFileInfo();

    std::vector<CPresetInfo> presets;
    tqFM::TCStPath path;
    // What the menus call it.
    std::wstring title;
};

// A folder of preset files that came with the plug-in.
struct TCDynamicFactoryPreset {
    tqFM::TCStPath directory;
};

// The presets of one file in such a folder.
struct TRESK_API SPresetGroupDesc : tqFM::TCStPath {
    SPresetGroupDesc();
    SPresetGroupDesc(const SPresetGroupDesc& other);
    SPresetGroupDesc& operator=(const SPresetGroupDesc& other);
    ~SPresetGroupDesc();

    std::wstring title;
    std::vector<CPresetInfo> presets;
};
