#include "framework/core/StateBlock.h"

#include <cmath>

namespace {

// 32-bit FNV-1a.
uint32_t Checksum(std::string_view bytes) {
    uint32_t hash = 2166136261u;
    for (const char byte : bytes) hash = (hash ^ static_cast<uint8_t>(byte)) * 16777619u;
    return hash;
}

template <typename T>
std::string_view BytesOf(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

template <typename T>
T FromBytes(std::string_view bytes) {
    T value = 0;
    bytes.copy(reinterpret_cast<char*>(&value), sizeof value);
    return value;
}

}  // namespace

void CStateBlockWriter::PutWord(uint32_t value) { m_body += BytesOf(value); }
void CStateBlockWriter::PutDouble(double value) { m_body += BytesOf(value); }

void CStateBlockWriter::PutText(std::string_view text) {
    PutWord(text.size());
    m_body += text;
}

std::string CStateBlockWriter::Finish(TCFourCC kind, TCFourCC pluginType) const {
    const uint32_t envelope[] = {kind.Value(), pluginType.Value(), m_body.size(), Checksum(m_body)};
    return std::string(BytesOf(envelope)) + m_body;
}

CStateBlockReader::CStateBlockReader(std::string_view bytes, TCFourCC kind, TCFourCC pluginType) : m_rest(bytes) {
    Require(TakeWord() == kind.Value());
    Require(TakeWord() == pluginType.Value());
    const uint32_t length = TakeWord();
    const uint32_t checksum = TakeWord();
    m_rest = Take(length);
    Require(Checksum(m_rest) == checksum);
}

uint32_t CStateBlockReader::TakeWord() { return FromBytes<uint32_t>(Take(sizeof(uint32_t))); }
std::string CStateBlockReader::TakeText() { return std::string(Take(TakeWord())); }

double CStateBlockReader::TakeDouble() {
    const double value = FromBytes<double>(Take(sizeof(double)));
    Require(std::isfinite(value));
    return m_failed ? 0 : value;
}

void CStateBlockReader::Require(bool condition) { m_failed = m_failed || !condition; }
bool CStateBlockReader::Succeeded() const { return !m_failed && m_rest.empty(); }

std::string_view CStateBlockReader::Take(size_t length) {
    Require(length <= m_rest.size());
    if (m_failed) return {};
    const std::string_view taken = m_rest.substr(0, length);
    m_rest.remove_prefix(length);
    return taken;
}
