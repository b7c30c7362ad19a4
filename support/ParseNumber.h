#pragma once

// Decimal numbers from text, with a point whatever the locale.

#include <optional>
#include <string_view>

// The whole text, apart from blanks around it, must be one finite decimal number.
std::optional<double> ParseDouble(std::string_view text);
std::optional<long> ParseLong(std::string_view text);

// Reads the finite number at the start of the text, after any blanks, and leaves the text at what follows it.
std::optional<double> TakeNumber(std::string_view& text);
