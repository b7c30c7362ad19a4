/*
 * Tests where a launch ends up for each codec maker and mode, using a private registry, a
 * temporary folder and a window that carries the title of Solvane's panel. A program's start is
 * seen through a named event and a request to the panel through a window message, so the tests do
 * not rely on the return value alone. Both observations use up what they see, which lets one test
 * launch several times. Other tests cover the folder lookup and the reading of the GUI type value.
 */
#include "panel/CodecPanelLauncher.h"

#include <gmock/gmock.h>
#include <shlobj.h>

#include "support/Paths.h"
#include "support/Registry.h"
#include "tests/support/PrivateRegistry.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWindow.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

UniqueKey MachineKey(const char* path) { return CreateKey(HKEY_LOCAL_MACHINE, path, KEY_ALL_ACCESS); }

bool Launch(ECodecMaker codec, ELaunchMode mode) { return LaunchCodecPanel(false, mode, 0, codec); }

// Solvane's panel is running, and nothing is installed.
class CodecPanelLauncher : public testing::Test {
protected:
    CodecPanelLauncher() { SetWindowTextA(panel.get(), "Solvane HD Audio CPL for Vista"); }

    static void SetPanelFolder(const std::string& path) {
        SetText(MachineKey("SOFTWARE\\Solvane\\Audio\\GUI_INFORMATION").get(), "CplDirectory", path.c_str());
    }

    static void Install(const fs::path& program) {
        char path[MAX_PATH] = "";
        // A failed ASSERT leaves only this function, which must return void for it; the test
        // itself goes on.
        ASSERT_TRUE(FindCompanionFile(path, "launched_program.exe"));
        fs::create_directories(program.parent_path());
        fs::copy_file(path, program, fs::copy_options::overwrite_existing);
    }

    // The event resets itself when a wait succeeds, so each call accounts for one start.
    bool ProgramRan() const { return WaitForSingleObject(started.get(), 60000) == WAIT_OBJECT_0; }

    bool PanelWasAsked() const {
        // Windows gives the same number to everyone who registers the same name. Filtering by it
        // leaves other messages in the queue.
        const UINT number = RegisterWindowMessageA(kCodecPanelMessageName);
        MSG message;
        return PeekMessageA(&message, panel.get(), number, number, PM_REMOVE) && message.wParam == 2 && !message.lParam;
    }

    const std::string programFiles = SpecialFolder(CSIDL_PROGRAM_FILES);
    const std::string controlProgram = IsWindows64() ? "VeltoAudioControl64.exe" : "VeltoAudioControl.exe";
    UniqueWindow panel = MakeTestWindow({0, 0, 10, 10});
    UniqueHandle started{CreateEventA(nullptr, FALSE, FALSE, "VeltoLaunchedProgramStarted")};
    TempFolder folder;
    PrivateRegistry registry;
};

TEST_F(CodecPanelLauncher, StandaloneStartsTheProgramAndFallsBackOnTheRunningPanel) {
    EXPECT_FALSE(Launch(kCodecSolvane, kLaunchStandalone)) << "no folder";
    EXPECT_FALSE(PanelWasAsked());

    SetPanelFolder(folder.Path().string());
    EXPECT_FALSE(Launch(kCodecHarvenet, kLaunchStandalone)) << "no program";
    // The folder is known but holds no program yet, so for Solvane the running panel is asked
    // instead. Harvenet had no such way out.
    EXPECT_TRUE(Launch(kCodecSolvane, kLaunchStandalone));
    EXPECT_TRUE(PanelWasAsked());

    Install(folder / controlProgram);
    EXPECT_TRUE(Launch(kCodecSolvane, kLaunchStandaloneAlternative));
    EXPECT_TRUE(ProgramRan());
    EXPECT_TRUE(Launch(kCodecHarvenet, kLaunchStandalone));
    EXPECT_TRUE(ProgramRan());
    EXPECT_FALSE(Launch(kCodecHarvenet, kLaunchInCodecPanel));
    // Covers the launches since the last check as well: a message from any of them would still be
    // waiting.
    EXPECT_FALSE(PanelWasAsked());
}

TEST_F(CodecPanelLauncher, ThePageInSolvanesPanelNeedsItsWindow) {
    EXPECT_TRUE(Launch(kCodecSolvane, kLaunchInCodecPanel));
    EXPECT_TRUE(PanelWasAsked());

    // With the window gone and a program installed, a launch that fell back on the program would
    // succeed here.
    panel.reset();
    SetPanelFolder(folder.Path().string());
    Install(folder / controlProgram);
    EXPECT_FALSE(Launch(kCodecSolvane, kLaunchInCodecPanel));
}

TEST_F(CodecPanelLauncher, APathThatDoesNotFitStartsNothing) {
    // Cut to the buffer's size, this folder would name a program that exists.
    std::string path = folder.Path().string() + "\\";
    // The whole path comes to MAX_PATH - 1 characters, which fills a buffer of MAX_PATH with its
    // terminator, so not even a closing backslash fits any more.
    path += std::string(MAX_PATH - 1 - path.size() - 4, 'x') + ".exe";
    Install(path);
    SetPanelFolder(path);
    EXPECT_FALSE(Launch(kCodecHarvenet, kLaunchStandalone));

    // A folder that does not fit must leave the buffer untouched, neither emptied nor cut.
    char buffer[MAX_PATH] = "as it was";
    GetCodecPanelDirectory(buffer, kLaunchStandalone);
    EXPECT_STREQ(buffer, "as it was");
}

// Writes into Program Files, which is that of the tests' own Wine prefix.
TEST_F(CodecPanelLauncher, TheOtherMakersPanelsLieUnderProgramFiles) {
    const struct {
        ECodecMaker codec;
        const char* program;
    } kCases[] = {{kCodecQtrel, "\\Qtrel\\WDM\\QtrelNGUI.exe"},
                  {kCodecOmbrel, "\\Ombrel Logic Audio Panel\\OmbrelAudioPanel_Drel.exe"}};
    for (const auto& [codec, program] : kCases) {
        Install(programFiles + program);
        EXPECT_FALSE(Launch(codec, kLaunchStandalone)) << program;
        EXPECT_TRUE(Launch(codec, kLaunchInCodecPanel)) << program;
        EXPECT_TRUE(ProgramRan()) << program;
    }
    // The loop's Ombrel case must have left a binary value of the single byte 1.
    std::vector<uint8_t> bytes;
    DWORD type = 0;
    QueryBytes(MachineKey("SOFTWARE\\Ombrel\\OAP").get(), "ShowVATab", bytes, &type);
    EXPECT_THAT(bytes, ElementsAre(1));
    EXPECT_EQ(type, REG_BINARY);

    EXPECT_TRUE(LaunchCodecPanel(true, ELaunchMode{1}, 0, kCodecQtrel));
    EXPECT_FALSE(LaunchCodecPanel(true, kLaunchInCodecPanel, 0, ECodecMaker{4}));
}

TEST_F(CodecPanelLauncher, FoldersByMakerAndMode) {
    SetPanelFolder("C:\\Codec");
    // A result of "none" means that nothing was written to the buffer. The parameter pack covers
    // the calls with and without a maker.
    const auto folderOf = [](auto... arguments) {
        char buffer[MAX_PATH] = "none";
        GetCodecPanelDirectory(buffer, arguments...);
        return std::string(buffer);
    };
    EXPECT_EQ(folderOf(kLaunchStandaloneAlternative), "C:\\Codec\\");
    EXPECT_EQ(folderOf(kLaunchInCodecPanel), "none");
    EXPECT_EQ(folderOf(kLaunchInCodecPanel, kCodecSolvane), "C:\\Codec\\");
    EXPECT_EQ(folderOf(kLaunchStandalone, kCodecHarvenet), programFiles + "\\Harvenet\\VeltoAudio\\");
    // Naming Solvane turns the answers round: the codec panel mode gets the folder and the
    // alternative mode gets nothing.
    EXPECT_EQ(folderOf(kLaunchStandaloneAlternative, kCodecSolvane), "none");
    EXPECT_EQ(folderOf(kLaunchStandalone, kCodecQtrel), "none");
}

TEST(GuiTypeValue, OurKeyComesFirstAndOnlyANumberCounts) {
    const PrivateRegistry registry;
    constexpr char kOurKey[] = "SOFTWARE\\Tresk Audio\\VeltoAudio\\General", kName[] = "VeltoAudioGUIType";
    uint8_t bytes[4] = {9, 9, 9, 9};
    const auto read = [&] { return ReadGuiTypeValue(bytes[0], bytes[1], bytes[2], bytes[3]); };

    EXPECT_FALSE(read());
    EXPECT_THAT(bytes, ElementsAre(9, 9, 9, 9));
    // Looking for the value must not create the key. This has to be checked before MachineKey
    // creates it below.
    EXPECT_FALSE(OpenKey(HKEY_LOCAL_MACHINE, kOurKey, KEY_READ));

    // Text under our key does not count, so the number under Harvenet's key is taken, lowest byte
    // first.
    SetText(MachineKey(kOurKey).get(), kName, "123");
    SetDWord(MachineKey("Software\\Harvenet").get(), kName, 0x04030201);
    EXPECT_TRUE(read());
    EXPECT_THAT(bytes, ElementsAre(1, 2, 3, 4));

    // Once our key holds a number it wins, though Harvenet's is still there. 0x0400 gives 0, 4, 0,
    // 0, so zero bytes are written too.
    SetDWord(MachineKey(kOurKey).get(), kName, 0x0400);
    EXPECT_TRUE(read());
    EXPECT_THAT(bytes, ElementsAre(0, 4, 0, 0));
}

}  // namespace
