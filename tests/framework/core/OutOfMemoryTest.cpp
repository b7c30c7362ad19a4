// Runs exported members of the framework with each of their allocations failing in turn. The library links the same
// code; its members must answer out of memory with a status, since no exception may reach a host.

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <new>
#include <sstream>

#include "framework/core/Algorithm.h"
#include "framework/core/PresetsManager.h"
#include "framework/core/Undo.h"
#include "framework/gui/GraphicManager.h"
#include "framework/gui/Menu.h"
#include "framework/gui/StandardGUI.h"
#include "support/Handles.h"
#include "tests/support/MakePng.h"
#include "tests/support/MemoryResources.h"
#include "tests/support/TempFolder.h"

namespace {

// How many more allocations of this thread succeed before one fails; none fails while it is negative.
thread_local long allocationsBeforeFailure = -1;

}  // namespace

// Replaces the global allocation of the whole program, so the framework's code linked into this
// test comes through here too. With the counter at 2, two allocations succeed and the third throws
// and leaves it at -1. From then on allocations succeed again, and the negative counter tells
// FailEachAllocation that the failure took place.
void* operator new(size_t size) {
    if (allocationsBeforeFailure >= 0 && allocationsBeforeFailure-- == 0) throw std::bad_alloc();
    // malloc may answer a request for 0 bytes with null, which operator new must not return on
    // success.
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}

// Blocks come from malloc above, so both the plain and the sized form must give them back with
// free.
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
    // If the work makes three allocations, runs 0, 1 and 2 fail; run 3 ends with the counter at 0,
    // not below it, and 3 is returned.
    for (int failing = 0;; ++failing) {
        prepare();
        // Set after prepare and directly before the work, so that nothing else uses up the count.
        allocationsBeforeFailure = failing;
        const auto result = work();
        // A run counts as failed once the failure was thrown, even if the work hid it and answered
        // success; check then sees that answer.
        const bool failed = allocationsBeforeFailure < 0;
        // A run without a failure can leave the counter at 0, and the next allocation of the test
        // itself would throw.
        allocationsBeforeFailure = -1;
        if (!failed) return failing;
        check(result);
    }
}

template <typename Work, typename Check>
int FailEachAllocation(const Work& work, const Check& check) {
    // Without a prepare step, a run begins with whatever the failed run before it left behind.
    return FailEachAllocation([] {}, work, check);
}

// The smallest algorithm that the tests can run: it finishes its creation at once from the given
// resources and reports the preset folders that a test puts into its list.
class Algorithm : public cALGORITHM {
public:
    explicit Algorithm(TTResContainerType& resources) : cALGORITHM({}, &resources) { FinishCreate(); }

    long GetPluginDynamicFactoryPresetsDirectories(std::vector<TCDynamicFactoryPreset>& found) override {
        // Copying a list that is not empty allocates, so a failure can also arise inside this
        // override and leave it as an exception.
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
        // The native menu is declared first and so outlives the description made from it.
        const UniqueMenu native(CreatePopupMenu());
        CMenuDescription menu(native.get());
        manager.SaveMenu_PrepareMenu(menu);
        // The second item reads, for example, "Add to Mine" while Mine.xml is open; at() throws if
        // the menu has no such item.
        return menu.GetMenuItems().at(1).text;
    }

    // Writes a file with a single preset. File and preset get separate names, so that a test can
    // tell which of the two a menu shows.
    TCStPath File(const char* name, const char* preset) const {
        const std::filesystem::path path = folder / name;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is handed out.
        std::ofstream(path) << "<PresetXMLTree version='1'><Preset Name='" << preset
                            << "' GenericType='SVVL'><PresetData><Parameters Type='RealWorld'>* * 3 0.5"
                               "</Parameters></PresetData></Preset></PresetXMLTree>";
        return TCStPath(path);
    }

    // The order matters: the algorithm is built on the resources, alg on the algorithm, and the
    // manager on alg and the folder. Members are destroyed in reverse, so what the others were
    // built on goes last.
    const TempFolder folder;
    MemoryResources resources;
    Algorithm algorithm{resources};
    const CPublicAlg alg{&algorithm};
    Manager manager{alg, folder.Path()};
};

TEST_F(OutOfMemory, OpeningAFileFailsWithoutClosingTheOpenOne) {
    // Both files are written beforehand, so the writing is not among the allocations that fail.
    const TCStPath mine = File("Mine.xml", "Kept"), other = File("Other.xml", "Read");
    ASSERT_EQ(manager.UserPresetFile_Open(alg, mine), kNoError);
    const int failures = FailEachAllocation([&] { return manager.UserPresetFile_Open(alg, other); },
                                            [&](long result) {
                                                EXPECT_EQ(result, kErrOutOfMemory);
                                                EXPECT_EQ(OpenFile(), L"Add to Mine");
                                            });
    // A lower bound, so that the test cannot pass because opening stopped early or hardly
    // allocated.
    EXPECT_GT(failures, 10);
    // The last run had no failure and replaces the open file.
    EXPECT_EQ(OpenFile(), L"Add to Other");
}

TEST_F(OutOfMemory, ACopyOfAPresetFailsWithoutChangingTheCopy) {
    CPresetInfo preset;
    preset.SetPresetName("Mine");
    const int failures = FailEachAllocation([&] { return manager.GetFactoryPreset(alg, &preset, 1); },
                                            [&](long result) { EXPECT_EQ(result, kErrOutOfMemory); });
    EXPECT_GT(failures, 0);
    // The run without a failure has put the factory preset's name in place of Mine.
    EXPECT_EQ(preset.GetPresetName(), "Full Reset");
}

TEST_F(OutOfMemory, ReadingAResourceFailsAndLeavesThePresetAsItWas) {
    CPresetInfo preset;
    ASSERT_EQ(manager.GetFactoryPreset(alg, &preset, 1), kNoError);
    preset.SetAllLoadFlags(false);
    // Marks the preset: the name Mine must survive the failed reads, and the finished one brings
    // back Full Reset.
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
    // Gives each run an empty menu. The description goes before the native menu that it was made
    // from, and the new one is made once the new menu exists.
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
    // Hall comes from the plug-in's folder. Had a failed run counted that folder as read and lost
    // its preset, the last run would not show it.
    EXPECT_THAT(subMenus[0].GetMenuItems(), ElementsAre(Field(&CMenuItem::text, L"Hall")));
    EXPECT_THAT(menu->GetMenuItems(),
                IsSupersetOf({Field(&CMenuItem::text, L"Default"), Field(&CMenuItem::text, L"Kept")}));
}

TEST_F(OutOfMemory, AttachingResourcesFailsWithoutAnAttachment) {
    const HMODULE program = GetModuleHandleW(nullptr);
    TTResContainerType* container = nullptr;
    // The same module is attached again in each run, so a failed run must not leave a half-made
    // entry that the next one would find.
    const int failures = FailEachAllocation([&] { return RMAttachResContainer(program, &container); },
                                            [&](long result) {
                                                EXPECT_EQ(result, kErrOutOfMemory);
                                                // Checked before the query below, which is given the
                                                // same variable.
                                                EXPECT_EQ(container, nullptr);
                                                EXPECT_EQ(RMGetResContainer(program, &container), kErrNoResContainer);
                                            });
    EXPECT_GT(failures, 0);
    EXPECT_NE(container, nullptr);
    // Takes the attachment away again, so that it does not last beyond this test.
    EXPECT_EQ(RMDetachResContainer(program), kNoError);
}

TEST_F(OutOfMemory, AParseFailsWithoutATree) {
    const std::string document = "<a x='1'><b>text</b><c/></a>";
    const int failures = FailEachAllocation([&] { return tqXML::ParseXML(document); },
                                            [](const auto& result) { EXPECT_EQ(result, std::nullopt); });
    EXPECT_GT(failures, 3);
    // FailEachAllocation gives just the number of failures and drops the tree, so the document is
    // parsed once more to look into it.
    const auto parsed = tqXML::ParseXML(document);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->ChildText("b"), "text");
}

// One exported member of each kind that reads, decodes or builds. Each run in which an allocation fails must answer
// that failure and leave its object as it was before the run; the run in which none fails does the whole work.
TEST_F(OutOfMemory, EachKindOfReadingAnswersTheFailureAndLeavesItsObjectAsItWas) {
    // The chunk serves as a picture of the whole instance: equal chunks before and after a failed
    // run mean that it was left as it was.
    const auto chunkOf = [](cALGORITHM& of) {
        std::string chunk;
        EXPECT_EQ(of.GetChunk(0, chunk, false), kNoError);
        return chunk;
    };
    // The buffer is sized beforehand, since SaveSetupToBuffer gets no length and writes into what
    // it is given.
    const auto bufferOf = [](cALGORITHM& of) {
        std::string buffer(of.GetSetupBufferSize(), '\0');
        EXPECT_EQ(of.SaveSetupToBuffer(buffer.data(), TCFourCC("setA")), kNoError);
        return buffer;
    };
    // Another instance, which differs in its names, its active setup and a value of each setup.
    const uint32_t param = algorithm.CaptureValues().at(0).param;
    // With a single state there would be no other value to give to the second instance.
    ASSERT_GT(algorithm.GetParamNumStates(param), 1);
    const double state = algorithm.GetParamState(param) == 0 ? 1 : 0;
    Algorithm other{resources};
    // The names are longer than the inline buffer of std::string in the common libraries, so a
    // string that takes one over has to allocate and can be made to fail.
    other.SetSetupName("the first of the two setups", kSetupA);
    other.UpdateParamState(param, state);
    // The updates go to the active setup, so the switch stands between them for both setups to get
    // the value.
    other.ChangeActiveSetup(kSetupB);
    other.SetSetupName("the second of the two setups", kSetupB);
    other.UpdateParamState(param, state);
    const std::string otherChunk = chunkOf(other), otherBuffer = bufferOf(other);
    const std::string ownChunk = chunkOf(algorithm);
    // If the two instances were equal, the checks for an unchanged and for a finished load could
    // not be told apart.
    ASSERT_NE(ownChunk, otherChunk);
    ASSERT_NE(bufferOf(algorithm), otherBuffer);

    std::string written;
    std::optional<cALGORITHM> fresh;
    // A real image of 3 by 2 pixels under the ID that the GUI description below names as its
    // bitmap.
    resources.Set("PNG", 200, MakePng(3, 2, TCRGBAColor(10, 20, 30)));
    std::unique_ptr<CGraphicManagerAbs> graphics;
    // The smallest GUI with one controller. Its parameter is named by the algorithm itself, so
    // that the controller refers to one that exists.
    resources.Set("XGUI", 1000,
                  R"(<GUITree version="3">
      <ViewRect_List><ViewRect><Rect left="0" top="0" width="90" height="60"/></ViewRect></ViewRect_List>
      <Pict_List version="3"><Bitmap Type="Base" ResID="200"/></Pict_List>
      <Control_List version="3">
        <cCONTROLLER Name="Level">
          <Class Type="TextKnob"/>
          <ControlRect left="10" top="10" width="40" height="20"/>
          <ParameterList><Param Name=")" +
                      algorithm.GetParam(param).GetName() + R"("/></ParameterList>
        </cCONTROLLER>
      </Control_List>
    </GUITree>)");
    std::optional<CStandardGUI_X> gui;
    // Compares the file by its bytes, so that a half-written or emptied file shows up as well as a
    // changed one.
    const auto defaultFile = [&] {
        std::ostringstream bytes;
        bytes << std::ifstream(folder / "Default.xml").rdbuf();
        return bytes.str();
    };
    File("Default.xml", "Default");
    const std::string ownDefault = defaultFile();
    const tqXML::CXMLElement tree = *tqXML::ParseXML("<a x='1'><b>text</b><c/></a>");
    const auto descriptionOf = [&](const char* type) {
        const std::span<const uint8_t> bytes = resources.GetResource(type, 1000);
        // The resource is a run of bytes with a size, so the length is passed along and no closing
        // null is relied on.
        return *tqXML::ParseXML({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    };
    const tqXML::CXMLElement paramList = descriptionOf("XPRM");
    const SParamVocabulary vocabulary{StandardScaleFunctions(), StandardDisplayFunctions(), StandardParamExtensions()};
    std::vector<sCONTROL_PARAM> params;
    // A history with a step to undo, one to redo, and the name of the next step's change.
    tqUndo::TCUndoManager history;
    const auto step = [](const char* name) {
        // A command that does nothing and equals just itself, since the history test looks at
        // names and events alone.
        struct Step : tqUndo::Command {
            using Command::Command;
            bool IsSameType(const Command&) const override { return true; }
            bool operator==(const Command& other) const override { return this == &other; }
            void Execute() override {}
        };
        return std::make_shared<Step>(name, 0);
    };
    // The two latest undo steps and the next redo step; a place without a step gives an empty
    // name.
    const auto namesOf = [&] {
        return std::vector<std::string>{history.GetUndoCommandName(0), history.GetUndoCommandName(1),
                                        history.GetRedoCommandName(0)};
    };
    // Made once, outside the runs, so that its own allocations do not count and the events it
    // gathers over the failed runs would show.
    const auto newStep = step("Gain");
    std::optional<TCMenuEx> menu;
    const auto itemsOf = [&] { return menu->GetMenuData()->GetRootMenu().getSubMenuItemVec().size(); };

    // One row for each member: prepare sets the scene, work is run with failing allocations,
    // expectAsItWas is checked after each failed run, and expectDone after the last one. The rows
    // run in order and share their objects, so a row must not rely on a state that an earlier one
    // has replaced.
    const struct {
        const char* name;
        std::function<void()> prepare;
        std::function<long()> work;
        // What a failed run answers: out of memory, or for a member that answers no status its empty answer.
        long failed;
        std::function<void()> expectAsItWas, expectDone;
    } cases[] = {
        {"loading a chunk", [] {}, [&] { return algorithm.SetChunk(0, otherChunk.data(), otherChunk.size()); },
         kErrOutOfMemory, [&] { EXPECT_EQ(chunkOf(algorithm), ownChunk); },
         [&] { EXPECT_EQ(chunkOf(algorithm), otherChunk); }},
        {"making a chunk", [&] { written = "mine"; }, [&] { return other.GetChunk(0, written, true); }, kErrOutOfMemory,
         [&] { EXPECT_EQ(written, "mine"); }, [&] { EXPECT_EQ(written, otherChunk); }},
        {"loading a setup buffer", [&] { algorithm.SetChunk(0, ownChunk.data(), ownChunk.size()); },
         [&] {
             // The chunk row ends with the other instance's state loaded, which is why this row's
             // prepare step puts the own chunk back first.
             return algorithm.LoadSetupFromBuffer(reinterpret_cast<const long*>(otherBuffer.data()), TCFourCC("setA"),
                                                  otherBuffer.size());
         },
         kErrOutOfMemory, [&] { EXPECT_EQ(chunkOf(algorithm), ownChunk); },
         [&] { EXPECT_EQ(bufferOf(algorithm), otherBuffer); }},
        {"making a setup buffer", [&] { written.assign(otherBuffer.size(), 'x'); },
         [&] { return other.SaveSetupToBuffer(written.data(), TCFourCC("setA")); }, kErrOutOfMemory,
         [&] { EXPECT_EQ(written, std::string(otherBuffer.size(), 'x')); }, [&] { EXPECT_EQ(written, otherBuffer); }},
        {"switching the setup", [&] { algorithm.SetChunk(0, ownChunk.data(), ownChunk.size()); },
         [&] { return algorithm.ChangeActiveSetup(kSetupB) ? kNoError : kErrFailed; }, kErrFailed,
         [&] { EXPECT_EQ(chunkOf(algorithm), ownChunk); }, [&] { EXPECT_EQ(algorithm.GetActiveSetup(), kSetupB); }},
        {"reading the descriptions", [&] { fresh.emplace(TreskComponentInfo{}, &resources); },
         [&] { return fresh->FinishCreate(); }, kErrOutOfMemory, [] {},
         [&] { EXPECT_EQ(fresh->GetNumParams(), algorithm.GetNumParams()); }},
        {"decoding an image", [&] { graphics = CreateGraphicManager(&resources); },
         [&] { return graphics->GetTexture(200) ? kNoError : kErrFailed; }, kErrFailed, [] {}, [] {}},
        {"building a GUI", [&] { gui.emplace(&resources); }, [&] { return gui->InitDefaultGUI(&algorithm); },
         kErrOutOfMemory, [&] { EXPECT_EQ(gui->GetNumControllers(), 0u); },
         [&] { EXPECT_EQ(gui->GetNumControllers(), 1u); }},
        {"writing XML", [] {}, [&] { return tqXML::WriteXML(tree).empty() ? kErrFailed : kNoError; }, kErrFailed, [] {},
         [] {}},
        {"reading a parameter list", [&] { params.clear(); },
         [&] { return ReadParameterList(paramList, vocabulary, params); }, kErrOutOfMemory,
         [&] { EXPECT_THAT(params, IsEmpty()); }, [&] { EXPECT_EQ(params.size(), algorithm.GetNumParams()); }},
        {"recording an undo step",
         [&] {
             history = tqUndo::TCUndoManager();
             history.InsertCommand(step("Balance"), tqUndo::kInsertToUndoStack);
             history.InsertCommand(step("Bass"), tqUndo::kInsertToRedoStack);
             // Added last, because an inserted command takes over the pending events, and this one
             // is meant for the new step.
             history.addEvent("Gain");
         },
         [&] {
             history.InsertCommand(newStep, tqUndo::kInsertToUndoStack);
             // The insertion's outcome is judged by the stack: Balance and Gain make 2, while a
             // failed run leaves Balance alone.
             return history.GetUndoStackSize() == 2 ? kNoError : kErrFailed;
         },
         kErrFailed,
         [&] {
             // A failed insertion must keep the redo step too, and the event must still be
             // waiting.
             EXPECT_THAT(namesOf(), ElementsAre("Balance", "", "Bass"));
             EXPECT_EQ(history.getNumPendingEvents(), 1u);
         },
         [&] {
             // A finished insertion drops the step that could be redone.
             EXPECT_THAT(namesOf(), ElementsAre("Gain", "Balance", ""));
             // A single Gain shows that no failed run had already handed the event to the step.
             EXPECT_THAT(newStep->getEvents(), ElementsAre("Gain"));
         }},
        {"adding to a menu",
         [&] {
             menu.emplace();
             menu->Append(std::string_view("Hall"), 1);
         },
         [&] {
             const long position = menu->Append(std::wstring_view(L"Room"), 2);
             // Hall has position 0, so Room must get 1, which is turned into success; anything
             // else is passed on as the answer.
             return position == 1 ? kNoError : position;
         },
         kErrOutOfMemory, [&] { EXPECT_EQ(itemsOf(), 1u); },
         [&] {
             EXPECT_EQ(itemsOf(), 2u);
             // Building the native menu from the data shows that the two agree on the items, not
             // just on their number in the data.
             EXPECT_TRUE(menu->GetMenu().Build(*menu->GetMenuData()));
             EXPECT_EQ(GetMenuItemCount(menu->GetMenuRef()), 2);
         }},
        {"saving a preset file", [&] { File("Default.xml", "Default"); },
         [&] { return manager.SaveMenu_SaveAsDefaultPreset(alg); }, kErrOutOfMemory,
         [&] { EXPECT_EQ(defaultFile(), ownDefault); },
         [&] { EXPECT_THAT(defaultFile(), AllOf(HasSubstr("<Preset"), Ne(ownDefault))); }},
    };
    for (const auto& [name, prepare, work, failed, expectAsItWas, expectDone] : cases) {
        SCOPED_TRACE(name);
        // Keeps the answer of the last run, which FailEachAllocation does not return; the work
        // below stores it here on each run.
        long result = kNoError;
        const int failures = FailEachAllocation(
            prepare, [&] { return result = work(); },
            [&](long answer) {
                EXPECT_EQ(answer, failed);
                expectAsItWas();
            });
        // At least one allocation must have failed, or the check for an unchanged object would not
        // have run at all.
        EXPECT_GT(failures, 0);
        EXPECT_EQ(result, kNoError);
        expectDone();
    }
    gui.reset();
}

}  // namespace
