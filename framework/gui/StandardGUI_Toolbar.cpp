/*
 * Handles the toolbar buttons, which lie over the controls and are asked first. A press is
 * remembered in m_input.pressedButton, and the command runs on release if the pointer is still on
 * the button. Changes of look are only marked through Invalidate and painted later.
 */
#include <utility>

#include "framework/gui/StandardGUI.h"

void CStandardGUI_X::AddToolbarButton(X_CToolbarButton button) {
    button.image.FinishCreate(*m_manager);
    Invalidate(button.rect);
    m_toolbar.push_back(std::make_shared<X_CToolbarButton>(std::move(button)));
}

X_CToolbarButton* CStandardGUI_X::ToolbarButtonUnderMouse(TCPoint<short> point) const {
    const auto found =
        std::ranges::find_if(m_toolbar, [=](const auto& button) { return button->rect.Contains(point); });
    return found != m_toolbar.end() ? found->get() : nullptr;
}

bool CStandardGUI_X::ModifyToolBarControlsOnMouseDown(TCEventData* event) {
    X_CToolbarButton* button = event->buttons[kMouseButtonLeft] ? ToolbarButtonUnderMouse(event->where) : nullptr;
    if (!button) return false;
    if (!button->isEnabled || button->isEnabled()) {
        m_input.pressedButton = button;
        Invalidate(button->rect);
    }
    // A disabled button takes the click too, so it does not reach a control beneath.
    return true;
}

bool CStandardGUI_X::ModifyToolBarControlsOnMouseUp(TCEventData* event) {
    const X_CToolbarButton* button = m_input.pressedButton;
    if (!button || !event->buttons[kMouseButtonLeft]) return false;
    // Cleared before the command runs, as the command may remove the button.
    ResetPressedToolbarButtonMember();
    // A copy, because the command may outlast the button.
    const std::function<void()> command = button->command;
    if (command && button->rect.Contains(event->where)) command();
    // Releasing elsewhere drops the command but still uses up the event.
    return true;
}

X_CToolbarButton* CStandardGUI_X::GetPressedToolbarButton() const { return m_input.pressedButton; }

void CStandardGUI_X::ResetPressedToolbarButtonMember() {
    if (const X_CToolbarButton* button = std::exchange(m_input.pressedButton, nullptr)) Invalidate(button->rect);
}

void CStandardGUI_X::NotifyToolbar_updateIndex(size_t index) {
    // An index past the end is ignored.
    if (index < m_toolbar.size()) Invalidate(m_toolbar[index]->rect);
}

void CStandardGUI_X::NotifyToolbar_update() {
    for (size_t index = 0; index < m_toolbar.size(); ++index) NotifyToolbar_updateIndex(index);
}
