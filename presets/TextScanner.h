#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Reads fields from the start of a text as scanf would, but never past a line's end or the text's, and without
// overflow. After a failure the position is anywhere within the field.
class TextScanner {
public:
    explicit TextScanner(std::string_view text) : m_rest(text) {}

    std::string_view Rest() const { return m_rest; }

    // Steps over the literal if it comes next.
    bool Accept(std::string_view literal);
    void SkipBlanks();
    // Up to the next stop character or the line's end, and at most maxLength characters.
    std::string_view Until(char stop, size_t maxLength = std::string_view::npos);

    // Numbers may follow blanks and carry a sign.

    // Fails beyond 32 bits of magnitude.
    std::optional<int64_t> Decimal();
    // The low 32 bits. "0x" in front is allowed.
    std::optional<uint32_t> Hex();
    // A double as eight hexadecimal bytes with commas between them, the least significant first.
    std::optional<double> HexDouble();

private:
    // True for a minus.
    bool SkipBlanksAndSign();

    std::string_view m_rest;
};

// -1 for any other character.
int HexDigitValue(char digit);
