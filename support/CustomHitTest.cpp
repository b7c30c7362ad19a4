#include "support/CustomHitTest.h"

#include <windowsx.h>

#include <map>

#include "support/LoadOrder.h"

namespace {

[[gnu::init_priority(kLoadHitTestMap)]] std::map<HWND, CCustomHitTest*> HitTestWindowMap;

WNDPROC ReplaceWindowProc(HWND window, WNDPROC procedure) {
    return reinterpret_cast<WNDPROC>(SetWindowLongA(window, GWL_WNDPROC, reinterpret_cast<LONG>(procedure)));
}

bool IsMouseButtonDown() { return GetAsyncKeyState(VK_LBUTTON) < 0 || GetAsyncKeyState(VK_RBUTTON) < 0; }

}  // namespace

CCustomHitTest::~CCustomHitTest() { Detach(); }

bool CCustomHitTest::Attach(HWND window) {
    if (HitTestWindowMap.contains(window)) return m_window != nullptr;
    Detach();

    m_previousProc = ReplaceWindowProc(window, SubclassProc);
    if (!m_previousProc) return false;
    HitTestWindowMap[window] = this;
    m_window = window;
    m_topLevel = GetParent(window) == nullptr;
    return true;
}

void CCustomHitTest::Detach() {
    if (!m_window) return;
    if (IsWindow(m_window)) ReplaceWindowProc(m_window, m_previousProc);
    HitTestWindowMap.erase(m_window);
    m_window = nullptr;
    m_previousProc = nullptr;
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

LRESULT CALLBACK CCustomHitTest::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto found = HitTestWindowMap.find(window);
    if (found == HitTestWindowMap.end()) return DefWindowProcA(window, message, wParam, lParam);

    CCustomHitTest* const self = found->second;
    const WNDPROC previousProc = self->m_previousProc;
    if (message == WM_DESTROY || message == WM_NCDESTROY) self->Detach();

    const LRESULT result = CallWindowProcA(previousProc, window, message, wParam, lParam);
    if (message != WM_NCHITTEST || !IsMouseButtonDown()) return result;

    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ScreenToClient(window, &point);
    return self->HitTest(point.x, point.y, result);
}
