#pragma once

// Bounded cursors over little-endian data. Every operation moves the cursor and returns true, or changes nothing.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Numbers are taken wider than their fields, so that one that does not fit is refused and not cut.
class BlobWriter {
public:
    explicit BlobWriter(std::span<uint8_t> buffer) : m_rest(buffer) {}

    size_t Remaining() const { return m_rest.size(); }

    bool PutU8(uint64_t value) { return PutNumber(value, 1); }
    bool PutU16(uint64_t value) { return PutNumber(value, 2); }
    bool PutU32(uint64_t value) { return PutNumber(value, 4); }
    bool Put8Bytes(double value);
    bool PutBytes(std::span<const uint8_t> bytes);
    // A length byte and the characters.
    bool PutShortText(std::string_view text);

private:
    bool PutNumber(uint64_t value, size_t size);

    std::span<uint8_t> m_rest;
};

class BlobReader {
public:
    explicit BlobReader(std::span<const uint8_t> data) : m_rest(data) {}

    size_t Remaining() const { return m_rest.size(); }

    bool GetU8(uint8_t& value);
    bool GetU16(uint16_t& value);
    bool GetU32(uint32_t& value);
    bool Get8Bytes(double& value);
    bool GetBytes(size_t count, std::vector<uint8_t>& bytes);
    bool GetShortText(std::string& text);
    bool Skip(size_t count);

private:
    template <typename Number>
    bool GetNumber(Number& value);

    std::span<const uint8_t> m_rest;
};
