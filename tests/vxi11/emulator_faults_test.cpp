// zarnemu's fault switches on a VXI-11 link act as on the raw socket: a delayed reply comes
// after a read has timed out, garbage keeps the length, truncation halves the text, and
// the drop fault ends the link after its bytes. A device clear drops a reply still held
// back.
#include "vxi11_fixture.h"

#include <chrono>
#include <thread>

namespace vxi11test {
namespace {

using EmulatorFaultsTest = EmulatorSessionTest;

TEST_F(EmulatorFaultsTest, DelayedReplyComesAfterTheReadTimedOut) {
    ASSERT_EQ(writeText(vi_, "EMUL:FAUL:DEL 600\n"), VI_SUCCESS);
    ASSERT_EQ(writeText(vi_, "*IDN?\n"), VI_SUCCESS);
    EXPECT_EQ(readText(vi_, 256).status, VI_ERROR_TMO);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    const ReadResult late = readText(vi_, 256);
    EXPECT_EQ(late.status, VI_SUCCESS);
    EXPECT_EQ(late.text, identification_);
}

TEST_F(EmulatorFaultsTest, DeviceClearDropsAReplyHeldBack) {
    ASSERT_EQ(writeText(vi_, "EMUL:FAUL:DEL 400\n"), VI_SUCCESS);
    ASSERT_EQ(writeText(vi_, "*IDN?\n"), VI_SUCCESS);
    EXPECT_EQ(readText(vi_, 256).status, VI_ERROR_TMO);
    ASSERT_EQ(viClear(vi_), VI_SUCCESS);
    ASSERT_EQ(writeText(vi_, "EMUL:FAUL:DEL 0\n"), VI_SUCCESS);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ViUInt16 stb = 0xFF;
    ASSERT_EQ(viReadSTB(vi_, &stb), VI_SUCCESS);
    EXPECT_EQ(stb & 0x10, 0); // nothing waits
    EXPECT_EQ(query(vi_, "*OPC?\n"), "1\n");
}

TEST_F(EmulatorFaultsTest, GarbageAndTruncationChangeTheNextReplyOnly) {
    ASSERT_EQ(writeText(vi_, "EMUL:FAUL:GARB 1\n"), VI_SUCCESS);
    const std::string garbage = query(vi_, "*IDN?\n");
    EXPECT_EQ(garbage.size(), identification_.size());
    EXPECT_NE(garbage, identification_);
    ASSERT_EQ(writeText(vi_, "EMUL:FAUL:TRUN 1\n"), VI_SUCCESS);
    const std::string truncated = query(vi_, "*IDN?\n");
    EXPECT_LT(truncated.size(), identification_.size());
    EXPECT_EQ(truncated.substr(0, 5), identification_.substr(0, 5));
    EXPECT_EQ(query(vi_, "*IDN?\n"), identification_);
}

TEST_F(EmulatorFaultsTest, DropEndsTheLinkAfterItsBytes) {
    ASSERT_EQ(writeText(vi_, "EMUL:FAUL:DROP 5,1\n"), VI_SUCCESS);
    ASSERT_EQ(writeText(vi_, "*IDN?\n"), VI_SUCCESS);
    const ReadResult cut = readText(vi_, 256);
    EXPECT_LT(cut.status, VI_SUCCESS);
    EXPECT_EQ(cut.text, identification_.substr(0, cut.text.size()));
    EXPECT_LE(cut.text.size(), 5u);
    EXPECT_LT(writeText(vi_, "*IDN?\n"), VI_SUCCESS); // the link stays cut
}

} // namespace
} // namespace vxi11test
