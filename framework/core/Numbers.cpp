#include "framework/core/Numbers.h"

#include <charconv>

#include "support/Text.h"

namespace {

template <typename T>
std::optional<T> Take(std::string_view& text) {
    std::string_view rest = text.substr(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    if (rest.starts_with('+') && !rest.starts_with("+-")) rest.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc{} || !std::isfinite(value)) return std::nullopt;
    text = rest.substr(end - rest.data());
    return value;
}

template <typename T>
std::optional<T> Parse(std::string_view text) {
    const std::optional<T> value = Take<T>(text);
    return Trim(text).empty() ? value : std::nullopt;
}

}  // namespace

std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }
std::optional<long> ParseLong(std::string_view text) { return Parse<long>(text); }
std::optional<double> TakeNumber(std::string_view& text) { return Take<double>(text); }

double TUAtof(const char* text) {
    std::string_view rest = text ? text : "";
    return TakeNumber(rest).value_or(0);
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
