#include "support/ParseNumber.h"

#include <charconv>
#include <cmath>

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
