#include "framework/core/EventData.h"

TCEventMessage::TCEventMessage(const tagMSG* message) : m_message(message) {}
TCEventMessage::TCEventMessage(const TCEventMessage&) {}
TCEventMessage& TCEventMessage::operator=(const TCEventMessage&) = default;
TCEventMessage::~TCEventMessage() = default;
const tagMSG* TCEventMessage::Get() const { return m_message; }

TCEventData::TCEventData() = default;
TCEventData::TCEventData(const TCEventData&) = default;
TCEventData& TCEventData::operator=(const TCEventData&) = default;
TCEventData::~TCEventData() = default;

const bool* TCEventData::GetMouseButtonPressed() const { return buttons.data(); }
bool TCEventData::HasModifier(EModifierKey key) const { return (modifiers & key) != 0; }

short TCEventData::GetControlID() const { return m_controlId; }
void TCEventData::SetControlID(short id) { m_controlId = id; }
short TCEventData::GetCommand() const { return m_command; }
void TCEventData::SetCommand(short command) { m_command = command; }
TCEventMessage* TCEventData::GetSystemMsg() { return &m_systemMessage; }
void TCEventData::SetSystemMsg(const TCEventMessage& message) { m_systemMessage = message; }
bool TCEventData::GetModalWindowOnMouseDownFlag() const { return m_ranModalWindow; }
void TCEventData::SetModalWindowOnMouseDownFlag(bool ranModalWindow) { m_ranModalWindow = ranModalWindow; }
