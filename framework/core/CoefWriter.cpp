#include "framework/core/CoefWriter.h"

CCoefWriter::CCoefWriter(BUFFER_HEADER* buffer) : m_buffer(buffer) {}

bool CCoefWriter::Write(double coefficient) {
    if (!m_buffer || m_written >= m_buffer->numWords) return false;
    m_buffer->words[m_written++] = static_cast<float>(coefficient);
    return true;
}
