// printf as the C locale has it, whatever locale the host has set in the C runtime that it shares with the library.
// Whole numbers, characters, texts and pointers go to the runtime's printf one conversion at a time, since no locale
// changes them; floating-point numbers, and decimals without flags, width or precision, are written with to_chars.

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>

#include "support/Text.h"

namespace {

// The text goes into a buffer, cut to fit before a terminator; the length counts the whole text.
class Output {
public:
    explicit Output(std::span<char> buffer) : m_buffer(buffer) {}

    void Append(std::string_view text) {
        std::copy_n(text.begin(), std::min(text.size(), Room()), End());
        m_length += text.size();
    }

    void Repeat(char character, size_t count) {
        std::fill_n(End(), std::min(count, Room()), character);
        m_length += count;
    }

    // One conversion by the runtime's printf, written in place.
    template <typename Value>
    void Print(const char* conversion, Value value) {
        const size_t room = Room();
        const int length = std::snprintf(room > 0 ? End() : nullptr, room > 0 ? room + 1 : 0, conversion, value);
        if (length > 0) m_length += length;
    }

    size_t Finish() {
        if (!m_buffer.empty()) m_buffer[std::min(m_length, m_buffer.size() - 1)] = '\0';
        return m_length;
    }

private:
    size_t Room() const { return m_buffer.empty() ? 0 : m_buffer.size() - 1 - std::min(m_length, m_buffer.size() - 1); }
    char* End() { return m_buffer.data() + std::min(m_length, m_buffer.empty() ? 0 : m_buffer.size() - 1); }

    std::span<char> m_buffer;
    size_t m_length = 0;
};

struct Conversion {
    char flags[6] = {};
    int width = 0;
    // Negative when the format gives none.
    int precision = -1;
    std::string_view length;
    char type = '\0';

    bool Has(char flag) const { return std::string_view(flags).find(flag) != std::string_view::npos; }

    // The same conversion with the given length, for the runtime's printf.
    void Write(std::span<char> text, std::string_view newLength) const {
        Output out(text);
        out.Append("%");
        out.Append(flags);
        if (width > 0) out.Print("%d", width);
        if (precision >= 0) out.Print(".%d", precision);
        out.Append(newLength);
        out.Append({&type, 1});
        out.Finish();
    }
};

// Reads what follows a "%", taking the values of "*" from the arguments.
Conversion ReadConversion(const char*& format, va_list& arguments) {
    Conversion conversion;
    size_t flagCount = 0;
    for (; *format && std::string_view("-+ #0").find(*format) != std::string_view::npos; ++format) {
        if (flagCount + 1 < sizeof conversion.flags && !conversion.Has(*format))
            conversion.flags[flagCount++] = *format;
    }
    const auto readNumber = [&](int& number) {
        if (*format == '*') {
            ++format;
            number = va_arg(arguments, int);
            return true;
        }
        number = 0;
        for (; *format >= '0' && *format <= '9'; ++format) number = std::min(number * 10 + (*format - '0'), 99999);
        return false;
    };
    if (readNumber(conversion.width) && conversion.width < 0) {
        if (!conversion.Has('-')) conversion.flags[flagCount++] = '-';
        conversion.width = -conversion.width;
    }
    if (*format == '.') {
        ++format;
        readNumber(conversion.precision);
        conversion.precision = std::max(conversion.precision, -1);
    }
    const char* lengthStart = format;
    for (const std::string_view length : {"I64", "I32", "hh", "ll", "h", "l", "q", "L", "j", "z", "t", "I"}) {
        if (std::string_view(format).starts_with(length)) {
            format += length.size();
            break;
        }
    }
    conversion.length = {lengthStart, static_cast<size_t>(format - lengthStart)};
    if (*format) conversion.type = *format++;
    return conversion;
}

// Enough for every double with the longest precision that is kept.
constexpr int kMostDecimals = 340;
constexpr size_t kLongestDigits = 360 + kMostDecimals;

// A decimal point where the number has none, before its exponent. The digits have room for one more character.
std::string_view WithPoint(char* digits, size_t length) {
    const std::string_view text(digits, length);
    if (text.find('.') != text.npos) return text;
    const size_t at = std::min(text.find_first_of("ep"), length);
    std::copy_backward(digits + at, digits + length, digits + length + 1);
    digits[at] = '.';
    return {digits, length + 1};
}

// The digits of a finite magnitude, as printf gives them for the conversion f, e, g or a.
std::string_view Digits(char* digits, double magnitude, char type, int precision, bool alternative) {
    const auto write = [&](std::chars_format form, int decimals) {
        char* end = decimals < 0 ? std::to_chars(digits, digits + kLongestDigits, magnitude, form).ptr
                                 : std::to_chars(digits, digits + kLongestDigits, magnitude, form, decimals).ptr;
        return static_cast<size_t>(end - digits);
    };
    precision = std::min(precision, kMostDecimals);
    size_t length = 0;
    switch (type) {
        case 'f': length = write(std::chars_format::fixed, precision < 0 ? 6 : precision); break;
        case 'e': length = write(std::chars_format::scientific, precision < 0 ? 6 : precision); break;
        case 'a': length = write(std::chars_format::hex, precision); break;
        default: {
            const int significant = precision < 0 ? 6 : std::max(precision, 1);
            if (!alternative) return {digits, write(std::chars_format::general, significant)};
            // Trailing zeros stay: the form that %g chooses, with all the digits asked for.
            const std::string_view scientific(digits, write(std::chars_format::scientific, significant - 1));
            int exponent = 0;
            const std::string_view exponentText = scientific.substr(scientific.find('e') + 1);
            std::from_chars(exponentText.data() + (exponentText[0] == '+'), exponentText.data() + exponentText.size(),
                            exponent);
            length = exponent >= -4 && exponent < significant
                         ? write(std::chars_format::fixed, significant - 1 - exponent)
                         : scientific.size();
        }
    }
    return alternative ? WithPoint(digits, length) : std::string_view(digits, length);
}

void WriteFloatingPoint(Output& out, const Conversion& conversion, double value) {
    const bool upper = std::isupper(static_cast<unsigned char>(conversion.type));
    const char type = static_cast<char>(std::tolower(static_cast<unsigned char>(conversion.type)));
    const std::string_view sign = std::signbit(value)   ? "-"
                                  : conversion.Has('+') ? "+"
                                  : conversion.Has(' ') ? " "
                                                        : "";
    const bool finite = std::isfinite(value);
    const std::string_view prefix = finite && type == 'a' ? "0x" : "";
    char digits[kLongestDigits + 1];
    std::string_view body = std::isnan(value) ? "nan" : "inf";
    if (finite) body = Digits(digits, std::fabs(value), type, conversion.precision, conversion.Has('#'));

    const size_t length = sign.size() + prefix.size() + body.size();
    const size_t padding = static_cast<size_t>(conversion.width) > length ? conversion.width - length : 0;
    const bool left = conversion.Has('-');
    const bool zeros = !left && finite && conversion.Has('0');
    if (!left && !zeros) out.Repeat(' ', padding);
    out.Append(sign);
    const auto append = [&](std::string_view text) {
        for (const char character : text) {
            const char shown =
                upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(character))) : character;
            out.Append({&shown, 1});
        }
    };
    append(prefix);
    if (zeros) out.Repeat('0', padding);
    append(body);
    if (left) out.Repeat(' ', padding);
}

template <typename Signed>
long long SignedArgument(va_list& arguments) {
    if constexpr (sizeof(Signed) < sizeof(int))
        return static_cast<Signed>(va_arg(arguments, int));
    else
        return va_arg(arguments, Signed);
}

long long ReadSigned(std::string_view length, va_list& arguments) {
    if (length == "hh") return SignedArgument<signed char>(arguments);
    if (length == "h") return SignedArgument<short>(arguments);
    if (length == "l") return SignedArgument<long>(arguments);
    if (length == "ll" || length == "q" || length == "I64" || length == "L")
        return SignedArgument<long long>(arguments);
    if (length == "j") return SignedArgument<intmax_t>(arguments);
    if (length == "z" || length == "t" || length == "I") return SignedArgument<ptrdiff_t>(arguments);
    return SignedArgument<int>(arguments);
}

unsigned long long ReadUnsigned(std::string_view length, va_list& arguments) {
    if (length == "hh") return static_cast<unsigned char>(va_arg(arguments, unsigned));
    if (length == "h") return static_cast<unsigned short>(va_arg(arguments, unsigned));
    if (length == "l") return va_arg(arguments, unsigned long);
    if (length == "ll" || length == "q" || length == "I64" || length == "L") {
        return va_arg(arguments, unsigned long long);
    }
    if (length == "j") return va_arg(arguments, uintmax_t);
    if (length == "z" || length == "t" || length == "I") return va_arg(arguments, size_t);
    return va_arg(arguments, unsigned);
}

// A whole number in decimals as %lld or %llu gives it.
template <typename Number>
void WriteDecimal(Output& out, Number number) {
    char digits[24];
    out.Append({digits, static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, number).ptr - digits)});
}

void WriteConversion(Output& out, const Conversion& conversion, va_list& arguments) {
    char runtime[48];
    // The commonest conversions, as names of registry values have them, need no call to the runtime.
    const bool plain = conversion.flags[0] == '\0' && conversion.width == 0 && conversion.precision < 0;
    switch (conversion.type) {
        case 'd':
        case 'i':
            if (plain) return WriteDecimal(out, ReadSigned(conversion.length, arguments));
            conversion.Write(runtime, "ll");
            return out.Print(runtime, ReadSigned(conversion.length, arguments));
        case 'u':
            if (plain) return WriteDecimal(out, ReadUnsigned(conversion.length, arguments));
            [[fallthrough]];
        case 'o':
        case 'x':
        case 'X':
            conversion.Write(runtime, "ll");
            return out.Print(runtime, ReadUnsigned(conversion.length, arguments));
        case 'c':
            conversion.Write(runtime, conversion.length == "l" ? "l" : "");
            // A wide character is passed as an int, whatever width it has.
            if (conversion.length == "l") return out.Print(runtime, static_cast<wint_t>(va_arg(arguments, int)));
            return out.Print(runtime, va_arg(arguments, int));
        case 's':
            conversion.Write(runtime, conversion.length == "l" ? "l" : "");
            if (conversion.length == "l") return out.Print(runtime, va_arg(arguments, const wchar_t*));
            return out.Print(runtime, va_arg(arguments, const char*));
        case 'p': conversion.Write(runtime, ""); return out.Print(runtime, va_arg(arguments, void*));
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            return WriteFloatingPoint(out, conversion,
                                      conversion.length == "L" ? static_cast<double>(va_arg(arguments, long double))
                                                               : va_arg(arguments, double));
        // Writing through a pointer that a format asks for is left out on purpose.
        case 'n': static_cast<void>(va_arg(arguments, void*)); return;
        case '%': return out.Append("%");
        default: return;
    }
}

}  // namespace

size_t FormatListInto(std::span<char> buffer, const char* format, va_list arguments) {
    Output out(buffer);
    va_list rest;
    va_copy(rest, arguments);
    while (*format) {
        const char* percent = std::strchr(format, '%');
        const char* end = percent ? percent : format + std::strlen(format);
        out.Append({format, static_cast<size_t>(end - format)});
        if (!percent) break;
        format = percent + 1;
        WriteConversion(out, ReadConversion(format, rest), rest);
    }
    va_end(rest);
    return out.Finish();
}

size_t FormatInto(std::span<char> buffer, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const size_t length = FormatListInto(buffer, format, arguments);
    va_end(arguments);
    return length;
}

std::string Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = FormatList(format, arguments);
    va_end(arguments);
    return text;
}

std::string FormatList(const char* format, va_list arguments) {
    char shortText[128];
    const size_t length = FormatListInto(shortText, format, arguments);
    if (length < sizeof shortText) return std::string(shortText, length);
    std::string text(length, '\0');
    FormatListInto({text.data(), length + 1}, format, arguments);
    return text;
}
