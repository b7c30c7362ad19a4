#include "panel/CodecPanelLauncher.h"

#include <shellapi.h>
#include <shlobj.h>

#include "support/LoadOrder.h"
#include "support/Paths.h"
#include "support/Registry.h"
#include "support/Text.h"

namespace {

constexpr char kSolvaneKey[] = "SOFTWARE\\Solvane\\Audio\\GUI_INFORMATION";
constexpr char kSolvaneWindowTitle[] = "Solvane HD Audio CPL for Vista";
constexpr WPARAM kShowEnhancementPage = 2;
constexpr char kOmbrelKey[] = "SOFTWARE\\Ombrel\\OAP";

// Below Program Files.
constexpr char kHarvenetFolder[] = "\\Harvenet\\VeltoAudio\\";
constexpr char kQtrelProgram[] = "\\Qtrel\\WDM\\QtrelNGUI.exe";
constexpr char kOmbrelProgram[] = "\\Ombrel Logic Audio Panel\\OmbrelAudioPanel_Drel.exe";

constexpr const char* kGuiTypeKeys[] = {"SOFTWARE\\Tresk Audio\\VeltoAudio\\General", "Software\\Harvenet"};

struct SRegisteredMessage {
    // 0 when the registration failed.
    UINT number;

    explicit SRegisteredMessage(const char* name) : number(RegisterWindowMessageA(name)) {}
};

[[gnu::init_priority(kLoadCodecPanelMessage)]] const SRegisteredMessage CodecPanelMessage(kCodecPanelMessageName);

// Empty without a folder: the rest alone would be a path from the root of the current drive, or a name to search for.
std::string Below(const std::string& folder, const char* rest) { return folder.empty() ? "" : folder + rest; }

std::string BelowProgramFiles(const char* rest) { return Below(SpecialFolder(CSIDL_PROGRAM_FILES), rest); }

std::string SolvaneFolder() {
    const UniqueKey key = OpenKey(HKEY_LOCAL_MACHINE, kSolvaneKey, KEY_READ);
    return Below(QueryText(key.get(), "CplDirectory").value_or(""), "\\");
}

bool IsUsablePath(const std::string& path) { return !path.empty() && path.size() < MAX_PATH; }

void StoreFolder(std::span<char, MAX_PATH> buffer, const std::string& folder) {
    if (IsUsablePath(folder)) CopyText(buffer, folder);
}

bool StartProgram(const std::string& path) {
    constexpr INT_PTR kLastErrorCode = 32;
    if (!IsUsablePath(path)) return false;
    const HINSTANCE result = ShellExecuteA(nullptr, "open", path.c_str(), nullptr, nullptr, SW_HIDE);
    return reinterpret_cast<INT_PTR>(result) > kLastErrorCode;
}

// Empty when the mode has no folder.
std::string ControlProgram(ELaunchMode mode) {
    char folder[MAX_PATH] = "";
    GetCodecPanelDirectory(folder, mode);
    return Below(folder, IsWindows64() ? "VeltoAudioControl64.exe" : "VeltoAudioControl.exe");
}

bool ShowPageInSolvanePanel() {
    const HWND panel = FindWindowExA(nullptr, nullptr, nullptr, kSolvaneWindowTitle);
    if (panel) PostMessageA(panel, CodecPanelMessage.number, kShowEnhancementPage, 0);
    return panel != nullptr;
}

// The panel opens on the enhancement's page when it finds this value.
void AskOmbrelPanelForPage() {
    constexpr uint8_t kShow = 1;
    const UniqueKey key = CreateKey(HKEY_LOCAL_MACHINE, kOmbrelKey, KEY_WRITE);
    SetValue(key.get(), "ShowVATab", REG_BINARY, &kShow, sizeof kShow);
}

}  // namespace

bool LaunchCodecPanel(bool initialResult, ELaunchMode mode, uint32_t /*reserved*/, ECodecMaker codec) {
    switch (codec) {
        case kCodecHarvenet:
            if (mode != kLaunchStandalone && mode != kLaunchInCodecPanel) return initialResult;
            return StartProgram(ControlProgram(mode));
        case kCodecSolvane: {
            if (mode == kLaunchInCodecPanel) return ShowPageInSolvanePanel();
            if (mode != kLaunchStandalone && mode != kLaunchStandaloneAlternative) return initialResult;
            const std::string program = ControlProgram(mode);
            return !program.empty() && (StartProgram(program) || ShowPageInSolvanePanel());
        }
        case kCodecQtrel:
            if (mode != kLaunchInCodecPanel) return initialResult;
            return StartProgram(BelowProgramFiles(kQtrelProgram));
        case kCodecOmbrel:
            if (mode != kLaunchInCodecPanel) return initialResult;
            AskOmbrelPanelForPage();
            return StartProgram(BelowProgramFiles(kOmbrelProgram));
    }
    return false;
}

void GetCodecPanelDirectory(std::span<char, MAX_PATH> folder, ELaunchMode mode) {
    if (mode == kLaunchStandalone || mode == kLaunchStandaloneAlternative) StoreFolder(folder, SolvaneFolder());
}

void GetCodecPanelDirectory(std::span<char, MAX_PATH> folder, ELaunchMode mode, ECodecMaker codec) {
    if (mode != kLaunchStandalone && mode != kLaunchInCodecPanel) return;
    if (codec == kCodecHarvenet) StoreFolder(folder, BelowProgramFiles(kHarvenetFolder));
    if (codec == kCodecSolvane) StoreFolder(folder, SolvaneFolder());
}

bool ReadGuiTypeValue(uint8_t& byte0, uint8_t& byte1, uint8_t& byte2, uint8_t& byte3) {
    for (const char* path : kGuiTypeKeys) {
        const UniqueKey key = OpenKey(HKEY_LOCAL_MACHINE, path, KEY_READ);
        if (const std::optional<DWORD> value = QueryDWord(key.get(), "VeltoAudioGUIType")) {
            byte0 = *value;
            byte1 = *value >> 8;
            byte2 = *value >> 16;
            byte3 = *value >> 24;
            return true;
        }
    }
    return false;
}

bool IsWindows64() {
    SYSTEM_INFO system;
    GetNativeSystemInfo(&system);
    return system.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_AMD64 ||
           system.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_IA64;
}
