/*
 * Stores one MIDI event by value and reads it back. The constructor copies the data bytes, so the
 * caller's array need not outlive the event.
 */
#include "framework/core/MidiEvent.h"

namespace tqMIDI {

TreskMidiEvent::TreskMidiEvent() = default;
TreskMidiEvent::TreskMidiEvent(uint32_t port, uint32_t timeStamp, uint32_t type, const Data& data)
    : m_port(port), m_timeStamp(timeStamp), m_type(type), m_data(data) {}
TreskMidiEvent::TreskMidiEvent(const TreskMidiEvent&) = default;
TreskMidiEvent& TreskMidiEvent::operator=(const TreskMidiEvent&) = default;
TreskMidiEvent::~TreskMidiEvent() = default;

uint32_t TreskMidiEvent::GetPort() const { return m_port; }
uint32_t TreskMidiEvent::GetTimeStamp() const { return m_timeStamp; }
uint32_t TreskMidiEvent::GetMidiEventType() const { return m_type; }
// Points into this object, so it is valid only as long as the event lives.
const uint8_t* TreskMidiEvent::GetEventData() const { return m_data.data(); }
// The size of the array, so 4 for every event, whatever its type.
uint32_t TreskMidiEvent::GetEventDataLength() const { return m_data.size(); }

}  // namespace tqMIDI
