// The session lock: recursive for its owner, serialising other threads, released only by
// its owner, and failing waiters when the session closes.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "testsupport/test_driver.h"

namespace {

using namespace std::chrono_literals;

// With locking switched off, KvCore_LockSession succeeds for a second thread although the first
// has not unlocked, and the record's lockMutex stays null.
TEST(SessionLock, WithoutMultiThreadLockingOnlyTheLookupHappens) {
    testsupport::Session session;
    EXPECT_EQ(KvCore_LockSession(session.handle()), VI_SUCCESS);
    auto other =
        std::async(std::launch::async, [&] { return KvCore_LockSession(session.handle()); });
    EXPECT_EQ(other.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(other.get(), VI_SUCCESS);
    EXPECT_EQ(session.record()->lockMutex, nullptr);
}

TEST(SessionLock, IsRecursiveAndSerialisesOtherThreads) {
    testsupport::Session session("Simulate=1,MultiThreadLocking=1");
    const ViSession io = session.handle();
    ASSERT_EQ(session.record()->multiThreadLocking, VI_TRUE);
    ASSERT_EQ(KvCore_LockSession(io), VI_SUCCESS);
    ASSERT_EQ(KvCore_LockSession(io), VI_SUCCESS); // nested, as inner steps do

    std::atomic<bool> acquired{false};
    std::thread other([&] {
        if (KvCore_LockSession(io) == VI_SUCCESS) {
            acquired = true;
            (void)KvCore_UnlockSession(io);
        }
    });
    // The pause gives the other thread time to reach its lock call. The owner has locked twice by
    // now, so the depth is 2 and the flag must still be false.
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(acquired.load());
    (void)KvCore_UnlockSession(io);
    std::this_thread::sleep_for(50ms);
    // The depth went from 2 to 1 here, and the lock is handed over at 0.
    EXPECT_FALSE(acquired.load()) << "one unlock of two nested locks must not release";
    (void)KvCore_UnlockSession(io);
    other.join();
    EXPECT_TRUE(acquired.load());
}

TEST(SessionLock, UnlockFromAnotherThreadReleasesNothing) {
    testsupport::Session session("Simulate=1,MultiThreadLocking=1");
    const ViSession io = session.handle();
    ASSERT_EQ(KvCore_LockSession(io), VI_SUCCESS);
    // Joining at once makes sure the foreign unlock has finished before the next thread tries the
    // lock.
    std::thread([&] { (void)KvCore_UnlockSession(io); }).join();
    auto other = std::async(std::launch::async, [&] {
        ViStatus s = KvCore_LockSession(io);
        (void)KvCore_UnlockSession(io);
        return s;
    });
    // The timeout proves that the first thread still owns the lock; its own unlock below then lets
    // the waiter through.
    EXPECT_EQ(other.wait_for(100ms), std::future_status::timeout);
    (void)KvCore_UnlockSession(io);
    EXPECT_EQ(other.get(), VI_SUCCESS);
}

TEST(SessionLock, SwitchingLockingOffBetweenLockAndUnlockStillReleases) {
    testsupport::Session session("Simulate=1,MultiThreadLocking=1");
    const ViSession io = session.handle();
    ASSERT_EQ(KvCore_LockSession(io), VI_SUCCESS);
    // The flag is changed in the record while the lock is held, so the unlock must go by the held
    // lock and not by the flag, or the mutex would stay taken.
    session.record()->multiThreadLocking = VI_FALSE;
    (void)KvCore_UnlockSession(io);
    // Locking has to be on again, otherwise the other thread would succeed by the lookup alone and
    // prove nothing about the release.
    session.record()->multiThreadLocking = VI_TRUE;
    auto other = std::async(std::launch::async, [&] {
        ViStatus s = KvCore_LockSession(io);
        (void)KvCore_UnlockSession(io);
        return s;
    });
    ASSERT_EQ(other.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(other.get(), VI_SUCCESS);
}

TEST(SessionLock, CloseWakesAWaiterWhichThenFails) {
    ViSession io = 0;
    ASSERT_EQ(testsupport::open("TCPIP::192.0.2.1::INSTR", "Simulate=1,MultiThreadLocking=1", &io),
              VI_SUCCESS);
    ASSERT_EQ(KvCore_LockSession(io), VI_SUCCESS);
    auto waiter = std::async(std::launch::async, [io] { return KvCore_LockSession(io); });
    // The waiter should be blocked inside the lock call before the close, since a later call would
    // fail on the plain lookup.
    EXPECT_EQ(waiter.wait_for(50ms), std::future_status::timeout);
    // The close comes from the thread that owns the lock, without an unlock before it. The waiter
    // must be woken with the invalid-handle status and not be given the lock of a closed session.
    EXPECT_EQ(KvCore_CloseSession(io), VI_SUCCESS);
    ASSERT_EQ(waiter.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(waiter.get(), KV_ERROR_INVALID_SESSION_HANDLE);
}

} // namespace
