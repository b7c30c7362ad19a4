#pragma once

#include "support/Win32.h"

// Gives a borderless window a caption and window buttons by subclassing it: while a mouse button is down, HitTest has
// the last word on WM_NCHITTEST. Used on the window's thread. Rectangles are in client coordinates.
class CCustomHitTest {
public:
    CCustomHitTest() = default;
    CCustomHitTest(const CCustomHitTest&) = delete;
    CCustomHitTest& operator=(const CCustomHitTest&) = delete;
    virtual ~CCustomHitTest();

    // defaultCode is what the window's own procedure answered.
    virtual LRESULT HitTest(int x, int y, LRESULT defaultCode);

    // Changes nothing when an object serves that window already. Answers whether this one serves any afterwards.
    bool Attach(HWND window);
    // Also happens when the window is destroyed.
    void Detach();

    // Leaves the caption rectangle without a width: only an override that reads its bottom gets a caption from it.
    void SetCaptionHeight(int height);
    void SetMinimizeRect(int left, int top, int width, int height);
    void SetCloseRect(int left, int top, int width, int height);

protected:
    bool m_topLevel = false;  // not a child window, whether or not another window owns it
    RECT m_closeRect{};
    RECT m_minimizeRect{};
    RECT m_captionRect{};

private:
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR);

    HWND m_window = nullptr;
};
