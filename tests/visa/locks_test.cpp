// Resource locks between two sessions of one resource.
#include "visa_fixture.h"

#include <chrono>
#include <future>
#include <thread>

namespace ondri::visa::test {
namespace {

using namespace std::chrono_literals;

// Opens two sessions on one loopback resource and uses a lock held through one to see what the
// other may still do. Locks belong to a session, so the outcome depends on which handle makes the
// call, even within one process. The tests cover nesting, waiting, sharing by key and release on
// close.
class LocksTest : public VisaTest {
protected:
    // Two sessions to the same resource; the server takes both connections.
    void SetUp() override {
        VisaTest::SetUp();
        // The peer waits longer than the longest lock timeout used here, 2000 ms, so the
        // connections outlast the tests' waits.
        first_ = std::make_unique<LoopbackServer>([](Peer &peer) { peer.awaitClose(5000ms); });
        a_ = open(first_->resource());
        b_ = open(first_->resource());
    }
    void TearDown() override {
        viClose(a_);
        viClose(b_);
        first_.reset();
        VisaTest::TearDown();
    }
    std::unique_ptr<LoopbackServer> first_;
    ViSession a_ = VI_NULL, b_ = VI_NULL;
};

TEST_F(LocksTest, ExclusiveLockKeepsOtherSessionsOut) {
    ASSERT_EQ(viLock(a_, VI_EXCLUSIVE_LOCK, 0, nullptr, nullptr), VI_SUCCESS);
    // Locks nest: the second one succeeds with its own status, and two unlocks are needed before
    // the other session gets in.
    EXPECT_EQ(viLock(a_, VI_EXCLUSIVE_LOCK, 0, nullptr, nullptr), VI_SUCCESS_NESTED_EXCLUSIVE);
    EXPECT_EQ(writeText(b_, "x\n"), VI_ERROR_RSRC_LOCKED);
    EXPECT_EQ(viClear(b_), VI_ERROR_RSRC_LOCKED);
    // Without waiting, the refusal is reported as locked; with a 50 ms wait the same conflict is
    // reported as a timeout.
    EXPECT_EQ(viLock(b_, VI_EXCLUSIVE_LOCK, VI_TMO_IMMEDIATE, nullptr, nullptr),
              VI_ERROR_RSRC_LOCKED);
    EXPECT_EQ(viLock(b_, VI_SHARED_LOCK, 50, nullptr, nullptr), VI_ERROR_TMO);
    ViAccessMode state = VI_NO_LOCK;
    // Reading the lock state is allowed from the session that is locked out.
    ASSERT_EQ(viGetAttribute(b_, VI_ATTR_RSRC_LOCK_STATE, &state), VI_SUCCESS);
    EXPECT_EQ(state, static_cast<ViAccessMode>(VI_EXCLUSIVE_LOCK));
    EXPECT_EQ(writeText(a_, "x\n"), VI_SUCCESS);
    EXPECT_EQ(viUnlock(a_), VI_SUCCESS_NESTED_EXCLUSIVE);
    EXPECT_EQ(viUnlock(a_), VI_SUCCESS);
    EXPECT_EQ(viUnlock(a_), VI_ERROR_SESN_NLOCKED);
    EXPECT_EQ(writeText(b_, "x\n"), VI_SUCCESS);
}

TEST_F(LocksTest, WaitingLockIsGrantedWhenReleased) {
    ASSERT_EQ(viLock(a_, VI_EXCLUSIVE_LOCK, 0, nullptr, nullptr), VI_SUCCESS);
    // viLock blocks until it is granted, so it needs a thread of its own while this one releases
    // the lock.
    auto waiter = std::async(std::launch::async, [this] {
        return viLock(b_, VI_EXCLUSIVE_LOCK, 2000, nullptr, nullptr);
    });
    // Gives the waiter time to be blocked in viLock before the release.
    std::this_thread::sleep_for(50ms);
    ASSERT_EQ(viUnlock(a_), VI_SUCCESS);
    ASSERT_EQ(waiter.wait_for(2s), std::future_status::ready);
    EXPECT_EQ(waiter.get(), VI_SUCCESS);
    // The lock has passed to the other session, so its former holder is now refused.
    EXPECT_EQ(writeText(a_, "x\n"), VI_ERROR_RSRC_LOCKED);
}

TEST_F(LocksTest, SharedLockIsSharedByItsKeyOnly) {
    ViChar key[256] = {};
    ASSERT_EQ(viLock(a_, VI_SHARED_LOCK, 0, "bench-key", key), VI_SUCCESS);
    EXPECT_STREQ(key, "bench-key");
    EXPECT_EQ(writeText(b_, "x\n"), VI_ERROR_RSRC_LOCKED);
    EXPECT_EQ(viLock(b_, VI_SHARED_LOCK, 0, "other-key", nullptr), VI_ERROR_RSRC_LOCKED);
    // The key returned by the first lock lets the second session join it and write.
    EXPECT_EQ(viLock(b_, VI_SHARED_LOCK, 0, key, nullptr), VI_SUCCESS);
    EXPECT_EQ(writeText(b_, "x\n"), VI_SUCCESS);
    // Holding a shared lock does not entitle a session to an exclusive one while another session
    // shares it.
    EXPECT_EQ(viLock(a_, VI_EXCLUSIVE_LOCK, 0, nullptr, nullptr), VI_ERROR_RSRC_LOCKED);
    EXPECT_EQ(viLock(a_, 7, 0, nullptr, nullptr), VI_ERROR_INV_LOCK_TYPE);
}

TEST_F(LocksTest, ClosingASessionReleasesItsLocks) {
    ASSERT_EQ(viLock(a_, VI_EXCLUSIVE_LOCK, 0, nullptr, nullptr), VI_SUCCESS);
    ASSERT_EQ(viClose(a_), VI_SUCCESS);
    // Keeps TearDown from closing the old handle again.
    a_ = VI_NULL;
    EXPECT_EQ(writeText(b_, "x\n"), VI_SUCCESS);
}

TEST_F(LocksTest, ExclusiveAccessModeLocksAtOpen) {
    ViSession c = VI_NULL;
    ASSERT_EQ(viLock(a_, VI_EXCLUSIVE_LOCK, 0, nullptr, nullptr), VI_SUCCESS);
    // The open timeout also limits the wait for the lock. The failed open leaves the handle null,
    // so there is nothing to close.
    EXPECT_EQ(viOpen(rm_, first_->resource().c_str(), VI_EXCLUSIVE_LOCK, 100, &c), VI_ERROR_TMO);
    EXPECT_EQ(c, VI_NULL);
}

} // namespace
} // namespace ondri::visa::test
