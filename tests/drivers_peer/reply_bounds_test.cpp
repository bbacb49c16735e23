// Replies without an end: an endless reply ends the read at the session's maximum reply
// size, a trickling one at its reply deadline, and a clear-status that meets an instrument
// which reports output and keeps sending ends as well; the session is usable once the
// instrument has finished.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/socket.h>

#include <thread>

#include "instrument_peer.h"

namespace peertest {
namespace {

using testing::HasSubstr;

constexpr ViStatus kUnexpectedResponse = static_cast<ViStatus>(0xBFFC0059);

// Sends `piece` every `pause` until `total` bytes are out or the client has gone, then a
// line feed.
void sendWithoutEnd(Peer &p, const std::string &piece, std::size_t total,
                    std::chrono::milliseconds pause) {
    for (std::size_t sent = 0; sent < total; sent += piece.size()) {
        if (::send(p.fd(), piece.data(), piece.size(), MSG_NOSIGNAL) <= 0) return;
        if (pause.count() > 0) std::this_thread::sleep_for(pause);
    }
    p.send("\n");
}

// Queries Q2 until it succeeds (bounded); every success must be its own reply.
ViStatus queryUntilInStep(ViSession io, ViInt32 &value) {
    ViStatus status = VI_SUCCESS;
    for (int call = 0; call < 40; ++call) {
        value = 0;
        status = ondrim_QueryViInt32(io, text("Q2?"), &value);
        if (status == VI_SUCCESS) return status;
    }
    return status;
}

struct BoundCase {
    const char *name;
    const char *options;
    std::function<void(Peer &)> answerBig;
    const char *expectedText;
};

// clang-format off
const BoundCase kBoundCases[] = {
    {"EndlessReplyEndsAtTheMaximumSize", "MaxReplySize=1000000",
     [](Peer &p) { sendWithoutEnd(p, std::string(65536, '7'), 1500000, 0ms); },
     "KvCore_ReadViStringUnknownLength: reply longer than 1000000 bytes (option MaxReplySize)"},
    {"TrickleEndsAtTheDeadline", "ReplyDeadline=500,VisaTimeout=300",
     [](Peer &p) { sendWithoutEnd(p, std::string(20000, '7'), 3000000, 20ms); },
     "KvCore_ReadViStringUnknownLength: reply not complete within 500 ms (option ReplyDeadline)"},
};
// clang-format on

class ReplyBounds : public testing::TestWithParam<BoundCase> {};

TEST_P(ReplyBounds, ReadEndsWithItsReasonAndTheSessionRecovers) {
    const BoundCase &c = GetParam();
    InstrumentPeer peer([&](Peer &p, const std::string &message) {
        if (message == "BIG?") c.answerBig(p);
        if (message == "Q2?") p.send("222\n");
    });
    ViSession io = 0;
    ASSERT_EQ(openOn(peer, c.options, &io), VI_SUCCESS) << errorText(io);
    char reply[64] = {};
    EXPECT_EQ(ondrim_QueryViString(io, text("BIG?"), sizeof reply, reply), kUnexpectedResponse);
    EXPECT_THAT(errorText(io), HasSubstr(c.expectedText));

    ViInt32 value = 0;
    EXPECT_EQ(queryUntilInStep(io, value), VI_SUCCESS) << errorText(io);
    EXPECT_EQ(value, 222);
    EXPECT_EQ(ondrim_close(io), VI_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(Replies, ReplyBounds, testing::ValuesIn(kBoundCases),
                         [](const auto &param) { return std::string(param.param.name); });

// The instrument reports output available and sends without end: the drain of clear-status
// ends at the reply deadline instead of lasting as long as the instrument sends.
TEST(ReplyBoundsDrain, ClearStatusEndsWhileTheInstrumentKeepsSending) {
    InstrumentPeer peer([](Peer &, const std::string &) {},
                        [](Peer &p, const std::string &message) {
                            if (message != "*STB?") return false;
                            p.send("16\n");
                            sendWithoutEnd(p, std::string(4096, 'x'), 1u << 30, 5ms);
                            return true;
                        });
    ViSession io = 0;
    ASSERT_EQ(openOn(peer, "ReplyDeadline=500,QueryInstrStatus=0", &io), VI_SUCCESS)
        << errorText(io);
    EXPECT_EQ(ondrim_ClearStatus(io), kUnexpectedResponse);
    EXPECT_THAT(
        errorText(io),
        HasSubstr("FlushJunkData: reply not complete within 500 ms (option ReplyDeadline)"));
    EXPECT_EQ(ondrim_close(io), VI_SUCCESS);
}

} // namespace
} // namespace peertest
