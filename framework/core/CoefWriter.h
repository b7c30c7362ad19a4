#pragma once

#include "framework/core/HostRecords.h"

// Fills a buffer's words one after another.
class TRESK_API CCoefWriter {
public:
    explicit CCoefWriter(BUFFER_HEADER* buffer);

    // False, and nothing is written, once the buffer is full or when there is none.
    bool Write(double coefficient);

private:
    BUFFER_HEADER* m_buffer;
    long m_written = 0;
};
