#include "support/CustomHitTest.h"

#include <commctrl.h>
#include <windowsx.h>

#include <map>

#include "support/LoadOrder.h"
#include "support/WindowTree.h"

namespace {

[[gnu::init_priority(kLoadHitTestMap)]] std::map<HWND, CCustomHitTest*> HitTestWindowMap;

constexpr UINT_PTR kSubclassId = 1;

bool IsMouseButtonDown() { return GetAsyncKeyState(VK_LBUTTON) < 0 || GetAsyncKeyState(VK_RBUTTON) < 0; }

}  // namespace

CCustomHitTest::~CCustomHitTest() { Detach(); }

bool CCustomHitTest::Attach(HWND window) {
    if (HitTestWindowMap.contains(window)) return m_window != nullptr;
    Detach();

    // Unlike replacing the window procedure, this can be undone in any order with a tooltip's subclass, and does not
    // turn the host's wide window into an ANSI one.
    if (!IsWindow(window) || !SetWindowSubclass(window, SubclassProc, kSubclassId, 0)) return false;
    HitTestWindowMap[window] = this;
    m_window = window;
    m_topLevel = !IsChildWindow(window);
    return true;
}

void CCustomHitTest::Detach() {
    if (!m_window) return;
    if (IsWindow(m_window)) RemoveWindowSubclass(m_window, SubclassProc, kSubclassId);
    HitTestWindowMap.erase(m_window);
    m_window = nullptr;
}

void CCustomHitTest::SetCaptionHeight(int height) { m_captionRect = {0, 0, 0, height}; }

void CCustomHitTest::SetMinimizeRect(int left, int top, int width, int height) {
    m_minimizeRect = {left, top, left + width, top + height};
}

void CCustomHitTest::SetCloseRect(int left, int top, int width, int height) {
    m_closeRect = {left, top, left + width, top + height};
}

LRESULT CCustomHitTest::HitTest(int x, int y, LRESULT defaultCode) {
    const POINT point{x, y};
    // A child lets the press through to the top-level window, the only one that the system moves.
    if (PtInRect(&m_captionRect, point)) return m_topLevel ? HTCAPTION : HTTRANSPARENT;
    if (PtInRect(&m_minimizeRect, point)) return HTMINBUTTON;
    if (PtInRect(&m_closeRect, point)) return HTCLOSE;
    return defaultCode;
}

LRESULT CALLBACK CCustomHitTest::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                              DWORD_PTR) {
    const auto found = HitTestWindowMap.find(window);
    if (found == HitTestWindowMap.end()) return DefSubclassProc(window, message, wParam, lParam);

    CCustomHitTest* const self = found->second;
    if (message == WM_DESTROY || message == WM_NCDESTROY) self->Detach();

    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (message != WM_NCHITTEST || !IsMouseButtonDown()) return result;

    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ScreenToClient(window, &point);
    return self->HitTest(point.x, point.y, result);
}
