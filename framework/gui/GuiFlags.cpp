/*
 * Flags are looked up by index; one beyond the vector reads as clear.
 */
#include "framework/gui/GuiFlags.h"

#include <cstddef>

std::vector<bool>& tq::GuiFlags_type::GetVec() { return m_flags; }

bool tq::GuiFlags_type::Has(EGuiFlag flag) const { return static_cast<size_t>(flag) < m_flags.size() && m_flags[flag]; }
