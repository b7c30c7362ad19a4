#pragma once

#include <cstdint>

#include "framework/core/Export.h"

// A dash pattern of sixteen cells that repeats along a line, lowest bit first. A set bit is drawn.
class TRESK_API TCLinePattern {
public:
    static constexpr uint16_t kSolid = 0xFFFF;

    // cellLength is in pixels, at least 1.
    explicit TCLinePattern(uint16_t cells = kSolid, int32_t cellLength = 1);
    TCLinePattern(const TCLinePattern& other);
    TCLinePattern& operator=(const TCLinePattern& other);
    virtual ~TCLinePattern();

    uint16_t GetCells() const;
    int32_t GetCellLength() const;

private:
    uint16_t m_cells;
    int32_t m_cellLength;
};
