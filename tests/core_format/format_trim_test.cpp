// Trimming and unquoting of responses in place.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kvcore/kvcore.h"

namespace {

struct TrimCase {
    const char *input;
    ViInt32 mode;
    const char *expected;
};

const TrimCase kTrimCases[] = {
    // white space only
    {"  ON \r\n", 0, "ON"},
    {" \t\v\f", 0, ""},
    {"", 0, ""},
    {"  'ab'  ", 3, "'ab'"},
    {"'ab'", 7, "'ab'"},
    {"'ab'", -1, "'ab'"},
    // one layer of either kind
    {"'ABC'", 0, "ABC"},
    {" \t\"AB CD\"  \n", 0, "AB CD"},
    {"'x'", 1, "x"},
    {"'x'", 2, "'x'"},
    {"\"x\"", 1, "\"x\""},
    {"\"x\"", 2, "x"},
    // one and two characters
    {"''", 0, ""},
    {"''", 2, "''"},
    {"\"\"", 2, ""},
    {"\"\"", 1, "\"\""},
    {"'A", 0, "'A"},
    {"'", 0, "'"},
    // nested layers
    {"\"'ABC'\"", 0, "ABC"},
    {"'\"ABC\"'", 0, "ABC"},
    {"'\"ABC\"'", 1, "\"ABC\""},
    {"''ab''", 0, "ab"},
    // a quote of the same kind inside keeps that layer and everything inside it
    {"'it's'", 0, "'it's'"},
    {"'a'b'", 0, "'a'b'"},
    {"\"'a'b'\"", 0, "'a'b'"},
    {"\"it's\"", 0, "it's"},
    {"'''", 0, "'''"},
    {"'\"\"'", 0, "\"\""},
    {"\"say \"hi\"\"", 0, "\"say \"hi\"\""},
};

TEST(TrimAndUnquote, TrimsAndPeelsQuoteLayersByMode) {
    for (const TrimCase &c : kTrimCases) {
        SCOPED_TRACE(std::string("input [") + c.input + "] mode " + std::to_string(c.mode));
        char buffer[64];
        std::strcpy(buffer, c.input);
        ViInt32 length = KvCore_TrimAndUnquote(buffer, c.mode);
        EXPECT_STREQ(buffer, c.expected);
        EXPECT_EQ(length, static_cast<ViInt32>(std::strlen(c.expected)));
    }
}

TEST(TrimAndUnquote, NullTextGivesZero) { EXPECT_EQ(KvCore_TrimAndUnquote(nullptr, 0), 0); }

// Bytes above 0x7F (signed char on this platform) are content, never white space.
TEST(TrimAndUnquote, HighBytesAreNotWhiteSpace) {
    char buffer[] = "\xA0'\xE9'\xA0";
    EXPECT_EQ(KvCore_TrimAndUnquote(buffer, 0), 5);
    EXPECT_STREQ(buffer, "\xA0'\xE9'\xA0");
}

} // namespace
