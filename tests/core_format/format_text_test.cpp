// Growable command text and the value appenders.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "kvcore/kvcore.h"

namespace {

// Owns the growable text of one test.
struct Text {
    // Null stands for a text not yet begun: the first append allocates, and later ones may move
    // the block, which is why the appenders take the address of this pointer.
    ViChar *p = nullptr;
    // The appenders hand over memory of the C heap, so it goes back with free, which accepts null
    // as well.
    ~Text() { std::free(p); }
    // The marker keeps a text that was never allocated apart from an empty one.
    std::string str() const { return p ? p : "<null>"; }
};

std::string formatReal(ViReal64 value) {
    char text[KV_NUMBER_TEXT_SIZE];
    ViInt32 length = KvCoreInt_FormatViReal64(value, text);
    EXPECT_EQ(length, static_cast<ViInt32>(std::string(text).size()));
    return text;
}

TEST(FormatViReal64, TwelveSignificantDigitsWithUpperCaseExponentAndWords) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Twelve digits are kept, and the exponent form starts where the decimal exponent reaches 12
    // or falls below -4: 999999999999 stays plain while 1e12 becomes 1E+12, and 0.0001 stays plain
    // while 0.00001 becomes 1E-05. Infinity keeps its sign, NaN loses it.
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {10.0, "10"},
        {0.1, "0.1"},
        {2.402e9, "2402000000"},
        {123456789012345.0, "1.23456789012E+14"},
        {999999999999.0, "999999999999"},
        {1e12, "1E+12"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-2.5, "-2.5"},
        {1.0 / 3.0, "0.333333333333"},
        {0.0, "0"},
        {1e-300, "1E-300"},
        {nan, "NAN"},
        {-nan, "NAN"},
        {inf, "INF"},
        {-inf, "-INF"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatReal(c.value), c.text);
    }
}

// The text is the one "%.12G" gives in the classic locale, over many magnitudes and digits.
TEST(FormatViReal64, MatchesPrintfOverManyMagnitudes) {
    // The range begins among the subnormal numbers and ends close to the largest double.
    for (int exponent = -310; exponent <= 308; exponent += 7) {
        // The mantissas with long runs of nines test the rounding at the twelfth digit, where a
        // carry can run through to the next power of ten.
        for (double mantissa :
             {1.0, 1.5, 9.99999999999949, 9.9999999999995, 3.14159265358979, -7.000000000001}) {
            double value = mantissa * std::pow(10.0, exponent);
            if (!std::isfinite(value)) continue;
            char expected[128];
            // snprintf takes its decimal separator from the current C locale, so a setlocale call
            // elsewhere in the process could break this comparison.
            std::snprintf(expected, sizeof expected, "%.12G", value);
            SCOPED_TRACE(expected);
            EXPECT_EQ(formatReal(value), expected);
        }
    }
}

TEST(StrCatDynamicString, AllocatesThenGrowsAndSkipsNull) {
    Text t;
    ASSERT_EQ(KvCore_StrCatDynamicString(VI_NULL, &t.p, "CONF"), VI_SUCCESS);
    ASSERT_EQ(KvCore_StrCatDynamicString(VI_NULL, &t.p, ":BLU"), VI_SUCCESS);
    ASSERT_EQ(KvCore_StrCatDynamicString(VI_NULL, &t.p, nullptr), VI_SUCCESS);
    ASSERT_EQ(KvCore_StrCatDynamicString(VI_NULL, &t.p, ""), VI_SUCCESS);
    EXPECT_EQ(t.str(), "CONF:BLU");
    // A null piece of text is skipped, but a null address of the text is an error.
    EXPECT_EQ(KvCore_StrCatDynamicString(VI_NULL, nullptr, "x"), KV_ERROR_NULL_POINTER);
}

TEST(ValueAppenders, PrefixValueAndSuffixInOneText) {
    Text t;
    // The smallest integers have no positive counterpart, so a conversion that simply negated the
    // value would overflow here.
    ASSERT_EQ(KvCore_StrCatViInt32(VI_NULL, &t.p, "A ", INT_MIN, ";"), VI_SUCCESS);
    // A null prefix or suffix adds nothing, so the minus sign directly follows the semicolon of
    // the call before.
    ASSERT_EQ(KvCore_StrCatViInt64(VI_NULL, &t.p, nullptr, LLONG_MIN, nullptr), VI_SUCCESS);
    ASSERT_EQ(KvCore_StrCatViReal64(VI_NULL, &t.p, " ", 2.5e-7, nullptr), VI_SUCCESS);
    ASSERT_EQ(KvCore_StrCatViReal64(VI_NULL, &t.p, ",", std::nan(""), "<"), VI_SUCCESS);
    EXPECT_EQ(t.str(), "A -2147483648;-9223372036854775808 2.5E-07,NAN<");
}

TEST(ValueAppenders, BooleanIsOnOnlyForOne) {
    // The value is compared with 1 and not tested for nonzero, so 2 and -1 give OFF, unlike in a C
    // condition.
    const struct {
        ViBoolean value;
        const char *text;
    } cases[] = {{1, " ON"}, {0, " OFF"}, {2, " OFF"}, {static_cast<ViBoolean>(-1), " OFF"}};
    for (const auto &c : cases) {
        Text t;
        ASSERT_EQ(KvCore_StrCatViBoolean(VI_NULL, &t.p, " ", c.value, nullptr), VI_SUCCESS);
        EXPECT_EQ(t.str(), c.text) << "value " << c.value;
    }
}

TEST(QuotedText, DoublesEmbeddedSingleQuotes) {
    // Two single quotes become six: each is doubled, which makes four, and one more is put at
    // either end. Double quotes pass unchanged, and null is written like the empty text.
    const struct {
        const char *value;
        const char *text;
    } cases[] = {
        {"it's", " 'it''s'"}, {"''", " ''''''"}, {"say \"hi\"", " 'say \"hi\"'"},
        {"", " ''"},          {nullptr, " ''"},
    };
    for (const auto &c : cases) {
        Text t;
        ASSERT_EQ(KvCoreInt_StrCatQuoted(VI_NULL, &t.p, " ", c.value, nullptr), VI_SUCCESS);
        EXPECT_EQ(t.str(), c.text);
    }
}

} // namespace
