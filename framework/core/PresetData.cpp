/*
 * Copies, compares and queries the data that a preset holds for one setup. Plug-in-specific
 * records are held by pointer, so copying clones each of them and comparing looks through the
 * pointers. Values and keep marks are parallel lists whose lengths may differ, and HasValue reads
 * the two together.
 */
#include "framework/core/PresetData.h"

#include <algorithm>

sPresetControlData::sPresetControlData() = default;
sPresetControlData::sPresetControlData(const sPresetControlData&) = default;
sPresetControlData& sPresetControlData::operator=(const sPresetControlData&) = default;
sPresetControlData::~sPresetControlData() = default;

sPluginSpecific::sPluginSpecific() = default;
sPluginSpecific::sPluginSpecific(const sPluginSpecific&) = default;
sPluginSpecific& sPluginSpecific::operator=(const sPluginSpecific&) = default;
sPluginSpecific::~sPluginSpecific() = default;

// Descriptors are compared as a list, so the same attributes in another order count as a
// difference.
bool sPluginSpecific::IsSameData(const sPluginSpecific& a, const sPluginSpecific& b) {
    return a.dataType == b.dataType && a.tagId == b.tagId && a.tagName == b.tagName && a.content == b.content &&
           a.descriptors == b.descriptors;
}

sPluginSpecific::Descriptors& sPluginSpecific::GetDescriptorMap() { return descriptors; }
const sPluginSpecific::Descriptors& sPluginSpecific::GetDescriptorMap() const { return descriptors; }
void sPluginSpecific::SetCacheFilePath(const tqFM::TCStPath& path) { cacheFilePath = path; }

sPresetData::sPresetData(CPresetInfo* owner) : owner(owner) {}
// owner has no initializer of its own; the assignment gives it its value.
sPresetData::sPresetData(const sPresetData& other) { *this = other; }
sPresetData::~sPresetData() = default;

// The owner is taken over as it stands, so a CPresetInfo that copies data has to enter itself
// afterwards.
sPresetData& sPresetData::operator=(const sPresetData& other) {
    if (this == &other) return *this;
    setup = other.setup;
    formatVersion = other.formatVersion;
    ClearPluginSpecific();
    for (const auto& record : other.pluginSpecific)
        pluginSpecific.push_back(std::make_unique<sPluginSpecific>(*record));
    pluginSpecificElement = other.pluginSpecificElement;
    values = other.values;
    keepMarks = other.keepMarks;
    controlData = other.controlData;
    owner = other.owner;
    return *this;
}

bool sPresetData::IsSameData(const sPresetData& a, const sPresetData& b) {
    // Of 148 and 150 values the first 148 are compared, and an empty list matches any other. Keep
    // marks and control data take no part.
    const size_t common = std::min(a.values.size(), b.values.size());
    return a.setup == b.setup && a.formatVersion == b.formatVersion &&
           a.pluginSpecificElement == b.pluginSpecificElement &&
           std::equal(a.values.begin(), a.values.begin() + common, b.values.begin()) &&
           std::ranges::equal(a.pluginSpecific, b.pluginSpecific,
                              [](const auto& x, const auto& y) { return sPluginSpecific::IsSameData(*x, *y); });
}

void sPresetData::ClearPluginSpecific() { pluginSpecific.clear(); }
uint32_t sPresetData::GetNumParametersData() const { return values.size(); }
uint32_t sPresetData::GetNumPluginSpecific() const { return pluginSpecific.size(); }

// A value without a mark counts. With three values and the marks 0 and 1, parameters 0 and 2 have
// a value, while 1 is marked and 3 lies past the end.
bool sPresetData::HasValue(size_t param) const {
    return param < values.size() && (param >= keepMarks.size() || keepMarks[param] == 0);
}
