/*
 * Draws a stored wide string and invalidates the layout whenever it is set.
 */
#include "panel/UnicodeText.h"

#include <utility>

void CUnicodeText::DrawText(CGraphicManagerAbs& manager) { DrawWideText(manager, m_wideText); }

void CUnicodeText::SetWideText(std::wstring text) {
    m_wideText = std::move(text);
    InvalidateLayout();
}
