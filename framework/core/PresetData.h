#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/FilePath.h"
#include "framework/core/XMLElement.h"

class CPresetInfo;

// How a control was selected when a preset was taken.
struct TRESK_API sPresetControlData {
    sPresetControlData();
    sPresetControlData(const sPresetControlData& other);
    sPresetControlData& operator=(const sPresetControlData& other);
    ~sPresetControlData();

    std::string controlName;
    int32_t controlIndex = 0;
    int32_t selection = 0;
    int32_t mode = 0;
};

// A part of a preset that only the plug-in understands.
struct TRESK_API sPluginSpecific {
    using Descriptors = std::vector<TCFixedStringPair<63, 127>>;

    sPluginSpecific();
    sPluginSpecific(const sPluginSpecific& other);
    sPluginSpecific& operator=(const sPluginSpecific& other);
    virtual ~sPluginSpecific();

    // Where the data is cached does not count.
    static bool IsSameData(const sPluginSpecific& a, const sPluginSpecific& b);

    // The attributes of its element besides the three below.
    Descriptors& GetDescriptorMap();
    const Descriptors& GetDescriptorMap() const;
    void SetCacheFilePath(const tqFM::TCStPath& path);

    std::string dataType;
    long tagId = 0;
    std::string tagName;
    std::string content;
    Descriptors descriptors;
    tqFM::TCStPath cacheFilePath;
};

// What a preset holds for one setup.
struct TRESK_API sPresetData {
    static constexpr char kElementName[] = "PluginSpecificXMLData";

    explicit sPresetData(CPresetInfo* owner);
    sPresetData(const sPresetData& other);
    sPresetData& operator=(const sPresetData& other);
    ~sPresetData();

    // Values are compared as far as both have them, so a preset of an older, shorter list still matches.
    static bool IsSameData(const sPresetData& a, const sPresetData& b);

    void ClearPluginSpecific();
    uint32_t GetNumParametersData() const;
    uint32_t GetNumPluginSpecific() const;
    // False for a parameter that the preset leaves as it is: it has a keep mark, or the values end before it.
    bool HasValue(size_t param) const;

    // The setup that the data is for; -1 is whichever is active.
    int32_t setup = -1;
    // Of the document that it was read from; -1 when unknown.
    int32_t formatVersion = -1;
    std::vector<std::unique_ptr<sPluginSpecific>> pluginSpecific;
    tqXML::CXMLElement pluginSpecificElement{kElementName};
    // In real-world units, by parameter number.
    std::vector<double> values;
    // By parameter number; not 0 where the value is to be ignored.
    std::vector<int32_t> keepMarks;
    std::vector<sPresetControlData> controlData;
    CPresetInfo* owner;
};
