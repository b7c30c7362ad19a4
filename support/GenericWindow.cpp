#include "support/GenericWindow.h"

#include <map>

CGenericWindow::~CGenericWindow() {
    if (m_window) DestroyWindow(m_window);
    if (m_classAtom) UnregisterClassA(MAKEINTRESOURCEA(m_classAtom), Instance());
}

HINSTANCE CGenericWindow::Instance() const { return m_instance ? m_instance : GetModuleHandleA(nullptr); }

bool CGenericWindow::Create(const char* className, HWND parent, const char* windowName, const RECT& rect, DWORD style,
                            DWORD extendedStyle, HMENU menu) {
    if (!className) className = "TreskGenericWindow";
    if (WNDCLASSA known; !GetClassInfoA(Instance(), className, &known)) {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = GenericWindowProc;
        windowClass.hInstance = Instance();
        windowClass.lpszClassName = className;
        m_classAtom = RegisterClassA(&windowClass);
    }
    m_window = CreateWindowExA(extendedStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                               rect.bottom - rect.top, parent, menu, Instance(), this);
    return m_window != nullptr;
}

int CGenericWindow::DoModal(HWND owner) {
    if (!owner) owner = m_parent;
    const bool disableOwner = owner && IsWindowEnabled(owner);
    if (disableOwner) EnableWindow(owner, FALSE);

    const INT_PTR result =
        DialogBoxParamA(Instance(), MAKEINTRESOURCEA(m_templateId), owner, DialogProc, reinterpret_cast<LPARAM>(this));

    if (disableOwner) EnableWindow(owner, TRUE);
    // A disabled owner could not take the activation over from the closing dialog.
    if (owner && GetActiveWindow() == m_window) SetActiveWindow(owner);
    return result;
}

bool CGenericWindow::CreateModeless(HWND owner) {
    m_window = CreateDialogParamA(Instance(), MAKEINTRESOURCEA(m_templateId), owner ? owner : m_parent, DialogProc,
                                  reinterpret_cast<LPARAM>(this));
    return m_window != nullptr;
}

void CGenericWindow::CloseDialog(int result) { EndDialog(m_window, result); }

void CGenericWindow::OnOK() {
    if (DoDataExchange(true)) CloseDialog(IDOK);
}

void CGenericWindow::OnCancel() { CloseDialog(IDCANCEL); }
bool CGenericWindow::DoDataExchange(bool) { return true; }
int CGenericWindow::OnCreate(CREATESTRUCTA*) { return 0; }
int CGenericWindow::OnCommand(int, int, HWND) { return 0; }

BOOL CGenericWindow::OnInitDialog() {
    DoDataExchange(false);
    return TRUE;
}

LRESULT CGenericWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: m_isDialog = false; return OnCreate(reinterpret_cast<CREATESTRUCTA*>(lParam));
        case WM_INITDIALOG: m_isDialog = true; return OnInitDialog();
        case WM_COMMAND: return DispatchCommand(wParam, lParam);
        default: return m_isDialog ? 0 : DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT CGenericWindow::DispatchCommand(WPARAM wParam, LPARAM lParam) {
    if (OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam))) return 0;
    switch (wParam) {
        case IDOK: OnOK(); return 1;
        case IDCANCEL: OnCancel(); return 1;
        default: return 0;
    }
}

LRESULT CALLBACK CGenericWindow::GenericWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    static std::map<HWND, CGenericWindow*> objects;

    CGenericWindow* target = nullptr;
    if (message == WM_NCCREATE || message == WM_CREATE) {
        target = static_cast<CGenericWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    } else if (message == WM_INITDIALOG) {
        target = reinterpret_cast<CGenericWindow*>(lParam);
    }
    if (target) {
        objects[window] = target;
        target->m_window = window;
    } else if (const auto found = objects.find(window); found != objects.end()) {
        target = found->second;
    } else {
        return 0;
    }

    const LRESULT result = target->WindowProc(window, message, wParam, lParam);
    if (message == WM_DESTROY || message == WM_NCDESTROY) {
        target->m_window = nullptr;
        objects.erase(window);
    }
    return result;
}

// The two kinds of procedure differ in their result type only.
INT_PTR CALLBACK CGenericWindow::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return GenericWindowProc(window, message, wParam, lParam);
}
