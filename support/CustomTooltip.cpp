#include "support/CustomTooltip.h"

#include <algorithm>

#include "support/Text.h"

namespace {

constexpr UINT_PTR kTrackingToolId = 1;
constexpr UINT_PTR kOwnerSubclassId = 1;
constexpr int kMaxTipWidth = 1000;

TTTOOLINFOW Tool(HWND window, UINT_PTR id, UINT flags = 0, const wchar_t* text = nullptr) {
    TTTOOLINFOW tool{};
    // The size that both versions of the common controls accept; we cannot choose which one the host loads.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = flags;
    tool.hwnd = window;
    tool.uId = id;
    tool.lpszText = const_cast<wchar_t*>(text);
    return tool;
}

}  // namespace

CCustomTooltip::~CCustomTooltip() { Destroy(); }

bool CCustomTooltip::Create(HWND window, bool toolIsWindow, const wchar_t* text) {
    const HWND parent = toolIsWindow ? GetParent(window) : window;
    if (!CreateTipWindow(parent, 0, 0)) return false;

    KeepText(text);
    TTTOOLINFOW tool = toolIsWindow
                           ? Tool(parent, reinterpret_cast<UINT_PTR>(window), TTF_IDISHWND | TTF_SUBCLASS, m_text)
                           : TrackingTool();
    const bool added = Send(TTM_ADDTOOLW, 0, &tool);
    TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, m_window, 0};
    TrackMouseEvent(&leave);
    if (!added) Destroy();
    return added;
}

void CCustomTooltip::Destroy() {
    if (m_subclassed && IsWindow(m_owner)) RemoveWindowSubclass(m_owner, OwnerProc, kOwnerSubclassId);
    if (IsCreated()) DestroyWindow(m_window);
    m_owner = nullptr;
    m_subclassed = false;
    m_window = m_parent = nullptr;
    m_tracking = false;
    m_text[0] = L'\0';
}

bool CCustomTooltip::IsCreated() const { return m_window && IsWindow(m_window); }

bool CCustomTooltip::ShowTrackingTip(bool show, int x, int y, const wchar_t* text) {
    if (!IsCreated()) {
        m_tracking = false;
        return false;
    }
    TTTOOLINFOW tool = TrackingTool();
    if (show) {
        KeepText(text);
        POINT point{x, y};
        ClientToScreen(m_parent, &point);
        Send(TTM_UPDATETIPTEXTW, 0, &tool);
        SendMessageW(m_window, TTM_TRACKPOSITION, 0, MAKELPARAM(point.x, point.y));
    }
    if (!show || !m_tracking) Send(TTM_TRACKACTIVATE, show, &tool);
    m_tracking = show;
    return true;
}

bool CCustomTooltip::CreateForRects(HWND owner, bool automaticIds) {
    if (!CreateTipWindow(owner, WS_EX_TRANSPARENT, TTS_NOANIMATE)) return false;
    SetWindowPos(m_window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Without the subclass the system places the tips, and RepositionTip still can.
    m_owner = owner;
    m_subclassed = SetWindowSubclass(owner, OwnerProc, kOwnerSubclassId, reinterpret_cast<DWORD_PTR>(this));
    m_automaticIds = automaticIds;
    return true;
}

LRESULT CCustomTooltip::AddRectTool(HWND owner, const RECT& rect, const wchar_t* text, UINT id) {
    if (!IsCreated()) return 0;
    TTTOOLINFOW tool = Tool(owner, m_automaticIds ? m_nextToolId++ : id, TTF_SUBCLASS | TTF_TRANSPARENT, text);
    tool.rect = rect;
    const LRESULT added = Send(TTM_ADDTOOLW, 0, &tool);
    SendMessageW(m_window, TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
    Send(TTM_UPDATETIPTEXTW, 0, &tool);
    return added;
}

void CCustomTooltip::DeleteTool(HWND owner, UINT id) {
    TTTOOLINFOW tool = Tool(owner, id);
    Send(TTM_DELTOOLW, 0, &tool);
}

void CCustomTooltip::RepositionTip() {
    TTTOOLINFOW tool = Tool(nullptr, 0);
    if (!Send(TTM_GETCURRENTTOOLW, 0, &tool)) return;

    POINT first{tool.rect.left, tool.rect.top};
    POINT last{tool.rect.right, tool.rect.bottom};
    ClientToScreen(m_owner, &first);
    ClientToScreen(m_owner, &last);
    if (IsParentRtl() && last.x < first.x) std::swap(first.x, last.x);

    RECT rect{first.x, first.y, last.x, last.y};
    Send(TTM_ADJUSTRECT, TRUE, &rect);
    SetWindowPos(m_window, nullptr, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER);
}

void CCustomTooltip::GetTipRect(RECT& rect) const {
    if (IsCreated()) GetWindowRect(m_window, &rect);
}

bool CCustomTooltip::IsParentRtl() const {
    return IsCreated() && (GetWindowLongA(m_parent, GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
}

bool CCustomTooltip::CreateTipWindow(HWND parent, DWORD extendedStyle, DWORD extraStyle) {
    Destroy();
    // The host may not have registered the class.
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    m_window = CreateWindowExA(extendedStyle, TOOLTIPS_CLASSA, nullptr,
                               WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP | extraStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    m_parent = parent;
    return m_window != nullptr;
}

void CCustomTooltip::KeepText(const wchar_t* text) {
    if (text && *text) CopyText(m_text, text);
}

TTTOOLINFOW CCustomTooltip::TrackingTool() {
    return Tool(m_window, kTrackingToolId, TTF_TRACK | TTF_ABSOLUTE | TTF_SUBCLASS, m_text);
}

LRESULT CCustomTooltip::Send(UINT message, WPARAM wParam, void* data) {
    return IsCreated() ? SendMessageW(m_window, message, wParam, reinterpret_cast<LPARAM>(data)) : 0;
}

LRESULT CALLBACK CCustomTooltip::OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                           DWORD_PTR self) {
    CCustomTooltip& tooltip = *reinterpret_cast<CCustomTooltip*>(self);
    if (message == WM_NOTIFY) {
        const auto* notification = reinterpret_cast<const NMHDR*>(lParam);
        if (notification->code == TTN_SHOW && notification->hwndFrom == tooltip.m_window) {
            tooltip.RepositionTip();
            return TRUE;  // keeps the system from placing the tip itself
        }
    } else if (message == WM_DESTROY || message == WM_NCDESTROY) {
        tooltip.Destroy();
    }
    return DefSubclassProc(window, message, wParam, lParam);
}
