/*
 * Drives the presets manager through its menus and its public calls, with a scripted user in place
 * of a person and temporary folders in place of the real ones. A test writes or opens a preset
 * file, answers a menu by the text of an item, and then checks the algorithm's values, its
 * recorded hooks, the menu that was shown or the file as read back from disk. The order of steps
 * within a test matters, since a save stores what the algorithm holds at that moment and where it
 * goes depends on the current preset and the open file.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "framework/core/PresetDocument.h"
#include "framework/core/PresetsManager.h"
#include "framework/core/UndoCommandPreset.h"
#include "tests/support/MemoryResources.h"
#include "tests/support/ScriptedUser.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWindow.h"

using namespace testing;
using tqFM::TCStPath;

namespace {

// Parameter indices. Preset() counts up to kBalance to place its one value, so that index must
// match the plugin's real parameter list.
constexpr uint32_t kDynamicRange = 77;
constexpr uint32_t kBass = 85;
constexpr uint32_t kBalance = 86;

class Algorithm : public cALGORITHM {
public:
    // Finishes the creation at once, so that the fixture members built after this one get an
    // algorithm that is ready for use.
    explicit Algorithm(TTResContainerType& resources) : cALGORITHM({}, &resources) { FinishCreate(); }

    long OnParamChanged(uint32_t param) override {
        // Indices are kept in call order, repeats included, so a test can check both which hooks
        // ran and in what order.
        hooks.push_back(param);
        return kNoError;
    }
    using cALGORITHM::LoadFromPresetSelf;
    // Records the tags of the plugin-specific elements that a load hands over. The
    // using-declaration above keeps the base class's functions of this name visible, which this
    // override would otherwise hide. It takes for granted that the preset holds at least one
    // preset data.
    long LoadFromPresetSelf(CPresetInfo* preset, EPluginSetup) override {
        for (const auto& record : preset->GetPresetDataVec()[0]->pluginSpecific) tags.push_back(record->tagName);
        return kNoError;
    }
    // Makes the temporary folder a source of factory presets: a file Rooms.xml in it that holds
    // the preset Hall shows up in the load menu as Rooms/Hall.
    long GetPluginDynamicFactoryPresetsDirectories(std::vector<TCDynamicFactoryPreset>& directories) override {
        directories.push_back({TCStPath(shipped.Path())});
        return kNoError;
    }

    TempFolder shipped;
    std::vector<uint32_t> hooks;
    std::vector<std::string> tags;
};

class Manager : public CPresetsManager {
public:
    using CPresetsManager::CPresetsManager;

    // Sends default saves to a temporary folder, so that a test run leaves the real preset folder
    // of the user alone.
    long GetSaveDirectoryDefaultPath(TCStPath& path) override {
        path = TCStPath(folder.Path());
        return kNoError;
    }

    TempFolder folder;
};

// A preset that sets the balance only.
std::string Preset(const std::string& name, int balance, const std::string& type = "SVVL", bool readOnly = false) {
    // Values go by position, and a star leaves its parameter as it is. The loop writes 86 stars,
    // for the indices 0 to 85, so the number after them is the value of index 86, the balance.
    std::string values;
    for (uint32_t param = 0; param < kBalance; ++param) values += "* ";
    return "<Preset Name='" + name + "' GenericType='" + type + "'><PresetHeader><ReadOnly>" +
           (readOnly ? "true" : "false") + "</ReadOnly></PresetHeader><PresetData><Parameters Type='RealWorld'>" +
           values + std::to_string(balance) + "</Parameters></PresetData></Preset>";
}

void WritePresets(const std::filesystem::path& path, const std::string& presets) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before a test goes on to read it. An existing file is replaced. The text goes in unchanged,
    // so a name with an ampersand must come already escaped.
    std::ofstream(path) << "<PresetXMLTree version='1'>" << presets << "</PresetXMLTree>";
}

class Presets : public Test {
protected:
    // The window has to exist before the manager gets its handle, which the order of the members
    // below ensures.
    Presets() { manager.SetOwnerWindow(window.get()); }

    long LoadMenu(std::deque<std::wstring> answers) { return Run(&Manager::LoadPresetMenu, std::move(answers)); }
    long SaveMenu(std::deque<std::wstring> answers) { return Run(&Manager::SavePresetMenu, std::move(answers)); }

    // Shows one of the two menus and answers it from the script: first the text of the item, then,
    // where a file dialog follows, the path. An empty script cancels the menu, which is how a test
    // gets to read the items without choosing one.
    long Run(long (Manager::*show)(const CPublicAlg&, TCPoint<short>), std::deque<std::wstring> answers) {
        const ScriptedUser user(std::move(answers));
        const long result = (manager.*show)(alg, {300, 100});
        // The menu has to be copied while the scripted user still exists, as it ends with this
        // function.
        menu = user.LastMenu();
        return result;
    }

    void Open(const std::string& presets) {
        WritePresets(file, presets);
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs
        // on.
        ASSERT_EQ(manager.UserPresetFile_Open(alg, TCStPath(file)), kNoError);
    }

    double Balance() const { return algorithm.GetParamRealWorld(kBalance); }

    // The order of these members is a dependency chain: the algorithm needs the resources, the
    // wrapper needs the algorithm, the manager needs the wrapper, and the file's path needs the
    // manager's folder. They are built from top to bottom and destroyed in reverse.
    const UniqueWindow window = MakeTestWindow({200, 50, 250, 100});
    MemoryResources resources;
    Algorithm algorithm{resources};
    const CPublicAlg alg{&algorithm};
    Manager manager{alg};
    const std::filesystem::path file = manager.folder / "Mine.xml";
    std::vector<std::wstring> menu;
};

TEST_F(Presets, AFactoryPresetRunsTheHooksOfWhatItChanges) {
    // The first load brings every parameter to the preset's values, so that the second one finds
    // just the two edits below to undo.
    ASSERT_EQ(manager.LoadFactoryPresetToPlugin(alg, "Full Reset"), kNoError);
    algorithm.UpdateParamRealWorld(kBalance, 30);
    algorithm.UpdateParamRealWorld(kDynamicRange, -40);
    algorithm.hooks.clear();

    ASSERT_EQ(manager.LoadFactoryPresetToPlugin(alg, "Full Reset"), kNoError);
    // The hooks come in the order of the indices, 77 before 86, although the balance was edited
    // first. Parameters that already had the preset's value get no hook.
    EXPECT_THAT(algorithm.hooks, ElementsAre(kDynamicRange, kBalance));
    EXPECT_EQ(algorithm.GetParamRealWorld(kDynamicRange), 0) << "its reset value, which lies outside its scale";
    EXPECT_EQ(algorithm.GetSetupName(kSetupCurrent), "Full Reset");
    // A name has to match as a whole; the beginning of an existing name finds nothing.
    EXPECT_EQ(manager.LoadFactoryPresetToPlugin(alg, "Full"), kErrNotFound);
}

TEST_F(Presets, AFactoryPresetCanBeReadInParts) {
    ASSERT_EQ(manager.GetNumFactoryPresets(alg), 2u);
    CPresetInfo preset;
    // With two factory presets the valid indices are 0 and 1, so 2 is the first one out of range.
    EXPECT_EQ(manager.GetFactoryPreset(alg, &preset, 2), kErrOutOfRange);
    ASSERT_EQ(manager.GetFactoryPreset(alg, &preset, 1), kNoError);
    // With the load flags off, reading succeeds but brings in no values. Success alone therefore
    // does not mean that the preset has data.
    preset.SetAllLoadFlags(false);
    ASSERT_EQ(CPresetAPI::ReadPresetInfo(alg, preset, TCFourCC("????")), kNoError);
    EXPECT_FALSE(preset.HasValues());

    preset.SetAllLoadFlags(true);
    // A failed read does not spoil the preset object, which is read again with success right
    // after.
    EXPECT_EQ(CPresetAPI::ReadPresetInfo(alg, preset, TCFourCC("NONE")), kErrResourceNotFound);
    ASSERT_EQ(CPresetAPI::ReadPresetInfo(alg, preset, TCFourCC("????")), kNoError);
    ASSERT_EQ(preset.GetPresetDataVec().size(), 1u);
    EXPECT_EQ(preset.GetPresetDataVec()[0]->GetNumParametersData(), 127u);
}

TEST_F(Presets, TheLoadMenuOffersEverySection) {
    WritePresets(algorithm.shipped / "Rooms.xml", Preset("Hall", 5));
    // This file lacks its closing tag. It must drop out of the menu without taking the readable
    // Rooms.xml with it.
    std::ofstream(algorithm.shipped / "Broken.xml") << "<PresetXMLTree>";
    WritePresets(file, Preset("R&amp;B", 10) + Preset("Locked", 20, "SVVL", true));
    // The second answer goes to the file dialog that the chosen item opens.
    ASSERT_EQ(LoadMenu({L"Open Preset File...", file}), kNoError);
    ASSERT_EQ(LoadMenu({L"Rooms/Hall"}), kNoError);
    EXPECT_EQ(Balance(), 5);
    ASSERT_EQ(LoadMenu({L"Load Current System Preset"}), kNoError);
    // The system preset reaches the plugin as a plugin-specific element and not as parameter
    // values, so the recorded tag is what proves the load.
    EXPECT_THAT(algorithm.tags, ElementsAre("SyncToSystem"));

    EXPECT_EQ(LoadMenu({}), kErrCancelled);
    // The star marks the current preset and parentheses mark an item that cannot be chosen, here
    // the deletion of a read-only preset. The ampersand is doubled because a Windows menu takes a
    // single one as the mark of a shortcut key.
    EXPECT_THAT(
        menu, ElementsAre(L"Load Current System Preset", L"Full Reset", L"Rooms/*Hall", L"-", L"R&&B", L"Locked", L"-",
                          L"Delete Preset/R&&B", L"Delete Preset/(Locked)", L"Open Preset File...", L"Close Mine"));
}

TEST_F(Presets, AFilesValuesAreLimitedAndAnotherPluginsAreRefused) {
    // The balance of 5000 must be limited to the top of its scale, 100. The second preset carries
    // another plugin's type; it can still be chosen in the menu, and the refusal comes at the
    // load.
    Open(Preset("Far", 5000) + Preset("Foreign", 1, "ABCD"));
    algorithm.UpdateParamRealWorld(kBass, 7);
    EXPECT_EQ(LoadMenu({L"Far"}), kNoError);
    EXPECT_EQ(LoadMenu({L"Foreign"}), kErrBadData);
    // The refused preset would have set the balance to 1. The bass keeps its 7 because the file
    // has a star in its place.
    EXPECT_EQ(Balance(), 100);
    EXPECT_EQ(algorithm.GetParamRealWorld(kBass), 7);
}

TEST_F(Presets, SavingOverwritesOrAddsAndLoadingBringsItBackExactly) {
    // An empty path from the file dialog counts as a cancel. No file is open yet, so Save and Add
    // are shown but cannot be chosen.
    EXPECT_EQ(SaveMenu({L"Save to New File...", L""}), kErrCancelled);
    EXPECT_THAT(menu,
                ElementsAre(L"(Save)", L"(Add to Preset File)", L"Save to New File...", L"Save as Default Preset"));
    ASSERT_EQ(SaveMenu({L"Save to New File...", manager.folder / "Mine"}), kNoError);
    // A third of 100 has no finite decimal or binary form, so the exact comparison below fails if
    // the file's text drops digits that the value needs.
    algorithm.UpdateParamRealWorld(kBalance, 100.0 / 3);
    const std::vector<SParamValue> saved = algorithm.CaptureValues();
    // Save overwrites the preset Mine, Add makes a new one named Mine 2, and the default preset is
    // stored apart from both. The values 33.3, 2 and 3 tell the three apart when they are loaded
    // again.
    ASSERT_EQ(SaveMenu({L"Save"}), kNoError);
    algorithm.UpdateParamRealWorld(kBalance, 2);
    ASSERT_EQ(SaveMenu({L"Add to Mine"}), kNoError);
    algorithm.UpdateParamRealWorld(kBalance, 3);
    ASSERT_EQ(SaveMenu({L"Save as Default Preset"}), kNoError);

    ASSERT_EQ(LoadMenu({L"Mine"}), kNoError);
    EXPECT_EQ(algorithm.CaptureValues(), saved);
    ASSERT_EQ(LoadMenu({L"Mine 2"}), kNoError);
    EXPECT_EQ(Balance(), 2);
    ASSERT_EQ(LoadMenu({L"Default"}), kNoError);
    EXPECT_EQ(Balance(), 3);
}

// A file holds at most 127 bytes of a name, and writes "?" for a byte of no character; what it holds must be the
// name that the next Save looks for. A host may pass a setup name in its own 8-bit code page.
TEST_F(Presets, ANameIsStoredAsTheFileHoldsItAndSavingAgainOverwritesIt) {
    // In the first case 200 bytes are cut to 127, and the added copy keeps 125 so that its suffix
    // of two bytes fits. In the second, the two-byte character would end at byte 128, so it is
    // dropped whole and 126 remain. The three-byte character of the third ends exactly at 127 and
    // stays, but it has to go when the suffix needs room. Invalid bytes and characters that XML
    // forbids become one question mark per byte. The last case shows that this comes before the
    // cut, as the mark fits into byte 127.
    const struct {
        std::string typed, stored, added;
    } cases[] = {
        {std::string(200, 'a'), std::string(127, 'a'), std::string(125, 'a') + " 2"},
        {std::string(126, 'a') + "\xC3\xA9z", std::string(126, 'a'), std::string(125, 'a') + " 2"},
        {std::string(124, 'a') + "\xE2\x82\xAC", std::string(124, 'a') + "\xE2\x82\xAC", std::string(124, 'a') + " 2"},
        {"Caf\xE9", "Caf?", "Caf? 2"},
        {"Caf\xC3", "Caf?", "Caf? 2"},
        {"\xC3\xA9t\xC3", "\xC3\xA9t?", "\xC3\xA9t? 2"},
        {"Tab\tBell\a", "Tab\tBell?", "Tab\tBell? 2"},
        {"\xEF\xBF\xBF\xED\xA0\x80", "??????", "?????? 2"},
        {std::string(126, 'a') + "\xE9z", std::string(126, 'a') + "?", std::string(125, 'a') + " 2"},
    };
    for (const auto& [typed, stored, added] : cases) {
        // Starts each case with a file that holds no presets, so that the names found at the end
        // come from this case alone.
        Open("");
        algorithm.SetSetupName(typed, kSetupCurrent);
        ASSERT_EQ(SaveMenu({L"Save"}), kNoError);
        // The second save has to find the preset by its stored name. If the setup kept the typed
        // name, this save would add another preset instead of overwriting the first.
        ASSERT_EQ(SaveMenu({L"Save"}), kNoError);
        EXPECT_EQ(manager.GetCurrentPreset().GetPresetName(), stored);
        EXPECT_EQ(algorithm.GetSetupName(kSetupCurrent), stored);
        ASSERT_EQ(manager.SaveMenu_SaveToFileAs(alg), kNoError);

        CPresetsFileInfo saved;
        // Reads the file from disk, independently of what the manager holds in memory.
        ASSERT_EQ(ReadPresetsFile(TCStPath(file), kMenuItemUserPreset, saved), kNoError);
        std::vector<std::string> names;
        for (const CPresetInfo& preset : saved.presets) names.push_back(preset.GetPresetName());
        EXPECT_THAT(names, ElementsAre(stored, added)) << typed.size();
    }
}

// Another program may write a longer name, whose cut then falls inside a character.
TEST_F(Presets, ALongNameFromAnotherFileIsReadWholeCharactersAndSavedOverItself) {
    // The name has 129 bytes, and its two-byte character takes bytes 127 and 128. A plain cut at
    // 127 would leave half of it, so the name must end after 126.
    Open(Preset(std::string(126, 'a') + "\xC3\xA9z", 1));
    // Cancelled on purpose, to get the menu's text and take the shortened name from it.
    EXPECT_EQ(LoadMenu({}), kErrCancelled);
    const auto item = std::ranges::find_if(menu, [](const std::wstring& text) { return text.starts_with(L"aaa"); });
    // Has to be fatal, because the next line dereferences the iterator.
    ASSERT_NE(item, menu.end());
    EXPECT_EQ(*item, std::wstring(126, L'a'));
    ASSERT_EQ(LoadMenu({*item}), kNoError);
    algorithm.UpdateParamRealWorld(kBalance, 2);
    ASSERT_EQ(SaveMenu({L"Save"}), kNoError);
    ASSERT_EQ(SaveMenu({L"Save"}), kNoError);

    CPresetsFileInfo saved;
    ASSERT_EQ(ReadPresetsFile(TCStPath(file), kMenuItemUserPreset, saved), kNoError);
    // One preset after two saves means that the shortened name still found the entry that the
    // other program wrote under the longer name.
    ASSERT_EQ(saved.presets.size(), 1u);
    EXPECT_EQ(saved.presets[0].GetPresetName(), std::string(126, 'a'));
}

// Element names hold 63 bytes; here the 63rd is the lead byte of an "é", which must not be written alone.
TEST_F(Presets, AnElementNameCutInsideACharacterStillSavesAndReopens) {
    const std::string name = std::string(62, 'a') + "\xC3\xA9";
    const std::string theirs = Preset("Theirs", 1);
    // Puts the element into the first preset, just before its data ends. The copy is there because
    // insert changes its string, while find has to search the unchanged text.
    Open(std::string(theirs).insert(theirs.find("</PresetData>"),
                                    "<PluginSpecificXMLData><" + name + " on='1'/></PluginSpecificXMLData>") +
         Preset("Other", 2));
    // A name that the file does not have makes the first save add a preset. The file is written
    // with the foreign presets in it, including the shortened element name, and the second save
    // has to be able to read that result.
    algorithm.SetSetupName("Mine", kSetupCurrent);
    ASSERT_EQ(SaveMenu({L"Save"}), kNoError);
    ASSERT_EQ(SaveMenu({L"Save"}), kNoError);

    CPresetsFileInfo saved;
    ASSERT_EQ(ReadPresetsFile(TCStPath(file), kMenuItemUserPreset, saved), kNoError);
    std::vector<std::string> names;
    for (const CPresetInfo& preset : saved.presets) names.push_back(preset.GetPresetName());
    EXPECT_THAT(names, ElementsAre("Theirs", "Other", "Mine"));
    const auto children = saved.presets[0].GetPresetDataVec().at(0)->pluginSpecificElement.Children();
    ASSERT_EQ(children.size(), 1u);
    // The half character is gone, but the element and its attribute survive the rewriting.
    EXPECT_EQ(children[0]->GetName(), std::string(62, 'a'));
    EXPECT_EQ(children[0]->AttribText("on"), "1");
}

TEST_F(Presets, TheDefaultPresetIsTheSaveItemOfTypeTen) {
    const UniqueMenu native(CreatePopupMenu());
    CMenuDescription description(native.get());
    ASSERT_EQ(manager.SaveMenu_PrepareMenu(description), kNoError);
    // The description must have as many items as the native menu, separators included, and exactly
    // one of them has the type 10.
    EXPECT_THAT(description.GetMenuItems(),
                AllOf(SizeIs(GetMenuItemCount(native.get())), Contains(Field(&CMenuItem::type, 10)).Times(1)));
}

TEST_F(Presets, AnEditKeepsWhatOthersWroteAndWhatIsReadOnly) {
    Open(Preset("Locked", 1, "SVVL", true) + Preset("Doomed", 2));
    ASSERT_EQ(LoadMenu({L"Locked"}), kNoError);
    // Another program puts a preset in front, which moves Locked from index 0 to 1 and Doomed from
    // 1 to 2. The manager still has the earlier state in memory, so an edit that relied on it
    // would lose Theirs or hit the wrong preset.
    WritePresets(file, Preset("Theirs", 3) + Preset("Locked", 1, "SVVL", true) + Preset("Doomed", 2));
    // The current preset is read-only, so the save adds Locked 2 beside it and makes that the
    // current one.
    ASSERT_EQ(manager.SaveMenu_SaveActiveSetup(alg), kNoError);
    ASSERT_EQ(LoadMenu({L"Delete Preset/Doomed"}), kNoError);
    // Shows the menu again just to refresh the recorded items; the result of the cancel does not
    // matter here.
    LoadMenu({});
    EXPECT_THAT(menu, AllOf(IsSupersetOf({L"Theirs", L"Locked", L"*Locked 2"}), Not(Contains(L"Doomed"))));
}

// A host may delete without the menu, and another program may have locked the preset since the file was opened.
TEST_F(Presets, APresetThatIsReadOnlyInTheFileIsNotDeleted) {
    // Builds the little that a deletion needs to identify a preset: its name, its index and the
    // kind of menu item it came from.
    const auto userPreset = [](const std::string& name, uint32_t index) {
        CPresetInfo preset;
        preset.SetPresetName(name);
        preset.SetPresetIndex(index);
        preset.SetChosenMenuItemType(kMenuItemUserPreset);
        return preset;
    };
    const std::string locked = Preset("Locked", 1, "SVVL", true), free = Preset("Free", 2);
    Open(locked + free);
    // The lock on Free now exists on disk but not in what the manager read when it opened the
    // file.
    WritePresets(file, locked + Preset("Free", 2, "SVVL", true));
    const auto held = std::filesystem::last_write_time(file);
    // The first pair is locked in both places and the second on disk alone. In the third, name and
    // index disagree, as index 0 belongs to Locked, and this must not delete either of them.
    for (const auto& [name, index] : {std::pair{"Locked", 0u}, {"Free", 1u}, {"Free", 0u}}) {
        const CPresetInfo preset = userPreset(name, index);
        EXPECT_EQ(manager.LoadMenu_DeletePreset(alg, &preset), kErrNotSupported) << name << index;
    }
    // An unchanged time shows that the file was not even rewritten with the same content.
    EXPECT_EQ(std::filesystem::last_write_time(file), held);

    WritePresets(file, locked + free);
    const CPresetInfo unlocked = userPreset("Free", 1);
    ASSERT_EQ(manager.LoadMenu_DeletePreset(alg, &unlocked), kNoError);
    LoadMenu({});
    EXPECT_THAT(menu, AllOf(Contains(L"Locked"), Not(Contains(L"Free"))));
}

TEST_F(Presets, AFailedSaveOrOpenLosesNothing) {
    Open(Preset("Kept", 10));
    ASSERT_EQ(LoadMenu({L"Kept"}), kNoError);
    algorithm.UpdateParamRealWorld(kBalance, 50);
    {
        // The handle shares reading but not writing, so the manager can read the file but cannot
        // replace it. The block closes the handle again before the later steps.
        const UniqueHandle reader =
            AdoptFile(CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        EXPECT_EQ(manager.SaveMenu_SaveActiveSetup(alg), kErrFileWrite);
    }
    // A failed open must leave the file that was open before in use, as the next load shows.
    EXPECT_EQ(manager.UserPresetFile_Open(alg, TCStPath(manager.folder / "Missing.xml")), kErrFileRead);
    ASSERT_EQ(LoadMenu({L"Kept"}), kNoError);
    // The value comes back as 10 and not 50, so the failed save changed neither the file nor the
    // preset in memory.
    EXPECT_EQ(Balance(), 10);

    std::ofstream(file) << "half";
    // A save reads the file before it writes, and it gives up when that fails. The four bytes of
    // the word are still there afterwards.
    EXPECT_EQ(manager.SaveMenu_SaveActiveSetup(alg), kErrBadXML);
    EXPECT_EQ(std::filesystem::file_size(file), 4u);
}

// 65,535 presets as the panel saves them, with the longest names and values, take 221.6 MiB.
TEST_F(Presets, AFileTooLargeToBeAPresetFileIsRefusedUnread) {
    constexpr uintmax_t kLargest = 224u << 20;
    Open(Preset("Kept", 10));
    const std::filesystem::path large = manager.folder / "Large.xml";
    // One byte above the limit, a size a little larger, and 2,147,483,648, which is one more than
    // a signed 32-bit number can hold. The last needs the wide type, as shifting a plain int that
    // far would overflow.
    for (const uintmax_t size : {kLargest + 1, uintmax_t{240'000'000}, uintmax_t{2} << 30}) {
        // A file of zeros, which takes no room on the disk.
        std::ofstream(large).close();
        std::filesystem::resize_file(large, size);
        EXPECT_EQ(manager.UserPresetFile_Open(alg, TCStPath(large)), kErrBadData) << size;
    }
    std::filesystem::resize_file(large, kLargest);
    // A file of exactly the limit passes the check of its size and gets as far as being read.
    // There it fails as XML, or for lack of memory on a small machine.
    EXPECT_THAT(manager.UserPresetFile_Open(alg, TCStPath(large)), AnyOf(kErrBadXML, kErrOutOfMemory));
    std::filesystem::remove(large);
    ASSERT_EQ(LoadMenu({L"Kept"}), kNoError);
    EXPECT_EQ(Balance(), 10);
}

TEST_F(Presets, SteppingGoesRoundTheCurrentSectionOfEachSetup) {
    Open(Preset("One", 1) + Preset("Foreign", 9, "ABCD") + Preset("Two", 2) + Preset("Three", 3));
    ASSERT_EQ(LoadMenu({L"One"}), kNoError);
    // From One, forward goes to Two, skipping the foreign preset, then to Three, and round to One
    // again; backward from One wraps to Three.
    for (const auto& [forward, balance] : {std::pair{true, 2}, {true, 3}, {true, 1}, {false, 3}}) {
        ASSERT_EQ(manager.LoadPresetFromCurrentPresetSection(alg, forward), kNoError);
        EXPECT_EQ(Balance(), balance);
    }
    // Setup B has not loaded anything from the file, so its own section is that of the factory
    // presets, whatever setup A last used.
    algorithm.ChangeActiveSetup(kSetupB);
    ASSERT_EQ(manager.LoadPresetFromCurrentPresetSection(alg, true), kNoError);
    EXPECT_EQ(manager.GetCurrentPreset().GetPresetName(), "Full Reset");
}

TEST_F(Presets, AnUndoStepHoldsOnlyTheSavableChangesOfItsSetup) {
    constexpr uint32_t kAction = 134;
    // The step notes the values when it is built and compares them in KeepChanges. An action is
    // not savable, so nothing is left to undo and the step can be dropped.
    tqUndo::TCUndoCommandPreset action(algorithm, "Action");
    algorithm.UpdateParamState(kAction, 1);
    EXPECT_FALSE(action.KeepChanges());

    tqUndo::TCUndoCommandPreset step(algorithm, "Balance");
    algorithm.UpdateParamRealWorld(kBalance, 30);
    ASSERT_TRUE(step.KeepChanges());
    // This edit comes after the step was closed, so undoing the step must neither revert it nor
    // run its hook.
    algorithm.UpdateParamRealWorld(kBass, 7);
    algorithm.hooks.clear();
    step.Execute();
    EXPECT_EQ(Balance(), 0);
    EXPECT_THAT(algorithm.hooks, ElementsAre(kBalance));

    algorithm.ChangeActiveSetup(kSetupB);
    // Execute swaps between before and after, so the second call is a redo. It goes to setup A,
    // where the step was made, although B is active: the balance of B stays at 0 and that of A
    // returns to 30.
    step.Execute();
    EXPECT_EQ(Balance(), 0);
    algorithm.ChangeActiveSetup(kSetupA);
    EXPECT_EQ(Balance(), 30);
}

}  // namespace
