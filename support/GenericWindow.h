#pragma once

#include "support/Win32.h"

// Base of our own windows and dialogs. An object drives one window, from its first message until WM_DESTROY.
// All such windows of a process must live on one thread.
class CGenericWindow {
public:
    CGenericWindow() = default;
    CGenericWindow(const CGenericWindow&) = delete;
    CGenericWindow& operator=(const CGenericWindow&) = delete;
    // Destroys the window, and unregisters its class when this object registered it.
    virtual ~CGenericWindow();

    // Registers the class when the module does not know it yet. A null class name stands for a default class.
    virtual bool Create(const char* className, HWND parent, const char* windowName, const RECT& rect, DWORD style,
                        DWORD extendedStyle, HMENU menu);
    virtual void OnOK();
    virtual void OnCancel();
    // An override passes on what it does not handle.
    virtual LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // save moves the controls' contents into members, else the reverse (DialogExchange.h). False keeps the dialog open.
    virtual bool DoDataExchange(bool save);
    virtual int OnCreate(CREATESTRUCTA* creation);
    virtual BOOL OnInitDialog();
    // Non-zero means handled.
    virtual int OnCommand(int commandId, int notification, HWND control);

    // Both run the dialog of m_templateId. A null owner stands for m_parent.
    int DoModal(HWND owner = nullptr);
    bool CreateModeless(HWND owner = nullptr);
    void CloseDialog(int result);

    HWND GetHandle() const { return m_window; }

    static LRESULT CALLBACK GenericWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    HWND m_window = nullptr;
    WORD m_templateId = 0;
    HWND m_parent = nullptr;
    HINSTANCE m_instance = nullptr;  // null: the process's main module

private:
    HINSTANCE Instance() const;
    LRESULT DispatchCommand(WPARAM wParam, LPARAM lParam);
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    bool m_isDialog = false;
    ATOM m_classAtom = 0;
};
