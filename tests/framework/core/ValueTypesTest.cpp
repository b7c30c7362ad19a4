/*
 * Pins down the edge cases of the framework's small value types: cut strings, saturating ranges,
 * half-open rectangles, four-character codes, time differences, validity and number conversion.
 * The tests are independent of one another and compare results with literal values or with the
 * standard library. Several expected values rely on a long of 32 bits.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>

#include "framework/core/FixedString.h"
#include "framework/core/FourCC.h"
#include "framework/core/Geometry.h"
#include "framework/core/Microseconds.h"
#include "framework/core/Numbers.h"
#include "framework/core/Ranged.h"
#include "framework/core/Validatable.h"

namespace {

using Ranged = TRanged<long>;
using Triple = std::array<long, 3>;
using Rect = TURect<short>;

// Gathers the minimum, maximum and value so that one comparison covers all three.
Triple Fields(const Ranged& ranged) { return {ranged.RangeMin(), ranged.RangeMax(), ranged.Value()}; }

TEST(FixedString, CutsAtItsCapacity) {
    TCFixedString<63> text(std::string(40, 'a').c_str());
    // Appending the text to itself gives 80 characters, of which 63 stay. The null pointer adds
    // nothing, and "more" finds no room.
    text << text << static_cast<const char*>(nullptr) << "more";
    EXPECT_EQ(text.size(), 63u);
    EXPECT_EQ(text.c_str(), std::string(63, 'a'));
    text.clear();
    EXPECT_STREQ((text << "x").c_str(), "x");
}

TEST(FixedString, OrdersByLengthAndThenByUnsignedBytes) {
    const struct {
        const char *left, *right;
        // Lengths of 1 and 3 give -2, but at equal length just the sign counts: 'z' against 'a'
        // gives 1, not 25. As a signed char, \xE9 would be negative and come before 'a'. A null
        // pointer compares like an empty string.
        int order;
    } cases[] = {{"b", "aaa", -2}, {"az", "aa", 1}, {"a", "a", 0}, {"a", "\xE9", -1}, {"", nullptr, 0}};
    for (const auto& c : cases) EXPECT_EQ(TCFixedString<63>(c.left).compare(c.right), c.order) << c.left;
}

TEST(Ranged, SaturatesEvenWhereTheSumWouldOverflow) {
    // A minimum above the maximum collapses the whole range to zero.
    EXPECT_EQ(Fields(Ranged(5, 1, 3)), (Triple{0, 0, 0}));
    EXPECT_EQ(Ranged(0, 10, 20).Value(), 10);
    Ranged wide(LONG_MIN, LONG_MAX, LONG_MAX - 1);
    // The postfix form returns the value from before the step. That step reaches LONG_MAX, so the
    // next increment has to stay there.
    EXPECT_EQ((wide++).Value(), LONG_MAX - 1);
    EXPECT_EQ((++wide).Value(), LONG_MAX);
    // LONG_MIN has no positive counterpart in a long, so the subtraction cannot be done by adding
    // the negated operand.
    EXPECT_EQ((wide -= LONG_MIN).Value(), LONG_MAX);
    wide = -2;
    EXPECT_EQ((wide += LONG_MIN).Value(), LONG_MIN);
    EXPECT_EQ((--wide).Value(), LONG_MIN);
}

TEST(Ranged, ChangesItsBounds) {
    // The argument lends its bounds and not its value. Widening takes the lower minimum, -5, and
    // keeps the higher maximum, 10, while the value stays 5.
    EXPECT_EQ(Fields(Ranged(0, 10, 5).WidenRange({-5, 8, 0})), (Triple{-5, 10, 5}));
    EXPECT_EQ(Fields(Ranged(0, 10, 9).SetRange({20, 30, 25})), (Triple{20, 30, 20}));
    EXPECT_EQ(Fields(Ranged(0, 10, 9).NarrowRange({-2, 8, 0})), (Triple{0, 8, 8}));
    // A range that does not overlap the present one leaves it as it is, instead of making it
    // empty.
    EXPECT_EQ(Fields(Ranged(0, 10, 9).NarrowRange({20, 30, 0})), (Triple{0, 10, 9}));
    EXPECT_EQ(Fields(Ranged(0, 10, 9).NarrowRange({-5, 20, 0})), (Triple{0, 10, 9}));
}

TEST(Geometry, RightAndBottomEdgesAreOutside) {
    Rect rect;
    rect.SetTopLeftWidthHeight(10, 20, 30, 40);
    // The rectangle's order is top, left, bottom, right: 10 + 40 gives the bottom and 20 + 30 the
    // right. Points name the horizontal coordinate first.
    EXPECT_EQ(rect, Rect(10, 20, 50, 50));
    EXPECT_TRUE(rect.Contains(rect.TopLeft()));
    EXPECT_FALSE(rect.Contains(TCPoint<short>(50, 10)));
    // Moved by its own width, the rectangle starts at 50, just where the other ends, so they touch
    // without sharing a pixel.
    EXPECT_FALSE(rect.Intersects(rect.Offset({30, 0})));
    EXPECT_EQ(rect.Intersection(rect.Offset({5, -5})), Rect(10, 25, 45, 50));
    EXPECT_EQ(rect.Union(rect.Offset({5, -5})), Rect(5, 20, 50, 55));
    // An empty rectangle adds nothing to a union; otherwise the result would stretch to the
    // origin.
    EXPECT_EQ(Rect().Union(rect), rect);
}

TEST(FourCC, KeepsTheFirstCharacterOnTop) {
    EXPECT_EQ(TCFourCC().Value(), 0x3F3F3F3Fu);
    EXPECT_EQ(TCFourCC(0x73657441).ToString(), "setA");
    // Blanks outside the quotes are dropped, while those inside count towards the four characters.
    EXPECT_EQ(TCFourCC::Parse(" 'ab  ' "), TCFourCC("ab  "));
    EXPECT_FALSE(TCFourCC::Parse("'ab'"));
    EXPECT_EQ(SwapBytes(0x11223344), 0x44332211u);
}

TEST(Microseconds, ConvertsSignedCounts) {
    EXPECT_EQ(UMicroseconds(250).Seconds(), 0.00025);
    // The difference is negative, so it must not wrap around as an unsigned count would.
    EXPECT_EQ((UMicroseconds(250) - UMicroseconds(500)).MilliSeconds(), -0.25);
}

TEST(Validatable, NeedsBothNoErrorAndTheObjectsConsent) {
    struct Refusing : TUValidatable {
        bool IsValidSelf() const override { return false; }
    };
    long code = 0;
    EXPECT_TRUE(TUValidatable().IsValid());
    EXPECT_FALSE(Refusing().IsValid());
    EXPECT_FALSE(TUValidatable(kErrBadXML).IsValid(code));
    EXPECT_EQ(code, kErrBadXML);
}

TEST(Numbers, OnlyFiniteNumbersAreRead) {
    EXPECT_EQ(ParseDouble(" +1.5e2\n"), 150);
    for (const char* text : {"", "nan", "inf", "1e999", "1 2", "+-1", "1,5"}) EXPECT_FALSE(ParseDouble(text)) << text;
    // One more than a 32-bit long can hold; the text is refused, not clamped.
    EXPECT_FALSE(ParseLong("2147483648"));
    EXPECT_EQ(TUAtof(" -2.5 dB"), -2.5);
    // Unlike ParseDouble, TUAtof accepts a decimal comma and text after the number, and the k of
    // the unit multiplies 1.5 by 1000.
    EXPECT_EQ(TUAtof("1,5 kHz"), 1500);
    EXPECT_EQ(TUAtof("dB"), 0);
}

TEST(Numbers, AreWrittenAndNarrowedCleanly) {
    EXPECT_EQ(ParseDouble(NumberToText(0.1 + 0.2)), 0.1 + 0.2);
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(NumberToText(-0.04, 1), "0.0");
    EXPECT_EQ(NumberToText(-0.06, 1), "-0.1");
    // The minus sign, 309 digits, the point and two decimals make 313 characters, so a short fixed
    // buffer would not do.
    EXPECT_EQ(NumberToText(-1e308, 2).size(), 313u);
    EXPECT_EQ(RoundTo<short>(-1e9), SHRT_MIN);
    EXPECT_EQ(RoundTo<long>(INFINITY), LONG_MAX);
    EXPECT_EQ(RoundTo<long>(NAN), 0);
    // Halves go away from zero, as std::round takes them, also where adding a half would round up on its own.
    for (const double value : {2.5, -2.5, 0.49999999999999994, -0.49999999999999994, 1.5 - 0x1p-52, -7.5, 2147483646.5,
                               -2147483647.5, 3e9, 4294967294.5}) {
        // The halves beside the limits matter: 2147483646.5 rounds to exactly LONG_MAX, whereas
        // 3e9 saturates here and still fits the unsigned type below.
        EXPECT_EQ(RoundTo<long>(value), std::clamp<double>(std::round(value), LONG_MIN, LONG_MAX)) << value;
        EXPECT_EQ(RoundTo<uint32_t>(value), std::clamp<double>(std::round(value), 0, UINT32_MAX)) << value;
    }
}

}  // namespace
