#include "framework/core/StateBlock.h"

#include <cmath>

#include "support/RawBytes.h"
#include "support/Text.h"

namespace {

// 32-bit FNV-1a.
uint32_t Checksum(std::string_view bytes) {
    uint32_t hash = 2166136261u;
    for (const char byte : bytes) hash = (hash ^ static_cast<uint8_t>(byte)) * 16777619u;
    return hash;
}

}  // namespace

void CStateBlockWriter::PutWord(uint32_t value) { m_body += AsText(RawBytes(value)); }
void CStateBlockWriter::PutDouble(double value) { m_body += AsText(RawBytes(value)); }

void CStateBlockWriter::PutText(std::string_view text) {
    PutWord(text.size());
    m_body += text;
}

std::string CStateBlockWriter::Finish(TCFourCC kind, TCFourCC pluginType) const {
    const uint32_t envelope[] = {kind.Value(), pluginType.Value(), m_body.size(), Checksum(m_body)};
    return std::string(AsText(RawBytes(envelope))) + m_body;
}

CStateBlockReader::CStateBlockReader(std::string_view bytes, TCFourCC kind, TCFourCC pluginType) : m_rest(bytes) {
    Require(TakeWord() == kind.Value());
    Require(TakeWord() == pluginType.Value());
    const uint32_t length = TakeWord();
    const uint32_t checksum = TakeWord();
    m_rest = Take(length);
    Require(Checksum(m_rest) == checksum);
}

uint32_t CStateBlockReader::TakeWord() { return FromRawBytes<uint32_t>(AsBytes(Take(sizeof(uint32_t)))); }
std::string CStateBlockReader::TakeText() { return std::string(Take(TakeWord())); }

double CStateBlockReader::TakeDouble() {
    const double value = FromRawBytes<double>(AsBytes(Take(sizeof(double))));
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
