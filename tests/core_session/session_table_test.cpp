// The session table: its 50 slots, slot reuse, and concurrent opening and closing.
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "session/table.h"
#include "testsupport/test_driver.h"

namespace {

// Returns 0 when the opening fails, so callers check the handle and not a status.
ViSession openSimulated() {
    ViSession io = 0;
    testsupport::open("TCPIP::192.0.2.1::INSTR", "Simulate=1", &io);
    return io;
}

TEST(SessionTable, FiftySessionsFitTheFiftyFirstFailsAndOneCloseMakesRoom) {
    // The count is 0, or -1 before the table's first use. A session left over from another test
    // would take a slot and make the fiftieth opening fail.
    ASSERT_LE(KvCoreInt_SessionCount(), 0);
    std::vector<ViSession> handles;
    for (int i = 0; i < KV_MAX_SESSIONS; ++i) {
        ViSession io = openSimulated();
        ASSERT_NE(io, 0u) << "session " << i;
        handles.push_back(io);
    }
    EXPECT_EQ(KvCoreInt_SessionCount(), 50);

    ViSession extra = 0;
    EXPECT_EQ(testsupport::open("TCPIP::192.0.2.1::INSTR", "Simulate=1", &extra),
              KV_ERROR_MAX_SESSIONS);
    EXPECT_EQ(extra, 0u);
    ViStatus primary = 0;
    const char *text = nullptr;
    // The refused opening has no record, so its error is read from the sessionless store.
    KvCoreInt_GetSessionlessError(&primary, nullptr, &text);
    EXPECT_EQ(primary, KV_ERROR_MAX_SESSIONS);
    EXPECT_STREQ(text, "Maximum number of sessions (50) reached. Make sure you are closing the "
                       "opened sessions. Alternatively, use the InitWithOptions optionString "
                       "parameter to enter 'ReuseSession = 1'");
    // The refused opening must not have counted itself in.
    EXPECT_EQ(KvCoreInt_SessionCount(), 50);

    KvSession *seventh = nullptr;
    ASSERT_EQ(KvCore_GetSession(handles[7], &seventh), VI_SUCCESS);
    // The slot number is read before the close, because the record must not be used afterwards.
    const ViInt32 freedSlot = seventh->sessionIndex;
    EXPECT_EQ(KvCore_CloseSession(handles[7]), VI_SUCCESS);
    handles.erase(handles.begin() + 7);
    ViSession again = openSimulated();
    ASSERT_NE(again, 0u);
    KvSession *reused = nullptr;
    ASSERT_EQ(KvCore_GetSession(again, &reused), VI_SUCCESS);
    // The other 49 slots are still taken, so the new session can only land in the freed one.
    EXPECT_EQ(reused->sessionIndex, freedSlot);
    handles.push_back(again);

    for (ViSession io : handles) EXPECT_EQ(KvCore_CloseSession(io), VI_SUCCESS);
    EXPECT_EQ(KvCoreInt_SessionCount(), 0);
}

TEST(SessionTable, CloseOfAnUnknownHandleChangesNothing) {
    testsupport::Session session;
    const ViInt32 count = KvCoreInt_SessionCount();
    EXPECT_EQ(KvCore_CloseSession(0x12345u), KV_ERROR_INVALID_SESSION_HANDLE);
    EXPECT_EQ(KvCore_CloseSession(VI_NULL), KV_ERROR_INVALID_SESSION_HANDLE);
    EXPECT_EQ(KvCoreInt_SessionCount(), count);
    EXPECT_EQ(KvCore_GetSession(session.handle(), nullptr), VI_SUCCESS);
}

TEST(SessionTable, UnknownHandlesAnswerTheInvalidHandleStatusWithoutRecording) {
    KvCore_ClearErrorInfo(VI_NULL);
    // A pointer that is not null and is never dereferenced; the check below shows that a failed
    // lookup overwrites it with null.
    KvSession *record = reinterpret_cast<KvSession *>(1);
    EXPECT_EQ(KvCore_GetSession(0xABCDu, &record), KV_ERROR_INVALID_SESSION_HANDLE);
    EXPECT_EQ(record, nullptr);
    EXPECT_EQ(KvCore_LockSession(0xABCDu), KV_ERROR_INVALID_SESSION_HANDLE);
    EXPECT_EQ(KvCore_UnlockSession(0xABCDu), KV_ERROR_INVALID_SESSION_HANDLE);
    // These three queries return no status, so an unknown handle gets a fixed answer of VI_TRUE.
    EXPECT_EQ(KvCore_Simulating(0xABCDu), VI_TRUE);
    EXPECT_EQ(KvCore_RangeCheckEnabled(0xABCDu), VI_TRUE);
    EXPECT_EQ(KvCore_QueryInstrStatusEnabled(0xABCDu), VI_TRUE);
    // Starting at -1 shows that the 0 was really written, meaning none of the failed calls above
    // stored an error.
    ViStatus primary = -1;
    KvCoreInt_GetSessionlessError(&primary, nullptr, nullptr);
    EXPECT_EQ(primary, 0);
}

TEST(SessionTable, SixteenThreadsOpeningAndClosingLeaveAConsistentTable) {
    // A count of -1 means the table is unused; after the threads have run it would be 0, so both
    // are treated as 0.
    const ViInt32 before = KvCoreInt_SessionCount() < 0 ? 0 : KvCoreInt_SessionCount();
    constexpr int kThreads = 16;
    constexpr int kRounds = 200;
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // Each thread holds at most two sessions, so at most 32 are open at once. That stays below
        // the 50 slots, and a full table cannot cause a failure here.
        threads.emplace_back([&failures] {
            for (int round = 0; round < kRounds; ++round) {
                ViSession a = openSimulated();
                ViSession b = openSimulated();
                KvSession *ra = nullptr, *rb = nullptr;
                // The handles must be valid and different, and each must lead to a record carrying
                // that same handle; two threads given one slot would break this.
                if (!a || !b || a == b || KvCore_GetSession(a, &ra) != VI_SUCCESS ||
                    KvCore_GetSession(b, &rb) != VI_SUCCESS || ra->io != a || rb->io != b)
                    ++failures;
                // A handle of 0 was already counted as a failure above, so it is not closed and
                // counted again.
                if (a && KvCore_CloseSession(a) != VI_SUCCESS) ++failures;
                if (b && KvCore_CloseSession(b) != VI_SUCCESS) ++failures;
            }
        });
    }
    for (std::thread &t : threads) t.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(KvCoreInt_SessionCount(), before);
}

} // namespace
