/*
 * Keeps preset files on disk and the lists in memory in step: the open user file, the default
 * preset and the files in the algorithm's folders. Opening reads into a fresh record and replaces
 * m_userFile only on success. A save or delete in the open file works on a copy of the list,
 * writes it and reads the result back. Pointers into m_userFile.presets therefore do not outlive
 * such a call. The algorithm's folders are read once and then kept in m_dynamicPresets.
 */
#include <algorithm>
#include <new>
#include <utility>

#include "framework/core/Algorithm.h"
#include "framework/core/PresetDocument.h"
#include "framework/core/PresetsManager.h"
#include "framework/core/Shield.h"
#include "support/Encoding.h"
#include "support/Handles.h"
#include "support/Text.h"

#include <shlobj.h>

using tqFM::TCStPath;

namespace {

constexpr wchar_t kFilePattern[] = L"*.xml";

std::vector<TCStPath> PresetFilesIn(const TCStPath& directory) {
    WIN32_FIND_DATAW entry;
    const HANDLE first = FindFirstFileW((directory / kFilePattern).Text().c_str(), &entry);
    if (first == INVALID_HANDLE_VALUE) return {};
    const Unique<HANDLE, FindClose> search(first);
    std::vector<TCStPath> files;
    do {
        files.push_back(directory / entry.cFileName);
    } while (FindNextFileW(search.get(), &entry));
    // The search promises no order of its own; sorting by path keeps the groups in a steady order
    // in the menu.
    std::ranges::sort(files, {}, &TCStPath::Text);
    return files;
}

void CreateFolder(const TCStPath& folder) { SHCreateDirectoryExW(nullptr, folder.Text().c_str(), nullptr); }

}  // namespace

void CPresetsManager::SetUserPresetsFile(const CPublicAlg&, const CPresetsFileInfo& file) {
    // The copy comes first, so that a failure to copy leaves the present file open.
    CPresetsFileInfo opened = file;
    // With an unchanged path the close is left out and the current preset keeps its type. This
    // lets a save reread the file and still find the preset to overwrite.
    if (opened.path != m_userFile.path) UserPresetFile_Close();
    m_userFile = std::move(opened);
}

long CPresetsManager::UserPresetFile_Open(const CPublicAlg& alg, const TCStPath& path) {
    return Shielded([&] {
        // The path may be a reference to m_userFile.path, as in the calls that reread the open
        // file. It is used up before SetUserPresetsFile replaces m_userFile.
        CPresetsFileInfo file;
        if (const long error = ReadPresetsFile(path, kMenuItemUserPreset, file)) return error;
        SetUserPresetsFile(alg, file);
        return kNoError;
    });
}

long CPresetsManager::UserPresetFile_Close() {
    m_userFile = {};
    // Or a later save would overwrite a namesake in the next file.
    for (CPresetInfo& current : m_currentPresets) {
        if (current.GetChosenMenuItemType() == kMenuItemUserPreset) current.SetChosenMenuItemType(kMenuItemNone);
    }
    return kNoError;
}

long CPresetsManager::LoadMenu_OpenUserPresetsFile(const CPublicAlg& alg) {
    return Shielded([&] {
        const tqFM::TCDialogReply reply = AskForPresetFile(alg, tqFM::kOpenDialog);
        return reply.accepted ? UserPresetFile_Open(alg, reply) : kErrCancelled;
    });
}

long CPresetsManager::LoadMenu_DeletePreset(const CPublicAlg& alg, const CPresetInfo* preset) {
    return Shielded([&] {
        if (!preset || preset->GetChosenMenuItemType() != kMenuItemUserPreset) return kErrInvalidArgument;
        // Copied out first: the menu's items point into m_userFile.presets, and the reopening
        // below replaces that list.
        const std::string name = preset->GetPresetName();
        const uint32_t index = preset->GetPresetIndex();
        if (const long error = UserPresetFile_Open(alg, m_userFile.path)) return error;

        std::vector<CPresetInfo> presets = m_userFile.presets;
        // The index tells namesakes apart, and the name guards against a file that has changed
        // since the menu was built. With "Bass" at index 2 and a preset since inserted before it,
        // index 2 holds another name and the search finds "Bass" at 3.
        const bool stayedInPlace = index < presets.size() && presets[index].GetPresetName() == name;
        const auto doomed =
            stayedInPlace ? presets.begin() + index : std::ranges::find(presets, name, &CPresetInfo::GetPresetName);
        if (doomed == presets.end()) return kErrNotFound;
        // Tested on the reread preset, because the flag may have changed in the file.
        if (doomed->GetFlag(kPresetReadOnly)) return kErrNotSupported;
        presets.erase(doomed);
        return WriteUserFile(alg, presets);
    });
}

// The others must not include the preset itself, or its own name would count as taken.
long CPresetsManager::SaveMenu_PreparePresetUniqueName(const CPublicAlg&, CPresetInfo& preset,
                                                       const std::vector<CPresetInfo>& others, bool& renamed) {
    return Shielded([&] {
        const std::string wanted = preset.GetPresetName();
        std::string name = wanted;
        // Each try starts from the wanted name, so numbers do not pile up: with "Lead" and "Lead
        // 2" taken, "Lead" becomes "Lead 3".
        for (int number = 2; std::ranges::count(others, name, &CPresetInfo::GetPresetName) > 0; ++number) {
            // The number takes the place of the name's end when both do not fit.
            const std::string suffix = " " + std::to_string(number);
            name = std::string(Utf8Prefix(wanted, CPresetInfo::kLongestName - suffix.size())) + suffix;
        }
        renamed = name != wanted;
        preset.SetPresetName(name);
        return kNoError;
    });
}

long CPresetsManager::SaveMenu_SaveToNewFile(const CPublicAlg& alg) {
    return Shielded([&] {
        const tqFM::TCDialogReply reply = AskForPresetFile(alg, tqFM::kSaveDialog);
        if (!reply.accepted) return kErrCancelled;
        if (const long error = SaveAlone(alg, reply)) return error;
        // The open file changes only here, after the write has succeeded. The current preset is
        // then taken from the reread list.
        if (const long error = UserPresetFile_Open(alg, reply)) return error;
        if (!m_userFile.presets.empty()) MakeCurrent(alg, m_userFile.presets.front());
        return kNoError;
    });
}

long CPresetsManager::SaveMenu_SaveActiveSetup(const CPublicAlg& alg) {
    return Shielded([&] { return SaveIntoUserFile(alg, true); });
}

long CPresetsManager::SaveMenu_SaveToFileAs(const CPublicAlg& alg) {
    return Shielded([&] { return SaveIntoUserFile(alg, false); });
}

long CPresetsManager::SaveMenu_SaveAsDefaultPreset(const CPublicAlg& alg) {
    return Shielded([&] {
        const TCStPath path = DefaultPresetPath(alg);
        if (path.IsEmpty()) return kErrNoDefaultPath;
        CreateFolder(SaveDirectory(alg));
        return SaveAlone(alg, path);
    });
}

// The preset is named after its file.
long CPresetsManager::SaveAlone(const CPublicAlg& alg, const TCStPath& path) {
    CPresetInfo preset;
    preset.SetPresetName(WideToUtf8(path.Stem()));
    if (const long error = SavePresetFromPlugin(alg, preset)) return error;
    // Written as a list of one, so presets that the file held before are gone.
    return WritePresetsFile(path, {&preset, 1});
}

long CPresetsManager::SaveIntoUserFile(const CPublicAlg& alg, bool overwrite) {
    if (m_userFile.path.IsEmpty()) return SaveMenu_SaveToNewFile(alg);
    // A file that has been removed is made again from what it last held.
    if (m_userFile.path.Exists()) {
        if (const long error = UserPresetFile_Open(alg, m_userFile.path)) return error;
    }
    FollowActiveSetup(alg);
    std::vector<CPresetInfo> presets = m_userFile.presets;
    // With overwrite false nothing matches, so a preset is added. The same happens when the
    // current preset is read-only or not in this file.
    auto target = std::ranges::find_if(presets, [&](const CPresetInfo& preset) {
        return overwrite && IsCurrent(preset) && !preset.GetFlag(kPresetReadOnly);
    });
    if (target == presets.end()) {
        const std::string& setupName = alg->GetSetupName(kSetupCurrent);
        CPresetInfo added;
        added.SetPresetName(setupName.empty() ? "Preset" : setupName);
        added.SetChosenMenuItemType(kMenuItemUserPreset);
        // The index is the position that the preset is about to get: in a file of three presets
        // the new one has index 3.
        added.SetPresetIndex(presets.size());
        bool renamed = false;
        if (const long error = SaveMenu_PreparePresetUniqueName(alg, added, presets, renamed)) return error;
        // An insertion can move the list's elements, so target is renewed from its result.
        target = presets.insert(target, added);
    }
    if (const long error = SavePresetFromPlugin(alg, *target)) return error;
    if (const long error = WriteUserFile(alg, presets)) return error;
    // Done only after the write has succeeded. The target lies in the local list, which the
    // rereading in WriteUserFile leaves alone.
    MakeCurrent(alg, *target);
    return kNoError;
}

long CPresetsManager::WriteUserFile(const CPublicAlg& alg, const std::vector<CPresetInfo>& presets) {
    const long error = WritePresetsFile(m_userFile.path, presets);
    // Reading back makes m_userFile hold what the file now gives. After a failed write it stays as
    // it was.
    return error ? error : UserPresetFile_Open(alg, m_userFile.path);
}

long CPresetsManager::GetSaveDirectoryDefaultPath(TCStPath&) { return kErrNoDefaultPath; }

// Empty when the user has no application data.
TCStPath CPresetsManager::SaveDirectory(const CPublicAlg& alg) {
    TCStPath directory;
    if (GetSaveDirectoryDefaultPath(directory) == kNoError) return directory;
    wchar_t applicationData[MAX_PATH];
    if (SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, applicationData) != S_OK) return {};
    return TCStPath(applicationData) / L"Tresk Audio" / Utf8ToWide(alg->GetPluginName());
}

TCStPath CPresetsManager::DefaultPresetPath(const CPublicAlg& alg) {
    const TCStPath directory = SaveDirectory(alg);
    // Without this test an empty directory would yield a bare file name, relative to the process's
    // current folder.
    return directory.IsEmpty() ? directory : directory / L"Default.xml";
}

tqFM::TCDialogReply CPresetsManager::AskForPresetFile(const CPublicAlg& alg, tqFM::EDialogKind kind) {
    tqFM::TCDialogCreationOptions options;
    options.fileTypes = {{L"Preset files", kFilePattern}};
    options.defaultExtension = L"xml";
    options.initialFolder = SaveDirectory(alg);
    options.owner = OwnerWindow();
    if (kind == tqFM::kSaveDialog) CreateFolder(options.initialFolder);
    return tqFM::RunFileDialog(kind, options);
}

// Read whole or not at all, so that a failure leaves the reading to the next call.
const std::vector<SPresetGroupDesc>& CPresetsManager::DynamicGroups(const CPublicAlg& alg) {
    auto& [filled, groups, directories] = m_dynamicPresets;
    if (filled) return groups;
    // Both lists are built here and swapped in at the end, so an exception on the way leaves
    // filled false. Once it is set the groups stay put, and menu items can point into them.
    std::vector<TCDynamicFactoryPreset> sources;
    std::vector<SPresetGroupDesc> read;
    if (alg->GetPluginDynamicFactoryPresetsDirectories(sources) == kNoError) {
        for (const TCDynamicFactoryPreset& source : sources) {
            for (const TCStPath& path : PresetFilesIn(source.directory)) {
                CPresetsFileInfo file;
                const long error = ReadPresetsFile(path, kMenuItemFactoryPreset, file);
                // Such a file is not damaged, and the next call reads it again.
                if (error == kErrOutOfMemory) throw std::bad_alloc();
                if (error || file.presets.empty()) continue;
                SPresetGroupDesc& group = read.emplace_back();
                static_cast<TCStPath&>(group) = path;
                group.title = file.title;
                group.presets = file.presets;
                for (CPresetInfo& preset : group.presets) preset.SetGroupType(WideToUtf8(group.title));
            }
        }
    }
    groups.swap(read);
    directories.swap(sources);
    filled = true;
    return groups;
}
