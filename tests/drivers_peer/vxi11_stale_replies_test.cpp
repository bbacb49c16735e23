// The measurement driver over VXI-11 against zarnemu: a reply that comes after its query
// timed out, and a reply more than the caller read, are dropped by the device clear before
// the next command; no later call returns them as its own and the session goes on.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "instrument_peer.h"
#include "testsupport/vxi11_emulator.h"

namespace peertest {
namespace {

class Vxi11StaleReplies : public testing::Test {
protected:
    void SetUp() override {
        server_ = testsupport::startVxi11Emulator();
        const std::string resource = server_->vxi11ResourceName();
        ASSERT_EQ(ondrim_InitWithOptions(text(resource.c_str()), VI_TRUE, VI_FALSE,
                                         text("VisaTimeout=300"), &io_),
                  VI_SUCCESS)
            << errorText(io_);
        // Distinct register values tell the replies apart: *ESE? answers 32, *SRE? 0.
        ASSERT_EQ(ondrim_WriteInstrData(io_, text("*ESE 32;*SRE 0")), VI_SUCCESS);
    }
    void TearDown() override {
        if (io_) {
            EXPECT_EQ(ondrim_close(io_), VI_SUCCESS);
        }
        server_->stop();
    }

    // The session answers each register query with its own value.
    void expectInStep() {
        for (const auto &[query, expected] : {std::pair{"*SRE?", 0}, std::pair{"*ESE?", 32}}) {
            ViInt32 value = -1;
            EXPECT_EQ(ondrim_QueryViInt32(io_, text(query), &value), VI_SUCCESS)
                << query << ": " << errorText(io_);
            EXPECT_EQ(value, expected) << query;
        }
    }

    std::unique_ptr<zarnemu::Server> server_;
    ViSession io_ = 0;
};

TEST_F(Vxi11StaleReplies, LateReplyIsNotTakenByTheNextQuery) {
    ASSERT_EQ(ondrim_WriteInstrData(io_, text("EMUL:FAUL:DEL 1000")), VI_SUCCESS);
    ViInt32 value = -1;
    EXPECT_EQ(ondrim_QueryViInt32(io_, text("*ESE?"), &value),
              static_cast<ViStatus>(0xBFFF0015)); // time-out
    EXPECT_EQ(ondrim_WriteInstrData(io_, text("EMUL:FAUL:DEL 0")), VI_SUCCESS) << errorText(io_);
    std::this_thread::sleep_for(std::chrono::milliseconds(1100)); // the late reply is due
    expectInStep();
}

TEST_F(Vxi11StaleReplies, ExtraReplyOfACommandWithTwoQueriesIsNotTakenByTheNextQuery) {
    char reply[64] = {};
    ASSERT_EQ(ondrim_QueryViString(io_, text("*ESE?\n*SRE?"), sizeof reply, reply), VI_SUCCESS)
        << errorText(io_);
    EXPECT_STREQ(reply, "32");
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // the *SRE? reply is there
    // The first query after it would read "0" for *ESE? if the extra reply were left.
    ViInt32 value = -1;
    EXPECT_EQ(ondrim_QueryViInt32(io_, text("*ESE?"), &value), VI_SUCCESS) << errorText(io_);
    EXPECT_EQ(value, 32);
    expectInStep();
}

} // namespace
} // namespace peertest
