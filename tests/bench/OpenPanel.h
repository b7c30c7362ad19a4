#pragma once

#include "panel/ParamIds.h"
#include "standins/host/PluginWindow.h"
#include "support/Com.h"
#include "tests/bench/Picture.h"

inline constexpr char kAdvanced[] = "ORRA";
inline constexpr char kAdvancedAt150[] = "ORRO";

// The delivered library with a layout on screen and the default settings. No timer drives it: it works only when it is
// called.
class OpenPanel {
public:
    explicit OpenPanel(const char* layout);

    HMODULE GetModule() const { return m_library.GetModule(); }
    CPlugin& GetPlugin() { return m_window.GetPlugin(); }
    // The one that the library paints into.
    HWND GetWindow() const { return m_window.GetHandle(); }

    // Turns the bass knob by one state, up and down its whole scale. Nothing is painted yet.
    void StepKnob();
    void SendMouse(UINT message, POINT point);
    // The same way through the window, its subclasses and the host's handling, up to an entry point that ignores it.
    // Answers whether the message got that far.
    bool SendMouseMoveIgnored(POINT point);
    // Has every control drawn anew by the next idle call. TP_SetRefresh would only copy the finished picture again.
    void InvalidateAll();

    // An idle call, and what it painted on its way to the screen.
    void Paint();
    Picture Look() const;
    // In the window's coordinates.
    RECT FindControl(std::string_view name);

private:
    const ComApartment m_apartment;
    CPluginLibrary m_library;
    const UniqueWindow m_frame;
    CPluginWindow m_window;
    int m_knobSteps = 0;
};
