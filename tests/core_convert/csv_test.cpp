// Comma-separated text to ViReal64, ViInt32 and ViBoolean arrays.
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <random>

#include "convert_fixture.h"

namespace converttest {
namespace {

using CsvConversion = SimulatedSession;

template <typename T> std::vector<T> asVector(const T *array, ViInt32 count) {
    return std::vector<T>(array, array + count);
}

// The values are copied into the returned vector before the owner frees the core's array.
std::vector<double> realsOf(ViSession io, const char *text) {
    ViReal64 *array = nullptr;
    ViInt32 count = -1;
    // A fatal ASSERT needs a function returning void, so this helper can only use EXPECT.
    EXPECT_EQ(Kv_ConvertCsvStringToViReal64Array(io, text, &array, &count), VI_SUCCESS) << text;
    auto owned = own(array);
    return asVector(array, count);
}

TEST_F(CsvConversion, RealPiecesAreParsedOneByOne) {
    struct Case {
        const char *text;
        std::vector<double> expected;
    };
    // White space at the two ends of the text is dropped: without that "UFL\n" would be no word
    // and read as 0, not -1e299. An empty piece counts as 0, also after a last comma, so "7,"
    // gives two values.
    const Case cases[] = {
        {"1.5,2.5,NAN", {1.5, 2.5, 9.91e37}},
        {" 1,2 ", {1.0, 2.0}},
        {"\t\r\n-1e3,+0x10,INF,-INF,OFL,UFL\n",
         {-1000.0, 16.0, INFINITY, -INFINITY, 1e299, -1e299}},
        {"1,,3", {1.0, 0.0, 3.0}},
        {",", {0.0, 0.0}},
        {"7,", {7.0, 0.0}},
        {"1 ,2", {1.0, 2.0}}, // a number's longest prefix ignores what follows it
        {"x,NAV", {0.0, 9.91e37}},
        {"42", {42.0}},
    };
    for (const Case &c : cases) EXPECT_EQ(realsOf(io(), c.text), c.expected) << c.text;
}

TEST_F(CsvConversion, PiecesAreNotTrimmedSoASpacedWordIsReadAsANumber) {
    // The second piece is " NAN" with its space. It matches no word, and the number reading then
    // gives a real NaN.
    std::vector<double> values = realsOf(io(), "1, NAN");
    ASSERT_EQ(values.size(), 2u);
    EXPECT_TRUE(std::isnan(values[1])); // not the not-a-number word's 9.91e37
}

TEST_F(CsvConversion, EmptyTextGivesNoValuesAndOneZeroElement) {
    // The blank text is trimmed to nothing and must act like the empty one. The array still has
    // one zero element, so a caller that reads element 0 without looking at the count gets a
    // defined value.
    for (const char *text : {"", "  \n"}) {
        ViReal64 *reals = nullptr;
        ViInt32 count = -1;
        ASSERT_EQ(Kv_ConvertCsvStringToViReal64Array(io(), text, &reals, &count), VI_SUCCESS);
        auto ownedReals = own(reals);
        EXPECT_EQ(count, 0);
        ASSERT_NE(reals, nullptr);
        EXPECT_EQ(reals[0], 0.0);

        ViBoolean *booleans = nullptr;
        ASSERT_EQ(KvCore_Convert_String_To_ViBooleanArray(io(), text, &booleans, &count),
                  VI_SUCCESS);
        auto ownedBooleans = own(booleans);
        EXPECT_EQ(count, 0);
        EXPECT_EQ(booleans[0], VI_FALSE);
    }
}

TEST_F(CsvConversion, IntegerAndBooleanPieces) {
    ViInt32 *integers = nullptr;
    ViInt32 count = 0;
    // OFL gives one below the maximum. -3E9 is outside 32 bits and INV is a not-a-number word, so
    // both give the minimum; 3.7 is cut to 3.
    ASSERT_EQ(
        KvCore_Convert_String_To_ViInt32Array(io(), "1,#HFF,3.7,OFL,,-3E9,INV", &integers, &count),
        VI_SUCCESS);
    auto ownedIntegers = own(integers);
    EXPECT_EQ(asVector(integers, count),
              (std::vector<ViInt32>{1, 255, 3, 2147483646, 0, std::numeric_limits<ViInt32>::min(),
                                    std::numeric_limits<ViInt32>::min()}));

    ViBoolean *booleans = nullptr;
    ASSERT_EQ(
        KvCore_Convert_String_To_ViBooleanArray(io(), "ON,OFF,1,0,TRUE,,2,none", &booleans, &count),
        VI_SUCCESS);
    auto ownedBooleans = own(booleans);
    EXPECT_EQ(asVector(booleans, count), (std::vector<ViBoolean>{1, 0, 1, 0, 1, 0, 1, 0}));
}

TEST_F(CsvConversion, NullPointersAreRefusedWithTheirTexts) {
    ViReal64 *reals = nullptr;
    ViInt32 *integers = nullptr;
    ViInt32 count = 0;
    struct Case {
        std::function<ViStatus()> call;
        const char *message;
    };
    // The lambdas hold references and run only in the loop below. The first two cases expect the
    // same text, whichever pointer is null.
    const Case cases[] = {
        {[&] { return Kv_ConvertCsvStringToViReal64Array(io(), nullptr, &reals, &count); },
         "Kv_ConvertCsvStringToViReal64Array: NULL inputString or dblArray pointer"},
        {[&] { return Kv_ConvertCsvStringToViReal64Array(io(), "1", nullptr, &count); },
         "Kv_ConvertCsvStringToViReal64Array: NULL inputString or dblArray pointer"},
        {[&] { return KvCore_Convert_String_To_ViInt32Array(io(), nullptr, &integers, &count); },
         "Kv_ConvertCsvStringToViInt32Array: NULL inputString or outIntArray pointer"},
        {[&] { return KvCore_Convert_String_To_ViBooleanArray(io(), "1", nullptr, &count); },
         "KvCore_Convert_String_To_ViBooleanArray: NULL inputString or booleanArray pointer"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.call(), KV_ERROR_NULL_POINTER);
        // Taking the error also clears it, so a case cannot pass on the message left by the one
        // before.
        Recorded error = takeError();
        EXPECT_EQ(error.primary, KV_ERROR_NULL_POINTER);
        EXPECT_EQ(error.elaboration, c.message);
    }
    // A refused call leaves the output pointer as it was, so there is nothing to free here.
    EXPECT_EQ(reals, nullptr);
    EXPECT_EQ(integers, nullptr);
}

TEST_F(CsvConversion, LargeReplyKeepsEveryValueExactly) {
    constexpr int kValues = 200000;
    // The fixed seed makes a failure repeatable.
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> spread(-1e6, 1e6);
    std::vector<double> expected(kValues);
    std::string text;
    char piece[32];
    for (int i = 0; i < kValues; ++i) {
        expected[i] = spread(random);
        // Seventeen significant digits bring a double back exactly, and with comma, sign, point
        // and exponent they stay below the 32 bytes of piece. The first value has no comma, which
        // would add an empty piece.
        std::snprintf(piece, sizeof piece, i ? ",%.17g" : "%.17g", expected[i]);
        text += piece;
    }
    EXPECT_EQ(realsOf(io(), text.c_str()), expected);
}

} // namespace
} // namespace converttest
