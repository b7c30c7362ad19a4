/*
 * Loads presets into the plug-in, takes them from it, and steps through the section that the
 * current preset belongs to. Loading goes through Apply, which works on its own copy because the
 * plug-in's hooks may change what they are given. LoadPresetToPlugin then records the preset as
 * current and announces it, in that order and only on success. One current preset is kept for each
 * setup, and m_currentSetup selects between them, so it has to follow the algorithm before it is
 * used.
 */
#include "framework/core/PresetsManager.h"

#include <algorithm>

#include "framework/core/Algorithm.h"
#include "framework/core/PresetDocument.h"
#include "framework/core/Shield.h"
#include "support/Encoding.h"

namespace {

// Parameters without a usable value are left out, and values beyond the plug-in's own count are
// ignored.
std::vector<SParamValue> ValuesOnScale(const cALGORITHM& algorithm, const sPresetData& data) {
    std::vector<SParamValue> values;
    for (uint32_t param = 0; param < algorithm.GetNumParams(); ++param) {
        if (!data.HasValue(param)) continue;
        const sCONTROL_PARAM& record = algorithm.GetParam(param);
        // On a scale of 0 to 10 with a reset value of -1, a stored -1 stays as it is, while 12
        // goes through LimitRealWorld.
        const double value = data.values[param];
        // A reset value is the plug-in's own choice, and some lie outside their scale.
        values.push_back({param, value == record.GetResetRealWorld() ? value : record.LimitRealWorld(value)});
    }
    return values;
}

long LoadPluginSpecific(cALGORITHM& algorithm, CPresetInfo& preset, const sPresetData& data) {
    // The hooks are given A or B, so data for whichever setup is active is resolved here.
    const auto setup = static_cast<EPluginSetup>(data.setup < 0 ? algorithm.GetActiveSetup() : data.setup);
    // The plug-in gets its own element first and the whole preset second; an error from the first
    // call skips the second.
    if (const long error = algorithm.LoadFromPresetSelf(&data.pluginSpecificElement, setup)) return error;
    return algorithm.LoadFromPresetSelf(&preset, setup);
}

// Takes a copy, which the hooks may change and which stays whole whatever they do to the manager.
long Apply(cALGORITHM& algorithm, CPresetInfo preset) {
    if (preset.GetGenericType() != algorithm.GetAlgType()) return kErrBadData;
    // The filter may rename the preset while it still holds this pointer, so the name is kept
    // apart from it.
    const std::string name = preset.GetPresetName();
    // Any answer but 0 refuses the load, before a parameter has changed.
    if (algorithm.QueryPresetFilter(kQueryLoadPreset, name.c_str(), &preset, preset.GetPresetIndex())) {
        return kErrNotSupported;
    }
    // Going by index and asking for the size on each pass keeps the loop valid when a hook adds or
    // removes data; an iterator would not survive that.
    for (size_t i = 0; i < preset.GetPresetDataVec().size(); ++i) {
        // Copied for the same reason: the hooks below receive the preset and could destroy this
        // data while it is in use.
        const sPresetData data = *preset.GetPresetDataVec()[i];
        // Entries are applied in order, so an error in a later one comes after the earlier ones
        // have taken effect.
        if (data.setup < kSetupCurrent || data.setup > kSetupB) return kErrBadData;
        if (preset.GetFlag(kPresetLoadParameters)) {
            algorithm.ApplyValues(ValuesOnScale(algorithm, data), static_cast<EPluginSetup>(data.setup));
        }
        if (preset.GetFlag(kPresetLoadPluginSpecific)) {
            if (const long error = LoadPluginSpecific(algorithm, preset, data)) return error;
        }
    }
    return kNoError;
}

}  // namespace

CPresetsManager::CPresetsManager(const CPublicAlg& alg) : m_currentSetup(alg->GetActiveSetup()) {
    // The result is not needed: a failed read leaves the list empty, and the plug-in then has no
    // factory presets.
    ReadPresetResource(*alg, kPresetResourceType, alg->GetPresetResourceNumber(), m_factoryFile.presets);
}

CPresetsManager::CPresetsManager(const CPresetsManager&) = default;
CPresetsManager& CPresetsManager::operator=(const CPresetsManager&) = default;
CPresetsManager::~CPresetsManager() = default;

unsigned long CPresetsManager::GetNumFactoryPresets(const CPublicAlg&) const { return m_factoryFile.presets.size(); }

long CPresetsManager::GetFactoryPresetName(const CPublicAlg&, unsigned long index, std::string& name) const {
    return Shielded([&] {
        if (index >= m_factoryFile.presets.size()) return kErrOutOfRange;
        name = m_factoryFile.presets[index].GetPresetName();
        return kNoError;
    });
}

long CPresetsManager::GetFactoryPreset(const CPublicAlg&, CPresetInfo* preset, unsigned long index) const {
    return Shielded([&] {
        if (index >= m_factoryFile.presets.size()) return kErrOutOfRange;
        *preset = m_factoryFile.presets[index];
        return kNoError;
    });
}

long CPresetsManager::LoadFactoryPresetToPlugin(const CPublicAlg& alg, const std::string& name) {
    return Shielded([&] {
        // The name has to match exactly, and of several presets with the same name the first is
        // taken. GetFactoryPreset reaches the others by index.
        const auto preset = std::ranges::find(m_factoryFile.presets, name, &CPresetInfo::GetPresetName);
        return preset == m_factoryFile.presets.end() ? kErrNotFound : LoadPresetToPlugin(alg, *preset);
    });
}

long CPresetsManager::LoadPresetToPlugin(const CPublicAlg& alg, const CPresetInfo& preset) {
    return Shielded([&] {
        // preset may refer to an entry of the manager's own lists, which a hook can change during
        // Apply. The copy also records the preset as it was stored, without what the hooks did to
        // theirs.
        const CPresetInfo loaded = preset;
        if (const long error = Apply(*alg, loaded)) return error;
        // Follows Apply, so a refused or failed load leaves the current preset as it was and sends
        // no message.
        MakeCurrent(alg, loaded);
        alg->Broadcaster()->PresetLoaded();
        return kNoError;
    });
}

long CPresetsManager::LoadMenu_LoadPreset(const CPublicAlg& alg, const CPresetInfo* preset) {
    return Shielded([&] { return preset ? LoadPresetToPlugin(alg, *preset) : kErrInvalidArgument; });
}

long CPresetsManager::LoadMenu_LoadPluginSpecificPreset(const CPublicAlg& alg, const CMenuItem& item) {
    // Calls Apply directly, so unlike LoadPresetToPlugin it neither makes the preset current nor
    // announces it.
    return Shielded([&] { return item.preset ? Apply(*alg, *item.preset) : kErrInvalidArgument; });
}

long CPresetsManager::SavePresetFromPlugin(const CPublicAlg& alg, CPresetInfo& preset) {
    return Shielded([&] {
        const std::string name = preset.GetPresetName();
        if (alg->QueryPresetFilter(kQuerySavePreset, name.c_str(), &preset, preset.GetPresetIndex())) {
            return kErrNotSupported;
        }
        preset.SetGenericType(alg->GetAlgType());
        preset.SetPluginName(alg->GetPluginName());
        preset.ClearPresetData();
        // The setup stays -1, so the preset can later be loaded into whichever setup is active
        // then.
        sPresetData& data = preset.SetPresetData(std::make_unique<sPresetData>(&preset));
        data.values.resize(alg->GetNumParams());
        // Each parameter starts out marked as kept, and the captured ones lose the mark. If 0 and
        // 2 of three are captured, the marks end as 0, 1, 0, and loading leaves parameter 1 alone.
        data.keepMarks.resize(alg->GetNumParams(), true);
        for (const SParamValue& value : alg->CaptureValues()) {
            data.values[value.param] = value.realWorld;
            data.keepMarks[value.param] = false;
        }
        if (const long error = alg->SaveToPresetSelf(&data.pluginSpecificElement, alg->GetActiveSetup())) return error;
        // Comes last, so that the hook sees the preset with its values and element filled in. It
        // may change the data freely, as the reference is not used again.
        return alg->SaveToPresetSelf(&preset, alg->GetActiveSetup());
    });
}

// Steps with wrap-around. Of three presets, forward goes from 2 to 0 and backward from 0 to 2. An
// index past the end stands for no position, giving 0 forward and 2 backward. A count of 0 or less
// leaves the index alone.
void CPresetsManager::ComputePresetIndex(unsigned long& index, bool forward, int count) {
    if (count <= 0) return;
    const unsigned long last = count - 1;
    if (forward) {
        index = index < last ? index + 1 : 0;
    } else {
        index = index > 0 && index <= last ? index - 1 : last;
    }
}

long CPresetsManager::LoadPresetFromCurrentPresetSection(const CPublicAlg& alg, bool forward) {
    return Shielded([&] {
        FollowActiveSetup(alg);
        const std::vector<CPresetInfo>& section = CurrentSection(alg);
        unsigned long index = GetCurrentPreset().GetPresetIndex();
        // The remembered position is tried first, which picks the right one among presets of equal
        // name. Only when another preset is there now is the section searched.
        if (index >= section.size() || !IsCurrent(section[index])) {
            // Without a match this is the size of the section, from which ComputePresetIndex goes
            // to the first or last preset.
            index = std::ranges::find_if(section, [this](const auto& p) { return IsCurrent(p); }) - section.begin();
        }
        // As many steps as there are presets visit each once, the current one last, so the search
        // ends even if none fits. An empty section goes straight to kErrNotFound.
        for (size_t step = 0; step < section.size(); ++step) {
            ComputePresetIndex(index, forward, section.size());
            const CPresetInfo& preset = section[index];
            // Presets without values and those of another plug-in type are passed over. The first
            // that fits is loaded, and an error from loading it is returned without trying the
            // next.
            if (preset.HasValues() && preset.GetGenericType() == alg->GetAlgType()) {
                return LoadPresetToPlugin(alg, preset);
            }
        }
        return kErrNotFound;
    });
}

// Belongs to the setup last followed. After a switch of setups, FollowActiveSetup has to come
// first.
CPresetInfo& CPresetsManager::GetCurrentPreset() { return m_currentPresets[m_currentSetup]; }

void CPresetsManager::FollowActiveSetup(const CPublicAlg& alg) { m_currentSetup = alg->GetActiveSetup(); }

void CPresetsManager::MakeCurrent(const CPublicAlg& alg, const CPresetInfo& preset) {
    // Must precede the assignment, or the preset could replace the one remembered for the other
    // setup.
    FollowActiveSetup(alg);
    GetCurrentPreset() = preset;
    // With the flag off, the setup keeps its name although the preset becomes current.
    if (preset.GetFlag(kPresetLoadName)) alg->SetSetupName(preset.GetPresetName(), kSetupCurrent);
}

// Goes by name, since positions shift when a file is edited.
bool CPresetsManager::IsCurrent(const CPresetInfo& preset) const {
    // The menu type separates a factory preset from a user preset of the same name, and the group
    // separates equal names in different groups.
    const CPresetInfo& current = m_currentPresets[m_currentSetup];
    return preset.GetChosenMenuItemType() == current.GetChosenMenuItemType() &&
           preset.GetGroupType() == current.GetGroupType() && preset.GetPresetName() == current.GetPresetName();
}

// User presets are settled by type alone. For the rest the group decides, with titles converted
// because the preset's group is UTF-8; when no title matches, the factory list is used.
const std::vector<CPresetInfo>& CPresetsManager::CurrentSection(const CPublicAlg& alg) {
    const CPresetInfo& current = GetCurrentPreset();
    if (current.GetChosenMenuItemType() == kMenuItemUserPreset) return m_userFile.presets;
    for (const SPresetGroupDesc& group : DynamicGroups(alg)) {
        if (WideToUtf8(group.title) == current.GetGroupType()) return group.presets;
    }
    return m_factoryFile.presets;
}
