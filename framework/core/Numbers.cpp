#include "framework/core/Numbers.h"

#include <algorithm>
#include <charconv>

#include "support/Text.h"

double TUAtof(const char* text) {
    std::string typed = text ? text : "";
    std::ranges::replace(typed, ',', '.');
    std::string_view rest = typed;
    const double number = TakeNumber(rest).value_or(0);
    rest = Trim(rest);
    return rest.starts_with('k') || rest.starts_with('K') ? number * 1000 : number;
}

std::string NumberToText(double value) {
    char buffer[32];
    return {buffer, std::to_chars(std::begin(buffer), std::end(buffer), value).ptr};
}

std::string NumberToText(double value, int decimals) {
    decimals = std::clamp(decimals, 0, std::numeric_limits<double>::max_digits10);
    char buffer[std::numeric_limits<double>::max_exponent10 + 32];
    std::string text(
        buffer, std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::fixed, decimals).ptr);
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}
