// Replies out of step with their queries: after a late reply, an extra line, a command with
// two queries or a reply cut short, the next query gets its own reply and never an earlier
// one, and the session stays usable.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "instrument_peer.h"

namespace peertest {
namespace {

// What the instrument does with the first query "Q1?"; "Q2?" is always answered "222".
struct StaleCase {
    const char *name;
    std::function<void(Peer &)> answerQ1;
    // The first call: a query of Q1 (ViInt32) or a raw write.
    bool rawWrite;
    const char *firstCommand;
    // Whether the reply of Q1 is there by the next call; a later one fails calls with a
    // time-out until it has come, and none of them returns it.
    bool settledByTheNextCall;
};

void answerLate(Peer &p) {
    std::this_thread::sleep_for(1200ms); // well after the 300 ms time-out and its diagnosis
    p.send("111\n");
}

// clang-format off
const StaleCase kStaleCases[] = {
    {"LateReply", answerLate, false, "Q1?", false},
    {"ExtraLine", [](Peer &p) { p.send("111\n999\n"); }, false, "Q1?", true},
    {"TwoQueriesInOneRawCommand", [](Peer &p) { p.send("111\n"); }, true, "Q1?\nQ1?", true},
    {"QueryWrittenRawAndNeverRead", [](Peer &p) { p.send("111\n"); }, true, "Q1?", true},
    {"ReplyLongerThanTheQueryBuffer", [](Peer &p) { p.send(std::string(200, '1') + "\n"); }, false, "Q1?", true},
};
// clang-format on

class StaleReplies : public testing::TestWithParam<StaleCase> {};

TEST_P(StaleReplies, NextQueryGetsItsOwnReply) {
    const StaleCase &c = GetParam();
    InstrumentPeer peer([&](Peer &p, const std::string &message) {
        if (message == "Q2?") p.send("222\n");
        if (message.rfind("Q1?", 0) == 0) c.answerQ1(p);
    });
    ViSession io = 0;
    ASSERT_EQ(openOn(peer, "VisaTimeout=300", &io), VI_SUCCESS) << errorText(io);

    ViInt32 value = 0;
    if (c.rawWrite)
        EXPECT_EQ(ondrim_WriteInstrData(io, text(c.firstCommand)), VI_SUCCESS) << errorText(io);
    else
        (void)ondrim_QueryViInt32(io, text(c.firstCommand), &value); // may fail: its fault

    // Each call gets 222 or fails; none takes a reply of Q1 for its own.
    int successes = 0, failuresFirst = 0;
    for (int call = 0; call < 12 && successes < 2; ++call) {
        value = 0;
        const ViStatus status = ondrim_QueryViInt32(io, text("Q2?"), &value);
        if (status == VI_SUCCESS) {
            EXPECT_EQ(value, 222) << "call " << call;
            ++successes;
        } else {
            EXPECT_EQ(successes, 0) << "a failure after the session was in step: " << errorText(io);
            ++failuresFirst;
        }
    }
    EXPECT_EQ(successes, 2);
    if (c.settledByTheNextCall) {
        EXPECT_EQ(failuresFirst, 0);
    }
    EXPECT_EQ(ondrim_close(io), VI_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(Faults, StaleReplies, testing::ValuesIn(kStaleCases),
                         [](const auto &param) { return std::string(param.param.name); });

// An instrument that never answers a query: the time-out costs that call, the next one
// works.
TEST(StaleReplies, AReplyThatNeverComesCostsOnlyItsOwnCall) {
    InstrumentPeer peer([](Peer &p, const std::string &message) {
        if (message == "Q2?") p.send("222\n");
    });
    ViSession io = 0;
    ASSERT_EQ(openOn(peer, "VisaTimeout=300", &io), VI_SUCCESS) << errorText(io);
    ViInt32 value = 0;
    EXPECT_EQ(ondrim_QueryViInt32(io, text("Q1?"), &value),
              static_cast<ViStatus>(0xBFFF0015)); // time-out
    EXPECT_EQ(ondrim_QueryViInt32(io, text("Q2?"), &value), VI_SUCCESS) << errorText(io);
    EXPECT_EQ(value, 222);
    EXPECT_EQ(ondrim_close(io), VI_SUCCESS);
}

// A line the instrument sends before the reply of a result query: the reader refuses it as
// no result, and the reply behind it is not taken by the next query.
TEST(StaleReplies, AReplyRefusedAsNoResultIsNotFollowedByItsOwnReply) {
    InstrumentPeer peer([](Peer &p, const std::string &message) {
        if (message == "Q2?") p.send("222\n");
        if (message.rfind("FETC", 0) != 0) return;
        p.send("hello\n");
        std::this_thread::sleep_for(50ms);
        p.send("0,1,2,3\n");
    });
    ViSession io = 0;
    ASSERT_EQ(openOn(peer, "VisaTimeout=300", &io), VI_SUCCESS) << errorText(io);
    ViReal64 values[8] = {};
    ViInt32 reliability = 0, returned = 0;
    EXPECT_EQ(
        ondrim_FetchMEvalMeasFrequencyDeviationTrace(io, 1, 0, 8, &reliability, values, &returned),
        ONDRIM_ERROR_INCORRECT_RESPONSE);
    ViInt32 value = 0;
    EXPECT_EQ(ondrim_QueryViInt32(io, text("Q2?"), &value), VI_SUCCESS) << errorText(io);
    EXPECT_EQ(value, 222);
    EXPECT_EQ(ondrim_close(io), VI_SUCCESS);
}

} // namespace
} // namespace peertest
