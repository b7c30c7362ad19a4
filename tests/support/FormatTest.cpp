#include <gmock/gmock.h>

#include <climits>
#include <cmath>

#include "support/Text.h"
#include "tests/support/HostLocale.h"

namespace {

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

TEST(Format, WritesAsTheCLocaleDoesWhateverLocaleIsSet) {
    CheckFormats();
    for (const char* name : kCommaLocales) {
        const HostLocale locale(name);
        ASSERT_TRUE(locale.HasDecimalComma()) << name;
        CheckFormats();
    }
}

}  // namespace
