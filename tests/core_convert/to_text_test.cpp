// ViBoolean and ViInt32 arrays to command text.
#include <limits>
#include <string>

#include "convert_fixture.h"

namespace converttest {
namespace {

using ArrayToText = SimulatedSession;

// Returns a copy of the text, so the array from the library can be released here. A null result
// becomes "<null>", since a std::string can't be made from a null pointer.
std::string booleanText(ViSession io, std::vector<ViBoolean> values, const char *prefix) {
    ViChar *text = nullptr;
    EXPECT_EQ(KvCore_Convert_ViBooleanArray_To_String(
                  io, values.data(), static_cast<ViInt32>(values.size()), prefix, &text),
              VI_SUCCESS);
    auto owned = own(text);
    return text ? text : "<null>";
}

TEST_F(ArrayToText, BooleansBecomeOnOffLists) {
    EXPECT_EQ(booleanText(io(), {1, 0, 1}, "CONF:X "), "CONF:X ON,OFF,ON");
    EXPECT_EQ(booleanText(io(), {2, 0xFFFF, 1}, nullptr), "OFF,OFF,ON"); // only 1 is on
    // With a count of 0 the result is the prefix alone, and the data pointer of an empty vector
    // may be null. A null pointer with a count above 0 is an error, as the last test shows.
    EXPECT_EQ(booleanText(io(), {}, "CONF:X "), "CONF:X ");
    EXPECT_EQ(booleanText(io(), {}, "LIST "), "LIST ");
    EXPECT_EQ(booleanText(io(), {}, "A,"), "A,"); // the prefix's own comma stays
    EXPECT_EQ(booleanText(io(), {}, nullptr), "");
}

// The result has 2 + 5000 * 3 + 4999 = 20001 characters, so the buffer must grow with the count.
TEST_F(ArrayToText, LongBooleanListsOutgrowTheMinimumBuffer) {
    std::vector<ViBoolean> values(5000, 0);
    std::string expected = "P ";
    for (size_t i = 0; i < values.size(); ++i) expected += i ? ",OFF" : "OFF";
    EXPECT_EQ(booleanText(io(), values, "P "), expected);
}

std::string integerText(ViSession io, ViInt32 count, std::vector<const ViInt32 *> arrays,
                        const char *prefix) {
    // Fills the list up to the six array parameters, so a test names just the leading ones; null
    // means that the array is absent.
    arrays.resize(6, nullptr);
    ViChar *text = nullptr;
    EXPECT_EQ(KvCore_Convert_ViInt32array_To_String(io, count, arrays[0], arrays[1], arrays[2],
                                                    arrays[3], arrays[4], arrays[5], prefix, &text),
              VI_SUCCESS);
    auto owned = own(text);
    return text ? text : "<null>";
}

// The index runs outside and the arrays inside, with absent arrays skipped without an empty place:
// a and b give 1,7 and then 2,8. A count of 2 leaves the third elements out.
TEST_F(ArrayToText, IntegerArraysInterleaveByIndex) {
    const ViInt32 a[] = {1, 2, 3};
    const ViInt32 b[] = {7, 8, 9};
    const ViInt32 c[] = {10, 20, 30};
    EXPECT_EQ(integerText(io(), 3, {a, nullptr, b}, nullptr), "1,7,2,8,3,9");
    EXPECT_EQ(integerText(io(), 2, {a, c}, "CONF:L "), "CONF:L 1,10,2,20");
    EXPECT_EQ(integerText(io(), 3, {nullptr, nullptr, nullptr, nullptr, nullptr, c}, ""),
              "10,20,30");
    EXPECT_EQ(integerText(io(), 0, {a, b}, "CONF:L "), "CONF:L ");
    EXPECT_EQ(integerText(io(), 3, {}, "CONF:L "), "CONF:L ");
    EXPECT_EQ(integerText(io(), 0, {}, nullptr), "");
}

// -2147483648 needs 11 characters, the most an Int32 can take. The text has 3000 * 11 + 3000 * 10
// digits and signs, 5999 commas and the prefix of 2: 69001 characters.
TEST_F(ArrayToText, WidestValuesInAllSixArraysFitTheBuffer) {
    constexpr ViInt32 kCount = 1000;
    std::vector<ViInt32> low(kCount, std::numeric_limits<ViInt32>::min());
    std::vector<ViInt32> high(kCount, std::numeric_limits<ViInt32>::max());
    std::string expected = "X ";
    for (ViInt32 i = 0; i < kCount; ++i)
        for (int k = 0; k < 6; ++k)
            expected += std::string(i || k ? "," : "") + (k % 2 ? "2147483647" : "-2147483648");
    EXPECT_EQ(
        integerText(io(), kCount,
                    {low.data(), high.data(), low.data(), high.data(), low.data(), high.data()},
                    "X "),
        expected);
}

TEST_F(ArrayToText, RefusesNegativeCountsAndMissingOutputs) {
    const ViInt32 a[] = {1};
    // Stays null through all the refused calls; the check at the end covers them together.
    ViChar *text = nullptr;
    EXPECT_EQ(KvCore_Convert_ViInt32array_To_String(io(), -1, a, nullptr, nullptr, nullptr, nullptr,
                                                    nullptr, nullptr, &text),
              KV_ERROR_INVALID_PARAMETER);
    EXPECT_EQ(takeError().primary, KV_ERROR_INVALID_PARAMETER);
    const ViBoolean flags[] = {1};
    EXPECT_EQ(KvCore_Convert_ViBooleanArray_To_String(io(), flags, -2, nullptr, &text),
              KV_ERROR_INVALID_PARAMETER);
    EXPECT_EQ(takeError().primary, KV_ERROR_INVALID_PARAMETER);
    EXPECT_EQ(KvCore_Convert_ViBooleanArray_To_String(io(), nullptr, 3, nullptr, &text),
              KV_ERROR_NULL_POINTER);
    EXPECT_EQ(takeError().primary, KV_ERROR_NULL_POINTER);
    EXPECT_EQ(KvCore_Convert_ViBooleanArray_To_String(io(), flags, 1, nullptr, nullptr),
              KV_ERROR_NULL_POINTER);
    EXPECT_EQ(text, nullptr);
}

} // namespace
} // namespace converttest
