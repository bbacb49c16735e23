// Several threads calling at once: every call lands in the log and no step is lost.
#include <gmock/gmock.h>

#include <thread>

#include "session_fixture.h"

namespace {

// The order in which threads reach the script is unpredictable, so the steps are 1600 writeAny,
// which match whatever text arrives. Checking for exact totals afterwards shows lost or doubled
// entries.
TEST(Threads, ConcurrentCallsAreSerialised) {
    constexpr int kThreads = 8;
    constexpr int kWrites = 200;
    scripted::Script script;
    for (int i = 0; i < kThreads * kWrites; ++i) script.writeAny();
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            scripted_test::OpenedSession s;
            const std::string text = "T" + std::to_string(t);
            for (int i = 0; i < kWrites; ++i) {
                EXPECT_EQ(scripted_test::writeText(s.vi, text), VI_SUCCESS);
                ViUInt32 timeout = 0;
                // Every thread uses its own timeout on its own session, so the value read back
                // must be its own, however the calls interleave.
                viSetAttribute(s.vi, VI_ATTR_TMO_VALUE, 1000 + t);
                viGetAttribute(s.vi, VI_ATTR_TMO_VALUE, &timeout);
                EXPECT_EQ(timeout, static_cast<ViUInt32>(1000 + t));
            }
            // Closing the manager also closes this thread's instrument, which is why no session is
            // left at the end.
            viClose(s.rm);
        });
    }
    // All threads must be joined before the script is inspected, and before it is destroyed at the
    // end of the test.
    for (auto &thread : threads) thread.join();
    EXPECT_EQ(script.writes().size(), static_cast<std::size_t>(kThreads * kWrites));
    EXPECT_EQ(script.calls("viWrite").size(), static_cast<std::size_t>(kThreads * kWrites));
    EXPECT_EQ(script.openSessions(), 0u);
    EXPECT_THAT(script.pending(), testing::IsEmpty());
}

} // namespace
