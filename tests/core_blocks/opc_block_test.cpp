// A block query with operation-complete synchronisation: the text prefix, the block, and
// the simulated answer.
#include <cstdlib>
#include <string>

#include "io_fixture.h"

namespace {

using iotest::Instrument;

// Covers the full exchange in script order: a status query, the command with ";*OPC" appended, a
// wait ended by status byte 32, then the reply.
TEST(QueryBlockWithOpc, ReadsPrefixThenBlockAfterTheOpcWait) {
    Instrument in;
    in.script.write("*STB?").read("0\n").write("TRAC?;*OPC").stb(32).read("TRACE1,#15HELLO\n");
    ViInt32 kind = 0;
    char prefix[16];
    ViChar *raw = nullptr;
    ViInt32 length = 0;
    // The prefix is read up to the comma, which is consumed but not stored, and the block header
    // is expected right after it.
    ASSERT_EQ(KvCoreInt_QueryBinaryDataBlockWithOpc(in.io(), "TRAC?", VI_TRUE, &kind, VI_FALSE,
                                                    sizeof prefix, ',', prefix, 1000, &raw,
                                                    &length),
              VI_SUCCESS)
        << in.elaboration();
    EXPECT_STREQ(prefix, "TRACE1");
    EXPECT_EQ(std::string(raw, static_cast<size_t>(length)), "HELLO");
    EXPECT_EQ(kind, KV_BLOCK_DEFINITE);
    // The block is allocated for the caller, who releases it with free.
    std::free(raw);
}

TEST(QueryBlockWithOpc, FailureLeavesNoBuffer) {
    Instrument in;
    // The wait succeeds and the text reply is then refused because strict mode is on, so the
    // failure comes after the synchronisation.
    in.script.write("*STB?").read("0\n").write("TRAC?;*OPC").stb(32).read("NAN\n");
    ViChar *raw = nullptr;
    // Starts at -1 so that the 0 checked below proves the call reset it.
    ViInt32 length = -1;
    // A prefix size of 0 with a null prefix buffer skips the prefix step, and the reply is parsed
    // as a block from its first byte.
    EXPECT_EQ(KvCoreInt_QueryBinaryDataBlockWithOpc(in.io(), "TRAC?", VI_TRUE, nullptr, VI_FALSE, 0,
                                                    ',', nullptr, 1000, &raw, &length),
              KV_ERROR_UNEXPECTED_RESPONSE);
    EXPECT_EQ(raw, nullptr);
    EXPECT_EQ(length, 0);
}

TEST(QueryBlockWithOpc, SimulationAnswersOneZeroByte) {
    testsupport::Session s;
    // The value 99 is a marker: simulation leaves the kind untouched, so callers must not rely on
    // it there.
    ViInt32 kind = 99;
    ViChar *raw = nullptr;
    ViInt32 length = 0;
    ASSERT_EQ(KvCoreInt_QueryBinaryDataBlockWithOpc(s.handle(), "TRAC?", VI_TRUE, &kind, VI_TRUE, 0,
                                                    ',', nullptr, 0, &raw, &length),
              VI_SUCCESS);
    // Even the simulated answer is an allocated buffer, so the caller handles and frees it like a
    // real one.
    EXPECT_EQ(length, 1);
    EXPECT_EQ(raw[0], '\0');
    EXPECT_EQ(kind, 99);
    std::free(raw);
}

} // namespace
