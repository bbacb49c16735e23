// A close on one thread while another thread is inside a call on the same session: the call
// finishes on a live record, new calls are refused, and the connection closes when the last
// call has left.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "instrument_peer.h"

namespace peertest {
namespace {

constexpr ViStatus kInvalidSession = static_cast<ViStatus>(0xBFFC1190);

struct CloseCase {
    const char *name;
    const char *options;
    bool closeWaitsForTheCall; // the session lock serialises the close behind the call
};

class CloseDuringCall : public testing::TestWithParam<CloseCase> {};

TEST_P(CloseDuringCall, CallInProgressOutlivesTheClose) {
    std::atomic<bool> queried{false};
    std::atomic<bool> closeReturned{false};
    std::atomic<bool> replyAfterClose{false};
    InstrumentPeer peer([&](Peer &p, const std::string &message) {
        if (message != "SLOW?") return;
        queried = true;
        // Answer only once the close has returned (bounded wait).
        for (int i = 0; i < 50 && !closeReturned; ++i) std::this_thread::sleep_for(10ms);
        replyAfterClose = closeReturned.load();
        p.send("42\n");
    });
    ViSession io = 0;
    ASSERT_EQ(openOn(peer, GetParam().options, &io), VI_SUCCESS) << errorText(io);

    ViStatus callStatus = VI_SUCCESS;
    ViInt32 value = 0;
    std::thread caller([&] { callStatus = ondrim_QueryViInt32(io, text("SLOW?"), &value); });
    for (int i = 0; i < 300 && !queried; ++i) std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(queried);

    ViStatus closeStatus = ondrim_close(io);
    closeReturned = true;
    ViInt32 other = 0;
    const ViStatus lateCall = ondrim_QueryViInt32(io, text("SLOW?"), &other);
    caller.join();

    EXPECT_EQ(closeStatus, VI_SUCCESS);
    EXPECT_EQ(lateCall, kInvalidSession);
    EXPECT_EQ(ondrim_close(io), kInvalidSession);
    // The call that was inside the session when it closed completes on its record.
    EXPECT_EQ(callStatus, VI_SUCCESS) << errorText(io);
    EXPECT_EQ(value, 42);
    EXPECT_EQ(replyAfterClose.load(), !GetParam().closeWaitsForTheCall);
    for (int i = 0; i < 300 && !peer.closedByClient(); ++i) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(peer.closedByClient());
}

INSTANTIATE_TEST_SUITE_P(Locking, CloseDuringCall,
                         testing::Values(CloseCase{"Off", "", false},
                                         CloseCase{"On", "MultiThreadLocking=1", true}),
                         [](const auto &param) { return std::string(param.param.name); });

} // namespace
} // namespace peertest
