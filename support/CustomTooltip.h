#pragma once

#include "support/Win32.h"

#include <commctrl.h>

// One tooltip window in one of three forms: a tip that the system shows over a window, a tracking tip that we place
// ourselves, or tips over rectangles of an owner window. Used on the windows' thread. Texts are cut at 259 characters.
class CCustomTooltip {
public:
    CCustomTooltip() = default;
    CCustomTooltip(const CCustomTooltip&) = delete;
    CCustomTooltip& operator=(const CCustomTooltip&) = delete;
    virtual ~CCustomTooltip();

    // Replaces any earlier tooltip: by a hover tip for the window when toolIsWindow, else by a tracking tip on it.
    bool Create(HWND window, bool toolIsWindow, const wchar_t* text = nullptr);
    void Destroy();
    bool IsCreated() const;

    // x and y are client coordinates of the window given to Create. A null or empty text keeps the last one.
    bool ShowTrackingTip(bool show, int x = 0, int y = 0, const wchar_t* text = nullptr);

    // Replaces any earlier tooltip. With automaticIds, tools are numbered from 1 and AddRectTool's id is ignored.
    bool CreateForRects(HWND owner, bool automaticIds);
    LRESULT AddRectTool(HWND owner, const RECT& rect, const wchar_t* text, UINT id);
    void DeleteTool(HWND owner, UINT id);
    // Lays the current tool's tip over its rectangle.
    void RepositionTip();

    // In screen coordinates; untouched without a tooltip window.
    void GetTipRect(RECT& rect) const;
    bool IsParentRtl() const;

private:
    bool CreateTipWindow(HWND parent, DWORD extendedStyle, DWORD extraStyle);
    void KeepText(const wchar_t* text);
    TTTOOLINFOW TrackingTool();
    LRESULT Send(UINT message, WPARAM wParam, void* data);
    static LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR subclassId,
                                      DWORD_PTR self);

    wchar_t m_text[MAX_PATH] = {};
    HWND m_window = nullptr;  // the system also destroys it, together with its parent
    HWND m_parent = nullptr;  // as asked for: for a child, GetParent would answer its top-level window
    HWND m_owner = nullptr;   // of the rectangle tools
    bool m_subclassed = false;
    bool m_tracking = false;
    UINT m_nextToolId = 1;
    bool m_automaticIds = false;
};
