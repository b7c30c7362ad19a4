#pragma once

#include <deque>
#include <string>
#include <vector>

#include "support/Win32.h"

// Answers the popup menus and file dialogs that this thread opens, from inside their message loops. One at a time; a
// program that uses it should LOCK desktop.
class ScriptedUser {
public:
    // Each answer is a menu item's text, "Submenu/Item", or the path for a dialog. An empty one cancels, and so does
    // the user when the answers have run out or the item is not there.
    explicit ScriptedUser(std::deque<std::wstring> answers);
    ~ScriptedUser();

    // The items of the last menu: "-" is a separator, "*Item" is checked and "(Item)" is grayed.
    const std::vector<std::wstring>& LastMenu() const { return m_lastMenu; }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    static BOOL CALLBACK OnWindow(HWND window, LPARAM);

    std::wstring NextAnswer();
    void AnswerMenu(HWND window);
    void AnswerDialog(HWND window);

    std::deque<std::wstring> m_answers;
    std::vector<std::wstring> m_lastMenu;
    UINT_PTR m_timer;
};
