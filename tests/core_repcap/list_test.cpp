// List elements, and the ids and fragments of a repeated-capability row at an index.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "session_errors.h"

namespace {

using errortest::takeError;

// The start is the 0-based offset of the element within the list text. For cases that expect a
// failure, element and start are fillers and are not compared.
struct ListCase {
    const char *label;
    const char *list;
    char delimiter;
    ViInt32 index;
    ViInt32 bufferSize;
    ViStatus status;
    const char *element;
    ViInt32 start;
};

class ListElement : public testing::TestWithParam<ListCase> {};

TEST_P(ListElement, CopiesElementAndStart) {
    const ListCase &c = GetParam();
    char buffer[32];
    std::memset(buffer, 'x', sizeof buffer);
    // No case expects -7, so a start that was never written shows up as a mismatch.
    ViInt32 start = -7;
    EXPECT_EQ(KvCore_GetListElement(c.list, c.delimiter, c.index, buffer, c.bufferSize, &start),
              c.status);
    // After a failure just the status is checked. What the buffer and start then hold is left
    // open.
    if (c.status != VI_SUCCESS) return;
    EXPECT_STREQ(buffer, c.element);
    // When "alpha" is cut to 4 bytes, "alp" and its terminator fill positions 0 to 3, so position
    // 4 must still hold the filler.
    EXPECT_EQ(buffer[std::strlen(c.element) + 1], 'x'); // nothing written past the text
    EXPECT_EQ(start, c.start);
}

// Elements are counted from 0 and may be empty: in "a,,c" index 1 is an empty text starting at 2,
// and an empty list has one empty element at index 0. Just the given delimiter separates, so with
// ';' the text "a,b;c" has "c" as its second element, at 4. A small buffer cuts the element and
// still succeeds, down to size 1, which holds the terminator alone. Size 0 is refused.
INSTANTIATE_TEST_SUITE_P(
    Lists, ListElement,
    testing::Values(ListCase{"First", "i1,i2,i3", ',', 0, 32, VI_SUCCESS, "i1", 0},
                    ListCase{"Middle", "i1,i22,i3", ',', 1, 32, VI_SUCCESS, "i22", 3},
                    ListCase{"Last", "i1,i2,i3", ',', 2, 32, VI_SUCCESS, "i3", 6},
                    ListCase{"PastEnd", "i1,i2,i3", ',', 3, 32, KV_ERROR_INDEX_OUT_OF_RANGE, "", 0},
                    ListCase{"NegativeIndex", "i1,i2", ',', -1, 32, KV_ERROR_INDEX_OUT_OF_RANGE, "",
                             0},
                    ListCase{"EmptyElement", "a,,c", ',', 1, 32, VI_SUCCESS, "", 2},
                    ListCase{"EmptyList", "", ',', 0, 32, VI_SUCCESS, "", 0},
                    ListCase{"OtherDelimiter", "a,b;c", ';', 1, 32, VI_SUCCESS, "c", 4},
                    ListCase{"CutToBuffer", "alpha,beta", ',', 0, 4, VI_SUCCESS, "alp", 0},
                    ListCase{"SizeOneGivesEmpty", "alpha", ',', 0, 1, VI_SUCCESS, "", 0},
                    ListCase{"SizeZero", "alpha", ',', 0, 0, KV_ERROR_INVALID_PARAMETER, "", 0},
                    ListCase{"NullList", nullptr, ',', 0, 32, KV_ERROR_NULL_POINTER, "", 0}),
    [](const testing::TestParamInfo<ListCase> &test) { return test.param.label; });

TEST(ListElementBuffer, NullBufferAndNoErrorRecorded) {
    scripted::Script script;
    // Clears the error kept for calls without a session, so that one left by another test cannot
    // fail the last check.
    KvCore_ClearErrorInfo(VI_NULL);
    EXPECT_EQ(KvCore_GetListElement("a,b", ',', 0, nullptr, 8, nullptr), KV_ERROR_NULL_POINTER);
    char buffer[8];
    // The start output is optional: null is passed for it here and in the call before.
    EXPECT_EQ(KvCore_GetListElement("a,b", ',', 5, buffer, 8, nullptr),
              KV_ERROR_INDEX_OUT_OF_RANGE);
    // The list function returns its status without recording it. Recording is left to callers such
    // as the row lookups tested below.
    EXPECT_EQ(takeError(VI_NULL).primary, 0);
}

class RepCapRowAtIndex : public errortest::SessionTest {};

// The position is the element's offset in the id list. Before i16 stand i1 to i9 with their
// commas, 9 times 3 characters, and i10 to i15, 6 times 4, which makes 51.
TEST_F(RepCapRowAtIndex, NamesAndCommandsByIndex) {
    char buffer[16];
    ViInt32 position = -1;
    EXPECT_EQ(
        GetRepCapNameAtIndex(io(), repCapRow("instance"), 15, sizeof buffer, buffer, &position),
        VI_SUCCESS);
    EXPECT_STREQ(buffer, "i16");
    EXPECT_EQ(position, 51);
    // The same index is used on both lists of the row, because an id and its command fragment
    // belong together by position and not by spelling: "resSGACP" goes with "SGAC".
    EXPECT_EQ(GetRepCapCmdAtIndex(io(), repCapRow("Result"), 11, sizeof buffer, buffer, nullptr),
              VI_SUCCESS);
    EXPECT_STREQ(buffer, "SGAC");
    EXPECT_EQ(GetRepCapNameAtIndex(io(), repCapRow("Result"), 11, sizeof buffer, buffer, nullptr),
              VI_SUCCESS);
    EXPECT_STREQ(buffer, "resSGACP");
}

TEST_F(RepCapRowAtIndex, IndexPastEndRecordsRangeOfTheList) {
    struct Case {
        const char *rowName;
        bool names;
        ViInt32 index;
        const char *elaboration;
    };
    // The valid range is worked out from the list that was searched, so 14 results give 0..13. A
    // negative index fails in the same way as one past the end. The function name and the counted
    // list in the text tell the two lookups apart.
    const Case cases[] = {
        {"instance", true, 16,
         "GetRepCapNameAtIndex: 0-based index 16 is out of range. Valid range: 0..15 "
         "(RepCapName count is 16)"},
        {"Segment", false, 48,
         "GetRepCapCmdAtIndex: 0-based index 48 is out of range. Valid range: 0..47 "
         "(RepCapCmds count is 48)"},
        {"Result", true, -1,
         "GetRepCapNameAtIndex: 0-based index -1 is out of range. Valid range: 0..13 "
         "(RepCapName count is 14)"},
    };
    for (const Case &c : cases) {
        char buffer[16];
        // Both lookups have the same signature, so one call can serve the two.
        auto lookup = c.names ? GetRepCapNameAtIndex : GetRepCapCmdAtIndex;
        EXPECT_EQ(lookup(io(), repCapRow(c.rowName), c.index, sizeof buffer, buffer, nullptr),
                  KV_ERROR_INDEX_OUT_OF_RANGE);
        errortest::ErrorInfo info = takeError(io());
        EXPECT_EQ(info.primary, KV_ERROR_INDEX_OUT_OF_RANGE);
        EXPECT_EQ(info.secondary, 0);
        EXPECT_EQ(info.elaboration, c.elaboration);
    }
}

// Of the row lookups' failures tested here, a bad index is the one that gets recorded. A zero
// size, a null buffer and a null row just return their status, and the single check at the end
// covers all three calls.
TEST_F(RepCapRowAtIndex, OtherFailuresAreNotRecorded) {
    char buffer[16];
    EXPECT_EQ(GetRepCapCmdAtIndex(io(), repCapRow("instance"), 0, 0, buffer, nullptr),
              KV_ERROR_INVALID_PARAMETER);
    EXPECT_EQ(GetRepCapNameAtIndex(io(), repCapRow("instance"), 0, sizeof buffer, nullptr, nullptr),
              KV_ERROR_NULL_POINTER);
    EXPECT_EQ(GetRepCapNameAtIndex(io(), nullptr, 0, sizeof buffer, buffer, nullptr),
              KV_ERROR_NULL_POINTER);
    EXPECT_EQ(takeError(io()).primary, 0);
}

} // namespace
