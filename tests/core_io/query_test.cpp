// Fixed-buffer queries: trimming, reported lengths, responses longer than the buffer, the
// discarding forms, typed queries and the failures they elaborate.
#include <cstdio>
#include <string>

#include "io_fixture.h"

namespace {

using iotest::Instrument;
using testing::ElementsAre;

// length is what the query reports. It counts the trimmed text when trim is set, and otherwise the
// bytes read, line feed included.
struct Fit {
    const char *name;
    ViBoolean trim;
    ViInt32 size;
    const char *reply;
    const char *text;
    ViInt32 length;
};

// The untrimmed exact fit shows that length and text can differ: 'abc' and a line feed fill all 4
// bytes, the line feed gives way to the terminator, and the length is still 4.
const Fit kFits[] = {
    {"Trimmed", VI_TRUE, 64, "  Vexholm,ZARN \n", "Vexholm,ZARN", 12},
    {"UntrimmedReportsBytesRead", VI_FALSE, 64, " 1.5\n", " 1.5\n", 5},
    // a response that fills the buffer exactly, line feed last, still fits
    {"ExactFitTrimmed", VI_TRUE, 2, "1\n", "1", 1},
    {"ExactFitUntrimmed", VI_FALSE, 4, "abc\n", "abc", 4},
};

class QueryFits : public testing::TestWithParam<Fit> {};

TEST_P(QueryFits, DeliversTheText) {
    const Fit &c = GetParam();
    Instrument in;
    in.script.write("*IDN?").read(c.reply);
    // The 'x' filling makes a missing terminator visible in the string comparison.
    std::vector<char> buffer(static_cast<size_t>(c.size), 'x');
    ViInt32 length = -1;
    EXPECT_EQ(KvCore_Query(in.io(), "*IDN?", c.trim, c.size, buffer.data(), &length), VI_SUCCESS);
    EXPECT_STREQ(buffer.data(), c.text);
    EXPECT_EQ(length, c.length);
    // The whole buffer size is requested in one read, with no byte held back for the terminator;
    // otherwise the exact fits above could not work.
    EXPECT_THAT(in.script.readSizes(), ElementsAre(static_cast<ViUInt32>(c.size)));
}

INSTANTIATE_TEST_SUITE_P(Responses, QueryFits, testing::ValuesIn(kFits),
                         [](const auto &test) { return std::string(test.param.name); });

// The 101 bytes do not fit into 64. The caller gets an error that quotes the first 63 characters,
// set right-aligned in a field of 64, hence the single blank before the R's. The rest is still
// queued in the instrument, so the test flushes it at the end.
TEST(Query, ResponseLongerThanTheBufferIsRefusedWithItsBeginning) {
    Instrument in;
    const std::string response(100, 'R');
    in.script.write("CALC:LIST?").read(response + "\n");
    char buffer[64];
    EXPECT_EQ(KvCore_Query(in.io(), "CALC:LIST?", VI_TRUE, sizeof buffer, buffer, nullptr),
              KV_ERROR_UNEXPECTED_RESPONSE);
    EXPECT_EQ(in.primary(), KV_ERROR_UNEXPECTED_RESPONSE);
    EXPECT_EQ(in.elaboration(),
              "Unexpected response on query 'CALC:LIST?', longer than maximum 64 bytes: ' " +
                  std::string(63, 'R') +
                  "...' The response probably comes from a previous not completely read-out "
                  "response");
    (void)FlushJunkData(in.io(), VI_TRUE);
}

// Unlike a second time-out, this error overwrites what was recorded before. The 4-byte buffer
// leaves 3 characters to quote, so 61 blanks fill the field of 64.
TEST(Query, TooLongResponseReplacesAnEarlierError) {
    Instrument in;
    KvCore_SetErrorInfo(in.io(), VI_TRUE, KV_ERROR_INVALID_VALUE, 0, "earlier");
    in.script.write("X?").read("abcdefgh\n");
    char buffer[4];
    EXPECT_EQ(KvCore_Query(in.io(), "X?", VI_FALSE, sizeof buffer, buffer, nullptr),
              KV_ERROR_UNEXPECTED_RESPONSE);
    EXPECT_EQ(in.elaboration(),
              "Unexpected response on query 'X?', longer than maximum 4 bytes: '" +
                  std::string(61, ' ') +
                  "abc...' The response probably comes from a previous not completely "
                  "read-out response");
    (void)FlushJunkData(in.io(), VI_TRUE);
}

TEST(Query, ClosedSessionIsElaboratedWithTheCommand) {
    Instrument in;
    // The write itself fails, so there is no response to script. The raw command goes out with its
    // blank and line feed, and the error text shows it trimmed.
    in.script.write(" *IDN?\n", true, VI_ERROR_INV_OBJECT);
    char buffer[64];
    EXPECT_EQ(KvCore_Query(in.io(), " *IDN?\n", VI_TRUE, sizeof buffer, buffer, nullptr),
              VI_ERROR_INV_OBJECT);
    const unsigned long io = in.io();
    char expected[256];
    std::snprintf(expected, sizeof expected,
                  "Query Invalid VISA session '%lu' (0x%lx). Sent command: \"*IDN?\". The "
                  "session might have been closed outside the driver.",
                  io, io);
    EXPECT_EQ(in.elaboration(), expected);
}

// The read records the time-out first, under its own name and without a command. The query then
// keeps that record, which is why the expected text has no 'Sent command' part.
TEST(Query, ReadTimeoutKeepsTheReadElaboration) {
    Instrument in;
    in.script.write("*IDN?").readStatus(VI_ERROR_TMO);
    char buffer[64];
    EXPECT_EQ(KvCore_Query(in.io(), "*IDN?", VI_TRUE, sizeof buffer, buffer, nullptr),
              VI_ERROR_TMO);
    EXPECT_EQ(in.elaboration(), iotest::timeoutText("KvCoreInt_Read"));
}

TEST(Query, RefusesBuffersWithoutRoom) {
    Instrument in;
    char buffer[1];
    // Size and pointer are checked before anything is sent: size 0 gives the value error, and a
    // null buffer with a valid size gives the pointer error. The fixture has emptied the log after
    // opening, so an empty log means no VISA call at all.
    EXPECT_EQ(KvCore_Query(in.io(), "*IDN?", VI_TRUE, 0, buffer, nullptr), KV_ERROR_INVALID_VALUE);
    EXPECT_EQ(KvCore_Query(in.io(), "*IDN?", VI_TRUE, 8, nullptr, nullptr), KV_ERROR_NULL_POINTER);
    EXPECT_TRUE(in.script.calls().empty());
}

// The short form reads at most 64 bytes and the long one 4096, so a caller who keeps the response
// of the long form should provide that much room. The kept text has lost its line feed; a null
// pointer drops the response.
TEST(QueryDiscard, ReadsIntoTheirBufferSizesAndKeepOrDropTheResponse) {
    Instrument in;
    in.script.write("*OPC?").read("1\n").write("SYST:ERR?").read("0,\"No error\"\n");
    ASSERT_EQ(KvCore_QueryShortDiscard(in.io(), "*OPC?", nullptr), VI_SUCCESS);
    char kept[4096];
    ASSERT_EQ(KvCore_QueryDiscard(in.io(), "SYST:ERR?", kept), VI_SUCCESS);
    EXPECT_STREQ(kept, "0,\"No error\"");
    EXPECT_THAT(in.script.readSizes(), ElementsAre(64u, 4096u));
}

// The blank and the line feed around 'ON' do not disturb the conversion to VI_TRUE. The three
// types all read with a 64-byte request.
TEST(TypedQuery, ConvertsTheResponse) {
    Instrument in;
    in.script.write("A?").read("42\n").write("B?").read("1.5E+3\n").write("C?").read(" ON\n");
    ViInt32 integer = 0;
    ViReal64 real = 0;
    ViBoolean flag = VI_FALSE;
    EXPECT_EQ(KvCore_QueryViInt32(in.io(), "A?", &integer), VI_SUCCESS);
    EXPECT_EQ(KvCore_QueryViReal64(in.io(), "B?", &real), VI_SUCCESS);
    EXPECT_EQ(KvCore_QueryViBoolean(in.io(), "C?", &flag), VI_SUCCESS);
    EXPECT_EQ(integer, 42);
    EXPECT_DOUBLE_EQ(real, 1500.0);
    EXPECT_EQ(flag, VI_TRUE);
    EXPECT_THAT(in.script.readSizes(), ElementsAre(64u, 64u, 64u));
}

// An empty script afterwards shows that command and response were exchanged although there was
// nowhere to store the value.
TEST(TypedQuery, NullOutputStillQueries) {
    Instrument in;
    in.script.write("A?").read("7\n");
    EXPECT_EQ(KvCore_QueryViInt32(in.io(), "A?", nullptr), VI_SUCCESS);
    EXPECT_TRUE(in.script.pending().empty());
}

// The output is written after a successful query, so the 5 from before the call survives the
// time-out.
TEST(TypedQuery, FailureLeavesTheValue) {
    Instrument in;
    in.script.write("A?").readStatus(VI_ERROR_TMO);
    ViInt32 integer = 5;
    EXPECT_EQ(KvCore_QueryViInt32(in.io(), "A?", &integer), VI_ERROR_TMO);
    EXPECT_EQ(integer, 5);
}

TEST(VisaTimeout, ReadsTheSessionTimeout) {
    Instrument in;
    ViUInt32 ms = 0;
    EXPECT_EQ(KvCore_GetVisaTimeout(in.io(), &ms), VI_SUCCESS);
    // Ties the constant that the expected time-out texts use to what a fresh session really
    // reports.
    EXPECT_EQ(ms, iotest::kSessionVisaTimeout);
}

} // namespace
