// zarnemu's HiSLIP service through a scripted client: the exact answers to the opening, a
// query, the status query, device clear, locks between sessions and malformed input.
#include "hislip_wire.h"

#include "zarnemu/server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace {

using hislip::Type;
using hisliptest::header;
using hisliptest::Wire;
using namespace std::string_literals;

// The tests number their messages from here in steps of two (kFirst + 2, kFirst + 4), and a reply
// or an interruption is matched by the id it carries. After a device clear the numbering starts
// here again.
constexpr std::uint32_t kFirst = hislip::kFirstMessageId;

// Plays the client by hand, one raw message at a time, and compares the answers byte by byte.
// googletest builds a new fixture for each test, so locks, the status byte and stored files do not
// carry over from one test to the next. A test opens its sessions first, then sends on the
// synchronous or asynchronous connection and reads the answers in the order they must arrive.
class HislipServiceTest : public ::testing::Test {
protected:
    // A session is two connections to one port, tied together by the id the server gave out on the
    // first. Assigning an empty Wire to `sync` is how the lock tests end a session from the
    // client's side.
    struct Session {
        Wire sync;
        Wire async;
        std::uint16_t id = 0;
    };

    // Opens a session on `server` and checks every answer of the opening; `features` is the
    // mode the server prefers.
    Session openSession(zarnemu::Server *server = nullptr, std::uint8_t features = 0) {
        // A null server means the fixture's own. The overlapped test passes its second emulator
        // here.
        if (!server) server = server_;
        Session s;
        s.sync = Wire::connectTo(server->hislipPort());
        s.sync.send(Type::Initialize, 0, 0x01005A56u, "hislip0");
        // A missing answer becomes an empty string, so the comparisons below report it as a
        // failure instead of throwing on an empty optional.
        const std::string response = s.sync.next().value_or("");
        EXPECT_EQ(response.size(), hislip::kHeaderSize);
        // version 1.0, the lower
        EXPECT_EQ(response.substr(0, 6), "HS\x01"s + char(features) + "\x01\x00"s);
        // The session id is big-endian in bytes 6 and 7: 0x01 and 0x02 give 0x0102, or 258. The
        // casts to unsigned char come before the shift because a plain char may be signed, and a
        // byte of 0x80 or more would then spread its sign over the upper byte.
        s.id = static_cast<std::uint16_t>(static_cast<unsigned char>(response[6]) << 8 |
                                          static_cast<unsigned char>(response[7]));
        s.async = Wire::connectTo(server->hislipPort());
        // The id goes back in the parameter field, which joins this second connection to the
        // session opened on the first.
        s.async.send(Type::AsyncInitialize, 0, s.id);
        EXPECT_EQ(s.async.next(), header(Type::AsyncInitializeResponse, 0, 0x5A45u));
        // The client states the largest message it takes, 4096 bytes, and the server answers with
        // its own limit, 8 MiB (8388608). Long replies therefore arrive in many small messages,
        // while a test may upload in pieces of 4 MiB.
        s.async.send(Type::AsyncMaximumMessageSize, 0, 0, hislip::encodeSize(4096));
        EXPECT_EQ(s.async.next(), header(Type::AsyncMaximumMessageSizeResponse, 0, 0,
                                         hislip::encodeSize(8u << 20)));
        return s;
    }

    // One message and the answer to it.
    static std::optional<std::string> ask(Wire &wire, Type type, std::uint8_t control,
                                          std::uint32_t parameter, std::string_view payload = {}) {
        wire.send(type, control, parameter, payload);
        return wire.next();
    }

    // Asks on the asynchronous channel, so it works while a reply is unread on the synchronous
    // one. `lastId` is the id of the client's latest message, and `control` can carry
    // kRmtDelivered to say that the reply has been read.
    std::uint8_t statusByte(Session &s, std::uint8_t control, std::uint32_t lastId) {
        s.async.send(Type::AsyncStatusQuery, control, lastId);
        const std::string answer = s.async.next().value_or("");
        EXPECT_EQ(answer.substr(0, 3), "HS\x16"s);
        // The status byte travels in the control field, the fourth byte of the header. An answer
        // of the wrong size gives 0xFF, which has the MAV bit set and so also fails a check that
        // MAV is clear.
        return answer.size() == hislip::kHeaderSize ? static_cast<std::uint8_t>(answer[3]) : 0xFF;
    }

    // Declared before `server_` because members are initialised in declaration order and `server_`
    // is taken from it. The emulator keeps ownership; `server_` is a plain view.
    hisliptest::HislipEmulator emulator_;
    zarnemu::Server *server_ = emulator_.server.get();
};

TEST_F(HislipServiceTest, QueryIsAnsweredWithTheIdOfItsMessageAndMavFollowsDelivery) {
    Session s = openSession();
    EXPECT_NE(s.id, 0);
    // No message has been sent yet, so the query carries kNoMessageId. Bit 0x10 is MAV, message
    // available.
    EXPECT_EQ(statusByte(s, 0, hislip::kNoMessageId) & 0x10, 0);
    s.sync.send(Type::DataEnd, 0, kFirst, "*IDN?\n");
    const std::string reply = s.sync.next().value_or("");
    ASSERT_GT(reply.size(), hislip::kHeaderSize);
    // The first eight bytes hold the prologue, type, control and message id. The payload length
    // that follows depends on the identification text, so it is left out of the comparison.
    EXPECT_EQ(reply.substr(0, 8), header(Type::DataEnd, 0, kFirst).substr(0, 8));
    EXPECT_EQ(reply.substr(hislip::kHeaderSize, 8), "Vexholm,");
    // The reply was sent: MAV until a message says it was delivered.
    EXPECT_EQ(statusByte(s, 0, kFirst) & 0x10, 0x10);
    // The same id is asked about again; the delivered flag alone makes the difference between MAV
    // set and MAV clear.
    EXPECT_EQ(statusByte(s, hislip::kRmtDelivered, kFirst) & 0x10, 0);
}

TEST_F(HislipServiceTest, QuerySentInPartsIsOneMessage) {
    Session s = openSession();
    s.sync.send(Type::Data, 0, kFirst, "*OP");
    // The two payloads join to "*OPC?\n". The reply carries the id of the part that ended the
    // message, kFirst + 2, and not that of the first part.
    s.sync.send(Type::DataEnd, 0, kFirst + 2, "C?\n");
    EXPECT_EQ(s.sync.next(), header(Type::DataEnd, 0, kFirst + 2, "1\n"));
}

TEST_F(HislipServiceTest, DeviceClearDropsThePendingReplyAndIgnoresInputUntilComplete) {
    Session s = openSession();
    s.sync.send(Type::DataEnd, 0, kFirst, "EMUL:OPER 200;*OPC?\n");
    // Sent while the 200 ms operation still holds back the answer to *OPC?, so there is a pending
    // reply to drop.
    s.async.send(Type::AsyncDeviceClear, 0, 0);
    EXPECT_EQ(s.async.next(), header(Type::AsyncDeviceClearAcknowledge, 0, 0));
    s.sync.send(Type::DataEnd, 0, kFirst + 2, "*IDN?\n"); // ignored: the clear is not complete
    s.sync.send(Type::DeviceClearComplete, 0, 0);
    // The acknowledgement must be the very next message here. An answer to the first *OPC? or to
    // the ignored *IDN? would arrive in its place and fail the comparison.
    EXPECT_EQ(s.sync.next(), header(Type::DeviceClearAcknowledge, 0, 0));
    // Numbering restarts at kFirst after the clear, and a single "1\n" under that id shows that
    // the session works again.
    s.sync.send(Type::DataEnd, 0, kFirst, "*OPC?\n");
    EXPECT_EQ(s.sync.next(), header(Type::DataEnd, 0, kFirst, "1\n"));
}

// Synchronised mode: new input while a response is held back or partly sent drops the rest
// of it, and both channels say so with the id of the new message before its own reply.
TEST_F(HislipServiceTest, NewInputInterruptsAResponseNotSentWhole) {
    Session s = openSession();
    // A small receive buffer keeps the connection from swallowing much of the 12 MiB reply, so the
    // server is still sending when the new input arrives.
    s.sync.limitReceiveBuffer(64 * 1024);
    // Held back by the delay fault.
    s.sync.send(Type::DataEnd, 0, kFirst, "EMUL:FAUL:DEL 300\n");
    s.sync.send(Type::DataEnd, 0, kFirst + 2, "*IDN?\n");
    // Arrives while the *IDN? reply is held back for 300 ms, and also switches the delay off so
    // that its own reply comes at once. Both interruption messages carry this id, kFirst + 4, not
    // the id of the abandoned query.
    s.sync.send(Type::DataEnd, 0, kFirst + 4, "EMUL:FAUL:DEL 0;*OPC?\n");
    EXPECT_EQ(s.async.next(), header(Type::AsyncInterrupted, 0, kFirst + 4));
    EXPECT_EQ(s.sync.next(), header(Type::Interrupted, 0, kFirst + 4));
    EXPECT_EQ(s.sync.next(), header(Type::DataEnd, 0, kFirst + 4, "1\n"));
    // Partly sent: a block far longer than the connection holds, in messages of 4096 bytes.
    const std::string data(12u << 20, 'b');
    // The block header is written as #8 because 12 << 20 is 12582912, a length of eight digits.
    // Another data size needs that digit changed too.
    const std::string block = "MMEM:DATA 'big.bin',#8" + std::to_string(data.size()) + data + "\n";
    std::uint32_t id = kFirst + 6;
    // The text around the data adds 31 bytes to the 12 MiB, so the loop sends four messages: three
    // Data of 4 MiB and a DataEnd of 31 bytes. Their ids run from kFirst + 6 to kFirst + 12.
    for (std::size_t at = 0; at < block.size(); at += 4u << 20, id += 2) {
        const bool last = at + (4u << 20) >= block.size();
        s.sync.send(last ? Type::DataEnd : Type::Data, 0, id, block.substr(at, 4u << 20));
    }
    // The loop has already stepped past the last part, so `id` is unused: the query gets kFirst +
    // 14 and the message that interrupts it kFirst + 16.
    const std::uint32_t query = id, next = id + 2;
    s.sync.send(Type::DataEnd, 0, query, "MMEM:DATA? 'big.bin'\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // the sender blocks
    s.sync.send(Type::DataEnd, 0, next, "*OPC?\n");
    std::uint64_t received = 0;
    std::string message;
    // Reads the part of the block that was already on its way, counting payload bytes. The first
    // message that is not Data under the query's id ends the loop, and so does a missing answer,
    // which arrives here as an empty string.
    for (;;) {
        message = s.sync.next().value_or("");
        if (message.substr(0, 8) != header(Type::Data, 0, query).substr(0, 8)) break;
        received += message.size() - hislip::kHeaderSize;
    }
    EXPECT_GT(received, 0u);
    // Fewer bytes than were stored shows that the rest of the reply was dropped and not merely
    // followed by the interruption.
    EXPECT_LT(received, data.size());
    EXPECT_EQ(message, header(Type::Interrupted, 0, next));
    EXPECT_EQ(s.sync.next(), header(Type::DataEnd, 0, next, "1\n"));
    EXPECT_EQ(s.async.next(), header(Type::AsyncInterrupted, 0, next));
}

// A server started to prefer overlapped mode says so at the opening and at device clear,
// answers every query in turn and never interrupts; the client's request at the clear is the
// mode agreed.
TEST_F(HislipServiceTest, OverlappedModeAnswersEachQueryAndTheClearAgreesOnTheMode) {
    hisliptest::HislipEmulator overlapped(true);
    Session s = openSession(overlapped.server.get(), hislip::kOverlapped);
    s.sync.send(Type::DataEnd, 0, kFirst, "EMUL:FAUL:DEL 100\n");
    s.sync.send(Type::DataEnd, 0, kFirst + 2, "*ESE?\n");
    // Both queries are sent before either answer is read. In synchronised mode the second would
    // interrupt the first; here both replies come, in order and under their own ids.
    s.sync.send(Type::DataEnd, 0, kFirst + 4, "*OPC?\n");
    EXPECT_EQ(s.sync.next(), header(Type::DataEnd, 0, kFirst + 2, "0\n"));
    EXPECT_EQ(s.sync.next(), header(Type::DataEnd, 0, kFirst + 4, "1\n"));
    s.async.send(Type::AsyncDeviceClear, 0, 0);
    EXPECT_EQ(s.async.next(), header(Type::AsyncDeviceClearAcknowledge, hislip::kOverlapped, 0));
    // Control 0 asks for synchronised mode although the server has just offered overlapped, and
    // the acknowledgement confirms what the client asked for.
    s.sync.send(Type::DeviceClearComplete, 0, 0);
    EXPECT_EQ(s.sync.next(), header(Type::DeviceClearAcknowledge, 0, 0));
    // Synchronised from now on: the held-back reply is interrupted.
    s.sync.send(Type::DataEnd, 0, kFirst, "*ESE?\n");
    // The 100 ms delay was set before the clear and still applies, so the *ESE? reply is waiting
    // when this message arrives.
    s.sync.send(Type::DataEnd, 0, kFirst + 2, "EMUL:FAUL:DEL 0;*OPC?\n");
    EXPECT_EQ(s.sync.next(), header(Type::Interrupted, 0, kFirst + 2));
    EXPECT_EQ(s.sync.next(), header(Type::DataEnd, 0, kFirst + 2, "1\n"));
    EXPECT_EQ(s.async.next(), header(Type::AsyncInterrupted, 0, kFirst + 2));
    // And back: a synchronised server grants overlapped mode when asked.
    Session t = openSession();
    t.async.send(Type::AsyncDeviceClear, 0, 0);
    EXPECT_EQ(t.async.next(), header(Type::AsyncDeviceClearAcknowledge, 0, 0));
    t.sync.send(Type::DeviceClearComplete, hislip::kOverlapped, 0);
    EXPECT_EQ(t.sync.next(), header(Type::DeviceClearAcknowledge, hislip::kOverlapped, 0));
}

TEST_F(HislipServiceTest, LocksAreSharedAcrossSessionsAndDroppedWithTheConnection) {
    Session a = openSession();
    Session b = openSession();
    a.async.send(Type::AsyncLock, hislip::lock::kRequest, 0);
    EXPECT_EQ(a.async.next(), header(Type::AsyncLockResponse, hislip::lock::kSuccess, 0));
    // The parameter of a request is the time to wait in milliseconds. With a's exclusive lock in
    // place, b fails after 50 ms.
    b.async.send(Type::AsyncLock, hislip::lock::kRequest, 50);
    EXPECT_EQ(b.async.next(), header(Type::AsyncLockResponse, hislip::lock::kFail, 0));
    b.async.send(Type::AsyncLockInfo, 0, 0);
    // Control 1 says that an exclusive lock is held, and the parameter counts the holders.
    EXPECT_EQ(b.async.next(), header(Type::AsyncLockInfoResponse, 1, 1));
    // Shared locks under one key go together, but not beside the exclusive one.
    b.async.send(Type::AsyncLock, hislip::lock::kRelease, hislip::kNoMessageId);
    EXPECT_EQ(b.async.next(), header(Type::AsyncLockResponse, hislip::lock::kError, 0));
    a.sync = Wire(); // a's session ends with its connection
    // The long wait gives the server time to notice that a's connection is gone. With no wait the
    // request could come before a's lock is dropped.
    b.async.send(Type::AsyncLock, hislip::lock::kRequest, 2000, "key");
    EXPECT_EQ(b.async.next(), header(Type::AsyncLockResponse, hislip::lock::kSuccess, 0));
    Session c = openSession();
    c.async.send(Type::AsyncLock, hislip::lock::kRequest, 0, "key");
    EXPECT_EQ(c.async.next(), header(Type::AsyncLockResponse, hislip::lock::kSuccess, 0));
    c.async.send(Type::AsyncLock, hislip::lock::kRequest, 20);
    EXPECT_EQ(c.async.next(), header(Type::AsyncLockResponse, hislip::lock::kFail, 0));
    c.async.send(Type::AsyncLock, hislip::lock::kRelease, hislip::kNoMessageId);
    // Releasing a shared lock has its own answer, kReleasedShared; an exclusive one is released
    // with kSuccess, as the next test expects.
    EXPECT_EQ(c.async.next(), header(Type::AsyncLockResponse, hislip::lock::kReleasedShared, 0));
}

TEST_F(HislipServiceTest, SessionThatEndsWhileWaitingForALockIsGrantedNothing) {
    // The same header answers both a granted request and the release of an exclusive lock, so it
    // serves for both below.
    const std::string granted = header(Type::AsyncLockResponse, hislip::lock::kSuccess, 0);
    Session a = openSession();
    Session b = openSession();
    EXPECT_EQ(ask(a.async, Type::AsyncLock, hislip::lock::kRequest, 0), granted);
    b.async.send(Type::AsyncLock, hislip::lock::kRequest, 5000);
    // Gives b's request time to join the queue. If b closed earlier, the test would not reach the
    // case of a waiter that disappears.
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // b waits
    b.sync = Wire();
    EXPECT_TRUE(b.async.closedWithin());
    EXPECT_EQ(ask(a.async, Type::AsyncLock, hislip::lock::kRelease, hislip::kNoMessageId), granted);
    Session c = openSession();
    // If the release had handed the lock to b's dead request, c would wait 500 ms and fail.
    EXPECT_EQ(ask(c.async, Type::AsyncLock, hislip::lock::kRequest, 500), granted);
}

TEST_F(HislipServiceTest, ServiceRequestCarriesTheStatusByte) {
    Session s = openSession();
    // *ESE 1 lets operation complete into the event summary and *SRE 32 lets that summary, bit
    // 0x20, request service. *OPC then sets the event, and the server sends the request without
    // being asked.
    s.sync.send(Type::DataEnd, 0, kFirst, "*CLS;*ESE 1;*SRE 32;*OPC\n");
    const std::string request = s.async.next().value_or("");
    ASSERT_EQ(request.size(), hislip::kHeaderSize);
    EXPECT_EQ(request.substr(0, 3), "HS\x14"s);
    // 0x60 is the request bit 0x40 together with the event summary 0x20.
    EXPECT_EQ(static_cast<unsigned char>(request[3]) & 0x60, 0x60);
}

TEST_F(HislipServiceTest, WrongOpeningOrMalformedHeaderIsFatalAndCloses) {
    struct Case {
        const char *name;
        std::string first;
        std::uint8_t code;
    };
    const Case cases[] = {
        {"data first", header(Type::DataEnd, 0, kFirst, "*IDN?\n"),
         hislip::fatal::kInvalidInitialization},
        {"unknown session", header(Type::AsyncInitialize, 0, 0x7777),
         hislip::fatal::kInvalidInitialization},
        {"bad prologue", "XX\0\0\0\0\0\0\0\0\0\0\0\0\0\0"s, hislip::fatal::kPoorlyFormedHeader},
        {"sub-address too long", header(Type::Initialize, 0, 0x01005A56u, std::string(300, 'h')),
         hislip::fatal::kPoorlyFormedHeader},
    };
    // Each case needs a new connection, because the server closes it after the fatal error.
    for (const Case &c : cases) {
        Wire wire = Wire::connectTo(server_->hislipPort());
        wire.send(c.first);
        const std::string fatal = wire.next().value_or("");
        // The message may carry text after the header, so the size is a lower bound and only type
        // and code are compared.
        ASSERT_GE(fatal.size(), hislip::kHeaderSize) << c.name;
        EXPECT_EQ(fatal.substr(0, 4), "HS\x02"s + static_cast<char>(c.code)) << c.name;
        EXPECT_TRUE(wire.closedWithin()) << c.name;
    }
    Session s = openSession();
    // The suffix makes a std::string that keeps its zero bytes; a plain literal would be cut at
    // the first one. This time the bad prologue comes after a complete opening, and it still ends
    // the connection.
    s.sync.send("HT\x06\0\0\0\0\0\0\0\0\0\0\0\0\0"s);
    EXPECT_EQ(s.sync.next().value_or("").substr(0, 4), "HS\x02\x01"s);
    EXPECT_TRUE(s.sync.closedWithin());
}

TEST_F(HislipServiceTest, UnknownMessageTypeIsAnErrorAndTheSessionGoesOn) {
    Session s = openSession();
    // The enumeration is only a byte on the wire, so a cast can produce an unassigned type. The
    // error comes back on the channel that carried the message.
    s.sync.send(static_cast<Type>(99), 0, 0);
    EXPECT_EQ(s.sync.next().value_or("").substr(0, 4), "HS\x03\x01"s);
    s.async.send(static_cast<Type>(200), 0, 0);
    EXPECT_EQ(s.async.next().value_or("").substr(0, 4), "HS\x03\x01"s);
    s.sync.send(Type::DataEnd, 0, kFirst, "*OPC?\n");
    EXPECT_EQ(s.sync.next(), header(Type::DataEnd, 0, kFirst, "1\n"));
}

// Remote/local controls 0-6 are answered; another code is an Error with code 2.
TEST_F(HislipServiceTest, RemoteLocalControlIsAnsweredAndAnUnknownCodeRefused) {
    Session s = openSession();
    s.async.send(Type::AsyncRemoteLocalControl, 5, hislip::kNoMessageId);
    EXPECT_EQ(s.async.next(), header(Type::AsyncRemoteLocalResponse, 0, 0));
    s.sync.send(Type::DataEnd, 0, kFirst, "EMUL:REM?\n");
    EXPECT_EQ(s.sync.next(), header(Type::DataEnd, 0, kFirst, "RWLS\n"));
    s.async.send(Type::AsyncRemoteLocalControl, 7, kFirst);
    const std::string refused = s.async.next().value_or("");
    ASSERT_GE(refused.size(), hislip::kHeaderSize);
    EXPECT_EQ(refused.substr(0, 4), "HS\x03\x02"s);
    // The refused code must leave the remote state as it was, so the answer is still RWLS. The
    // flag tells the server that the previous reply was delivered.
    s.sync.send(Type::DataEnd, hislip::kRmtDelivered, kFirst + 2, "EMUL:REM?\n");
    EXPECT_EQ(s.sync.next(), header(Type::DataEnd, 0, kFirst + 2, "RWLS\n"));
}

} // namespace
