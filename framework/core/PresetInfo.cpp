/*
 * Stores a preset's description and owns its data, which CPresetInfo holds by pointer. Copying is
 * deep, and each piece of data names the preset that holds it as its owner, a link that assignment
 * and SetPresetData both restore. Most setters store what they get, but the name is made fit for a
 * file on the way in, because presets are recognized by it. The file and group records at the end
 * rely on the copying of their members.
 */
#include "framework/core/PresetInfo.h"

#include <algorithm>

#include "support/Text.h"

CPresetInfo::CPresetInfo() { SetAllLoadFlags(true); }
// With copying declared and no move, even a preset that is passed with std::move is copied. Moving
// a vector of presets does not touch them.
CPresetInfo::CPresetInfo(const CPresetInfo& other) { *this = other; }
CPresetInfo::~CPresetInfo() = default;

// What can fail, the copying of texts and data, happens on locals. The two moves after it do not
// throw, so the preset is either wholly replaced or unchanged.
CPresetInfo& CPresetInfo::operator=(const CPresetInfo& other) {
    if (this == &other) return *this;
    Description description = other.m_description;
    DataVector copies;
    copies.reserve(other.m_data.size());
    for (const auto& data : other.m_data) copies.push_back(std::make_unique<sPresetData>(*data));
    m_description = std::move(description);
    m_data = std::move(copies);
    // The copies still name the other preset's owner until this loop. Without it they would point
    // to an object that may be gone first.
    for (const auto& data : m_data) data->owner = this;
    return *this;
}

const CPresetInfo::DataVector& CPresetInfo::GetPresetDataVec() const { return m_data; }

// data must not be null. The reference stays good when more data is appended, as each piece has
// its own allocation; it ends with ClearPresetData or an assignment to the preset.
sPresetData& CPresetInfo::SetPresetData(std::unique_ptr<sPresetData> data) {
    data->owner = this;
    return *m_data.emplace_back(std::move(data));
}

void CPresetInfo::ClearPresetData() { m_data.clear(); }

// Marked values count as well: a list that holds nothing but keep marks still gives true.
bool CPresetInfo::HasValues() const {
    return std::ranges::any_of(m_data, [](const auto& data) { return !data->values.empty(); });
}

// The bit is a number, not a mask: kPresetReadOnly is 3 and stands for the fourth bit. A number of
// 32 or more makes the bitset throw.
bool CPresetInfo::GetFlag(EPresetInfoFlags bit) const { return m_description.flags.test(bit); }
void CPresetInfo::SetFlag(EPresetInfoFlags bit, bool on) { m_description.flags.set(bit, on); }

// kPresetReadOnly is not among these and keeps its state.
void CPresetInfo::SetAllLoadFlags(bool on) {
    for (const auto bit : kPresetLoadFlags) SetFlag(bit, on);
}

const std::string& CPresetInfo::GetPresetName() const { return m_description.name; }
void CPresetInfo::SetPresetName(const std::string& name) {
    // Cutting comes first, and the replacement puts one byte for another, so the result still
    // fits. With room for 127 bytes, 126 ASCII letters and a two-byte character end up as the 126
    // letters.
    m_description.name = tqXML::WritableText(Utf8Prefix(name, kLongestName));
}
const std::string& CPresetInfo::GetPresetVersion() const { return m_description.version; }
void CPresetInfo::SetPresetVersion(const std::string& version) { m_description.version = version; }
const std::string& CPresetInfo::GetGroupType() const { return m_description.groupType; }
void CPresetInfo::SetGroupType(const std::string& type) { m_description.groupType = type; }
const std::string& CPresetInfo::GetPluginName() const { return m_description.pluginName; }
void CPresetInfo::SetPluginName(const std::string& name) { m_description.pluginName = name; }
const std::string& CPresetInfo::GetPluginVersion() const { return m_description.pluginVersion; }
void CPresetInfo::SetPluginVersion(const std::string& version) { m_description.pluginVersion = version; }
const std::string& CPresetInfo::GetInfoString() const { return m_description.info; }
void CPresetInfo::SetInfoString(const std::string& text) { m_description.info = text; }
const std::string& CPresetInfo::GetActiveSetup() const { return m_description.activeSetup; }
void CPresetInfo::SetActiveSetup(const std::string& setup) { m_description.activeSetup = setup; }

uint32_t CPresetInfo::GetPresetIndex() const { return m_description.index; }
void CPresetInfo::SetPresetIndex(uint32_t index) { m_description.index = index; }
TCFourCC CPresetInfo::GetGenericType() const { return m_description.genericType; }
void CPresetInfo::SetGenericType(TCFourCC type) { m_description.genericType = type; }
EMenuItemType CPresetInfo::GetChosenMenuItemType() const { return m_description.menuItemType; }
void CPresetInfo::SetChosenMenuItemType(EMenuItemType type) { m_description.menuItemType = type; }
TCFourCC CPresetInfo::GetResourceType() const { return m_description.resourceType; }
void CPresetInfo::SetResourceType(TCFourCC type) { m_description.resourceType = type; }
short CPresetInfo::GetResID() const { return m_description.resourceId; }
void CPresetInfo::SetResID(short id) { m_description.resourceId = id; }

CPresetsFileInfo::CPresetsFileInfo() = default;
CPresetsFileInfo::CPresetsFileInfo(const CPresetsFileInfo&) = default;
// A move hands over the list's storage, so pointers to its presets stay good, now as part of the
// new record. Being noexcept, it also lets a growing vector move these records instead of copying
// them.
CPresetsFileInfo::CPresetsFileInfo(CPresetsFileInfo&&) noexcept = default;
CPresetsFileInfo& CPresetsFileInfo::operator=(const CPresetsFileInfo&) = default;
CPresetsFileInfo& CPresetsFileInfo::operator=(CPresetsFileInfo&&) noexcept = default;
CPresetsFileInfo::~CPresetsFileInfo() = default;

SPresetGroupDesc::SPresetGroupDesc() = default;
SPresetGroupDesc::SPresetGroupDesc(const SPresetGroupDesc&) = default;
SPresetGroupDesc& SPresetGroupDesc::operator=(const SPresetGroupDesc&) = default;
SPresetGroupDesc::~SPresetGroupDesc() = default;
