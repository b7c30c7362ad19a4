#include "framework/core/FourCC.h"

#include "support/Text.h"

std::optional<TCFourCC> TCFourCC::Parse(std::string_view text) {
    text = Trim(text);
    if (text.size() >= 2 && text.front() == '\'' && text.back() == '\'') text = text.substr(1, text.size() - 2);
    if (text.size() != 4) return std::nullopt;
    return TCFourCC(Pack(text.data()));
}

std::string TCFourCC::ToString() const {
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) text += static_cast<char>(m_value >> shift);
    return text;
}
