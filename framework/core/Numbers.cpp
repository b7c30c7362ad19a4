/*
 * Converts typed text to numbers and numbers to text. Typed input is normalised in a copy first,
 * and what was consumed there is then removed from the caller's view.
 */
#include "framework/core/Numbers.h"

#include <algorithm>
#include <charconv>

#include "support/Text.h"

std::optional<double> TakeTypedNumber(std::string_view& text) {
    std::string pointed(text);
    std::ranges::replace(pointed, ',', '.');
    std::string_view rest = pointed;
    std::optional<double> number = TakeNumber(rest);
    if (!number) return std::nullopt;

    // The replacement keeps the length, so positions in the copy hold for the caller's text too.
    const size_t length = pointed.size() - rest.size();
    text.remove_prefix(length);
    if (const std::string_view suffix = Trim(rest); suffix.starts_with('k') || suffix.starts_with('K')) {
        // Removes the blanks before the suffix as well: for "2,5 k" the number takes 3 characters,
        // this takes 2 more, and "2.5e3" gives 2500.
        text.remove_prefix(suffix.data() + 1 - rest.data());
        // Through the exponent, so that "1.1k" is exactly 1100.
        number = ParseDouble(pointed.substr(0, length) + "e3");
    }
    return number;
}

double TUAtof(const char* text) {
    std::string_view rest = text ? text : "";
    return TakeTypedNumber(rest).value_or(0);
}

std::string NumberToText(double value) {
    char buffer[32];
    return {buffer, std::to_chars(std::begin(buffer), std::end(buffer), value).ptr};
}

std::string NumberToText(double value, int decimals) {
    decimals = std::clamp(decimals, 0, std::numeric_limits<double>::max_digits10);
    // Room for the 309 digits of the largest double, a sign, the point and 17 decimals.
    char buffer[std::numeric_limits<double>::max_exponent10 + 32];
    std::string text(
        buffer, std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::fixed, decimals).ptr);
    // -0.004 with 2 decimals comes out as "-0.00" and becomes "0.00".
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}
