// The VISA library's HiSLIP client against scripted devices: the exact bytes of the opening,
// a query, the status query, device clear, locks and triggers, and the statuses of faults.
#include "hislip_wire.h"
#include "visa_fixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace {

using hislip::Type;
using hisliptest::header;
using hisliptest::ScriptedDevice;
using hisliptest::Wire;
using namespace std::string_literals;

// Id of a session's first numbered message. The client's ids go up by 2 per message, so the tests
// write the second as kFirst + 2 and the third as kFirst + 4, and a device reply carries the id of
// the message it answers.
constexpr std::uint32_t kFirst = hislip::kFirstMessageId;

// The tests share one pattern: a lambda plays the device on the synchronous and asynchronous
// channels while the test body drives the VISA calls. Strings captured by the lambda are compared
// only after device.finish(), because the script runs alongside the test and may still be writing
// them earlier.
class HislipClientTest : public ondri::visa::test::VisaTest {};

TEST_F(HislipClientTest, OpeningAndQueryCarryTheExactMessages) {
    std::string query, next;
    ScriptedDevice device([&](Wire &sync, Wire &) {
        query = sync.next().value_or("");
        // The reply repeats the query's id; under another id the client would not take it as the
        // answer to *IDN?.
        sync.send(Type::DataEnd, 0, kFirst, "ZARN\n");
        next = sync.next().value_or("");
    });
    ViSession vi = open(device.resource());
    ASSERT_EQ(writeText(vi, "*IDN?\n"), VI_SUCCESS);
    const ReadResult reply = readText(vi, 64);
    EXPECT_EQ(reply.status, VI_SUCCESS);
    EXPECT_EQ(reply.text, "ZARN\n");
    ASSERT_EQ(writeText(vi, "*RST\n"), VI_SUCCESS);
    device.finish();
    EXPECT_EQ(device.initialize, header(Type::Initialize, 0, 0x01015A56u, "hislip0"));
    // In HiSLIP this parameter is the session id the device gave in its answer to Initialize; it
    // ties the second connection to the first.
    EXPECT_EQ(device.asyncInitialize, header(Type::AsyncInitialize, 0, 0x42));
    // The payload is an eight-byte big-endian size: 0x800000 is 8,388,608 bytes, which is the 8192
    // KB the attribute reports below. The s suffix keeps the embedded zero bytes, which a plain C
    // string would cut off.
    EXPECT_EQ(device.maximumSize,
              header(Type::AsyncMaximumMessageSize, 0, 0, "\0\0\0\0\0\x80\0\0"s));
    EXPECT_EQ(query, header(Type::DataEnd, 0, kFirst, "*IDN?\n"));
    // RMT-delivered goes with the first message after the reply's END reached us.
    EXPECT_EQ(next, header(Type::DataEnd, hislip::kRmtDelivered, kFirst + 2, "*RST\n"));
    ViUInt32 version = 0, maxKb = 0;
    EXPECT_EQ(viGetAttribute(vi, VI_ATTR_TCPIP_HISLIP_VERSION, &version), VI_SUCCESS);
    EXPECT_EQ(version, 0x00010001u);
    EXPECT_EQ(viGetAttribute(vi, VI_ATTR_TCPIP_HISLIP_MAX_MESSAGE_KB, &maxKb), VI_SUCCESS);
    EXPECT_EQ(maxKb, 8192u);
    viClose(vi);
}

// Replies are matched by message id: after A? (kFirst) and B? (kFirst + 2) only the second id is
// still awaited. The device reads both queries before it answers, so "stale" is already outdated
// when it arrives.
TEST_F(HislipClientTest, ReplyOfAnEarlierQueryIsDroppedAndPartsJoinUpToEnd) {
    ScriptedDevice device([&](Wire &sync, Wire &) {
        (void)sync.next();
        (void)sync.next();
        sync.send(Type::DataEnd, 0, kFirst, "stale\n");
        // A Data message does not end the reply. The read goes on to the DataEnd and returns "fre"
        // and "sh\n" as one text.
        sync.send(Type::Data, 0, kFirst + 2, "fre");
        sync.send(Type::DataEnd, 0, kFirst + 2, "sh\n");
        (void)sync.next(500);
    });
    ViSession vi = open(device.resource());
    ASSERT_EQ(writeText(vi, "A?\n"), VI_SUCCESS);
    ASSERT_EQ(writeText(vi, "B?\n"), VI_SUCCESS);
    const ReadResult reply = readText(vi, 64);
    EXPECT_EQ(reply.status, VI_SUCCESS);
    EXPECT_EQ(reply.text, "fresh\n");
    viClose(vi);
}

TEST_F(HislipClientTest, ReadEndsOnCountOrTerminationCharacterBeforeEnd) {
    ScriptedDevice device([&](Wire &sync, Wire &) {
        (void)sync.next();
        // One message serves three reads, so the client has to keep the unread rest between calls
        // and report END only with the last byte.
        sync.send(Type::DataEnd, 0, kFirst, "ab\ncd");
        (void)sync.next(500);
    });
    ViSession vi = open(device.resource());
    ASSERT_EQ(writeText(vi, "Q?\n"), VI_SUCCESS);
    ASSERT_EQ(viSetAttribute(vi, VI_ATTR_TERMCHAR_EN, VI_TRUE), VI_SUCCESS);
    // Stops at the newline although 64 bytes were allowed and more had arrived. The next read
    // stops after its single byte "c", and the last one gets "d" together with END, hence plain
    // VI_SUCCESS.
    ReadResult part = readText(vi, 64);
    EXPECT_EQ(part.status, VI_SUCCESS_TERM_CHAR);
    EXPECT_EQ(part.text, "ab\n");
    part = readText(vi, 1);
    EXPECT_EQ(part.status, VI_SUCCESS_MAX_CNT);
    EXPECT_EQ(part.text, "c");
    part = readText(vi, 64);
    EXPECT_EQ(part.status, VI_SUCCESS);
    EXPECT_EQ(part.text, "d");
    viClose(vi);
}

// The device announces a maximum of 256, so 300 bytes go out as 256 in a Data message and 44 in a
// DataEnd. The limit counts payload without the header, and each part takes an id of its own.
TEST_F(HislipClientTest, LongWriteIsCutAtTheDevicesMaximumWithEndOnTheLast) {
    std::string first, second;
    ScriptedDevice device(
        [&](Wire &sync, Wire &) {
            first = sync.next().value_or("");
            second = sync.next().value_or("");
        },
        256);
    ViSession vi = open(device.resource());
    const std::string text = std::string(300, 'x');
    ASSERT_EQ(writeText(vi, text), VI_SUCCESS);
    device.finish();
    EXPECT_EQ(first, header(Type::Data, 0, kFirst, text.substr(0, 256)));
    EXPECT_EQ(second, header(Type::DataEnd, 0, kFirst + 2, text.substr(256)));
    viClose(vi);
}

// The status byte comes back in the control code of the response, and the query's parameter names
// the last message sent on the synchronous channel.
TEST_F(HislipClientTest, StatusByteIsOneAsyncStatusQuery) {
    std::string firstQuery, secondQuery;
    ScriptedDevice device([&](Wire &sync, Wire &async) {
        firstQuery = async.next().value_or("");
        async.send(Type::AsyncStatusResponse, 0x50, 0);
        (void)sync.next();
        // Asked after *CLS has gone out as kFirst, so this query carries kFirst, whereas the first
        // one had no message to name and carried kNoMessageId.
        secondQuery = async.next().value_or("");
        async.send(Type::AsyncStatusResponse, 0x00, 0);
    });
    ViSession vi = open(device.resource());
    ViUInt16 stb = 0;
    ASSERT_EQ(viReadSTB(vi, &stb), VI_SUCCESS);
    EXPECT_EQ(stb, 0x50);
    ASSERT_EQ(writeText(vi, "*CLS\n"), VI_SUCCESS);
    ASSERT_EQ(viReadSTB(vi, &stb), VI_SUCCESS);
    EXPECT_EQ(stb, 0);
    device.finish();
    EXPECT_EQ(firstQuery, header(Type::AsyncStatusQuery, 0, hislip::kNoMessageId));
    EXPECT_EQ(secondQuery, header(Type::AsyncStatusQuery, 0, kFirst));
    viClose(vi);
}

// viClear is a handshake over both channels: AsyncDeviceClear and its acknowledgement on the
// asynchronous one, then DeviceClearComplete and its acknowledgement on the synchronous one. A
// client that sent these in another order would leave the script waiting for the wrong message.
TEST_F(HislipClientTest, ClearRunsTheSequenceDropsPendingDataAndResetsIds) {
    std::string asyncClear, complete, after;
    ScriptedDevice device([&](Wire &sync, Wire &async) {
        (void)sync.next();
        asyncClear = async.next().value_or("");
        async.send(Type::AsyncDeviceClearAcknowledge, 0, 0);
        // Sent between the two acknowledgements, as output already under way when the clear began.
        // It has the same id as the reply to R? after the reset, so the id cannot tell them apart;
        // the client must discard whatever comes before DeviceClearAcknowledge.
        sync.send(Type::DataEnd, 0, kFirst, "pending\n");
        complete = sync.next().value_or("");
        sync.send(Type::DeviceClearAcknowledge, 0, 0);
        after = sync.next().value_or("");
        sync.send(Type::DataEnd, 0, kFirst, "new\n");
        (void)sync.next(500);
    });
    ViSession vi = open(device.resource());
    ASSERT_EQ(writeText(vi, "Q?\n"), VI_SUCCESS);
    ASSERT_EQ(viClear(vi), VI_SUCCESS);
    ASSERT_EQ(writeText(vi, "R?\n"), VI_SUCCESS);
    EXPECT_EQ(readText(vi, 64).text, "new\n");
    viClose(vi);
    device.finish();
    EXPECT_EQ(asyncClear, header(Type::AsyncDeviceClear, 0, 0));
    EXPECT_EQ(complete, header(Type::DeviceClearComplete, 0, 0));
    // The id is kFirst again rather than kFirst + 2, since the clear restarts the count. The
    // RMT-delivered flag is absent because the reply to Q? was dropped and never reached the
    // caller.
    EXPECT_EQ(after, header(Type::DataEnd, 0, kFirst, "R?\n"));
}

// Unlike the synchronized mode, where B? would make the reply to A? stale, both replies are kept
// and read in the order sent.
TEST_F(HislipClientTest, OverlappedModeReadsEveryReplyInTurnAndDropsOlderOnes) {
    std::string third;
    ScriptedDevice device(
        [&](Wire &sync, Wire &) {
            (void)sync.next();
            (void)sync.next();
            sync.send(Type::Data, 0, kFirst, "fir");
            sync.send(Type::DataEnd, 0, kFirst, "st\n");
            sync.send(Type::DataEnd, 0, kFirst + 2, "second\n");
            third = sync.next().value_or("");
            // Only ids from after the last reply read up to the last message sent are accepted.
            // With "second" read at kFirst + 2 and C? sent at kFirst + 4, the next two messages
            // are skipped and "third" is the one returned.
            sync.send(Type::DataEnd, 0, kFirst + 2, "again\n");   // older than the last read
            sync.send(Type::DataEnd, 0, kFirst + 6, "unasked\n"); // newer than the last sent
            sync.send(Type::DataEnd, 0, kFirst + 4, "third\n");
            (void)sync.next(500);
        },
        1u << 20, hislip::kOverlapped);
    ViSession vi = open(device.resource());
    ViBoolean overlapped = VI_FALSE;
    ASSERT_EQ(viGetAttribute(vi, VI_ATTR_TCPIP_HISLIP_OVERLAP_EN, &overlapped), VI_SUCCESS);
    EXPECT_EQ(overlapped, VI_TRUE);
    // The mode is settled with the device in the opening or a clear, so a program can read this
    // attribute but gets an error when it sets it.
    EXPECT_EQ(viSetAttribute(vi, VI_ATTR_TCPIP_HISLIP_OVERLAP_EN, VI_FALSE),
              VI_ERROR_ATTR_READONLY);
    ASSERT_EQ(writeText(vi, "A?\n"), VI_SUCCESS);
    ASSERT_EQ(writeText(vi, "B?\n"), VI_SUCCESS);
    EXPECT_EQ(readText(vi, 64).text, "first\n");
    EXPECT_EQ(readText(vi, 64).text, "second\n");
    ASSERT_EQ(writeText(vi, "C?\n"), VI_SUCCESS);
    const ReadResult reply = readText(vi, 64);
    EXPECT_EQ(reply.status, VI_SUCCESS);
    EXPECT_EQ(reply.text, "third\n");
    device.finish();
    // RMT-delivered once, on the first message after a reply's END reached us.
    EXPECT_EQ(third, header(Type::DataEnd, hislip::kRmtDelivered, kFirst + 4, "C?\n"));
    viClose(vi);
}

// The client asks in DeviceClearComplete for the mode the device prefers and runs in the one
// the device agrees to.
TEST_F(HislipClientTest, ClearAgreesOnTheModeTheDeviceAcknowledges) {
    // opening is the mode the device starts with, preferred the one in its
    // AsyncDeviceClearAcknowledge, and agreed the one in its DeviceClearAcknowledge. The attribute
    // must follow agreed, which the second row shows by letting the two differ.
    struct Case {
        std::uint8_t opening, preferred, agreed;
        ViBoolean overlapped;
    };
    const Case cases[] = {
        {0, hislip::kOverlapped, hislip::kOverlapped, VI_TRUE},
        {0, hislip::kOverlapped, 0, VI_FALSE},
        {hislip::kOverlapped, 0, 0, VI_FALSE},
    };
    for (const Case &c : cases) {
        std::string complete;
        ScriptedDevice device(
            [&](Wire &sync, Wire &async) {
                (void)async.next();
                async.send(Type::AsyncDeviceClearAcknowledge, c.preferred, 0);
                complete = sync.next().value_or("");
                sync.send(Type::DeviceClearAcknowledge, c.agreed, 0);
            },
            1u << 20, c.opening);
        ViSession vi = open(device.resource());
        ASSERT_EQ(viClear(vi), VI_SUCCESS);
        device.finish();
        EXPECT_EQ(complete, header(Type::DeviceClearComplete, c.preferred, 0));
        // Neither VI_TRUE nor VI_FALSE, so an attribute call that stores nothing cannot pass.
        ViBoolean overlapped = 2;
        ASSERT_EQ(viGetAttribute(vi, VI_ATTR_TCPIP_HISLIP_OVERLAP_EN, &overlapped), VI_SUCCESS);
        EXPECT_EQ(overlapped, c.overlapped) << int(c.preferred) << int(c.agreed);
        viClose(vi);
    }
}

// Interrupted first: the reply after it is the answer, and the AsyncInterrupted that follows
// late drops nothing of the next reply.
TEST_F(HislipClientTest, InterruptedThenLateAsyncInterruptedDropsOnlyTheOldResponse) {
    ScriptedDevice device([&](Wire &sync, Wire &async) {
        (void)sync.next();
        (void)sync.next();
        // The start of an answer that never gets its END. Interrupted tells the client to throw
        // these bytes away, so they must not appear in front of "fresh".
        sync.send(Type::Data, 0, kFirst, "sta");
        sync.send(Type::Interrupted, 0, kFirst + 2);
        sync.send(Type::DataEnd, 0, kFirst + 2, "fresh\n");
        async.send(Type::AsyncInterrupted, 0, kFirst + 2);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        (void)sync.next();
        sync.send(Type::DataEnd, 0, kFirst + 4, "next\n");
        (void)sync.next(500);
    });
    ViSession vi = open(device.resource());
    ASSERT_EQ(writeText(vi, "A?\n"), VI_SUCCESS);
    ASSERT_EQ(writeText(vi, "B?\n"), VI_SUCCESS);
    EXPECT_EQ(readText(vi, 64).text, "fresh\n");
    // Gives the late AsyncInterrupted time to arrive before C? is sent. A client that took it for
    // a new interruption would then wait for another Interrupted and lose "next".
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_EQ(writeText(vi, "C?\n"), VI_SUCCESS);
    const ReadResult reply = readText(vi, 64);
    EXPECT_EQ(reply.status, VI_SUCCESS);
    EXPECT_EQ(reply.text, "next\n");
    viClose(vi);
}

// AsyncInterrupted first: what the synchronous channel brings up to Interrupted belongs to
// the dropped response, even under the id of the query still awaited.
TEST_F(HislipClientTest, AsyncInterruptedFirstDiscardsDataUntilInterrupted) {
    ScriptedDevice device([&](Wire &sync, Wire &async) {
        (void)sync.next();
        (void)sync.next();
        // The pause after this lets the client see the interruption on the asynchronous channel
        // before anything follows on the synchronous one; the two connections have no order
        // between them.
        async.send(Type::AsyncInterrupted, 0, kFirst + 2);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        sync.send(Type::DataEnd, 0, kFirst, "stale\n");
        sync.send(Type::Interrupted, 0, kFirst + 2);
        (void)sync.next();
        sync.send(Type::DataEnd, 0, kFirst + 4, "ok\n");
        (void)sync.next(500);
    });
    ViSession vi = open(device.resource(), 400);
    ASSERT_EQ(writeText(vi, "Q?\n"), VI_SUCCESS);
    // Without END the write goes out as Data, so "R" takes id kFirst + 2 but completes no query.
    // The reply to Q? is therefore still the awaited one, and only the interruption keeps "stale"
    // from being returned.
    ASSERT_EQ(viSetAttribute(vi, VI_ATTR_SEND_END_EN, VI_FALSE), VI_SUCCESS);
    ASSERT_EQ(writeText(vi, "R"), VI_SUCCESS); // Data: a new message begun
    EXPECT_EQ(readText(vi, 64).status, VI_ERROR_TMO);
    ASSERT_EQ(viSetAttribute(vi, VI_ATTR_SEND_END_EN, VI_TRUE), VI_SUCCESS);
    // Completes the message begun with "R" under a third id, kFirst + 4, which is the id the
    // device answers with "ok".
    ASSERT_EQ(writeText(vi, "?\n"), VI_SUCCESS);
    EXPECT_EQ(readText(vi, 64).text, "ok\n");
    viClose(vi);
}

// The asynchronous channel sees six requests in a fixed order: shared lock, release, refused
// shared lock, exclusive lock, shared lock in error, release. An extra or missing lock message
// from the client would shift the later answers onto the wrong requests.
TEST_F(HislipClientTest, SharedLockSendsItsKeyAndReturnsIt) {
    std::string requested, generated, released, refused;
    ScriptedDevice device([&](Wire &, Wire &async) {
        requested = async.next().value_or("");
        async.send(Type::AsyncLockResponse, hislip::lock::kSuccess, 0);
        released = async.next().value_or("");
        async.send(Type::AsyncLockResponse, hislip::lock::kReleasedShared, 0);
        generated = async.next().value_or("");
        // kFail means the lock was not granted in time and becomes VI_ERROR_TMO; the kError
        // further down becomes VI_ERROR_INV_ACCESS_KEY instead.
        async.send(Type::AsyncLockResponse, hislip::lock::kFail, 0);
        (void)async.next(); // the exclusive lock
        async.send(Type::AsyncLockResponse, hislip::lock::kSuccess, 0);
        refused = async.next().value_or("");
        async.send(Type::AsyncLockResponse, hislip::lock::kError, 0);
        (void)async.next(); // the exclusive lock released
        async.send(Type::AsyncLockResponse, hislip::lock::kSuccess, 0);
    });
    ViSession vi = open(device.resource());
    ViChar key[256] = "";
    ASSERT_EQ(viLock(vi, VI_SHARED_LOCK, 500, "bench-7", key), VI_SUCCESS);
    EXPECT_STREQ(key, "bench-7");
    ViAccessMode state = VI_NO_LOCK;
    EXPECT_EQ(viGetAttribute(vi, VI_ATTR_RSRC_LOCK_STATE, &state), VI_SUCCESS);
    EXPECT_EQ(state, static_cast<ViAccessMode>(VI_SHARED_LOCK));
    EXPECT_EQ(viUnlock(vi), VI_SUCCESS);
    // A key of the library's own making; the device's refusal takes the lock back.
    EXPECT_EQ(viLock(vi, VI_SHARED_LOCK, 20, VI_NULL, key), VI_ERROR_TMO);
    EXPECT_EQ(viGetAttribute(vi, VI_ATTR_RSRC_LOCK_STATE, &state), VI_SUCCESS);
    EXPECT_EQ(state, static_cast<ViAccessMode>(VI_NO_LOCK));
    // A shared lock the device calls an error leaves the exclusive one held.
    ASSERT_EQ(viLock(vi, VI_EXCLUSIVE_LOCK, 100, VI_NULL, VI_NULL), VI_SUCCESS);
    EXPECT_EQ(viLock(vi, VI_SHARED_LOCK, 100, "other", key), VI_ERROR_INV_ACCESS_KEY);
    EXPECT_EQ(viGetAttribute(vi, VI_ATTR_RSRC_LOCK_STATE, &state), VI_SUCCESS);
    EXPECT_EQ(state, static_cast<ViAccessMode>(VI_EXCLUSIVE_LOCK));
    EXPECT_EQ(viUnlock(vi), VI_SUCCESS);
    // The refused shared lock must not have been counted, so one unlock gives up the exclusive
    // lock and a second finds nothing to release.
    EXPECT_EQ(viUnlock(vi), VI_ERROR_SESN_NLOCKED);
    device.finish();
    EXPECT_EQ(requested, header(Type::AsyncLock, hislip::lock::kRequest, 500, "bench-7"));
    // A release names the last synchronous message in its parameter, where a request has its
    // timeout. Nothing was written in this session, so it is kNoMessageId.
    EXPECT_EQ(released, header(Type::AsyncLock, hislip::lock::kRelease, hislip::kNoMessageId));
    ASSERT_GT(generated.size(), hislip::kHeaderSize);
    // Only the first eight bytes can be compared, up to and including the timeout of 20. The
    // payload length behind them depends on the generated key, of which just the prefix is
    // checked.
    EXPECT_EQ(generated.substr(0, 8),
              header(Type::AsyncLock, hislip::lock::kRequest, 20).substr(0, 8));
    EXPECT_EQ(generated.substr(hislip::kHeaderSize, 6), "ondri-");
    EXPECT_EQ(refused, header(Type::AsyncLock, hislip::lock::kRequest, 100, "other"));
    viClose(vi);
}

// An exclusive request has no key, so its payload is empty and the timeout is the only thing that
// varies. The first attempt fails and must leave nothing held, or the second would not reach the
// device as a new request.
TEST_F(HislipClientTest, ExclusiveLockIsAsyncLockWithItsTimeout) {
    std::string refused, granted, released;
    ScriptedDevice device([&](Wire &, Wire &async) {
        refused = async.next().value_or("");
        async.send(Type::AsyncLockResponse, hislip::lock::kFail, 0);
        granted = async.next().value_or("");
        async.send(Type::AsyncLockResponse, hislip::lock::kSuccess, 0);
        released = async.next().value_or("");
        async.send(Type::AsyncLockResponse, hislip::lock::kSuccess, 0);
    });
    ViSession vi = open(device.resource());
    EXPECT_EQ(viLock(vi, VI_EXCLUSIVE_LOCK, 50, VI_NULL, VI_NULL), VI_ERROR_TMO);
    EXPECT_EQ(viLock(vi, VI_EXCLUSIVE_LOCK, 1000, VI_NULL, VI_NULL), VI_SUCCESS);
    EXPECT_EQ(viUnlock(vi), VI_SUCCESS);
    device.finish();
    EXPECT_EQ(refused, header(Type::AsyncLock, hislip::lock::kRequest, 50));
    EXPECT_EQ(granted, header(Type::AsyncLock, hislip::lock::kRequest, 1000));
    EXPECT_EQ(released, header(Type::AsyncLock, hislip::lock::kRelease, hislip::kNoMessageId));
    viClose(vi);
}

// A trigger draws its id from the same count as data messages, so as the first message of the
// session it carries kFirst.
TEST_F(HislipClientTest, TriggerIsANumberedMessage) {
    std::string trigger;
    ScriptedDevice device([&](Wire &sync, Wire &) { trigger = sync.next().value_or(""); });
    ViSession vi = open(device.resource());
    EXPECT_EQ(viAssertTrigger(vi, VI_TRIG_PROT_DEFAULT), VI_SUCCESS);
    device.finish();
    EXPECT_EQ(trigger, header(Type::Trigger, 0, kFirst));
    viClose(vi);
}

TEST_F(HislipClientTest, ServiceRequestRaisesTheEvent) {
    // Holds the device back until the event is enabled, since a request arriving earlier might not
    // be queued. Atomic because the script and the test body run at the same time.
    std::atomic<bool> enabled{false};
    ScriptedDevice device([&](Wire &, Wire &async) {
        // Waits at most 300 times 10 ms, about 3 seconds, so the script still ends if the test
        // stops before it sets the flag.
        for (int i = 0; i < 300 && !enabled.load(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        async.send(Type::AsyncServiceRequest, 0x60, 0);
        (void)async.next(1000);
    });
    ViSession vi = open(device.resource());
    ASSERT_EQ(viEnableEvent(vi, VI_EVENT_SERVICE_REQ, VI_QUEUE, VI_NULL), VI_SUCCESS);
    enabled.store(true);
    ViEventType type = 0;
    ViEvent context = VI_NULL;
    ASSERT_EQ(viWaitOnEvent(vi, VI_EVENT_SERVICE_REQ, 3000, &type, &context), VI_SUCCESS);
    EXPECT_EQ(type, static_cast<ViEventType>(VI_EVENT_SERVICE_REQ));
    // The wait hands over an event context that the caller has to close, here before the session
    // it came from.
    viClose(context);
    viClose(vi);
}

// Each fault of the device's reply, and the status the waiting read returns.
TEST_F(HislipClientTest, FaultsOfTheReplyGiveTheirStatus) {
    struct Case {
        const char *name;
        std::function<void(Wire &sync, Wire &async)> reply;
        ViStatus status;
    };
    // VI_ERROR_CONN_LOST is expected where the connection is gone or the device reports a fatal
    // error, VI_ERROR_IO where a message is malformed or reports a non-fatal error, and
    // VI_ERROR_TMO where nothing comes.
    const Case cases[] = {
        {"bad prologue", [](Wire &s, Wire &) { s.send("XS\x07\0\0\0\0\0\0\0\0\0\0\0\0\x01x"s); },
         VI_ERROR_IO},
        {"payload over the maximum",
         [](Wire &s, Wire &) {
             // Keeps the first eight header bytes and replaces the length by 0x10000001, which is
             // 268,435,457 bytes. No payload follows: the client has to refuse on the length
             // alone, without waiting for the data or making room for it.
             s.send(header(Type::DataEnd, 0, kFirst).substr(0, 8) + "\0\0\0\0\x10\0\0\x01"s);
         },
         VI_ERROR_IO},
        {"payload over 2^63",
         [](Wire &s, Wire &) {
             // A length of exactly 2^63, the smallest that turns negative in a signed 64-bit
             // integer and could then slip under a check against the maximum.
             s.send(header(Type::DataEnd, 0, kFirst).substr(0, 8) + "\x80\0\0\0\0\0\0\0"s);
         },
         VI_ERROR_IO},
        {"closed mid-message",
         [](Wire &s, Wire &) {
             // Announces 9 bytes but sends 3 before the shutdown. The literal is split because a,
             // b and c are hex digits and would otherwise be read as part of the \x09 escape.
             s.send(header(Type::DataEnd, 0, kFirst).substr(0, 8) + "\0\0\0\0\0\0\0\x09"
                                                                    "abc"s);
             ::shutdown(s.fd(), SHUT_RDWR);
         },
         VI_ERROR_CONN_LOST},
        {"fatal error",
         [](Wire &s, Wire &) { s.send(Type::FatalError, hislip::fatal::kUnidentified, 0, "gone"); },
         VI_ERROR_CONN_LOST},
        {"error message",
         [](Wire &s, Wire &) { s.send(Type::Error, hislip::error::kUnidentified, 0); },
         VI_ERROR_IO},
        {"never answers", [](Wire &, Wire &) {}, VI_ERROR_TMO},
    };
    for (const Case &c : cases) {
        ScriptedDevice device([&](Wire &sync, Wire &async) {
            (void)sync.next();
            // Runs once the query has arrived. The script then holds the connection until the
            // client closes it, so that the silent case ends in a timeout and not in a lost
            // connection.
            c.reply(sync, async);
            (void)sync.closedWithin(1000);
        });
        ViSession vi = open(device.resource(), 300);
        ASSERT_EQ(writeText(vi, "Q?\n"), VI_SUCCESS) << c.name;
        EXPECT_EQ(readText(vi, 64).status, c.status) << c.name;
        viClose(vi);
    }
}

TEST_F(HislipClientTest, OpenRefusedByTheDeviceIsNoResource) {
    // A bare server in place of ScriptedDevice, so that the very first message can be answered
    // with a fatal error instead of a completed opening.
    ondri::visa::test::LoopbackServer device([](ondri::visa::test::Peer &peer) {
        (void)peer.receiveFor(std::chrono::milliseconds(100));
        peer.send(header(Type::FatalError, hislip::fatal::kInvalidInitialization, 0));
    });
    const std::string name =
        "TCPIP::127.0.0.1::hislip0," + std::to_string(device.port()) + "::INSTR";
    ViSession vi = VI_NULL;
    // The TCP connection itself succeeds; the refusal comes in the HiSLIP opening and is still
    // reported as a missing resource, not as a lost connection.
    EXPECT_EQ(viOpen(rm_, name.c_str(), VI_NULL, 1000, &vi), VI_ERROR_RSRC_NFOUND);
}

TEST_F(HislipClientTest, NamesParseWithTheirPort) {
    struct Case {
        const char *name;
        ViStatus status;
        const char *canonical;
    };
    // Accepted names gain the board number 0 and the INSTR class where these are left out, and the
    // interface is put in capitals while the device name keeps its case. Ports 0 and 70000 lie
    // outside 1 to 65535 and are refused, as is a hislip name without a number; inst0 shows that
    // other device names still parse.
    const Case cases[] = {
        {"TCPIP::10.0.0.1::hislip0::INSTR", VI_SUCCESS, "TCPIP0::10.0.0.1::hislip0::INSTR"},
        {"tcpip1::host::HISLIP2,4881", VI_SUCCESS, "TCPIP1::host::HISLIP2,4881::INSTR"},
        {"TCPIP::host::hislip0,0::INSTR", VI_ERROR_INV_RSRC_NAME, ""},
        {"TCPIP::host::hislip0,70000::INSTR", VI_ERROR_INV_RSRC_NAME, ""},
        {"TCPIP::host::hislipx::INSTR", VI_ERROR_INV_RSRC_NAME, ""},
        {"TCPIP::host::inst0::INSTR", VI_SUCCESS, "TCPIP0::host::inst0::INSTR"},
    };
    for (const Case &c : cases) {
        ViUInt16 type = 0, board = 0;
        ViChar rclass[256] = "", expanded[256] = "", alias[256] = "";
        EXPECT_EQ(viParseRsrcEx(rm_, c.name, &type, &board, rclass, expanded, alias), c.status)
            << c.name;
        // Rejected names have no canonical form, so their empty string in the table is not
        // compared.
        if (c.status == VI_SUCCESS) {
            EXPECT_STREQ(expanded, c.canonical) << c.name;
        }
    }
}

} // namespace
