// The instrument model in-process: operations in simulated time and subsystem state, as
// later subsystems use them from their handlers.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "instrument.h"
#include "operations.h"

namespace zarnemu {
namespace {

using namespace std::chrono_literals;

// Exercises the instrument model without a server or client. PendingOperations is driven by
// handing settle a time in the future, so no test time passes: at +20 ms "a" is due, the "c" it
// starts is due at once and completes in the same call, and "b" at 30 ms stays until completeAll.
// The Instrument tests hold its mutex and pass the lock to waitUntilIdle.
TEST(PendingOperations, CompleteInDeadlineOrderAndMayStartFollowUps) {
    PendingOperations ops;
    std::string order;
    ops.start(30ms, [&] { order += "b"; });
    uint64_t first = ops.start(10ms, [&] {
        order += "a";
        ops.start(0ms, [&] { order += "c"; }); // started from inside a completion
    });
    EXPECT_TRUE(ops.isPending(first));
    EXPECT_FALSE(ops.settle(Clock::now()));
    EXPECT_TRUE(ops.settle(Clock::now() + 20ms));
    EXPECT_EQ(order, "ac");
    EXPECT_FALSE(ops.isPending(first));
    ops.completeAll();
    EXPECT_EQ(order, "acb");
    EXPECT_TRUE(ops.empty());
    EXPECT_FALSE(ops.nextDeadline().has_value());
}

struct MeasurementState {
    std::string phase = "OFF";
    // Assigns in place, so references to the state that were taken before a reset stay valid.
    void reset() { *this = MeasurementState{}; }
};

TEST(Instrument, OperationsDriveStateAndOperationComplete) {
    Options options;
    options.resetDuration = 0ms;
    Instrument instrument(options);
    std::unique_lock<std::mutex> lock(instrument.mutex());
    instrument.status().readAndClearEvents();

    auto &measurement = instrument.state<MeasurementState>();
    measurement.phase = "RUN";
    // The completion runs while waitUntilIdle waits and changes the same object that measurement
    // refers to.
    instrument.startOperation(20ms, [&] { instrument.state<MeasurementState>().phase = "RDY"; });
    instrument.armOperationComplete();
    EXPECT_EQ(instrument.status().events(), 0); // still running
    std::atomic<bool> stop{false};
    EXPECT_TRUE(instrument.waitUntilIdle(lock, stop));
    EXPECT_EQ(measurement.phase, "RDY");
    EXPECT_EQ(instrument.status().events(), esr::kOperationComplete);

    instrument.reset(); // every subsystem's state goes back to its defaults
    EXPECT_EQ(&instrument.state<MeasurementState>(), &measurement);
    EXPECT_EQ(measurement.phase, "OFF");
}

TEST(Instrument, StopEndsAWait) {
    Instrument instrument(Options{});
    std::unique_lock<std::mutex> lock(instrument.mutex());
    instrument.startOperation(10min);
    // Already set before the wait, so the call returns false at once instead of after ten minutes
    // and leaves the operation pending.
    std::atomic<bool> stop{true};
    EXPECT_FALSE(instrument.waitUntilIdle(lock, stop));
    EXPECT_TRUE(instrument.operationsPending());
}

} // namespace
} // namespace zarnemu
