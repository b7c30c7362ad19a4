/*
 * Declares a value type for one MIDI event, with its data bytes held inline, so copying allocates
 * nothing. The fields are set on construction and change afterwards only through assignment.
 */
#pragma once

#include <array>
#include <cstdint>

#include "framework/core/Export.h"

namespace tqMIDI {

class TRESK_API TreskMidiEvent {
public:
    using Data = std::array<uint8_t, 4>;

    // All fields, including the data bytes, start as zero.
    TreskMidiEvent();
    TreskMidiEvent(uint32_t port, uint32_t timeStamp, uint32_t type, const Data& data);
    TreskMidiEvent(const TreskMidiEvent& other);
    TreskMidiEvent& operator=(const TreskMidiEvent& other);
    virtual ~TreskMidiEvent();

    uint32_t GetPort() const;
    uint32_t GetTimeStamp() const;
    uint32_t GetMidiEventType() const;
    const uint8_t* GetEventData() const;
    uint32_t GetEventDataLength() const;

private:
    uint32_t m_port = 0;
    uint32_t m_timeStamp = 0;
    uint32_t m_type = 0;
    Data m_data{};
};

}  // namespace tqMIDI
