#pragma once

// What the channel carries to the effect. The message area is not aligned, so copy these in and out as bytes.

#include <cstddef>
#include <cstdint>

enum FxMessageType : uint32_t {
    FxMsgSetParameter = 1,
    FxMsgSetParametersArray = 3,
    FxMsgSetChunk = 5,
};

struct FxMessageHeader {
    uint32_t type = 0;
    uint32_t padding = 0;
    // The id of a parameter or a chunk, or the number of an array's entries.
    uint32_t idOrCount = 0;
    // A chunk's size; otherwise 0.
    uint32_t size = 0;
};

struct FxParameterMessage {
    FxMessageHeader header;
    double value = 0;
    uint64_t padding = 0;
};

// Followed by its entries.
struct FxParametersArrayMessage {
    FxMessageHeader header;
};

struct FxParameterEntry {
    uint32_t id = 0;
    uint32_t padding = 0;
    double value = 0;
};

// Followed by the chunk's bytes.
struct FxChunkMessage {
    FxMessageHeader header;
};

static_assert(sizeof(FxMessageHeader) == 16 && offsetof(FxMessageHeader, idOrCount) == 8);
static_assert(sizeof(FxParameterMessage) == 32 && offsetof(FxParameterMessage, value) == 16);
static_assert(sizeof(FxParameterEntry) == 16 && offsetof(FxParameterEntry, value) == 8);
static_assert(sizeof(FxParametersArrayMessage) == 16 && sizeof(FxChunkMessage) == 16);

// The size of the message area, and that of an effect that makes a smaller one.
inline constexpr uint32_t kPayloadSize = 8192;
inline constexpr uint32_t kSmallPayloadSize = 4096;

// How much fits behind a header in a message area of at least a header's size.
constexpr size_t MaxChunkSize(size_t payloadSize) { return payloadSize - sizeof(FxMessageHeader); }
constexpr size_t MaxArrayEntries(size_t payloadSize) { return MaxChunkSize(payloadSize) / sizeof(FxParameterEntry); }
