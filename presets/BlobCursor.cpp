/*
 * Writes and reads little-endian numbers, raw bytes and length-prefixed texts at the front of a
 * span that shrinks as it is used. Room is checked before anything is moved, so calls can be
 * chained with && and a read that fails leaves its output as it was.
 */
#include "presets/BlobCursor.h"

#include <algorithm>
#include <bit>

#include "support/Text.h"

bool BlobWriter::PutNumber(uint64_t value, size_t size) {
    // Refuses a value that would be cut short: 300 needs nine bits, so it does not go into one
    // byte. The size must not exceed 8.
    if (size > Remaining() || static_cast<size_t>(std::bit_width(value)) > 8 * size) return false;
    for (size_t i = 0; i < size; ++i) m_rest[i] = static_cast<uint8_t>(value >> 8 * i);
    m_rest = m_rest.subspan(size);
    return true;
}

bool BlobWriter::Put8Bytes(double value) { return PutNumber(std::bit_cast<uint64_t>(value), sizeof value); }

bool BlobWriter::PutBytes(std::span<const uint8_t> bytes) {
    if (bytes.size() > Remaining()) return false;
    std::ranges::copy(bytes, m_rest.begin());
    m_rest = m_rest.subspan(bytes.size());
    return true;
}

bool BlobWriter::PutShortText(std::string_view text) {
    // The strict comparison keeps a byte for the length, so three characters need four bytes of
    // room.
    return text.size() < Remaining() && PutU8(text.size()) && PutBytes(AsBytes(text));
}

template <typename Number>
bool BlobReader::GetNumber(Number& value) {
    if (sizeof value > Remaining()) return false;
    value = 0;
    // The cast comes before the shift because a plain byte would be promoted to int, too narrow
    // for the upper half of a 64-bit number.
    for (size_t i = 0; i < sizeof value; ++i) value |= static_cast<Number>(m_rest[i]) << 8 * i;
    return Skip(sizeof value);
}

bool BlobReader::GetU8(uint8_t& value) { return GetNumber(value); }
bool BlobReader::GetU16(uint16_t& value) { return GetNumber(value); }
bool BlobReader::GetU32(uint32_t& value) { return GetNumber(value); }

bool BlobReader::Get8Bytes(double& value) {
    uint64_t bits = 0;
    if (!GetNumber(bits)) return false;
    // Takes any bit pattern, so the result may be NaN or infinite.
    value = std::bit_cast<double>(bits);
    return true;
}

bool BlobReader::GetBytes(size_t count, std::vector<uint8_t>& bytes) {
    if (count > Remaining()) return false;
    bytes.assign(m_rest.begin(), m_rest.begin() + count);
    return Skip(count);
}

bool BlobReader::GetShortText(std::string& text) {
    // The length byte counts in Remaining() too: a length of 3 needs 4 bytes left. The test for
    // empty must come first, as it guards m_rest[0].
    if (m_rest.empty() || m_rest[0] >= Remaining()) return false;
    text = AsText(m_rest.subspan(1, m_rest[0]));
    return Skip(1 + text.size());
}

bool BlobReader::Skip(size_t count) {
    if (count > Remaining()) return false;
    m_rest = m_rest.subspan(count);
    return true;
}
