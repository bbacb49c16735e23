// Response-word and number parsers.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <iterator>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <locale.h>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "convert/internal.h"
#include "kvcore/kvcore.h"

namespace {

// The integer parsers also return the minimum for numbers out of range on either side, for
// not-a-number and for minus infinity, so a caller cannot tell these from a true minimum.
constexpr ViInt32 kInt32Min = std::numeric_limits<ViInt32>::min();
constexpr ViInt32 kInt32Max = std::numeric_limits<ViInt32>::max();
constexpr ViInt64 kInt64Min = std::numeric_limits<ViInt64>::min();
constexpr ViInt64 kInt64Max = std::numeric_limits<ViInt64>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Words in the same list share one result per parser, as given by valuesOf.
enum class List { NotANumber, PlusInfinity, MinusInfinity, Overflow, Underflow };

struct WordCase {
    const char *word;
    List list;
};

// Letter case counts, and only the spellings listed here are words: "+inf" and "-inf" are in the
// table but "inf" is not, which a test below relies on. The strict parser tests use the table too,
// so a new word here is expected of the strict parsers as well.
const WordCase kNumberWords[] = {
    {"Nan", List::NotANumber},
    {"NAN", List::NotANumber},
    {"nan", List::NotANumber},
    {"NaN", List::NotANumber},
    {"N/A", List::NotANumber},
    {"n/a", List::NotANumber},
    {"---", List::NotANumber},
    {"NAV", List::NotANumber},
    {"NaV", List::NotANumber},
    {"NCAP", List::NotANumber},
    {"DTX", List::NotANumber},
    {"INV", List::NotANumber},
    {"NONE", List::NotANumber},
    {"none", List::NotANumber},
    {"None", List::NotANumber},
    {"UND", List::NotANumber},
    {"Inf", List::PlusInfinity},
    {"INF", List::PlusInfinity},
    {"INFINITY", List::PlusInfinity},
    {"+inf", List::PlusInfinity},
    {"+Infinity", List::PlusInfinity},
    {"+infinity", List::PlusInfinity},
    {"+Inf", List::PlusInfinity},
    {"+INF", List::PlusInfinity},
    {"+INFINITY", List::PlusInfinity},
    {"-Inf", List::MinusInfinity},
    {"-INF", List::MinusInfinity},
    {"-INFINITY", List::MinusInfinity},
    {"-inf", List::MinusInfinity},
    {"-Infinity", List::MinusInfinity},
    {"-infinity", List::MinusInfinity},
    {"OFL", List::Overflow},
    {"ofl", List::Overflow},
    {"Ofl", List::Overflow},
    {"OK", List::Overflow},
    {"ULEU", List::Overflow},
    {"Uleu", List::Overflow},
    {"UFL", List::Underflow},
    {"ufl", List::Underflow},
    {"Ufl", List::Underflow},
    {"OFF", List::Underflow},
    {"Off", List::Underflow},
    {"DC", List::Underflow},
    {"ULEL", List::Underflow},
    {"Ulel", List::Underflow},
};

struct ListValues {
    ViInt32 int32;
    ViInt64 int64;
    double real;
};

// Overflow and underflow lie one step inside the integer range, which keeps them apart from the
// infinities: OFL gives 2147483646 where INF gives 2147483647, and UFL gives -2147483647 where
// -INF gives -2147483648.
ListValues valuesOf(List list) {
    switch (list) {
    case List::NotANumber:
        return {kInt32Min, kInt64Min, 9.91e37};
    case List::PlusInfinity:
        return {kInt32Max, kInt64Max, kInf};
    case List::MinusInfinity:
        return {kInt32Min, kInt64Min, -kInf};
    case List::Overflow:
        return {kInt32Max - 1, kInt64Max - 1, 1e299};
    case List::Underflow:
        return {kInt32Min + 1, kInt64Min + 1, -1e299};
    }
    // Every enumerator returns inside the switch; this line only keeps the function from ending
    // without a value.
    return {};
}

TEST(NumberWords, EveryWordGivesItsListValueInEachParser) {
    for (const WordCase &c : kNumberWords) {
        SCOPED_TRACE(c.word);
        ListValues expected = valuesOf(c.list);
        EXPECT_EQ(KvCore_ParseViInt32(c.word), expected.int32);
        EXPECT_EQ(KvCore_ParseViInt64(c.word), expected.int64);
        EXPECT_EQ(KvCore_ParseViReal64(c.word), expected.real);
    }
}

TEST(NumberWords, OnlyTheWholeExactWordMatches) {
    // A line feed, a different letter case or a longer text is no word: the text is read
    // as a number instead, where these forms give 0, infinity or not-a-number.
    EXPECT_EQ(KvCore_ParseViInt32("INV\n"), 0);
    // "OK" would give 2147483646; "Ok" is no word and has no digits, so it gives 0.
    EXPECT_EQ(KvCore_ParseViInt32("Ok"), 0);
    EXPECT_EQ(KvCore_ParseViInt32("OFL "), 0);
    EXPECT_EQ(KvCore_ParseViInt32("inf"),
              kInt32Min); // "inf" is no word; infinity reads as the minimum
    // As a word this would give the maximum. With the line feed it is read as a number, whose
    // infinite value is out of range and gives the minimum.
    EXPECT_EQ(KvCore_ParseViInt64("INFINITY\n"), kInt64Min);
    EXPECT_TRUE(std::isnan(KvCore_ParseViReal64("NAN\n")));
    EXPECT_EQ(KvCore_ParseViReal64("nAv"), 0.0);
    EXPECT_EQ(KvCore_ParseViReal64("OFL\n"), 0.0);
    // The leading space prevents the word match, but the number reading skips it and arrives at
    // the same infinity.
    EXPECT_EQ(KvCore_ParseViReal64(" -INF"), -kInf);
}

TEST(BooleanParse, WordListsAndNumbers) {
    const char *trueWords[] = {"1",  "TRUE", "True", "true", "VI_TRUE", "ON",
                               "On", "on",   "ALL",  "All",  "all"};
    const char *falseWords[] = {"0",   "FALSE", "False", "false", "VI_FALSE", "OFF",
                                "Off", "off",   "NONE",  "None",  "none"};
    for (const char *w : trueWords) EXPECT_EQ(KvCore_ParseViBoolean(w), VI_TRUE) << w;
    for (const char *w : falseWords) EXPECT_EQ(KvCore_ParseViBoolean(w), VI_FALSE) << w;

    struct Case {
        const char *text;
        ViBoolean expected;
    };
    // A text that is no boolean word is true when its number, cut to an integer, is above zero:
    // "0.9" becomes 0 and is false, "1.5" becomes 1 and is true. The 23-digit number must be true
    // although the 32-bit parser turns numbers that large into its negative minimum.
    const Case numbers[] = {
        {"2", VI_TRUE},     {" +7", VI_TRUE},
        {"-3", VI_FALSE},   {"0.9", VI_FALSE},
        {"1.5", VI_TRUE},   {"ON\n", VI_FALSE},
        {"tRUE", VI_FALSE}, {"", VI_FALSE},
        {"00001", VI_TRUE}, {"99999999999999999999999", VI_TRUE},
        {"-0", VI_FALSE},
    };
    for (const Case &c : numbers) EXPECT_EQ(KvCore_ParseViBoolean(c.text), c.expected) << c.text;
    EXPECT_EQ(KvCore_ParseViBoolean(nullptr), VI_FALSE);
}

struct Int32Case {
    const char *text;
    ViInt32 expected;
};

TEST(Int32Parse, DecimalRadixAndRangeRules) {
    // Decimal text is cut toward zero, and a result outside the range gives the minimum. The case
    // 2147483647.999999999999 shows why the digits themselves must be used: doubles near 2^31 are
    // about 2.4e-7 apart or wider, so a double would round to 2147483648 and fall out of range.
    // Radix forms follow another rule, with their bits kept: "#HFFFFFFFF" is 4294967295 unsigned
    // and is stored as -1, and "#Q17" is 1 * 8 + 7 = 15.
    const Int32Case cases[] = {
        {"", 0},
        {"3.7", 3},
        {"-3.7", -3},
        {"-0.9", 0},
        {"3E9", kInt32Min},
        {"2147483647", kInt32Max},
        {"2147483647.999999999999", kInt32Max}, // truncated from its digits, not rounded up
        {"2147483648", kInt32Min},
        {"-2147483648", kInt32Min},
        {"-2147483648.9", kInt32Min},
        {"-2147483647", -2147483647},
        {"-2147483649", kInt32Min},
        {"1e3", 1000},
        {"1.9E1", 19},
        {"+42", 42},
        {"  \t12", 12},
        {"12abc", 12},
        {"1e", 1},
        {"0x1A", 26}, // hexadecimal floating form
        {".5", 0},
        {"abc", 0},
        {"-", 0},
        {"1e400", kInt32Min},
        {"nan", kInt32Min},
        {"123456789012345678901234567890", kInt32Min},
        // radix forms, read as an unsigned 32-bit number and stored as it is
        {"#HFF", 255},
        {"#HFF\n", 255},
        {"#Hff", 255},
        {"#HFFFFFFFF", -1},
        {"#H80000000", kInt32Min},
        {"#H1FFFFFFFF", -1}, // too large for the width: saturates
        {"#H", 0},
        {"#HG1", 0},
        {"#Q17", 15},
        {"#O777", 511},
        {"#O8", 0},
        {"#B101", 5},
        {"#B1 0 1", 5},
        {"#B2", 0},
        {"#hFF", 0}, // radix letters are upper case
        {"#X12", 0},
        {"#", 0},
        {"#12", 0},
        {" #HFF", 0}, // a leading space makes it decimal text
    };
    for (const Int32Case &c : cases) EXPECT_EQ(KvCore_ParseViInt32(c.text), c.expected) << c.text;
    EXPECT_EQ(KvCore_ParseViInt32(nullptr), 0);
}

struct Int64Case {
    const char *text;
    ViInt64 expected;
};

TEST(Int64Parse, KeepsEveryDigitAndUsesTheFullWidth) {
    // 9007199254740993 is 2^53 + 1, which a double would turn into ...992, so the digits must not
    // pass through one. "#H10000000000000000" is 2^64, one past the unsigned range; it saturates
    // to all ones and reads as -1.
    const Int64Case cases[] = {
        {"9007199254740993", 9007199254740993LL}, // not representable as a double
        {"9223372036854775807", kInt64Max},
        {"9223372036854775807.9", kInt64Max},
        {"9223372036854775808", kInt64Min},
        {"-9223372036854775808", kInt64Min},
        {"-9223372036854775807", -9223372036854775807LL},
        {"18446744073709551616", kInt64Min},
        {"9.3e18", kInt64Min},
        {"-9.2e18", -9200000000000000000LL},
        {"3E9", 3000000000LL},
        {"-3.7", -3},
        {"#HFFFFFFFF", 4294967295LL},
        {"#HFFFFFFFFFFFFFFFF", -1},
        {"#H8000000000000000", kInt64Min},
        {"#H10000000000000000", -1},
        {"#Q1777777777777777777777", -1},
        {"#B1111111111111111111111111111111111111111111111111111111111111110", -2},
        {"", 0},
    };
    for (const Int64Case &c : cases) EXPECT_EQ(KvCore_ParseViInt64(c.text), c.expected) << c.text;
}

TEST(BinaryDigits, SkipSpacesAndStopAtOtherCharacters) {
    // Digits are taken from the highest bit down and spaces between them are skipped, so "  1 0 1
    // 1" is 1011, or 11. Any other character ends the number: "10\n11" stops after 10 and gives 2.
    // A run of ones that fills or exceeds the width gives -1, while leading zeros use up no width.
    const Int64Case cases[] = {
        {"101", 5},
        {"  1 0 1  1", 11},
        {"1012", 5},
        {"10\n11", 2},
        {"", 0},
        {"x101", 0},
        {"1111111111111111111111111111111111111111111111111111111111111111", -1},
        {"11111111111111111111111111111111111111111111111111111111111111111", -1},
        {"0000000000000000000000000000000000000000000000000000000000000000000000011", 3},
    };
    for (const Int64Case &c : cases)
        EXPECT_EQ(KvCore_ParseBinaryDigits(c.text), c.expected) << c.text;
    EXPECT_EQ(KvCore_ParseBinaryDigits(nullptr), 0);
}

struct RealCase {
    const char *text;
    double expected;
};

TEST(Real64Parse, LongestPrefixOfEveryNumberForm) {
    // An exponent without digits is not part of the number, so "1e+" is 1, and "0x" without
    // hexadecimal digits is just the 0 before the x. Two signs leave no number and give 0.
    // "-0x1.8p1" is -(1.5 * 2) = -3. Too large a number becomes infinity, too small a one 0, but
    // the smallest subnormal, 4.9e-324, is kept.
    const RealCase cases[] = {
        {"", 0.0},
        {"1.5", 1.5},
        {"+1.5", 1.5},
        {"-2.5E-3", -2.5e-3},
        {" \t\n2.5e3x", 2500.0},
        {"1e", 1.0},
        {"1e+", 1.0},
        {"1.e2", 100.0},
        {".5", 0.5},
        {"-.5e1", -5.0},
        {"+-1", 0.0},
        {"--1", 0.0},
        {"+", 0.0},
        {"abc", 0.0},
        {"0x1p3", 8.0},
        {"-0x1.8p1", -3.0},
        {"+0X10", 16.0},
        {"0x", 0.0},
        {"0xg", 0.0},
        {"1e400", kInf},
        {"-1e400", -kInf},
        {"1e-400", 0.0},
        {"4.9e-324", 4.9e-324},
        {"infinity and more", kInf},
        {"-inF", -kInf},
        {"2402000000", 2402000000.0},
        {"0.1000000000000000055511151231257827", 0.1},
        {"1,5", 1.0},
        {"9.91E37", 9.91e37},
    };
    for (const RealCase &c : cases) EXPECT_EQ(KvCore_ParseViReal64(c.text), c.expected) << c.text;
    // NaN is unequal to itself, so these cases cannot stand in the table.
    EXPECT_TRUE(std::isnan(KvCore_ParseViReal64("nan(123)")));
    EXPECT_TRUE(std::isnan(KvCore_ParseViReal64("-NAN")));
    EXPECT_EQ(KvCore_ParseViReal64(nullptr), 0.0);
}

// The reference reading: strtod in the "C" locale on a terminated copy of the range.
double referenceReading(const std::string &text) {
    // The locale is made once, on the first call, and kept for the life of the process. Passing it
    // explicitly keeps the reference independent of the process locale.
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return strtod_l(text.c_str(), nullptr, c);
}

// Comparing the bytes tells -0.0 from 0.0, which == would not. NaNs count as equal whatever their
// sign or payload.
bool sameReading(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

// Random texts over the characters numbers are made of, cut at a random point: the reading
// must equal strtod's reading of the cut text and never look past the cut.
TEST(Real64Parse, MatchesTheStandardReadingOnRandomTextsWithinTheirRange) {
    // These characters can form decimal and hexadecimal numbers, infinities and nan(...) texts,
    // along with broken pieces of them. Repeated characters, such as 9, come up more often.
    const std::string alphabet = "0123456789999+-..eEeExXpPaAbfFiInNtTyY( )_,\t";
    std::mt19937 random(20261222);
    for (int i = 0; i < 50000; ++i) {
        std::string text;
        size_t length = random() % 24;
        for (size_t k = 0; k < length; ++k) text += alphabet[random() % alphabet.size()];
        // About a third of the texts get an integer and a point in front, so that numbers with
        // many digits are met as well.
        if (random() % 3 == 0) text = std::to_string(random()) + "." + text;
        // The modulus is size + 1, so the cut may fall at either end: 0 gives an empty range, and
        // the full size keeps the whole text.
        size_t cut = text.empty() ? 0 : random() % (text.size() + 1);
        // The copy has exactly the cut length and no terminator, so a parser that relied on a
        // closing zero would run off the buffer.
        std::vector<char> exact(text.begin(), text.begin() + static_cast<long>(cut));
        double got = KvCoreInt_ReadFloatPrefix(exact.data(), exact.data() + exact.size());
        double want = referenceReading(text.substr(0, cut));
        ASSERT_TRUE(sameReading(got, want))
            << "text '" << text.substr(0, cut) << "' got " << got << " want " << want;
    }
}

TEST(Real64Parse, RoundTripsShortestAndFullPrecisionDecimals) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        // Random bits, unlike random values, spread over all exponents, so very large, very small
        // and subnormal numbers are met too.
        uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        // About one pattern in 2048 is an infinity or NaN, which has no decimal digits to read
        // back.
        if (!std::isfinite(value)) continue;
        char text[40];
        std::snprintf(text, sizeof text, "%.17g", value);
        ASSERT_TRUE(sameReading(KvCore_ParseViReal64(text), value)) << text;
    }
}

// The strict parsers accept a text exactly when it is one <NRf> number with white space
// around it, or a number word (and, for integers, a radix form), and then give the value
// of the lenient parsers; anything else leaves the output untouched.
bool isNrf(const std::string &text) {
    // Compiled once, as it is used for tens of thousands of texts. Digits are needed on at least
    // one side of the point, so "5." and ".5" match and "." does not. An exponent needs digits
    // too: "1e" is refused here, while the lenient parser reads it as 1.
    static const std::regex nrf(
        R"([ \t\n\v\f\r]*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?[ \t\n\v\f\r]*)");
    return std::regex_match(text, nrf);
}

// The text must be the word alone: "NAN " gives false, since no white space is removed first.
bool isNumberWord(const std::string &text) {
    for (const WordCase &c : kNumberWords)
        if (text == c.word) return true;
    return false;
}

TEST(StrictParse, AcceptsExactlyNumbersAndNumberWords) {
    const std::string alphabet = "0123456789+-..eEeExXaAfFiInN( ),\t#H";
    std::mt19937 random(20261224);
    std::vector<std::string> texts;
    // Every word is added by hand because random texts would seldom hit one.
    for (const WordCase &c : kNumberWords) texts.push_back(c.word);
    for (int i = 0; i < 50000; ++i) {
        std::string text;
        size_t length = random() % 12;
        for (size_t k = 0; k < length; ++k) text += alphabet[random() % alphabet.size()];
        texts.push_back(text);
    }
    for (const std::string &text : texts) {
        std::vector<char> exact(text.begin(), text.end());
        const char *first = exact.data(), *last = exact.data() + exact.size();
        const bool number = isNrf(text) || isNumberWord(text);
        // A value that tells whether a refused text left the output alone.
        ViReal64 real = -7.5;
        ASSERT_EQ(KvCoreInt_ParseStrictViReal64(first, last, &real), number ? VI_TRUE : VI_FALSE)
            << "'" << text << "'";
        // An accepted text must give the lenient parser's result down to the sign of zero.
        ASSERT_TRUE(sameReading(real, number ? KvCoreInt_ParseViReal64(first, last) : -7.5))
            << "'" << text << "'";
        // Neither isNrf nor isNumberWord knows radix forms, yet the integer parser accepts some,
        // so the expected answer would be wrong for them. The real parser has already been checked
        // to refuse these texts.
        if (text.starts_with("#")) continue; // radix forms: below
        ViInt32 integer = -7;
        ASSERT_EQ(KvCoreInt_ParseStrictViInt32(first, last, &integer), number ? VI_TRUE : VI_FALSE)
            << "'" << text << "'";
        ASSERT_EQ(integer, number ? KvCoreInt_ParseViInt32(first, last) : -7) << "'" << text << "'";
    }
}

// The quick road over comma-separated fields reads a leading run of them, each with the
// value the strict parser gives it and never one the strict parser refuses; it writes no
// element past the run, and tells where the run's last field ends.
TEST(StrictParse, PlainDecimalFieldsAreAQuickRoadOfTheStrictParser) {
    // The comma is listed three times so that many texts have several fields, some of them more
    // than the capacity of six.
    const std::string alphabet = "0123456789+-..eE,,, \tnNaAV#x";
    std::mt19937 random(20261225);
    constexpr ViInt32 kCapacity = 6;
    for (int i = 0; i < 50000; ++i) {
        std::string text;
        size_t length = random() % 24;
        for (size_t k = 0; k < length; ++k) text += alphabet[random() % alphabet.size()];
        std::vector<char> exact(text.begin(), text.end());
        const char *first = exact.data(), *last = exact.data() + exact.size();
        // The extra element lies past the capacity passed to the reader and shows a write beyond
        // it.
        ViReal64 values[kCapacity + 1];
        std::fill(std::begin(values), std::end(values), -7.5);
        const char *next = nullptr;
        const ViInt32 count =
            KvCoreInt_ReadPlainDecimalFields(first, last, values, kCapacity, &next);
        ASSERT_GE(count, 0);
        ASSERT_LE(count, kCapacity);
        const char *field = first;
        // Walks the same fields with the strict parser. How long the run must be is not checked:
        // the quick reader may stop early, even at 0, but a field it counts must be acceptable.
        // For "1," a count of 2 would fail, because the empty second field is no number.
        for (ViInt32 k = 0; k < count; ++k) {
            const char *comma = std::find(field, last, ',');
            ViReal64 strict = -7.5;
            ASSERT_TRUE(KvCoreInt_ParseStrictViReal64(field, comma, &strict))
                << "'" << text << "' field " << k;
            ASSERT_TRUE(sameReading(values[k], strict)) << "'" << text << "' field " << k;
            // The end pointer names the comma after the last field read, or the end of the text,
            // and not the start of the next field. It is not checked for an empty run.
            if (k == count - 1) {
                ASSERT_EQ(next, comma) << "'" << text << "'";
            }
            // Without a comma the field start stays at the end, since one step more would leave
            // the buffer.
            field = comma == last ? last : comma + 1;
        }
        for (ViInt32 k = count; k <= kCapacity; ++k) ASSERT_EQ(values[k], -7.5) << "'" << text;
    }
}

TEST(StrictParse, IntegersTakeWholeRadixForms) {
    // White space may follow a radix form but not precede it, and spaces may stand between binary
    // digits but not right after the B: "#B1 1" is 3, "#B 1" is refused. "#H" without digits is
    // refused as well, where the lenient parser gives 0, the same as for a real zero.
    const struct {
        const char *text;
        bool accepted;
        ViInt32 value;
    } cases[] = {
        {"#H1F", true, 31},   {"#h1F", false, 0}, {"#Q17 ", true, 15}, {"#O7", true, 7},
        {"#B1 1", true, 3},   {"#B 1", false, 0}, {"#H", false, 0},    {"#HG", false, 0},
        {"#H1F x", false, 0}, {"#A12", false, 0}, {"#12", false, 0},   {" #H1", false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        ViInt32 value = -7;
        // The end pointer leaves out the terminating zero, which is not part of the text to
        // accept.
        EXPECT_EQ(KvCoreInt_ParseStrictViInt32(c.text, c.text + std::strlen(c.text), &value),
                  c.accepted ? VI_TRUE : VI_FALSE);
        EXPECT_EQ(value, c.accepted ? c.value : -7);
    }
}

TEST(RangeParsers, ReadOnlyWithinTheRange) {
    // The characters after the range would change every result if they were read.
    const char text[] = "12345,#HFF,ON";
    // Two characters give 12; reading on would give 12345.
    EXPECT_EQ(KvCoreInt_ParseViInt32(text, text + 2), 12);
    // The range is "#HF", or 15; with the next F it would be 255.
    EXPECT_EQ(KvCoreInt_ParseViInt64(text + 6, text + 9), 15);
    EXPECT_EQ(KvCoreInt_ParseViReal64(text, text + 3), 123.0);
    // One character more would make this the true word "ON".
    EXPECT_EQ(KvCoreInt_ParseViBoolean(text + 11, text + 12), VI_FALSE); // "O"
    // An empty range reads as 0, like an empty text.
    EXPECT_EQ(KvCoreInt_ParseViInt32(text, text), 0);
    const char hex[] = "0x1p4";
    // The exponent digit lies just outside the range; with it the value would be 1 * 2^4 = 16.
    EXPECT_EQ(KvCoreInt_ReadFloatPrefix(hex, hex + 4), 1.0); // "0x1p" reads as 0x1
}

} // namespace
