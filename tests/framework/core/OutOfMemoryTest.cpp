// Runs exported members of the framework with each of their allocations failing in turn. The library links the same
// code; its members must answer out of memory with a status, since no exception may reach a host.

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <new>

#include "framework/core/Algorithm.h"
#include "framework/core/PresetsManager.h"
#include "support/Handles.h"
#include "tests/support/MemoryResources.h"
#include "tests/support/TempFolder.h"

namespace {

// How many more allocations of this thread succeed before one fails; none fails while it is negative.
thread_local long allocationsBeforeFailure = -1;

}  // namespace

void* operator new(size_t size) {
    if (allocationsBeforeFailure >= 0 && allocationsBeforeFailure-- == 0) throw std::bad_alloc();
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { std::free(block); }

namespace {

using namespace testing;
using tqFM::TCStPath;

// Runs the work with its first allocation failing, then its second, and so on, and hands each failed run's result to
// check; the last run is the one in which no allocation failed. Each run starts with prepare, whose allocations do not
// count. Gives the number of failed runs.
template <typename Prepare, typename Work, typename Check>
int FailEachAllocation(const Prepare& prepare, const Work& work, const Check& check) {
    for (int failing = 0;; ++failing) {
        prepare();
        allocationsBeforeFailure = failing;
        const auto result = work();
        const bool failed = allocationsBeforeFailure < 0;
        allocationsBeforeFailure = -1;
        if (!failed) return failing;
        check(result);
    }
}

template <typename Work, typename Check>
int FailEachAllocation(const Work& work, const Check& check) {
    return FailEachAllocation([] {}, work, check);
}

class Algorithm : public cALGORITHM {
public:
    explicit Algorithm(TTResContainerType& resources) : cALGORITHM({}, &resources) { FinishCreate(); }

    long GetPluginDynamicFactoryPresetsDirectories(std::vector<TCDynamicFactoryPreset>& found) override {
        found = directories;
        return kNoError;
    }

    std::vector<TCDynamicFactoryPreset> directories;
};

// Keeps the default preset in the test's folder.
class Manager : public CPresetsManager {
public:
    Manager(const CPublicAlg& alg, const std::filesystem::path& folder) : CPresetsManager(alg), m_folder(folder) {}

    long GetSaveDirectoryDefaultPath(TCStPath& path) override {
        path = m_folder;
        return kNoError;
    }

private:
    TCStPath m_folder;
};

class OutOfMemory : public Test {
protected:
    // What the save menu calls the open file.
    std::wstring OpenFile() {
        const UniqueMenu native(CreatePopupMenu());
        CMenuDescription menu(native.get());
        manager.SaveMenu_PrepareMenu(menu);
        return menu.GetMenuItems().at(1).text;
    }

    TCStPath File(const char* name, const char* preset) const {
        const std::filesystem::path path = folder / name;
        std::ofstream(path) << "<PresetXMLTree version='1'><Preset Name='" << preset
                            << "' GenericType='SVVL'><PresetData><Parameters Type='RealWorld'>* * 3 0.5"
                               "</Parameters></PresetData></Preset></PresetXMLTree>";
        return TCStPath(path);
    }

    const TempFolder folder;
    MemoryResources resources;
    Algorithm algorithm{resources};
    const CPublicAlg alg{&algorithm};
    Manager manager{alg, folder.Path()};
};

TEST_F(OutOfMemory, OpeningAFileFailsWithoutClosingTheOpenOne) {
    const TCStPath mine = File("Mine.xml", "Kept"), other = File("Other.xml", "Read");
    ASSERT_EQ(manager.UserPresetFile_Open(alg, mine), kNoError);
    const int failures = FailEachAllocation([&] { return manager.UserPresetFile_Open(alg, other); },
                                            [&](long result) {
                                                EXPECT_EQ(result, kErrOutOfMemory);
                                                EXPECT_EQ(OpenFile(), L"Add to Mine");
                                            });
    EXPECT_GT(failures, 10);
    EXPECT_EQ(OpenFile(), L"Add to Other");
}

TEST_F(OutOfMemory, ACopyOfAPresetFailsWithoutChangingTheCopy) {
    CPresetInfo preset;
    preset.SetPresetName("Mine");
    const int failures = FailEachAllocation([&] { return manager.GetFactoryPreset(alg, &preset, 1); },
                                            [&](long result) { EXPECT_EQ(result, kErrOutOfMemory); });
    EXPECT_GT(failures, 0);
    EXPECT_EQ(preset.GetPresetName(), "Full Reset");
}

TEST_F(OutOfMemory, ReadingAResourceFailsAndLeavesThePresetAsItWas) {
    CPresetInfo preset;
    ASSERT_EQ(manager.GetFactoryPreset(alg, &preset, 1), kNoError);
    preset.SetAllLoadFlags(false);
    preset.SetPresetName("Mine");
    const int failures = FailEachAllocation([&] { return CPresetAPI::ReadPresetInfo(alg, preset, TCFourCC("????")); },
                                            [&](long result) {
                                                EXPECT_EQ(result, kErrOutOfMemory);
                                                EXPECT_EQ(preset.GetPresetName(), "Mine");
                                            });
    EXPECT_GT(failures, 10);
    EXPECT_EQ(preset.GetPresetName(), "Full Reset");
}

// The menu reads its files again, but those of the plug-in's own folders only the first time.
TEST_F(OutOfMemory, AMenuThatFailsLeavesEveryFileToTheNext) {
    std::filesystem::create_directory(folder / "Shipped");
    File("Shipped/Rooms.xml", "Hall");
    algorithm.directories.push_back({TCStPath(folder / "Shipped")});
    File("Default.xml", "Default");
    ASSERT_EQ(manager.UserPresetFile_Open(alg, File("Mine.xml", "Kept")), kNoError);
    UniqueMenu native;
    std::optional<CMenuDescription> menu;
    CPresetsManager::SubMenus subMenus;
    const auto prepare = [&] {
        subMenus.clear();
        menu.reset();
        native.reset(CreatePopupMenu());
        menu.emplace(native.get());
    };
    const int failures = FailEachAllocation(
        prepare, [&] { return manager.LoadMenu_PrepareMenu(alg, *menu, subMenus); },
        [](long result) { EXPECT_EQ(result, kErrOutOfMemory); });
    EXPECT_GT(failures, 10);
    ASSERT_EQ(subMenus.size(), 2u);
    EXPECT_THAT(subMenus[0].GetMenuItems(), ElementsAre(Field(&CMenuItem::text, L"Hall")));
    EXPECT_THAT(menu->GetMenuItems(),
                IsSupersetOf({Field(&CMenuItem::text, L"Default"), Field(&CMenuItem::text, L"Kept")}));
}

TEST_F(OutOfMemory, AttachingResourcesFailsWithoutAnAttachment) {
    const HMODULE program = GetModuleHandleW(nullptr);
    TTResContainerType* container = nullptr;
    const int failures = FailEachAllocation([&] { return RMAttachResContainer(program, &container); },
                                            [&](long result) {
                                                EXPECT_EQ(result, kErrOutOfMemory);
                                                EXPECT_EQ(container, nullptr);
                                                EXPECT_EQ(RMGetResContainer(program, &container), kErrNoResContainer);
                                            });
    EXPECT_GT(failures, 0);
    EXPECT_NE(container, nullptr);
    EXPECT_EQ(RMDetachResContainer(program), kNoError);
}

TEST_F(OutOfMemory, AParseFailsWithoutATree) {
    const std::string document = "<a x='1'><b>text</b><c/></a>";
    const int failures = FailEachAllocation([&] { return tqXML::ParseXML(document); },
                                            [](const auto& result) { EXPECT_EQ(result, std::nullopt); });
    EXPECT_GT(failures, 3);
    const auto parsed = tqXML::ParseXML(document);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->ChildText("b"), "text");
}

}  // namespace
