/*
 * Owns a list of presets, each in its own heap allocation, and answers queries by walking that
 * list from the front, so the earliest match wins. New presets enter through Add, whether they are
 * created empty by the FindOrAdd methods or copied from another database. The queries are const
 * but hand out mutable pointers into the list, which the database goes on owning.
 */
#include "presets/VeltoAudioPresetSet.h"

#include <algorithm>

#include "presets/ClipboardFormats.h"

namespace {

// The file name without its extension. A leading dot begins no extension.
std::string TitleOf(std::string_view path) {
    constexpr size_t kLongestTitle = 259;
    if (const size_t slash = path.rfind('\\'); slash != path.npos) path.remove_prefix(slash + 1);
    // The directories are gone by now, so a dot in one of them cannot be taken for an extension.
    // "C:\a\Movie.v1.xml" gives "Movie.v1", ".xml" stays whole, and so does a name without a dot,
    // where npos keeps everything.
    if (const size_t dot = path.rfind('.'); dot != 0) path = path.substr(0, dot);
    return std::string(path.substr(0, kLongestTitle));
}

}  // namespace

CVeltoAudioPresetSet::CVeltoAudioPresetSet(std::string sourceName) : m_sourceName(std::move(sourceName)) {
    RegisterPresetClipboardFormats();
}

// Delegating starts from an empty list, so the appending assignment yields exactly the other's
// presets. They are deep copies, at addresses of their own.
CVeltoAudioPresetSet::CVeltoAudioPresetSet(const CVeltoAudioPresetSet& other)
    : CVeltoAudioPresetSet(other.m_sourceName) {
    *this = other;
}

CVeltoAudioPresetSet& CVeltoAudioPresetSet::operator=(const CVeltoAudioPresetSet& other) {
    // Without this, assigning a database to itself would double its presets.
    if (this == &other) return *this;
    m_header = other.m_header;
    m_lastError = other.m_lastError;
    AppendPresetCopies(other);
    return *this;
}

bool CVeltoAudioPresetSet::operator==(const CVeltoAudioPresetSet& other) const {
    // Compares the presets themselves, not the pointers; different counts are unequal.
    return std::ranges::equal(m_presets, other.m_presets, [](const auto& a, const auto& b) { return *a == *b; });
}

void CVeltoAudioPresetSet::Clear() {
    m_header = {};
    m_presets.clear();
    m_lastError.clear();
}

void CVeltoAudioPresetSet::SetVersion(uint8_t major, uint8_t minor, uint8_t third) {
    // The first byte is not part of the number and is kept.
    m_header.version = {m_header.version[0], major, minor, third};
}

void CVeltoAudioPresetSet::GetVersion(uint8_t& major, uint8_t& minor, uint8_t& third) const {
    major = m_header.version[1];
    minor = m_header.version[2];
    third = m_header.version[3];
}

CVeltoAudioPreset* CVeltoAudioPresetSet::GetPreset(int index) const {
    return index < 0 || index >= GetPresetCount() ? nullptr : m_presets[index].get();
}

int CVeltoAudioPresetSet::FindPresetIndex(const CVeltoAudioPreset* preset) const {
    for (int index = 0; index < GetPresetCount(); ++index) {
        if (m_presets[index].get() == preset) return index;
    }
    return -1;
}

bool CVeltoAudioPresetSet::IsEmpty() const {
    // Also true when there are no presets at all.
    return std::ranges::all_of(m_presets, [](const auto& preset) { return preset->IsEmpty(); });
}

// The mask must match exactly: 0 finds the main preset, and 2 does not find a preset whose mask is
// 6.
CVeltoAudioPreset* CVeltoAudioPresetSet::FindPreset(int output, int sound, uint32_t subTypeMask) const {
    for (const auto& preset : m_presets) {
        if (preset->HasModes(output, sound) && preset->GetSubTypeMask() == subTypeMask) return preset.get();
    }
    return nullptr;
}

uint32_t CVeltoAudioPresetSet::DefaultSubTypeMask(int output, int sound) const {
    uint32_t mask = 0;
    for (const auto& preset : m_presets) {
        if (preset->HasModes(output, sound) && preset->IsDefault()) mask |= preset->GetSubTypeMask();
    }
    return mask;
}

void CVeltoAudioPresetSet::ApplySubPresets(CVeltoAudioPreset& target, int output, int sound,
                                           uint32_t wantedMask) const {
    for (const auto& preset : m_presets) {
        const uint32_t mask = preset->GetSubTypeMask();
        // A mask of 6 is merged when 7 is wanted, but not when 2 is. Main presets need their own
        // test, because a mask of 0 would pass the last one for any wanted bits. Merging follows
        // list order, which decides between sub-presets that set the same parameter.
        if (preset->HasModes(output, sound) && mask != 0 && (mask & wantedMask) == mask) target.MergePreset(*preset);
    }
}

void CVeltoAudioPresetSet::CollectSoundModesByOutput(std::map<int, std::set<int>>& soundModes) const {
    for (const auto& preset : m_presets) soundModes[preset->GetOutputMode()].insert(preset->GetSoundMode());
}

int CVeltoAudioPresetSet::CollectPresetsOfSubTypes(int output, int sound, uint32_t bits,
                                                   std::span<CVeltoAudioPreset*> found) const {
    size_t count = 0;
    for (const auto& preset : m_presets) {
        if (!preset->HasModes(output, sound) || (preset->GetSubTypeMask() & bits) == 0) continue;
        // Counting goes on when the span is full, so a result above its size tells the caller how
        // much room is needed. An empty span just counts.
        if (count < found.size()) found[count] = preset.get();
        ++count;
    }
    return static_cast<int>(count);
}

CVeltoAudioPreset* CVeltoAudioPresetSet::FindOrAddPreset(std::string_view sourceName, int output, int sound) {
    for (const auto& preset : m_presets) {
        if (preset->HasModes(output, sound)) return preset.get();
    }
    // The new preset has a sub-type mask of 0, which makes it the main preset of its modes.
    CVeltoAudioPreset* preset = Add({});
    preset->SetName(TitleOf(sourceName));
    preset->SetSource(std::string(sourceName));
    preset->SetModes(output, sound);
    return preset;
}

CVeltoAudioPreset* CVeltoAudioPresetSet::FindOrAddPresetByName(std::string_view name, bool create) {
    for (const auto& preset : m_presets) {
        if (preset->GetName() == name) return preset.get();
    }
    if (!create) return nullptr;
    CVeltoAudioPreset* preset = Add({});
    preset->SetName(std::string(name));
    return preset;
}

int CVeltoAudioPresetSet::AddPresetCopy(CVeltoAudioPreset preset) {
    Add(std::move(preset));
    return GetPresetCount() - 1;
}

void CVeltoAudioPresetSet::AppendPresetCopies(const CVeltoAudioPresetSet& other) {
    // By index, because other may be this database.
    for (size_t i = 0, count = other.m_presets.size(); i < count; ++i) Add(*other.m_presets[i]);
}

bool CVeltoAudioPresetSet::RemovePresetAt(int index) {
    // No entry is null, so a null result can only mean an index out of range.
    if (!GetPreset(index)) return false;
    m_presets.erase(m_presets.begin() + index);
    return true;
}

void CVeltoAudioPresetSet::SortAllParameters() {
    for (const auto& preset : m_presets) preset->SortParameters();
}

CVeltoAudioPreset* CVeltoAudioPresetSet::Add(CVeltoAudioPreset preset) {
    // When the list grows it moves only the pointers, which keeps addresses given out earlier
    // valid.
    return m_presets.emplace_back(std::make_unique<CVeltoAudioPreset>(std::move(preset))).get();
}

bool CVeltoAudioPresetSet::Fail(std::string error) {
    m_lastError = std::move(error);
    return false;
}
