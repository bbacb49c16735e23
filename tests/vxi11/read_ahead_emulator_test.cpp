// Read-ahead of query replies against zarnemu's VXI-11 service: replies, time-outs and
// stale replies as without read-ahead; the status byte and a clear between a query and its
// read.
#include "vxi11_fixture.h"

#include <visa/ondri_visa_ext.h>

#include <chrono>
#include <thread>

namespace vxi11test {
namespace {

using Clock = std::chrono::steady_clock;

class ReadAheadEmulatorTest : public EmulatorSessionTest {
protected:
    void prepare(ViSession vi) override {
        ASSERT_EQ(viSetAttribute(vi, ONDRI_VISA_ATTR_VXI11_READ_AHEAD, VI_TRUE), VI_SUCCESS);
    }
};

TEST_F(ReadAheadEmulatorTest, RepliesAreReadAsWithoutReadAhead) {
    ASSERT_EQ(writeText(vi_, "*IDN?\n"), VI_SUCCESS);
    const ReadResult first = readText(vi_, 8);
    EXPECT_EQ(first.status, VI_SUCCESS_MAX_CNT);
    EXPECT_EQ(first.text, "Vexholm,");
    const ReadResult rest = readText(vi_, 256);
    EXPECT_EQ(rest.status, VI_SUCCESS);
    EXPECT_EQ(rest.text, identification_.substr(8));
    ASSERT_EQ(writeText(vi_, "NO:SUCH:COMMAND\n"), VI_SUCCESS);
    EXPECT_EQ(query(vi_, "SYST:ERR?\n"), "-113,\"Undefined header;NO:SUCH:COMMAND\"\n");
    for (int i = 0; i < 20; ++i) ASSERT_EQ(query(vi_, "*OPC?\n"), "1\n") << i;
}

// A query without a reply times out within the session's time-out, as without read-ahead.
TEST_F(ReadAheadEmulatorTest, QueryWithoutReplyTimesOutWithinItsTimeout) {
    ASSERT_EQ(writeText(vi_, "NO:SUCH:QUERY?\n"), VI_SUCCESS);
    const auto start = Clock::now();
    EXPECT_EQ(readText(vi_, 64).status, VI_ERROR_TMO);
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(300 + 100));
    EXPECT_EQ(query(vi_, "SYST:ERR?\n"), "-113,\"Undefined header;NO:SUCH:QUERY?\"\n");
}

// A query whose read gave up before the device answered (the read's time-out shorter than
// the one the query went out with): the late reply reaches us afterwards, and the next
// query still gets its own reply.
TEST_F(ReadAheadEmulatorTest, TimedOutQueryIsFollowedByTheNextQuerysOwnReply) {
    ASSERT_EQ(writeText(vi_, "EMUL:FAUL:DEL 500\n"), VI_SUCCESS);
    ASSERT_EQ(viSetAttribute(vi_, VI_ATTR_TMO_VALUE, 2000), VI_SUCCESS);
    ASSERT_EQ(writeText(vi_, "*IDN?\n"), VI_SUCCESS);
    ASSERT_EQ(viSetAttribute(vi_, VI_ATTR_TMO_VALUE, 300), VI_SUCCESS);
    const auto start = Clock::now();
    EXPECT_EQ(readText(vi_, 256).status, VI_ERROR_TMO);
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(300 + 100));
    std::this_thread::sleep_for(std::chrono::milliseconds(400)); // the late reply arrives
    ASSERT_EQ(writeText(vi_, "EMUL:FAUL:DEL 0\n"), VI_SUCCESS);
    EXPECT_EQ(query(vi_, "*OPC?\n"), "1\n");
    EXPECT_EQ(query(vi_, "*IDN?\n"), identification_);
}

// The status byte between a query and its read leaves the reply to the read; once read,
// no message is available.
TEST_F(ReadAheadEmulatorTest, StatusByteBetweenQueryAndReadKeepsTheReply) {
    ASSERT_EQ(writeText(vi_, "*IDN?\n"), VI_SUCCESS);
    ViUInt16 stb = 0;
    ASSERT_EQ(viReadSTB(vi_, &stb), VI_SUCCESS);
    const ReadResult reply = readText(vi_, 256);
    EXPECT_EQ(reply.status, VI_SUCCESS);
    EXPECT_EQ(reply.text, identification_);
    ASSERT_EQ(viReadSTB(vi_, &stb), VI_SUCCESS);
    EXPECT_EQ(stb & 0x10, 0);
}

TEST_F(ReadAheadEmulatorTest, ClearDropsTheReplyOfAQuery) {
    ASSERT_EQ(writeText(vi_, "*IDN?\n"), VI_SUCCESS);
    ASSERT_EQ(viClear(vi_), VI_SUCCESS);
    EXPECT_EQ(readText(vi_, 256).status, VI_ERROR_TMO);
    ViUInt16 stb = 0xFF;
    ASSERT_EQ(viReadSTB(vi_, &stb), VI_SUCCESS);
    EXPECT_EQ(stb & 0x10, 0);
    EXPECT_EQ(query(vi_, "*OPC?\n"), "1\n");
}

// A new query drops the unread reply of the one before: the reply was fetched by the
// read-ahead (without it, zarnemu keeps an unread reply for the next read).
TEST_F(ReadAheadEmulatorTest, NextQueryDropsAnUnreadReply) {
    ASSERT_EQ(writeText(vi_, "*IDN?\n"), VI_SUCCESS);
    EXPECT_EQ(query(vi_, "*OPC?\n"), "1\n");
    EXPECT_EQ(readText(vi_, 256).status, VI_ERROR_TMO);
}

} // namespace
} // namespace vxi11test
