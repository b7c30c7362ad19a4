/*
 * Copies one message out of the area's raw bytes, accepting it only if its type is known and its
 * length fits, and words the result as a line of text.
 */
#include "standins/effect/EffectMessage.h"

#include "support/RawBytes.h"
#include "support/Text.h"

EffectMessage DecodeMessage(std::span<const uint8_t> area) {
    EffectMessage message;
    if (area.size() < sizeof(FxParameterMessage)) return message;
    const FxMessageHeader header = message.header = FromRawBytes<FxMessageHeader>(area);
    const std::span<const uint8_t> body = area.subspan(sizeof header);

    // A lone parameter has its id in the header and only its value in the body.
    if (header.type == FxMsgSetParameter) {
        message.parameters.push_back({.id = header.idOrCount, .value = FromRawBytes<double>(body)});
    } else if (header.type == FxMsgSetParametersArray && header.idOrCount <= MaxArrayEntries(area.size())) {
        // A count of 0 is accepted too: the list stays empty and the line reads just "parameters".
        for (size_t i = 0; i < header.idOrCount; ++i) {
            message.parameters.push_back(FromRawBytes<FxParameterEntry>(body.subspan(i * sizeof(FxParameterEntry))));
        }
    } else if (header.type == FxMsgSetChunk && header.size <= body.size()) {
        message.chunk.assign(body.begin(), body.begin() + header.size);
    } else {
        // The header is already filled in, so a refusal can still be described by its type, count
        // and size.
        return message;
    }
    message.valid = true;
    return message;
}

std::string DescribeMessage(const EffectMessage& message) {
    const FxMessageHeader& header = message.header;
    if (!message.valid)
        return Format("refused: type %u, id or count %u, size %u", header.type, header.idOrCount, header.size);
    if (header.type == FxMsgSetChunk) return Format("chunk %u: %u bytes", header.idOrCount, header.size);

    std::string line = header.type == FxMsgSetParameter ? "parameter" : "parameters";
    for (const FxParameterEntry& entry : message.parameters) line += Format(" %u=%g", entry.id, entry.value);
    return line;
}
