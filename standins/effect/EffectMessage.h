#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Shared/ChannelMessages.h"

// A message as the effect took it out of the channel.
struct EffectMessage {
    FxMessageHeader header;
    // False for an unknown type, and for a count or a size that reaches beyond the message area.
    bool valid = false;
    // One for a parameter message.
    std::vector<FxParameterEntry> parameters;
    std::vector<uint8_t> chunk;
};

// Reads the header only once, so a sender that changes it meanwhile cannot lead beyond the area.
EffectMessage DecodeMessage(std::span<const uint8_t> area);

// One line without its end: "parameter 4=41", "parameters 4=41 7=20", "chunk 0: 12 bytes" or "refused: ...".
std::string DescribeMessage(const EffectMessage& message);
