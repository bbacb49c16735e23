// Discarding queued output: request sizes, completion and the limit of the limited mode.
#include <string>

#include "io_fixture.h"

namespace {

using iotest::Instrument;
using testing::ElementsAre;

TEST(Flush, DoublesTheRequestUntilTheMessageEnds) {
    Instrument in;
    // 100 bytes are queued. Reads of 8, 16 and 32 take 56 of them, and the request for 64 gets the
    // remaining 44 with the end of the message.
    in.script.read(std::string(99, 'j') + "\n");
    EXPECT_EQ(FlushJunkData(in.io(), VI_FALSE), VI_SUCCESS);
    EXPECT_THAT(in.script.readSizes(), ElementsAre(8u, 16u, 32u, 64u));
}

TEST(Flush, StaysAtTheScratchSize) {
    Instrument in;
    // The ten sizes from 8 to 4096 add up to 8184. Two more full reads follow, and the thirteenth
    // gets the last 10 bytes, line feed included.
    in.script.read(std::string(8184 + 2 * 4096 + 9, 'j') + "\n");
    EXPECT_EQ(FlushJunkData(in.io(), VI_FALSE), VI_SUCCESS);
    std::vector<ViUInt32> expected = {8,    16,   32,   64,   128,  256, 512,
                                      1024, 2048, 4096, 4096, 4096, 4096};
    EXPECT_EQ(in.script.readSizes(), expected);
}

// A read that fills its request without a line feed last is taken as cut, even with END.
TEST(Flush, FullReadWithoutLineFeedReadsOn) {
    Instrument in;
    // The first piece has exactly the 8 bytes requested, so the flush goes on with 16.
    in.script.readStatus(VI_SUCCESS, "12345678").read("9\n");
    EXPECT_EQ(FlushJunkData(in.io(), VI_FALSE), VI_SUCCESS);
    EXPECT_THAT(in.script.readSizes(), ElementsAre(8u, 16u));
}

TEST(Flush, TerminationCharacterEndIsSuccess) {
    Instrument in(iotest::kSocket);
    in.script.read("junk\n");
    EXPECT_EQ(FlushJunkData(in.io(), VI_FALSE), VI_SUCCESS);
}

TEST(Flush, LimitedModeGivesUpAfterOneHundredAndOneReads) {
    Instrument in;
    // Ten growing reads take 8184 bytes and 91 reads of 4096 follow, 101 in all, which leaves 5001
    // bytes queued.
    const size_t hundredAndOneReads = 8184 + 91 * 4096;
    in.script.read(std::string(hundredAndOneReads + 5000, 'j') + "\n");
    EXPECT_EQ(FlushJunkData(in.io(), VI_FALSE), KV_ERROR_UNEXPECTED_RESPONSE);
    EXPECT_EQ(in.script.readSizes().size(), 101u);
    EXPECT_EQ(in.elaboration(),
              "FlushJunkData: data length is too big to be completely read from the "
              "instrument.");
    // without the limit the rest goes
    in.script.resetLog();
    // The sizes start again at 8. Nine reads take 4088 of the 5001 bytes and the tenth gets the
    // last 913.
    EXPECT_EQ(FlushJunkData(in.io(), VI_TRUE), VI_SUCCESS);
    EXPECT_THAT(in.script.readSizes(),
                ElementsAre(8u, 16u, 32u, 64u, 128u, 256u, 512u, 1024u, 2048u, 4096u));
}

TEST(Flush, ReadErrorEndsIt) {
    Instrument in;
    in.script.readStatus(VI_ERROR_TMO);
    // Lifting the limit does not make the flush try again after a failed read.
    EXPECT_EQ(FlushJunkData(in.io(), VI_TRUE), VI_ERROR_TMO);
}

} // namespace
