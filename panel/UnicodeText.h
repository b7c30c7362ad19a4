#pragma once

#include <string>

#include "framework/gui/StaticText.h"

// A text window for a label in any language. A text that had to be cut stays cut.
class CUnicodeText : public TCStaticText {
public:
    using TCStaticText::TCStaticText;

    void DrawText(CGraphicManagerAbs& manager) override;

    void SetWideText(std::wstring text);
    const std::wstring& GetWideText() const { return m_wideText; }

private:
    std::wstring m_wideText;
};
