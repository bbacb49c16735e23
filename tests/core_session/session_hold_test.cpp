// A call's hold on its session record: a close while a call holds the record only marks it
// closing; the holder keeps using it, other threads no longer find it, and the slot is
// freed when the last hold is released.
#include <gtest/gtest.h>

#include <thread>

#include "session/table.h"
#include "testsupport/test_driver.h"

namespace {

ViSession openSimulated() {
    ViSession io = 0;
    EXPECT_EQ(testsupport::open("TCPIP::192.0.2.1::INSTR", "Simulate=1", &io), VI_SUCCESS);
    return io;
}

ViStatus lookupFromAnotherThread(ViSession io) {
    ViStatus status = VI_SUCCESS;
    std::thread([&] { status = KvCore_GetSession(io, nullptr); }).join();
    return status;
}

TEST(SessionHold, CloseDuringAHoldReleasesTheRecordWhenTheLastHoldEnds) {
    const ViSession io = openSimulated();
    const ViInt32 open = KvCoreInt_SessionCount();
    KvSession *held = nullptr;
    {
        const KvSessionHold outer(io);
        ASSERT_EQ(outer.status(), VI_SUCCESS);
        {
            const KvSessionLock nested(io); // inner steps nest on the same hold
            ASSERT_EQ(nested.status(), VI_SUCCESS);
            EXPECT_EQ(KvCore_CloseSession(io), VI_SUCCESS); // e.g. from the same thread
        }
        ASSERT_EQ(KvCore_GetSession(io, &held), VI_SUCCESS) << "the holder still finds it";
        EXPECT_STREQ(held->driverPrefix, testsupport::kPrefix);
        EXPECT_EQ(lookupFromAnotherThread(io), KV_ERROR_INVALID_SESSION_HANDLE);
        EXPECT_EQ(KvCore_EnterSession(io), VI_SUCCESS) << "nested holds still succeed";
        KvCore_LeaveSession(io);
        EXPECT_EQ(KvCoreInt_SessionCount(), open) << "the slot stays taken meanwhile";
        EXPECT_EQ(KvCore_CloseSession(io), VI_SUCCESS) << "a second close changes nothing";
    }
    EXPECT_EQ(KvCore_GetSession(io, nullptr), KV_ERROR_INVALID_SESSION_HANDLE);
    EXPECT_EQ(KvCoreInt_SessionCount(), open - 1);
    EXPECT_EQ(KvCore_EnterSession(io), KV_ERROR_INVALID_SESSION_HANDLE);
    KvCore_LeaveSession(io); // not held: ignored
}

TEST(SessionHold, ReuseDoesNotPickAClosingSession) {
    ViSession first = 0, second = 0;
    ASSERT_EQ(testsupport::open("TCPIP::192.0.2.7::INSTR", "Simulate=1,ReuseSession=1", &first),
              VI_SUCCESS);
    {
        const KvSessionHold hold(first);
        EXPECT_EQ(KvCore_CloseSession(first), VI_SUCCESS);
        ASSERT_EQ(
            testsupport::open("TCPIP::192.0.2.7::INSTR", "Simulate=1,ReuseSession=1", &second),
            VI_SUCCESS);
        EXPECT_NE(second, first);
    }
    EXPECT_EQ(KvCore_CloseSession(second), VI_SUCCESS);
}

} // namespace
