#pragma once

// Numbers to and from text, always with a decimal point whatever the locale, and safe narrowing.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/Export.h"
#include "support/ParseNumber.h"

// As TakeNumber, for what a user typed: a comma may stand for the point, and a "k" behind the number for thousands.
TRESK_API std::optional<double> TakeTypedNumber(std::string_view& text);

// The typed number that the text starts with, or 0.
TRESK_API double TUAtof(const char* text);

// The shortest text that ParseDouble reads back as exactly this value.
TRESK_API std::string NumberToText(double value);

// Rounded to that many decimals. A value that rounds to zero has no sign.
TRESK_API std::string NumberToText(double value, int decimals);

// The nearest value that T can hold, halves away from zero; 0 for a NaN.
template <std::integral T>
requires(sizeof(T) <= 4) T RoundTo(double value) {
    if (std::isnan(value)) return 0;
    if (value <= std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
    if (value >= std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
    // The runtime's std::round is a call, and drawing rounds every coordinate. What is left after dropping the
    // fraction is exact, so this rounds as std::round does.
    if (value > std::numeric_limits<int>::min() && value < std::numeric_limits<int>::max()) {
        const int whole = static_cast<int>(value);
        const double rest = value - whole;
        return static_cast<T>(whole + (rest >= 0.5) - (rest <= -0.5));
    }
    return static_cast<T>(std::round(value));
}

constexpr void ClearWord(uint32_t& value) { value = 0; }

constexpr uint32_t SwapBytes(uint32_t value) {
    return value << 24 | (value & 0xFF00) << 8 | (value >> 8 & 0xFF00) | value >> 24;
}
