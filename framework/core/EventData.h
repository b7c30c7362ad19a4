#pragma once

#include <array>
#include <cstdint>

#include "framework/core/Export.h"
#include "framework/core/Geometry.h"

struct tagMSG;
// The host's record of a plug-in instance. The framework only passes its address on.
struct PluginInstance;

// Positions in TCEventData::buttons.
enum EMouseButton { kMouseButtonLeft = 0, kMouseButtonMiddle = 1, kMouseButtonRight = 2, kNumMouseButtons = 8 };

// Bits of TCEventData::modifiers. The primary modifier is Ctrl.
enum EModifierKey : uint32_t { kModifierShift = 1, kModifierPrimary = 2, kModifierAlt = 4 };

// One notch of a mouse wheel. Touch pads report fractions of it.
constexpr int32_t kWheelNotch = 120;

// Refers to a window message while that is being handled.
class TRESK_API TCEventMessage {
public:
    explicit TCEventMessage(const tagMSG* message = nullptr);
    // A copy may outlive the message, so it starts empty. Assignment hands the message over on purpose.
    TCEventMessage(const TCEventMessage& other);
    TCEventMessage& operator=(const TCEventMessage& other);
    ~TCEventMessage();

    // Null when empty.
    const tagMSG* Get() const;

private:
    const tagMSG* m_message = nullptr;
};

// A mouse or key event on its way to the GUI.
class TRESK_API TCEventData {
public:
    TCEventData();
    TCEventData(const TCEventData& other);
    TCEventData& operator=(const TCEventData& other);
    virtual ~TCEventData();

    // The kNumMouseButtons entries of buttons.
    const bool* GetMouseButtonPressed() const;
    bool HasModifier(EModifierKey key) const;

    short GetControlID() const;
    void SetControlID(short id);
    short GetCommand() const;
    void SetCommand(short command);
    TCEventMessage* GetSystemMsg();
    void SetSystemMsg(const TCEventMessage& message);
    // Set by a handler whose mouse-down ran a menu or a dialog, which swallows the mouse-up.
    bool GetModalWindowOnMouseDownFlag() const;
    void SetModalWindowOnMouseDownFlag(bool ranModalWindow);

    // The pointer in the client coordinates of the plug-in's window; outside the window during a drag.
    TCPoint<short> where;
    // Down and up: the button that changed. Move: the buttons that are held.
    std::array<bool, kNumMouseButtons> buttons{};
    uint32_t modifiers = 0;
    // 2 in the second mouse-down of a double-click.
    int32_t clickCount = 0;
    // In kWheelNotch per notch, positive away from the user.
    int32_t wheelDelta = 0;
    // A key event has a VK_ code, a typed character, or both; the other is 0. So the character of a key may arrive in
    // an event of its own. It is never a control character: Enter, Tab, Esc and Backspace come as VK_ codes only.
    uint32_t virtualKey = 0;
    wchar_t character = 0;

private:
    short m_controlId = 0;
    short m_command = 0;
    TCEventMessage m_systemMessage;
    bool m_ranModalWindow = false;
};

// The character for TCEventData::character: 0 in place of a control character.
constexpr wchar_t TypedCharacter(uint32_t code) {
    return code < 0x20 || code == 0x7F || code > 0xFFFF ? 0 : static_cast<wchar_t>(code);
}
