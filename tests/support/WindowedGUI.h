#pragma once

#include "framework/gui/StandardGUI.h"
#include "tests/support/Drawing.h"
#include "tests/support/TestWindow.h"

// A GUI in a real window, with the test as its host and its user. Every action ends with an idle call.
class WindowedGUI : public testing::Test {
protected:
    using Point = TCPoint<short>;

    // The result of FinishCreate.
    long Open(std::unique_ptr<cALGORITHM> algorithm, std::unique_ptr<CStandardGUI_X> gui = nullptr) {
        m_gui = gui ? std::move(gui) : std::make_unique<CStandardGUI_X>(&m_resources);
        m_algorithm = std::move(algorithm);
        m_algorithm->FinishCreate();
        m_algorithm->SetGUI(m_gui.get());
        m_gui->InitDefaultGUI(m_algorithm.get());
        const long result = m_gui->FinishCreate();

        const Point size = m_gui->GetDrawableRect().Size();
        m_nativeWindow = MakeTestWindow({0, 0, size.h, size.v});
        m_window.handle = m_nativeWindow.get();
        PumpMessages();
        m_gui->ActivateWindow(m_window);
        Idle();
        return result;
    }

    void Idle() {
        if (!m_gui) return;
        TCRegion visible;
        TMGetVisibleRegion(&m_window, visible);
        visible.OffsetBy(-m_gui->GetOrigin());
        m_gui->SetVisible(visible);
        m_gui->DoIdle();
    }

    TCEventData Event(Point where) {
        TCEventData event;
        event.where = m_pointer = where;
        event.modifiers = m_modifiers;
        event.buttons[kMouseButtonLeft] = m_held;
        return event;
    }

    void Send(long (CStandardGUI_X::*entry)(PluginInstance*, TCEventData*), TCEventData event) {
        if (m_gui) ((*m_gui).*entry)(nullptr, &event);
        Idle();
    }

    void Press(Point where, int clickCount = 1) {
        m_held = true;
        TCEventData event = Event(where);
        event.clickCount = clickCount;
        Send(&CStandardGUI_X::DoMouseDown, event);
    }

    void MoveTo(Point where) { Send(&CStandardGUI_X::DoMouseMove, Event(where)); }
    void MoveBy(short right, short down) { MoveTo(m_pointer + Point(right, down)); }

    void Release() {
        m_held = true;
        const TCEventData event = Event(m_pointer);
        m_held = false;
        Send(&CStandardGUI_X::DoMouseUp, event);
    }

    void Click(Point where, int clickCount = 1) {
        Press(where, clickCount);
        Release();
    }

    void DoubleClick(Point where) {
        Click(where);
        Click(where, 2);
    }

    void Drag(Point from, short right, short down) {
        Press(from);
        MoveBy(right, down);
        Release();
    }

    void Wheel(Point where, int delta) {
        TCEventData event = Event(where);
        event.wheelDelta = delta;
        Send(&CStandardGUI_X::DoMouseWheel, event);
    }

    // Whether the GUI took the key.
    bool Key(uint32_t virtualKey, uint32_t modifiers = 0, wchar_t character = 0) {
        TCEventData event;
        event.virtualKey = virtualKey;
        event.modifiers = modifiers;
        event.character = character;
        bool handled = false;
        if (m_gui) m_gui->DoKey(nullptr, &event, &handled);
        Idle();
        return handled;
    }

    void Type(std::wstring_view text) {
        for (const wchar_t character : text) Key(0, 0, character);
    }

    uint32_t IdOf(std::string_view param) const { return m_algorithm->FindParam(param).value(); }
    sCONTROL_PARAM& Param(std::string_view name) { return m_algorithm->GetParam(IdOf(name)); }
    double Value(std::string_view param) const { return m_algorithm->GetParamRealWorld(IdOf(param)); }

    // As a plug-in does it: the real-world value and the change marker alone.
    void SetValue(std::string_view param, double value) {
        Param(param).SetRealWorld(value, m_algorithm->GetActiveSetup());
        Param(param).SetChangeMarker();
        Idle();
    }

    void Disable(std::string_view param, bool disabled = true) {
        Param(param).UpdateDisabledMode(disabled, m_algorithm->GetActiveSetup());
        Idle();
    }

    // Around what the last idle call put on screen.
    TURect<short> Presented() const {
        TURect<short> all;
        for (const TURect<short>& rect : m_gui->GetGM()->GetLastPresented()) all = all.Union(rect);
        return all;
    }

    // From the window, not from the back buffer.
    TCRGBAColor At(Point where) const {
        const COLORREF color = GetPixel(AcquireDC(m_window.handle).get(), where.h, where.v);
        return {GetRValue(color), GetGValue(color), GetBValue(color)};
    }

    // From the back buffer, row by row.
    std::vector<TCRGBAColor> Picture(const TURect<short>& rect) const {
        std::vector<TCRGBAColor> pixels;
        const CGraphicManagerAbs& manager = *m_gui->GetGM();
        for (short y = rect.top; y < rect.bottom; ++y) {
            for (short x = rect.left; x < rect.right; ++x) pixels.push_back(manager.GetPixel({x, y}));
        }
        return pixels;
    }

    // Whether the partial repaints so far have left what a whole one paints.
    bool IsUpToDate() {
        const std::vector<TCRGBAColor> before = Picture(m_gui->GetDrawableRect());
        for (sCONTROL_PARAM& param : *m_algorithm->GetParamVector()) param.SetChangeMarker();
        m_gui->SetRefresh();
        Idle();
        return before == Picture(m_gui->GetDrawableRect());
    }

    MemoryResources m_resources;
    UniqueWindow m_nativeWindow;
    TCWindow m_window;
    std::unique_ptr<cALGORITHM> m_algorithm;
    std::unique_ptr<CStandardGUI_X> m_gui;
    // Of the mouse events.
    uint32_t m_modifiers = 0;
    Point m_pointer;
    bool m_held = false;
};
