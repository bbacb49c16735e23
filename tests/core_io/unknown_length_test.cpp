// Responses of unknown length: chunk sizes requested, completion, the returned buffer, and
// the unknown-length query into a caller buffer.
#include <cstdlib>
#include <memory>
#include <string>

#include "io_fixture.h"

namespace {

using iotest::Instrument;
using testing::ElementsAre;
using testing::ElementsAreArray;

// The read hands out memory that has to go back through std::free, so the default deleter of
// unique_ptr, which uses delete, would not match it.
struct FreeText {
    void operator()(ViChar *p) const { std::free(p); }
};
using Text = std::unique_ptr<ViChar, FreeText>;

// One reply length under one segment size, with the size of each viRead the library is expected to
// request, in order.
struct Growth {
    const char *name;
    ViInt32 segmentSize;
    size_t replyLength; // line feed included
    std::vector<ViUInt32> readSizes;
};

// Chunks start at 1024 and grow fourfold until the segment size caps them. For 300000 bytes the
// first four reads take 87040, two of 100000 bring it to 287040, and the last fetches the
// remaining 12960. A segment below 1024 caps the first chunk as well: 500, 500, then 200 of 500.
// Zero and negative sizes both settle at 4096, but zero still opens with 1024 while -1 opens with
// 4096.
const Growth kGrowths[] = {
    {"OneChunk", 100000, 1024, {1024}},
    {"QuadruplesUpToTheSegment",
     100000,
     300000,
     {1024, 4096, 16384, 65536, 100000, 100000, 100000}},
    {"CappedBySmallSegment", 2000, 5000, {1024, 2000, 2000}},
    {"SegmentBelowFirstChunk", 500, 1200, {500, 500, 500}},
    {"ZeroSegmentUsesMinimum", 0, 10000, {1024, 4096, 4096, 4096}},
    {"NegativeSegmentUsesMinimum", -1, 10000, {4096, 4096, 4096}},
};

class ChunkGrowth : public testing::TestWithParam<Growth> {};

// The requested sizes show how the buffer grows; the comparison of the bytes shows that growing it
// kept what was already read.
TEST_P(ChunkGrowth, RequestsTheAlgorithmsChunks) {
    const Growth &c = GetParam();
    Instrument in;
    in.record().ioSegmentSize = c.segmentSize;
    std::string reply(c.replyLength - 1, 'd');
    // A running alphabet instead of one repeated letter: a chunk stored twice or at a wrong offset
    // shifts the pattern, for example by 10 letters for 1024 bytes, and the comparison fails.
    for (size_t i = 0; i < reply.size(); ++i) reply[i] = static_cast<char>('a' + i % 26);
    reply += '\n';
    in.script.read(reply);
    ViChar *raw = nullptr;
    ViInt32 length = 0;
    ASSERT_EQ(KvCore_ReadViStringUnknownLength(in.io(), VI_TRUE, &raw, &length), VI_SUCCESS);
    // Takes ownership before the next ASSERT, which leaves the function on failure and would
    // otherwise leak the buffer.
    Text text(raw);
    EXPECT_EQ(in.script.readSizes(), c.readSizes);
    ASSERT_EQ(length, static_cast<ViInt32>(c.replyLength));
    EXPECT_EQ(std::string(text.get(), static_cast<size_t>(length)), reply);
    // The length counts the line feed but not the null, so the buffer must hold one byte more than
    // the length says.
    EXPECT_EQ(text.get()[length], '\0');
}

INSTANTIATE_TEST_SUITE_P(Segments, ChunkGrowth, testing::ValuesIn(kGrowths),
                         [](const auto &test) { return std::string(test.param.name); });

// A read that ends short without a line feed completes the response unless the caller and
// the session both ask for whole lines.
TEST(UnknownLength, ShortReadCompletesUnlessLinesAreAssured) {
    for (bool assured : {false, true}) {
        SCOPED_TRACE(assured);
        Instrument in;
        in.record().assureResponseEndWithLf = assured;
        // Three bytes arrive without a line feed. With lines assured, the second read has to be
        // appended to them, giving "1,2,3\n".
        in.script.readStatus(VI_SUCCESS, "1,2");
        if (assured) in.script.read(",3\n");
        ViChar *raw = nullptr;
        ViInt32 length = 0;
        ASSERT_EQ(KvCore_ReadViStringUnknownLength(in.io(), VI_TRUE, &raw, &length), VI_SUCCESS);
        Text text(raw);
        EXPECT_STREQ(text.get(), assured ? "1,2,3\n" : "1,2");
    }
}

TEST(UnknownLength, TerminationCharacterEndIsSuccess) {
    Instrument in(iotest::kSocket);
    in.script.read("0,1\n");
    ViChar *raw = nullptr;
    // The length pointer may be null. The exact comparison also matters: VISA has a separate
    // success status for a read ended by the termination character, and callers must see plain
    // VI_SUCCESS.
    ASSERT_EQ(KvCore_ReadViStringUnknownLength(in.io(), VI_TRUE, &raw, nullptr), VI_SUCCESS);
    Text text(raw);
    EXPECT_STREQ(text.get(), "0,1\n");
}

TEST(UnknownLength, FailedReadReleasesTheBufferAndElaboratesTimeouts) {
    Instrument in;
    // The first piece fills the 1024-byte opening chunk, so the failure comes after the buffer had
    // to grow. "tail" has no line feed and therefore does not complete the reply under the setting
    // made below.
    in.script.readPieces({std::string(1024, 'x'), "tail"}).readStatus(VI_ERROR_TMO);
    ViChar dummy = 'x';
    // Points at something valid beforehand, so that the test can see the failed call store null; a
    // caller may then free the pointer without checking the status.
    ViChar *raw = &dummy;
    ViInt32 length = -1;
    // the first two reads take the pieces, the third times out
    in.record().assureResponseEndWithLf = VI_TRUE;
    EXPECT_EQ(KvCore_ReadViStringUnknownLength(in.io(), VI_TRUE, &raw, &length), VI_ERROR_TMO);
    EXPECT_EQ(raw, nullptr);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(in.elaboration(), iotest::timeoutText("KvCore_ReadViStringUnknownLength"));
}

// The status is either VI_SUCCESS or, when the text does not fit, the buffer size needed with its
// null.
struct Copy {
    const char *name;
    ViInt32 bufferSize;
    ViStatus status;
    const char *text;
};

const std::string kThirty = "abcdefghijklmnopqrstuvwxyz0123";

// The text has 30 characters, so 31 bytes are needed. A buffer of 10 gets nine characters and the
// null, and the call returns 31; 31 bytes just fit; size 0 with a null buffer is the way to ask
// for the size.
const Copy kCopies[] = {
    {"Cut", 10, 31, "abcdefghi"},
    {"ExactFit", 31, VI_SUCCESS, "abcdefghijklmnopqrstuvwxyz0123"},
    {"SizeOnly", 0, 31, nullptr},
};

class UnknownLengthQuery : public testing::TestWithParam<Copy> {};

TEST_P(UnknownLengthQuery, CopiesWhatFitsAndTellsTheNeededSize) {
    const Copy &c = GetParam();
    Instrument in;
    in.script.write("MMEM:CAT?").read(kThirty + "\n");
    char buffer[64];
    ViInt32 length = -1;
    EXPECT_EQ(KvCore_QueryViStringUnknownLength(in.io(), "MMEM:CAT?", c.bufferSize,
                                                c.text ? buffer : nullptr, &length),
              c.status);
    // The length is that of the whole text even when the copy was cut, and leaves out the line
    // feed the reply ended with.
    EXPECT_EQ(length, 30);
    if (c.text) {
        EXPECT_STREQ(buffer, c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(Buffers, UnknownLengthQuery, testing::ValuesIn(kCopies),
                         [](const auto &test) { return std::string(test.param.name); });

// The query is built on the unknown-length read, and the error text names that inner function; the
// query must not replace it with its own.
TEST(UnknownLengthQuery, TimeoutKeepsTheReadElaboration) {
    Instrument in;
    in.script.write("MMEM:CAT?").readStatus(VI_ERROR_TMO);
    char buffer[8] = "x";
    ViInt32 length = -1;
    EXPECT_EQ(
        KvCore_QueryViStringUnknownLength(in.io(), "MMEM:CAT?", sizeof buffer, buffer, &length),
        VI_ERROR_TMO);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(in.elaboration(), iotest::timeoutText("KvCore_ReadViStringUnknownLength"));
}

// A reply beyond the session's maximum size fails, whether it has ended (nothing of it is
// left) or not (its rest is dropped before the next command); no buffer is handed out.
TEST(UnknownLength, ReplyBeyondTheMaximumSizeFails) {
    // With its line feed the first reply has 1011 bytes, just past the limit of 1000. The ending
    // of the message is what tells the two situations apart.
    const struct {
        const char *name;
        std::string reply;
        const char *ending;
    } cases[] = {
        {"ended", std::string(1010, 'x') + "\n", "."},
        {"endless", std::string(100000, 'x'),
         "; the rest of it is discarded before the next command."},
    };
    for (const auto &c : cases) {
        Instrument in;
        in.record().maxReplySize = 1000;
        in.script.read(c.reply);
        ViChar *raw = nullptr;
        ViInt32 length = -1;
        EXPECT_EQ(KvCore_ReadViStringUnknownLength(in.io(), VI_FALSE, &raw, &length),
                  KV_ERROR_UNEXPECTED_RESPONSE)
            << c.name;
        EXPECT_EQ(raw, nullptr);
        EXPECT_EQ(in.elaboration(), std::string("KvCore_ReadViStringUnknownLength: reply longer "
                                                "than 1000 bytes (option MaxReplySize)") +
                                        c.ending)
            << c.name;
        // The endless reply is left partly unread on purpose, so what remains of it is dropped
        // before the instrument goes out of scope.
        in.script.discardPending();
    }
}

} // namespace
