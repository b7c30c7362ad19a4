/*
 * Puts the library's panel on screen and drives it by direct calls and sent messages. Changes to a
 * parameter or a highlight become visible through Paint(), which makes the idle call and then
 * pumps the messages. Look() reads the screen, so it has to come after Paint().
 */
#include "tests/bench/OpenPanel.h"

#include <utility>

#include "tests/bench/Measuring.h"
#include "tests/support/TestWindow.h"

OpenPanel::OpenPanel(const char* layout)
    : m_frame(CreateWindowA("Static", "", WS_POPUP | WS_CLIPCHILDREN, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr)),
      m_window(m_frame.get(), m_library, layout) {
    const SIZE size = GetPlugin().GetSize();
    ShowWindow(m_window.GetHandle(), SW_SHOW);
    // The frame starts with no size, because only the plugin inside it can tell how large it must
    // be.
    SetWindowPos(m_frame.get(), HWND_TOP, 0, 0, size.cx, size.cy, SWP_SHOWWINDOW);
    GetPlugin().SetParameter(PARAM_RESET, 1);
    Paint();
}

void OpenPanel::StepKnob() {
    constexpr int kLastState = 100;
    // Runs 99, 98 and so on to 0 at step 100, then up to 100 at step 200, and repeats.
    // Neighbouring steps always differ by one, also at the turns.
    GetPlugin().SetParameter(PARAM_VELTO_BASS_INTENSITY, std::abs(++m_knobSteps % (2 * kLastState) - kLastState));
}

void OpenPanel::SendMouse(UINT message, POINT point) {
    SendMessageA(m_window.GetHandle(), message, 0, MAKELPARAM(point.x, point.y));
}

bool OpenPanel::SendMouseMoveIgnored(POINT point) {
    // The entry point is a plain function pointer, so the lambda cannot capture and needs a static
    // flag.
    static bool reached;
    reached = false;
    const auto ignore = [](PluginInstance*, const TPEvent*) -> long {
        reached = true;
        return TP_OK;
    };
    const TP_DoMouseMoveProc heard = std::exchange(m_library.DoMouseMove, ignore);
    SendMouse(WM_MOUSEMOVE, point);
    m_library.DoMouseMove = heard;
    return reached;
}

void OpenPanel::InvalidateAll() {
    // CStandardGUI_X::SetRefresh().
    void* const member = reinterpret_cast<void*>(GetProcAddress(GetModule(), "_ZN14CStandardGUI_X10SetRefreshEv"));
    Require(member, "the library does not export its GUI root");
    reinterpret_cast<void(__thiscall*)(void*)>(member)(GetPlugin().GetInstance().gui);
}

// Wine passes a window's pixels on to the display when it finds the message queue empty.
void OpenPanel::Paint() {
    GetPlugin().Call(&TPEntryPoints::DoIdle);
    PumpMessages();
}

Picture OpenPanel::Look() const { return Picture(RectOnScreen(m_window.GetHandle())); }

// The first control of that name counts, and the search ends at the first index that is not
// answered with TP_OK.
RECT OpenPanel::FindControl(std::string_view name) {
    char text[64];
    char* buffer = text;
    for (uint32_t control = 0;
         GetPlugin().Call(&TPEntryPoints::GetControlNameOfLength, control, sizeof text - 1, &buffer) == TP_OK;
         ++control) {
        if (name != text) continue;
        const auto look = [&](bool highlighted) {
            GetPlugin().Call(&TPEntryPoints::SetControlHighlightInfo, control, highlighted, false);
            Paint();
            return Look();
        };
        // The highlighted look comes first, so that the control is left without its highlight. The
        // box spans the pixels that the highlight changed.
        const Picture framed = look(true);
        return look(false).FindChanges(framed);
    }
    throw std::runtime_error("the layout has no " + std::string(name));
}
