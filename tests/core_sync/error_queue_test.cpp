// Reading the instrument's error queue.
#include <string>
#include <vector>

#include "sync_fixture.h"

namespace {

using namespace synctest;
using synctest::PrintTo; // found by argument lookup for the case rows

// One row: the scripted replies, the buffer size offered, and the code and text expected back.
struct QueueCase {
    const char *name;
    std::vector<std::string> entries; // "SYST:ERR?" replies in order
    ViInt32 bufferSize;
    ViInt32 firstCode;
    std::string text;
};

// In the 20-byte row "Undefined header" takes 16 characters, the joining line feed one and "Da"
// two, so the last byte is left for the terminator. Its later entries are still scripted although
// the text is already full.
const QueueCase kQueueCases[] = {
    {"SingleError",
     {"-113,\"Undefined header\"\n", "0,\"No error\"\n"},
     1024,
     -113,
     "Undefined header"},
    {"SeveralErrorsJoinedByLineFeed",
     {"-222,\"Data out of range;CONF:BLU:MEAS1:RFS:ENP 99\"\n", "-410,\"Query INTERRUPTED\"\n",
      "+0,\"No error\"\n"},
     1024,
     -222,
     "Data out of range;CONF:BLU:MEAS1:RFS:ENP 99\nQuery INTERRUPTED"},
    {"UnstructuredEntryHasCodeMinusOne",
     {"Hardware fault\n", "0,\"No error\"\n"},
     1024,
     -1,
     "Hardware fault"},
    {"NoErrorTextEndsWhateverTheCode", {"1,\"NO ERROR pending\"\n"}, 1024, 0, ""},
    {"FullBufferStillDrainsTheQueue",
     {"-113,\"Undefined header\"\n", "-222,\"Data out of range\"\n", "-350,\"Queue overflow\"\n",
      "0,\"No error\"\n"},
     20,
     -113,
     "Undefined header\nDa"},
    {"EmptyQueue", {"0,\"No error\"\n"}, 1024, 0, ""},
};

class ErrorQueue : public testing::TestWithParam<QueueCase> {};

TEST_P(ErrorQueue, CollectsTextsAndFirstCode) {
    const QueueCase &c = GetParam();
    Instrument in(kInstr);
    // Each entry becomes its own SYST:ERR? exchange, queued in row order before the call under
    // test runs.
    for (const std::string &entry : c.entries) in.query("SYST:ERR?", entry);
    // The '#' fill means that even an empty text has to come from a terminator written by the
    // call.
    std::vector<char> buffer(static_cast<size_t>(c.bufferSize), '#');
    // No row expects 12345, so the rows with code 0 prove that the code is written even when
    // nothing is queued.
    ViInt32 code = 12345;
    EXPECT_EQ(KvCore_QueryErrorQueue(in.io(), &code, c.bufferSize, buffer.data()), VI_SUCCESS);
    EXPECT_EQ(code, c.firstCode);
    EXPECT_EQ(std::string(buffer.data()), c.text);
}

INSTANTIATE_TEST_SUITE_P(Entries, ErrorQueue, testing::ValuesIn(kQueueCases),
                         [](const auto &test) { return std::string(test.param.name); });

TEST(ErrorQueueRead, StopsAfterFiftyEntries) {
    Instrument in(kInstr);
    // None of the fifty replies says "no error", so the read has to end by its own limit, and
    // still with success.
    for (int i = 0; i < 50; ++i) in.query("SYST:ERR?", "-350,\"Queue overflow\"\n");
    ViInt32 code = 0;
    // With size 0 and a null buffer only the first code is wanted.
    EXPECT_EQ(KvCore_QueryErrorQueue(in.io(), &code, 0, nullptr), VI_SUCCESS);
    EXPECT_EQ(code, -350);
    EXPECT_EQ(in.traffic().size(), 50u);
}

TEST(ErrorQueueRead, QueryFailureEndsTheRead) {
    Instrument in(kInstr);
    in.query("SYST:ERR?", "-113,\"Undefined header\"\n");
    // The second request goes out but its read fails. The code and text of the first entry must
    // survive next to the returned error.
    in.write("SYST:ERR?").script.readStatus(VI_ERROR_IO);
    char buffer[256];
    ViInt32 code = 0;
    EXPECT_EQ(KvCore_QueryErrorQueue(in.io(), &code, sizeof buffer, buffer), VI_ERROR_IO);
    EXPECT_EQ(code, -113);
    EXPECT_STREQ(buffer, "Undefined header");
}

TEST(ErrorQueueRead, SimulationReportsNoError) {
    scripted::Script script;
    testsupport::Session session("Simulate=1");
    // The text and the code start out stale, so simulation has to overwrite both rather than leave
    // them alone.
    char buffer[64] = "stale";
    ViInt32 code = 7;
    EXPECT_EQ(KvCore_QueryErrorQueue(session.handle(), &code, sizeof buffer, buffer), VI_SUCCESS);
    EXPECT_EQ(code, 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_TRUE(script.calls().empty());
}

} // namespace
