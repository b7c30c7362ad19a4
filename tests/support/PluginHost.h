#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "entry/VeltoAudioQnO.h"
#include "support/Handles.h"

// The loaded library and its entry points. Throws when it or one of them is missing. A test program that uses it
// needs add_dependencies(name_test VeltoAudioQnO).
struct PluginLibrary : TPEntryPoints {
    static constexpr wchar_t kBesideProgram[] = L"VeltoAudioQnO.dll";

    explicit PluginLibrary(const std::wstring& path = kBesideProgram);

    // The attachments of the key's resource container that the library still counts. It counts them by detaching
    // them, so it is for a key that no instance holds.
    int LeftAttachments(HMODULE key) const;

    UniqueModule module;
};

// One call of the host's callback.
struct AutomationCall {
    long opcode;
    uint32_t parameter;
    double state;

    bool operator==(const AutomationCall&) const = default;
    friend std::ostream& operator<<(std::ostream& stream, const AutomationCall& call) {
        return stream << "opcode " << call.opcode << ", parameter " << call.parameter << ", state " << call.state;
    }
};

struct PluginHostOptions {
    std::string layout = "ORRA";
    // For the top-level window's user data; none when empty.
    std::string endpointId = {};
    // The module whose descriptions and GUI tree are used; null for the library's own.
    HMODULE resources = nullptr;
    std::wstring library = PluginLibrary::kBesideProgram;
    // Makes the top-level window a pop-up owned by a main window of the host's, as a host's frame may be.
    bool ownedFrame = false;
};

// One initialised instance, driven as a host does it. Throws when a step of setting it up fails.
class PluginHost {
public:
    explicit PluginHost(PluginHostOptions options = {});
    ~PluginHost();
    PluginHost(const PluginHost&) = delete;
    PluginHost& operator=(const PluginHost&) = delete;

    double State(uint32_t parameter);
    void SetState(uint32_t parameter, int32_t state);
    long Info(TPInfo selector, unsigned index = 0);
    std::string Chunk();
    long SetChunk(std::string_view chunk);
    // What the callback was told since the last call.
    std::vector<AutomationCall> TakeAutomation();

    // Makes a GUI, in place of any earlier one, and shows it in the child of a borderless top-level window. A program
    // that does so should LOCK desktop.
    void OpenGUI();
    HWND TopWindow() const { return m_top.get(); }
    HWND Window() const { return static_cast<HWND>(m_window.handle); }
    // Null unless the frame is owned.
    HWND OwnerWindow() const { return m_owner.get(); }
    // Delivers the waiting messages, then polls the meters and makes one idle call.
    void Idle();
    COLORREF PixelAt(TPPoint point) const;
    // All of the child window as it stands, row by row, as 0xRRGGBB.
    std::vector<uint32_t> Picture() const;
    // The WM_CLOSE and minimise (0x32E0) messages that the top-level window got since the last call. It obeys neither.
    std::vector<UINT> TakeWindowRequests();
    // The same for the owner window.
    std::vector<UINT> TakeOwnerRequests();

    // Input in the window's client coordinates, with TPModifier bits. None of these idles.
    long MouseDown(TPPoint where, uint32_t modifiers = 0, TPButton button = TP_BUTTON_LEFT, int clickCount = 1);
    // With whichever button is down.
    void MouseMove(TPPoint where, uint32_t modifiers = 0);
    long MouseUp(TPPoint where, uint32_t modifiers = 0);
    void Click(TPPoint where, uint32_t modifiers = 0, TPButton button = TP_BUTTON_LEFT);
    void DoubleClick(TPPoint where);
    // In several moves.
    void Drag(TPPoint from, TPPoint to, uint32_t modifiers = 0);
    void Wheel(TPPoint where, int notches, uint32_t modifiers = 0);
    // Answers whether the GUI took the key.
    bool Key(uint32_t virtualKey, uint32_t modifiers = 0);
    void Type(std::wstring_view text);

    // For the rest: host.tp.UpdateAlg(&host.instance).
    const PluginLibrary tp;
    PluginInstance instance{};

private:
    static long __cdecl OnAutomation(long self, long opcode, void* parameter, void* state, void* extra);
    static LRESULT CALLBACK OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    void CreateWindows(int width, int height);
    TPEvent MouseEvent(TPPoint where, uint32_t modifiers) const;

    const PluginHostOptions m_options;
    UniqueWindow m_owner;
    UniqueWindow m_top;
    TPWindow m_window{};
    int m_heldButton = -1;
    std::vector<AutomationCall> m_automation;
    std::vector<UINT> m_windowRequests;
    std::vector<UINT> m_ownerRequests;
};
