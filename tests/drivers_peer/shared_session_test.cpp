// Sixteen threads share one session with multi-thread locking on: each call gets the reply
// to its own query. The locking tests run under ThreadSanitizer in CI.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "instrument_peer.h"

namespace peertest {
namespace {

constexpr int kThreads = 16;
constexpr int kQueriesPerThread = 100;
constexpr ViStatus kInvalidSession = static_cast<ViStatus>(0xBFFC1190);

// "N<number>?" is answered with the number.
void echoNumber(Peer &p, const std::string &message) {
    if (message.size() > 2 && message[0] == 'N' && message.back() == '?')
        p.send(message.substr(1, message.size() - 2) + "\n");
}

TEST(SharedSession, SixteenThreadsWithLockingGetTheirOwnReplies) {
    InstrumentPeer peer(echoNumber);
    ViSession io = 0;
    ASSERT_EQ(openOn(peer, "MultiThreadLocking=1", &io), VI_SUCCESS) << errorText(io);

    std::atomic<int> failed{0}, wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kQueriesPerThread; ++i) {
                const int expected = t * 1000 + i;
                const std::string query = "N" + std::to_string(expected) + "?";
                ViInt32 value = -1;
                if (ondrim_QueryViInt32(io, text(query.c_str()), &value) != VI_SUCCESS)
                    ++failed;
                else if (value != expected)
                    ++wrong;
            }
        });
    }
    for (std::thread &thread : threads) thread.join();
    EXPECT_EQ(failed.load(), 0) << errorText(io);
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(ondrim_close(io), VI_SUCCESS);
}

// Threads that use a session while another closes it: every call either gets its reply
// from the open session or is refused as an invalid session (also those waiting for the
// lock when the close came); none touches a released record.
TEST(SharedSession, CallsRacingACloseAreServedOrRefused) {
    InstrumentPeer peer(echoNumber);
    ViSession io = 0;
    ASSERT_EQ(openOn(peer, "MultiThreadLocking=1", &io), VI_SUCCESS) << errorText(io);
    std::atomic<int> unexpected{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 50; ++i) {
                ViInt32 value = 0;
                const ViStatus status = ondrim_QueryViInt32(io, text("N7?"), &value);
                const bool served = status == VI_SUCCESS && value == 7;
                if (!served && status != kInvalidSession) ++unexpected;
            }
        });
    }
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(ondrim_close(io), VI_SUCCESS);
    for (std::thread &thread : threads) thread.join();
    ViInt32 value = 0;
    EXPECT_EQ(ondrim_QueryViInt32(io, text("N7?"), &value), kInvalidSession);
    EXPECT_EQ(unexpected.load(), 0);
}

} // namespace
} // namespace peertest
