/*
 * Consumes a text from its front. The unread remainder is the only state, and a reader shortens it
 * by what it took, so calls must follow the order of the fields. The number readers share one step
 * for blanks and sign.
 */
#include "presets/TextScanner.h"

#include <algorithm>
#include <bit>
#include <charconv>

// A character that is no hexadecimal digit leaves value untouched, so the -1 survives; both 'f'
// and 'F' give 15.
int HexDigitValue(char digit) {
    int value = -1;
    std::from_chars(&digit, &digit + 1, value, 16);
    return value;
}

bool TextScanner::Accept(std::string_view literal) {
    if (!m_rest.starts_with(literal)) return false;
    m_rest.remove_prefix(literal.size());
    return true;
}

void TextScanner::SkipBlanks() { m_rest.remove_prefix(std::min(m_rest.find_first_not_of(" \t"), m_rest.size())); }

std::string_view TextScanner::Until(char stop, size_t maxLength) {
    const char stops[] = {stop, '\r', '\n'};
    std::string_view field = m_rest.substr(0, maxLength);
    // The stop character stays unread, so the caller has to accept it before the next field.
    field = field.substr(0, field.find_first_of(stops, 0, sizeof stops));
    m_rest.remove_prefix(field.size());
    return field;
}

bool TextScanner::SkipBlanksAndSign() {
    SkipBlanks();
    return !Accept("+") && Accept("-");
}

std::optional<int64_t> TextScanner::Decimal() {
    const bool negative = SkipBlanksAndSign();
    uint32_t magnitude = 0;
    // Parsing as unsigned refuses a second sign, as in "+-5", and anything above 4294967295.
    const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), magnitude);
    if (error != std::errc{}) return std::nullopt;
    m_rest.remove_prefix(end - m_rest.data());
    return negative ? -int64_t{magnitude} : int64_t{magnitude};
}

std::optional<uint32_t> TextScanner::Hex() {
    const bool negative = SkipBlanksAndSign();
    if (!Accept("0x")) Accept("0X");
    const auto atDigit = [this] { return !m_rest.empty() && HexDigitValue(m_rest.front()) >= 0; };
    if (!atDigit()) return std::nullopt;
    uint32_t value = 0;
    // Higher digits are shifted out: "123456789" gives 0x23456789.
    for (; atDigit(); m_rest.remove_prefix(1)) value = value << 4 | HexDigitValue(m_rest.front());
    return negative ? 0 - value : value;
}

std::optional<double> TextScanner::HexDouble() {
    uint64_t bits = 0;
    for (size_t i = 0; i < sizeof bits; ++i) {
        if (i > 0 && !Accept(",")) return std::nullopt;
        const std::optional<uint32_t> byte = Hex();
        if (!byte) return std::nullopt;
        // "0,0,0,0,0,0,f0,3f" gives 0x3FF0000000000000, which is 1.0.
        bits |= uint64_t{*byte & 0xFF} << 8 * i;
    }
    return std::bit_cast<double>(bits);
}
