// The VISA library's VXI-11 client against zarnemu's VXI-11 service.
#include "vxi11_fixture.h"

#include <chrono>
#include <thread>

namespace vxi11test {
namespace {

using Clock = std::chrono::steady_clock;

// The reply's newline is plain data here: the status is VI_SUCCESS and not VI_SUCCESS_TERM_CHAR,
// because END finished the read.
TEST_F(EmulatorTest, QueryEndsOnEndWithoutTerminationCharacter) {
    ViSession vi = open(kResource);
    ASSERT_EQ(writeText(vi, "*IDN?\n"), VI_SUCCESS);
    const ReadResult reply = readText(vi, 256);
    EXPECT_EQ(reply.status, VI_SUCCESS);
    EXPECT_EQ(reply.text, "Vexholm,ZARN42,101234/042,3.8.10\n");
    viClose(vi);
}

TEST_F(EmulatorTest, SessionAnswersTheInterfaceAttributes) {
    ViSession vi = open(kResource);
    ViUInt16 type = 0;
    char text[256] = {};
    ASSERT_EQ(viGetAttribute(vi, VI_ATTR_INTF_TYPE, &type), VI_SUCCESS);
    EXPECT_EQ(type, VI_INTF_TCPIP);
    ASSERT_EQ(viGetAttribute(vi, VI_ATTR_RSRC_CLASS, text), VI_SUCCESS);
    EXPECT_STREQ(text, "INSTR");
    ASSERT_EQ(viGetAttribute(vi, VI_ATTR_TCPIP_DEVICE_NAME, text), VI_SUCCESS);
    EXPECT_STREQ(text, "inst0");
    ASSERT_EQ(viGetAttribute(vi, VI_ATTR_TCPIP_ADDR, text), VI_SUCCESS);
    EXPECT_STREQ(text, "127.0.0.1");
    ViUInt16 port = 0;
    // The port attribute belongs to SOCKET sessions, so an INSTR session must refuse it.
    EXPECT_EQ(viGetAttribute(vi, VI_ATTR_TCPIP_PORT, &port), VI_ERROR_NSUP_ATTR);
    EXPECT_EQ(viSetAttribute(vi, VI_ATTR_TCPIP_KEEPALIVE, VI_TRUE), VI_SUCCESS);
    viClose(vi);
}

TEST_F(EmulatorTest, ReadCutByTheCountThenEndsOnEnd) {
    ViSession vi = open(kResource);
    ASSERT_EQ(writeText(vi, "*IDN?\n"), VI_SUCCESS);
    // "Vexholm," is exactly 8 bytes, so the count ends this read before END. The other 25 bytes
    // must stay available to the next read.
    const ReadResult first = readText(vi, 8);
    EXPECT_EQ(first.status, VI_SUCCESS_MAX_CNT);
    EXPECT_EQ(first.text, "Vexholm,");
    const ReadResult rest = readText(vi, 256);
    EXPECT_EQ(rest.status, VI_SUCCESS);
    EXPECT_EQ(rest.text, "ZARN42,101234/042,3.8.10\n");
    viClose(vi);
}

TEST_F(EmulatorTest, ReplyOfExactlyTheCountStillReportsEnd) {
    ViSession vi = open(kResource);
    ASSERT_EQ(writeText(vi, "*IDN?\n"), VI_SUCCESS);
    // The identification is 33 bytes with its newline. Count and END are reached together, and END
    // must win: VI_SUCCESS, not VI_SUCCESS_MAX_CNT.
    const ReadResult reply = readText(vi, 33);
    EXPECT_EQ(reply.text.size(), 33u);
    EXPECT_EQ(reply.status, VI_SUCCESS);
    viClose(vi);
}

TEST_F(EmulatorTest, TerminationCharacterEndsTheReadWhenEnabled) {
    ViSession vi = open(kResource);
    // The first comma is the eighth byte, so the read stops there, keeps the comma and leaves the
    // rest unread.
    ASSERT_EQ(viSetAttribute(vi, VI_ATTR_TERMCHAR, ','), VI_SUCCESS);
    ASSERT_EQ(viSetAttribute(vi, VI_ATTR_TERMCHAR_EN, VI_TRUE), VI_SUCCESS);
    ASSERT_EQ(writeText(vi, "*IDN?\n"), VI_SUCCESS);
    const ReadResult first = readText(vi, 256);
    EXPECT_EQ(first.status, VI_SUCCESS_TERM_CHAR);
    EXPECT_EQ(first.text, "Vexholm,");
    viClose(vi);
}

TEST_F(EmulatorTest, ReadWithoutReplyTimesOutWithinItsTimeout) {
    ViSession vi = open(kResource, 300);
    const auto start = Clock::now();
    const ReadResult reply = readText(vi, 64);
    const auto elapsed = Clock::now() - start;
    EXPECT_EQ(reply.status, VI_ERROR_TMO);
    // The window is 290 to 400 ms around a 300 ms timeout: 10 ms of tolerance for an early timer,
    // 100 ms for the round trip.
    EXPECT_GE(elapsed, std::chrono::milliseconds(290));
    EXPECT_LT(elapsed, std::chrono::milliseconds(300 + 100));
    // The link is still good.
    EXPECT_EQ(query(vi, "*OPC?\n"), "1\n");
    viClose(vi);
}

TEST_F(EmulatorTest, StatusByteShowsTheReplyWaitingAndClearDropsIt) {
    ViSession vi = open(kResource);
    ViUInt16 stb = 0;
    ASSERT_EQ(viReadSTB(vi, &stb), VI_SUCCESS);
    // 0x10 is the message-available bit, which must be clear while no reply is waiting.
    EXPECT_EQ(stb & 0x10, 0);
    ASSERT_EQ(writeText(vi, "*IDN?\n"), VI_SUCCESS);
    // The message runs in the device's own time: poll until its reply is there.
    for (int i = 0; i < 100 && !(stb & 0x10); ++i) ASSERT_EQ(viReadSTB(vi, &stb), VI_SUCCESS);
    EXPECT_EQ(stb & 0x10, 0x10);
    ASSERT_EQ(viClear(vi), VI_SUCCESS);
    // There is no polling this time: the reply must already be gone when viClear returns.
    ASSERT_EQ(viReadSTB(vi, &stb), VI_SUCCESS);
    EXPECT_EQ(stb & 0x10, 0);
    EXPECT_EQ(query(vi, "*OPC?\n"), "1\n");
    viClose(vi);
}

TEST_F(EmulatorTest, ErrorQueueIsTheSharedInstruments) {
    ViSession vi = open(kResource);
    ASSERT_EQ(writeText(vi, "NO:SUCH:COMMAND\n"), VI_SUCCESS);
    EXPECT_EQ(query(vi, "SYST:ERR?\n"), "-113,\"Undefined header;NO:SUCH:COMMAND\"\n");
    viClose(vi);
}

// The command is a little over 600000 bytes and one write call may carry 262144, so it takes at
// least three. END may go only with the last, or the device would run a partial command.
TEST_F(EmulatorTest, LongWriteAndReadOfABlockCrossMaxRecvSize) {
    ViSession vi = open(kResource, 5000);
    const std::string data(600000, 'x');
    const std::string length = std::to_string(data.size());
    // Builds a definite-length block header: the length "600000" has 6 digits, which gives
    // "#6600000" before the data.
    const std::string command =
        "MMEM:DATA 'big.bin',#" + std::to_string(length.size()) + length + data + "\n";
    ASSERT_EQ(writeText(vi, command), VI_SUCCESS);
    EXPECT_EQ(query(vi, "SYST:ERR?\n"), "0,\"No error\"\n");
    // The reply is 600009 bytes: 8 of header, the data and a newline. The count of 700000 is
    // larger, so END finishes the read and not the count.
    const std::string reply = query(vi, "MMEM:DATA? 'big.bin'\n", 700000);
    EXPECT_EQ(reply, "#6" + length + data + "\n");
    viClose(vi);
}

TEST_F(EmulatorTest, ClosingFromAnotherThreadEndsAWaitingRead) {
    ViSession vi = open(kResource, 10000);
    ViStatus status = VI_SUCCESS;
    const auto start = Clock::now();
    // status is a plain variable written by this thread, so it may be read only after the join.
    std::thread reader([&] { status = readText(vi, 64).status; });
    // Lets the read get under way, so that viClose meets a waiting call.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(viClose(vi), VI_SUCCESS);
    reader.join();
    EXPECT_EQ(status, VI_ERROR_ABORT);
    // Well under the 10000 ms timeout, which shows that the close ended the read.
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(3000));
    // The device was told on the abort channel; a new session works at once.
    ViSession again = open(kResource);
    EXPECT_EQ(query(again, "*OPC?\n"), "1\n");
    viClose(again);
}

TEST_F(EmulatorTest, DeviceGoneIsALostConnectionForEveryLaterCall) {
    ViSession vi = open(kResource);
    server_->stop();
    // The write is the first call to meet the dead connection; the status read after it must
    // report the same loss, not a timeout.
    EXPECT_EQ(writeText(vi, "*CLS\n"), VI_ERROR_CONN_LOST);
    ViUInt16 stb = 0;
    EXPECT_EQ(viReadSTB(vi, &stb), VI_ERROR_CONN_LOST);
    viClose(vi);
}

// The resource search asks the portmapper of each host of the list; a host without one
// (nothing listens on ::1 here) is left out, and the list is read on every search.
TEST_F(EmulatorTest, ResourceSearchFindsTheListedHostsWithAPortmapper) {
    ::setenv("ONDRI_VISA_VXI11_HOSTS", " [::1], 127.0.0.1,127.0.0.1 ", 1);
    ViFindList list = VI_NULL;
    ViUInt32 count = 0;
    char name[256] = {};
    EXPECT_EQ(viFindRsrc(rm_, "TCPIP?*::INSTR", &list, &count, name), VI_SUCCESS);
    EXPECT_EQ(count, 1u);
    EXPECT_STREQ(name, "TCPIP0::127.0.0.1::inst0::INSTR");
    viClose(list);
    // The host is still listed, but a serial expression must not match a TCPIP resource.
    EXPECT_EQ(viFindRsrc(rm_, "ASRL?*::INSTR", VI_NULL, &count, name), VI_ERROR_RSRC_NFOUND);
    ::unsetenv("ONDRI_VISA_VXI11_HOSTS");
    // With the variable removed, the search that succeeded above finds nothing, so the earlier
    // result was not kept.
    EXPECT_EQ(viFindRsrc(rm_, "TCPIP?*::INSTR", VI_NULL, &count, name), VI_ERROR_RSRC_NFOUND);
}

TEST_F(EmulatorTest, UnknownDeviceNameIsNoResource) {
    ViSession vi = VI_NULL;
    // The host answers but refuses the link to inst1, and viOpen reports that as a resource not
    // found. No session is opened, so there is nothing to close.
    EXPECT_EQ(viOpen(rm_, "TCPIP::127.0.0.1::inst1::INSTR", VI_NULL, 0, &vi), VI_ERROR_RSRC_NFOUND);
}

} // namespace
} // namespace vxi11test
