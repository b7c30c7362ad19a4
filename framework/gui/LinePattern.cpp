/*
 * Holds the cells and the cell length of a repeating line pattern, and raises a length below 1 to
 * 1, so that 0 or -5 becomes 1.
 */
#include "framework/gui/LinePattern.h"

#include <algorithm>

TCLinePattern::TCLinePattern(uint16_t cells, int32_t cellLength)
    : m_cells(cells), m_cellLength(std::max(cellLength, 1)) {}

TCLinePattern::TCLinePattern(const TCLinePattern&) = default;
TCLinePattern& TCLinePattern::operator=(const TCLinePattern&) = default;
TCLinePattern::~TCLinePattern() = default;

uint16_t TCLinePattern::GetCells() const { return m_cells; }
int32_t TCLinePattern::GetCellLength() const { return m_cellLength; }
