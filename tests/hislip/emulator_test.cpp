// The VISA library's HiSLIP client against zarnemu: query, status byte, clear, locks between
// two clients and a service request end to end.
#include "hislip_wire.h"
#include "visa_fixture.h"
#include "zarnemu/server.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace {

// Drives the emulator through the public VISA calls, so the library's client and the device's
// service are tested against each other. A test opens sessions by resource name, sends with
// writeText or query and checks the text, status or attribute that comes back. The server runs
// inside the test process, which lets a test stop it in the middle of a session.
class HislipEmulatorTest : public ondri::visa::test::VisaTest {
protected:
    void TearDown() override {
        // The base class tears down first, while the server still runs; stopping the server first
        // would leave any open session facing a lost connection.
        VisaTest::TearDown();
        server_->stop();
    }

    // The resource under another host spelling names a second client of the device: the
    // library's own locks between its sessions are by name.
    std::string resource(const char *host = "127.0.0.1") const {
        return std::string("TCPIP::") + host + "::hislip0," +
               std::to_string(server_->hislipPort()) + "::INSTR";
    }

    // Returns the text and drops the read status, so a failed read shows up as a wrong answer in
    // the caller. EXPECT is used because an ASSERT cannot return from a function that has a value.
    // `count` must cover the whole reply.
    std::string query(ViSession vi, const std::string &text, ViUInt32 count = 256) {
        EXPECT_EQ(writeText(vi, text), VI_SUCCESS) << text;
        return readText(vi, count).text;
    }

    hisliptest::HislipEmulator emulator_;
    zarnemu::Server *server_ = emulator_.server.get();
};

TEST_F(HislipEmulatorTest, PrintedNameNamesTheService) {
    EXPECT_EQ(server_->hislipResourceName(),
              "TCPIP::127.0.0.1::hislip0," + std::to_string(server_->hislipPort()) + "::INSTR");
}

TEST_F(HislipEmulatorTest, QueryEndsOnEndAndBlockCrossesTheMessageSize) {
    ViSession vi = open(resource());
    EXPECT_EQ(query(vi, "*IDN?\n").substr(0, 15), "Vexholm,ZARN42,");
    // A block longer than one message each way.
    const std::string data(3u << 20, 'b');
    // 3 << 20 is 3145728, seven digits, so the block starts with #73145728.
    const std::string length = std::to_string(data.size());
    ASSERT_EQ(writeText(vi, "MMEM:DATA 'big.bin',#" + std::to_string(length.size()) + length +
                                data + "\n"),
              VI_SUCCESS);
    const std::string back = query(vi, "MMEM:DATA? 'big.bin'\n", 4u << 20);
    // The reply is '#', the digit count, seven digits, the data and a newline: 2 + 7 + 3145728 + 1
    // = 3145738 bytes, which fits in the 4 MiB asked for.
    EXPECT_EQ(back.size(), 2 + length.size() + data.size() + 1);
    // An empty error queue shows that the device took the upload and the query without complaint.
    EXPECT_EQ(query(vi, "SYST:ERR?\n"), "0,\"No error\"\n");
    viClose(vi);
}

TEST_F(HislipEmulatorTest, StatusByteShowsTheReplyWaitingAndClearDropsIt) {
    ViSession vi = open(resource());
    ViUInt16 stb = 0;
    ASSERT_EQ(viReadSTB(vi, &stb), VI_SUCCESS);
    EXPECT_EQ(stb & 0x10, 0);
    ASSERT_EQ(writeText(vi, "*IDN?\n"), VI_SUCCESS);
    // The reply may not be ready at the first poll, so the status is read up to 100 times until
    // MAV, 0x10, appears.
    for (int i = 0; i < 100 && !(stb & 0x10); ++i) ASSERT_EQ(viReadSTB(vi, &stb), VI_SUCCESS);
    EXPECT_EQ(stb & 0x10, 0x10);
    ASSERT_EQ(viClear(vi), VI_SUCCESS);
    ASSERT_EQ(viReadSTB(vi, &stb), VI_SUCCESS);
    EXPECT_EQ(stb & 0x10, 0);
    // The dropped identification text would turn up here if the clear had left it behind.
    EXPECT_EQ(query(vi, "*OPC?\n"), "1\n");
    viClose(vi);
}

TEST_F(HislipEmulatorTest, StaleReplyAfterATimeOutIsNotTheNextAnswer) {
    ViSession vi = open(resource(), 100);
    ASSERT_EQ(writeText(vi, "EMUL:OPER 300;*OPC?\n"), VI_SUCCESS);
    // The operation takes 300 ms and the session waits 100, so the read gives up before the answer
    // exists.
    EXPECT_EQ(readText(vi, 64).status, VI_ERROR_TMO);
    // The next query has to outlast what remains of the operation, which the old limit of 100 ms
    // might not.
    viSetAttribute(vi, VI_ATTR_TMO_VALUE, 2000);
    // The two queries have different answers on purpose: a stale reply would read "1\n".
    EXPECT_EQ(query(vi, "*ESE?\n"), "0\n");
    viClose(vi);
}

TEST_F(HislipEmulatorTest, ExclusiveLockOfOneClientHoldsOffTheOther) {
    ViSession a = open(resource());
    ViSession b = open(resource("localhost"));
    ASSERT_EQ(viLock(a, VI_EXCLUSIVE_LOCK, 1000, VI_NULL, VI_NULL), VI_SUCCESS);
    // b has its own host spelling, so it is the device that refuses the lock and not the library's
    // bookkeeping between sessions.
    EXPECT_EQ(viLock(b, VI_EXCLUSIVE_LOCK, 100, VI_NULL, VI_NULL), VI_ERROR_TMO);
    ASSERT_EQ(viUnlock(a), VI_SUCCESS);
    EXPECT_EQ(viLock(b, VI_EXCLUSIVE_LOCK, 1000, VI_NULL, VI_NULL), VI_SUCCESS);
    viClose(b); // closing drops the lock on the device
    EXPECT_EQ(viLock(a, VI_EXCLUSIVE_LOCK, 1000, VI_NULL, VI_NULL), VI_SUCCESS);
    viClose(a);
}

TEST_F(HislipEmulatorTest, SharedLocksUnderOneKeyGoTogetherAndHoldOffOthers) {
    ViSession a = open(resource());
    ViSession b = open(resource("localhost"));
    ViChar key[256] = "";
    // No key is requested, so the library makes one and returns it in `key`; b needs exactly that
    // text to join.
    ASSERT_EQ(viLock(a, VI_SHARED_LOCK, 1000, VI_NULL, key), VI_SUCCESS);
    ASSERT_NE(key[0], '\0'); // the library's own key
    ViChar joined[256] = "";
    ASSERT_EQ(viLock(b, VI_SHARED_LOCK, 1000, key, joined), VI_SUCCESS);
    EXPECT_STREQ(joined, key);
    EXPECT_EQ(viUnlock(b), VI_SUCCESS);
    // b has let go, but a still holds the shared lock, so another key and an exclusive request
    // both run out of time.
    EXPECT_EQ(viLock(b, VI_SHARED_LOCK, 100, "another", joined), VI_ERROR_TMO);
    EXPECT_EQ(viLock(b, VI_EXCLUSIVE_LOCK, 100, VI_NULL, VI_NULL), VI_ERROR_TMO);
    EXPECT_EQ(query(b, "*OPC?\n"), "1\n"); // the device's locks keep nobody from I/O here
    ASSERT_EQ(viUnlock(a), VI_SUCCESS);
    // With the last shared holder gone the exclusive lock is free to take, and it then shuts out
    // even the key that worked before.
    EXPECT_EQ(viLock(b, VI_EXCLUSIVE_LOCK, 1000, VI_NULL, VI_NULL), VI_SUCCESS);
    EXPECT_EQ(viLock(a, VI_SHARED_LOCK, 100, key, VI_NULL), VI_ERROR_TMO);
    viClose(b);
    // Once b is closed no lock remains, so a key that was refused earlier is accepted.
    EXPECT_EQ(viLock(a, VI_SHARED_LOCK, 1000, "another", VI_NULL), VI_SUCCESS);
    viClose(a);
}

TEST_F(HislipEmulatorTest, OverlappedModeOfTheDeviceAnswersQueriesInTurn) {
    hisliptest::HislipEmulator overlapped(true);
    const std::string name =
        "TCPIP::127.0.0.1::hislip0," + std::to_string(overlapped.server->hislipPort()) + "::INSTR";
    ViSession vi = open(name);
    ViBoolean mode = VI_FALSE;
    // The attribute reports the mode agreed with the device at the opening; the test itself never
    // sets it.
    ASSERT_EQ(viGetAttribute(vi, VI_ATTR_TCPIP_HISLIP_OVERLAP_EN, &mode), VI_SUCCESS);
    EXPECT_EQ(mode, VI_TRUE);
    ASSERT_EQ(writeText(vi, "*ESE 4;*ESE?\n"), VI_SUCCESS);
    // Sent before the first answer is read. The replies differ, "4\n" and "1\n", so a lost or
    // swapped one is noticed.
    ASSERT_EQ(writeText(vi, "*OPC?\n"), VI_SUCCESS);
    EXPECT_EQ(readText(vi, 64).text, "4\n");
    EXPECT_EQ(readText(vi, 64).text, "1\n");
    // Leaves a reply unread for the clear to drop. Afterwards the mode must still be overlapped,
    // and *ESE must still be 4, since the clear does not reset the register.
    ASSERT_EQ(writeText(vi, "*IDN?\n"), VI_SUCCESS);
    ASSERT_EQ(viClear(vi), VI_SUCCESS);
    ASSERT_EQ(viGetAttribute(vi, VI_ATTR_TCPIP_HISLIP_OVERLAP_EN, &mode), VI_SUCCESS);
    EXPECT_EQ(mode, VI_TRUE);
    EXPECT_EQ(query(vi, "*ESE?\n"), "4\n");
    viClose(vi);
    // A device that prefers synchronised mode.
    vi = open(resource());
    ASSERT_EQ(viGetAttribute(vi, VI_ATTR_TCPIP_HISLIP_OVERLAP_EN, &mode), VI_SUCCESS);
    EXPECT_EQ(mode, VI_FALSE);
    viClose(vi);
}

// The reply of a query abandoned for a new one does not come back as the new one's answer,
// whether the device held it back or had begun to send it.
TEST_F(HislipEmulatorTest, AbandonedReplyIsInterruptedByTheNextQuery) {
    ViSession vi = open(resource(), 3000);
    ASSERT_EQ(writeText(vi, "EMUL:FAUL:DEL 200;*IDN?\n"), VI_SUCCESS);
    // The identification is held back for 200 ms when this query arrives and removes the delay.
    // The session's 3000 ms limit leaves room for the interruption and the new answer.
    EXPECT_EQ(query(vi, "EMUL:FAUL:DEL 0;*ESE?\n"), "0\n");
    const std::string data(12u << 20, 'b');
    const std::string length = std::to_string(data.size());
    ASSERT_EQ(writeText(vi, "MMEM:DATA 'big.bin',#" + std::to_string(length.size()) + length +
                                data + "\n"),
              VI_SUCCESS);
    // The 12 MiB reply is left unread, so the device may be partway through sending it when the
    // next query goes out. The client has to discard what has already arrived.
    ASSERT_EQ(writeText(vi, "MMEM:DATA? 'big.bin'\n"), VI_SUCCESS);
    EXPECT_EQ(query(vi, "*OPC?\n"), "1\n");
    EXPECT_EQ(query(vi, "SYST:ERR?\n"), "0,\"No error\"\n");
    viClose(vi);
}

TEST_F(HislipEmulatorTest, CompletedOperationRaisesAServiceRequest) {
    ViSession vi = open(resource(), 2000);
    ASSERT_EQ(viEnableEvent(vi, VI_EVENT_SERVICE_REQ, VI_QUEUE, VI_NULL), VI_SUCCESS);
    ASSERT_EQ(writeText(vi, "*CLS;*ESE 1;*SRE 32\n"), VI_SUCCESS);
    // The 50 ms operation delays the completion, so the request is raised after the write and has
    // to reach the client unasked.
    ASSERT_EQ(writeText(vi, "EMUL:OPER 50;*OPC\n"), VI_SUCCESS);
    ViEventType type = 0;
    ViEvent context = VI_NULL;
    ASSERT_EQ(viWaitOnEvent(vi, VI_EVENT_SERVICE_REQ, 3000, &type, &context), VI_SUCCESS);
    viClose(context);
    ViUInt16 stb = 0;
    ASSERT_EQ(viReadSTB(vi, &stb), VI_SUCCESS);
    // The request bit 0x40 is still set in the first status read after the event, beside the event
    // summary 0x20.
    EXPECT_EQ(stb & 0x60, 0x60);
    EXPECT_EQ(query(vi, "*ESR?\n"), "1\n");
    // One completion must queue one event, so a second wait finds nothing.
    EXPECT_EQ(viWaitOnEvent(vi, VI_EVENT_SERVICE_REQ, 200, nullptr, nullptr), VI_ERROR_TMO);
    viClose(vi);
}

// The usual service-request handler reads the status byte from inside the handler.
struct HandlerRead {
    // Atomic because the handler may run on a thread of the library while the test polls.
    std::atomic<int> calls{0};
    // Starts as an error, so a handler that never stored a result cannot pass for a successful
    // read.
    std::atomic<ViStatus> status{VI_ERROR_TMO};
    std::atomic<ViUInt16> stb{0};
};

// `user` is the pointer given to viInstallHandler. The status read inside needs an answer from the
// device, so it would stall if the library could not receive while a handler runs.
ViStatus readStatusInHandler(ViSession vi, ViEventType, ViEvent, ViAddr user) {
    auto *read = static_cast<HandlerRead *>(user);
    ViUInt16 stb = 0;
    read->status = viReadSTB(vi, &stb);
    read->stb = stb;
    // Counted last: a test that sees a call can rely on the status and the byte being stored
    // already.
    ++read->calls;
    return VI_SUCCESS;
}

TEST_F(HislipEmulatorTest, ServiceRequestHandlerReadsTheStatusByteItself) {
    ViSession vi = open(resource(), 2000);
    HandlerRead read;
    ASSERT_EQ(viInstallHandler(vi, VI_EVENT_SERVICE_REQ, readStatusInHandler, &read), VI_SUCCESS);
    ASSERT_EQ(viEnableEvent(vi, VI_EVENT_SERVICE_REQ, VI_HNDLR, VI_NULL), VI_SUCCESS);
    ASSERT_EQ(writeText(vi, "*CLS;*ESE 1;*SRE 32;EMUL:OPER 20;*OPC\n"), VI_SUCCESS);
    // Waits up to 300 times 10 ms, about three seconds, and stops at the first call.
    for (int i = 0; i < 300 && read.calls.load() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_GE(read.calls.load(), 1);
    EXPECT_EQ(read.status.load(), VI_SUCCESS);
    EXPECT_EQ(read.stb.load() & 0x60, 0x60);
    EXPECT_EQ(query(vi, "*ESR?\n"), "1\n");
    viClose(vi);
}

TEST_F(HislipEmulatorTest, DeviceGoneIsALostConnection) {
    ViSession vi = open(resource());
    server_->stop();
    const ViStatus written = writeText(vi, "*IDN?\n");
    // A write can succeed into the socket's buffer before the loss is noticed, and then it is the
    // read that reports it. Either way the caller must see VI_ERROR_CONN_LOST.
    EXPECT_EQ(written == VI_SUCCESS ? readText(vi, 64).status : written, VI_ERROR_CONN_LOST);
    viClose(vi);
}

TEST_F(HislipEmulatorTest, ResourceSearchFindsTheListedHostsThatAnswer) {
    const std::string port = std::to_string(server_->hislipPort());
    ::setenv("ONDRI_VISA_HISLIP_PORT", port.c_str(), 1);
    ::setenv("ONDRI_VISA_VXI11_HOSTS", "127.0.0.1, 127.0.0.1", 1);
    ViFindList list = VI_NULL;
    ViUInt32 count = 0;
    char name[256] = {};
    EXPECT_EQ(viFindRsrc(rm_, "TCPIP?*::hislip?*::INSTR", &list, &count, name), VI_SUCCESS);
    // The host is listed twice in the environment, yet it counts once.
    EXPECT_EQ(count, 1u);
    // The name comes back in full, with the board number 0 and the port, so it can be passed to
    // open unchanged.
    EXPECT_EQ(std::string(name), "TCPIP0::127.0.0.1::hislip0," + port + "::INSTR");
    viClose(list);
    // The found name opens.
    ViSession vi = open(name);
    EXPECT_EQ(query(vi, "*OPC?\n"), "1\n");
    viClose(vi);
    // The host stays listed after the stop, so the second search shows that a host has to answer
    // to be found.
    server_->stop();
    EXPECT_EQ(viFindRsrc(rm_, "TCPIP?*::hislip?*::INSTR", VI_NULL, &count, name),
              VI_ERROR_RSRC_NFOUND);
    ::unsetenv("ONDRI_VISA_VXI11_HOSTS");
    ::unsetenv("ONDRI_VISA_HISLIP_PORT");
}

} // namespace
