#include "tests/support/ScriptedUser.h"

#include <dlgs.h>

namespace {

constexpr wchar_t kMenuClass[] = L"#32768";
constexpr wchar_t kDialogClass[] = L"#32770";
constexpr wchar_t kAnsweredProperty[] = L"ScriptedUserAnswered";

ScriptedUser* currentUser = nullptr;

std::wstring ItemText(HMENU menu, int position) {
    wchar_t text[MAX_PATH] = L"";
    GetMenuStringW(menu, position, text, MAX_PATH, MF_BYPOSITION);
    return text;
}

void ListItems(HMENU menu, const std::wstring& prefix, std::vector<std::wstring>& items) {
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        const std::wstring text = ItemText(menu, position);
        if (const HMENU subMenu = GetSubMenu(menu, position)) {
            ListItems(subMenu, prefix + text + L"/", items);
            continue;
        }
        const UINT state = GetMenuState(menu, position, MF_BYPOSITION);
        const std::wstring marked = state & MF_GRAYED ? L"(" + text + L")" : state & MF_CHECKED ? L"*" + text : text;
        items.push_back(prefix + (text.empty() ? L"-" : marked));
    }
}

// The keys that choose the item when the menu's first one is selected; none when it is missing or grayed.
std::vector<WPARAM> KeysFor(HMENU menu, const std::wstring& path) {
    std::vector<WPARAM> keys;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        const std::wstring text = ItemText(menu, position);
        if (text.empty()) continue;
        if (const HMENU subMenu = GetSubMenu(menu, position); subMenu && path.starts_with(text + L"/")) {
            const std::vector<WPARAM> rest = KeysFor(subMenu, path.substr(text.size() + 1));
            if (rest.empty()) break;
            keys.push_back(VK_RIGHT);
            keys.insert(keys.end(), rest.begin(), rest.end());
            return keys;
        }
        if (text == path && !(GetMenuState(menu, position, MF_BYPOSITION) & MF_GRAYED)) {
            keys.push_back(VK_RETURN);
            return keys;
        }
        keys.push_back(VK_DOWN);
    }
    return {};
}

}  // namespace

ScriptedUser::ScriptedUser(std::deque<std::wstring> answers)
    : m_answers(std::move(answers)), m_timer(SetTimer(nullptr, 0, USER_TIMER_MINIMUM, OnTimer)) {
    currentUser = this;
}

ScriptedUser::~ScriptedUser() { KillTimer(nullptr, m_timer); }

void ScriptedUser::OnTimer(HWND, UINT, UINT_PTR, DWORD) { EnumThreadWindows(GetCurrentThreadId(), OnWindow, 0); }

BOOL ScriptedUser::OnWindow(HWND window, LPARAM) {
    wchar_t name[16] = L"";
    GetClassNameW(window, name, std::size(name));
    const std::wstring_view windowClass = name;
    if (!IsWindowVisible(window) || (windowClass != kMenuClass && windowClass != kDialogClass)) return TRUE;
    if (!GetPropW(window, kAnsweredProperty)) {
        SetPropW(window, kAnsweredProperty, window);
        windowClass == kMenuClass ? currentUser->AnswerMenu(window) : currentUser->AnswerDialog(window);
    }
    return FALSE;
}

std::wstring ScriptedUser::NextAnswer() {
    if (m_answers.empty()) return {};
    const std::wstring answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

// Posted keys are served before the next timer, so a submenu is never taken for a new menu.
void ScriptedUser::AnswerMenu(HWND window) {
    const auto menu = reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0));
    m_lastMenu.clear();
    ListItems(menu, L"", m_lastMenu);
    std::vector<WPARAM> keys = KeysFor(menu, NextAnswer());
    keys.insert(keys.begin(), keys.empty() ? VK_ESCAPE : VK_HOME);
    for (const WPARAM key : keys) PostMessageW(window, WM_KEYDOWN, key, 0);
}

void ScriptedUser::AnswerDialog(HWND window) {
    const std::wstring path = NextAnswer();
    for (const int nameField : {cmb13, edt1}) SetDlgItemTextW(window, nameField, path.c_str());
    PostMessageW(window, WM_COMMAND, path.empty() ? IDCANCEL : IDOK, 0);
}
