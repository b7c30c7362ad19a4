#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <cstdarg>
#include <vector>

#include "support/Text.h"
#include "support/Win32.h"
#include "tests/support/HostLocale.h"

namespace {

using testing::IsEmpty;

// Each row is what the C locale's printf gives for its format.
void CheckFormats() {
    const struct {
        std::string formatted;
        const char* expected;
    } cases[] = {
        {Format("%g|%g|%g|%g|%g", 22.05, 100000.0, 1e6, 0.0001, 0.00001), "22.05|100000|1e+06|0.0001|1e-05"},
        {Format("%.3g|%.0g|%G", 3.14159, 0.25, 2.5e-7), "3.14|0.2|2.5E-07"},
        {Format("%#g|%#.3g|%#g", 1.0, 100.0, 1e-5), "1.00000|100.|1.00000e-05"},
        {Format("%f|%.2f|%.0f|%8.3f|%-8.1f|", 1.5, -0.25, 3.75, 3.14159, 2.26), "1.500000|-0.25|4|   3.142|2.3     |"},
        {Format("%+08.2f|% .1e|%E|%#.0e|%#.0f", 3.14159, 12345.0, 0.000123, 5.0, 5.0),
         "+0003.14| 1.2e+04|1.230000E-04|5.e+00|5."},
        {Format("%a|%.2a|%A|%010.1f", 1.0, 1.5, 10.0, -2.5), "0x1p+0|0x1.80p+0|0X1.4P+3|-0000002.5"},
        {Format("%f|%F|%05g|%-4f|", INFINITY, -INFINITY, NAN, INFINITY), "inf|-INF|  nan|inf |"},
        {Format("%*.*f|%-*d|%*d|%.*f", 7, 2, 1.5, -4, 3, -3, 5, -1, 0.5), "   1.50|3   |5  |0.500000"},
        {Format("%hhu|%hd|%5.3d|%llx|%zu|%lu|%o|%X", 300, 70000, -7, 0x1234567890ull, size_t{7}, 4000000000ul, 8, 255),
         "44|4464| -007|1234567890|7|4000000000|10|FF"},
        {Format("%d|%i|%lld|%u|%hhd|Param%u", INT_MIN, -0, LLONG_MIN, UINT_MAX, 200, 12u),
         "-2147483648|0|-9223372036854775808|4294967295|-56|Param12"},
        {Format("%s|%.2s|%5s|%-3c|%%|%ls", "abc", "abc", "ab", 'x', L"wide"), "abc|ab|   ab|x  |%|wide"},
        {Format("%s", std::string(300, 'x').c_str()), nullptr},
    };
    for (const auto& [formatted, expected] : cases) {
        EXPECT_EQ(formatted, expected ? expected : std::string(300, 'x'));
    }

    int written = 7;
    EXPECT_EQ(Format("a%nb", &written), "ab");
    EXPECT_EQ(written, 7);
    char buffer[8];
    EXPECT_EQ(FormatInto(buffer, "%d-%g", 12345, 1.5), 9u);
    EXPECT_STREQ(buffer, "12345-1");
}

// The printf of the C runtime that the library shares with its host, told to write an exponent with two digits at
// least, as C does; left alone, it writes three.
class RuntimePrintf {
public:
    RuntimePrintf()
        : m_print(Find<Print>("_snprintf")),
          m_setOutputFormat(Find<SetOutputFormat>("_set_output_format")),
          m_previousFormat(m_setOutputFormat ? m_setOutputFormat(kTwoDigitExponent) : 0) {}
    ~RuntimePrintf() {
        if (m_setOutputFormat) m_setOutputFormat(m_previousFormat);
    }
    RuntimePrintf(const RuntimePrintf&) = delete;
    RuntimePrintf& operator=(const RuntimePrintf&) = delete;

    bool Found() const { return m_print && m_setOutputFormat; }

    // This runtime's long double is a double, so every length takes one.
    std::string operator()(const std::string& format, double value) const {
        char text[1024];
        const int length = m_print(text, sizeof text, format.c_str(), value);
        return length < 0 ? "(longer than the test's buffer)" : std::string(text, length);
    }

private:
    using Print = int(__cdecl*)(char*, size_t, const char*, ...);
    using SetOutputFormat = unsigned(__cdecl*)(unsigned);
    static constexpr unsigned kTwoDigitExponent = 1;

    template <typename Function>
    static Function Find(const char* name) {
        return reinterpret_cast<Function>(
            reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleA("msvcrt.dll"), name)));
    }

    Print m_print;
    SetOutputFormat m_setOutputFormat;
    unsigned m_previousFormat;
};

// Without the format check of Format, which knows only the lengths that C gives a double.
std::string Unchecked(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = FormatList(format, arguments);
    va_end(arguments);
    return text;
}

// Our own long double is the wider one of the compiler.
std::string Ours(const std::string& format, double value) {
    if (format.find('L') != std::string::npos) return Unchecked(format.c_str(), static_cast<long double>(value));
    return Unchecked(format.c_str(), value);
}

// Each conversion of a double, with each length that the runtime takes for one, and finite values only: the runtime
// writes infinities and NaN in a form of its own, and rounds a value that lies exactly halfway away from zero,
// where C rounds it to the even digit. Those are in the table of CheckFormats.
TEST(Format, WritesEveryDoubleAsTheRuntimesPrintfDoesInTheCLocale) {
    const RuntimePrintf runtime;
    ASSERT_TRUE(runtime.Found());
    ASSERT_STREQ(std::setlocale(LC_ALL, nullptr), "C");

    const char* const kConversions[] = {
        "%f",    "%.0f",    "%.3f",  "%.20f",     "%+08.2f", "%-12.1f|", "%#.0f", "%e",    "%.0e",
        "%E",    "% .3e",   "%#.0e", "%-+14.4E|", "%g",      "%G",       "%.3g",  "%.17g", "%#g",
        "%#.0g", "%010.4g", "%.0g",  "%.2a",      "%.0a",    "%.3A",     "%#.0a", "%+.1a",
    };
    const char* const kLengths[] = {"", "l", "L", "h", "hh", "ll", "j", "I32", "I64"};
    const double kValues[] = {
        -0.0,   0.0,  1.5,     0.1,   -22.05,        100000.0, 999999.5,  1e7,
        0.0001, 1e-5, -2.5e-7, 1e300, 123456789.123, 1e21,     -4.9e-324, 2.2250738585072014e-308};

    struct Case {
        std::string format;
        double value;
        std::string expected;
    };
    std::vector<Case> cases;
    for (const std::string conversion : kConversions) {
        for (const std::string length : kLengths) {
            const size_t type = conversion.find_last_not_of('|');
            const std::string format = conversion.substr(0, type) + length + conversion.substr(type);
            for (const double value : kValues) cases.push_back({format, value, runtime(format, value)});
        }
    }
    const auto compare = [&] {
        std::vector<std::string> differences;
        for (const auto& [format, value, expected] : cases) {
            if (const std::string ours = Ours(format, value); ours != expected) {
                differences.push_back(
                    Format("%s of %a: %s, not %s", format.c_str(), value, ours.c_str(), expected.c_str()));
            }
        }
        return differences;
    };
    EXPECT_THAT(compare(), IsEmpty());
    for (const char* name : kCommaLocales) {
        const HostLocale locale(name);
        ASSERT_TRUE(locale.HasDecimalComma()) << name;
        EXPECT_THAT(compare(), IsEmpty()) << name;
    }
}

TEST(Format, WritesAsTheCLocaleDoesWhateverLocaleIsSet) {
    CheckFormats();
    for (const char* name : kCommaLocales) {
        const HostLocale locale(name);
        ASSERT_TRUE(locale.HasDecimalComma()) << name;
        CheckFormats();
    }
}

}  // namespace
