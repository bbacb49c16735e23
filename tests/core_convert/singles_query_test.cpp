// Single-float blocks read by the float array query in one pass: values cut by segment
// ends, byte orders, line feeds inside the data, the message end, and the failures that
// must hand out nothing.
#include <gmock/gmock.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

#include "convert/internal.h"
#include "convert_fixture.h"
#include "scripted/scripted.h"

namespace converttest {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// On this resource the tests expect commands without a line feed, and indefinite blocks can be
// read because the end of the message is signalled.
constexpr const char *kInstr = "TCPIP::127.0.0.1::INSTR";
// On this resource a command carries a line feed and reads end at the termination character, so
// the tests that watch VI_ATTR_TERMCHAR_EN use it.
constexpr const char *kSocket = "TCPIP::127.0.0.1::5025::SOCKET";

// Builds block data value by value, so swapping reverses the bytes inside a value and keeps the
// order of the values. 1.5f is 0x3FC00000: on a little-endian host that gives 00 00 C0 3F, and
// swapped 3F C0 00 00.
std::string singlesBytes(const std::vector<float> &values, bool swapped) {
    std::string bytes;
    for (float v : values) {
        uint32_t bits;
        // Copying the bits, rather than converting the value, keeps the sign of zero and the
        // payload of a NaN.
        std::memcpy(&bits, &v, 4);
        if (swapped) bits = __builtin_bswap32(bits);
        bytes.append(reinterpret_cast<const char *>(&bits), 4);
    }
    return bytes;
}

// Puts the number of length digits before the length: 20 bytes of data give "#220", the data and a
// line feed. The line feed isn't part of the length. The digit count must itself be one digit.
std::string definiteBlock(const std::string &data) {
    const std::string length = std::to_string(data.size());
    return "#" + std::to_string(length.size()) + length + data + "\n";
}

// Values whose bytes include line feeds (0x0A), signs, zeros, infinities and subnormals.
const std::vector<float> kLevels = {1.5f,
                                    -0.25f,
                                    3e38f,
                                    -3e38f,
                                    0.0f,
                                    -0.0f,
                                    1e-45f,
                                    -1e-40f,
                                    std::numeric_limits<float>::infinity(),
                                    -std::numeric_limits<float>::infinity(),
                                    std::bit_cast<float>(0x0A0A0A0Au),
                                    std::bit_cast<float>(0x410A0000u),
                                    2402.0f,
                                    -88.5f,
                                    7.0f,
                                    1e-3f,
                                    123456.789f};

class SinglesQuery : public testing::Test {
protected:
    // May be called repeatedly in a test: the new session replaces the old one while the script
    // stays. A failed assertion leaves this method but not the test that called it.
    void open(const char *resource, ViInt32 segment, bool swapped) {
        session = std::make_unique<testsupport::Session>("", resource);
        ASSERT_EQ(session->status(), VI_SUCCESS);
        // Set directly in the session record once it is open, so these values hold for the query
        // that follows.
        record().binFloatFormat = swapped ? KV_BIN_FLOAT_SINGLE_SWAPPED : KV_BIN_FLOAT_SINGLE;
        record().ioSegmentSize = segment;
        // Drops the calls made while opening, so the read sizes and attribute settings that a test
        // looks at come from the query alone.
        script.resetLog();
        KvCore_ClearErrorInfo(io());
    }
    ViSession io() const { return session->handle(); }
    KvSession &record() const { return *session->record(); }
    std::string elaboration() const { return record().errorElaboration; }

    // One query; on failure it must hand out nothing.
    std::vector<double> query(ViStatus expected = VI_SUCCESS, const ViInt32 *opcTimeout = nullptr) {
        // Starts as null so that the check after a failure can tell whether the query handed out a
        // pointer.
        ViReal64 *array = nullptr;
        ViInt32 count = -1;
        ViStatus status =
            QueryFloatArray(io(), "TRAC?", 0, ',', nullptr, opcTimeout, &array, &count);
        EXPECT_EQ(status, expected) << elaboration();
        // Takes over the array before any return, so it is released on each path; the values are
        // copied into the vector first.
        auto owned = own(array);
        // VISA errors are negative and warnings positive, so a warning counts as success and its
        // values are returned.
        if (status < VI_SUCCESS) {
            EXPECT_EQ(array, nullptr);
            return {};
        }
        // Holds for empty results too: a "#10" block succeeds with a count of 0 and must still
        // hand out an array.
        EXPECT_NE(array, nullptr);
        return std::vector<double>(array, array + count);
    }

    // Picks the termination character settings out of the call log in their order, which shows
    // both that it was switched off and that it was switched on again afterwards.
    std::vector<std::string> termCharSettings() const {
        std::vector<std::string> shown;
        for (const std::string &line : script.calls())
            if (line.starts_with("viSetAttribute VI_ATTR_TERMCHAR_EN")) shown.push_back(line);
        return shown;
    }

    // Declared before session and thus destroyed after it, so the session never outlives the
    // script that answers it.
    scripted::Script script;
    std::unique_ptr<testsupport::Session> session;
};

// Compares the bytes of the doubles, as == would take -0.0 for 0.0 and would never match a NaN.
void expectSameValues(const std::vector<double> &got, const std::vector<float> &sent) {
    // Must be fatal: with fewer values than sent, the loop would index past the end of got.
    ASSERT_EQ(got.size(), sent.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        const double wanted = sent[i];
        EXPECT_EQ(std::memcmp(&got[i], &wanted, sizeof wanted), 0)
            << "value " << i << ": " << got[i] << " instead of " << wanted;
    }
}

// Segment sizes that cut values at every offset, a segment of exactly one value, and one
// segment larger than the block; the trailing bytes short of a value are ignored.
TEST_F(SinglesQuery, ValuesCutBySegmentEndsArriveWholeInBothByteOrders) {
    // With segments of 5 bytes the second value, at bytes 4 to 7, is split after its first byte,
    // and the third, at bytes 8 to 11, after its second. The 17 levels and "xy" make 70 bytes, so
    // a segment of 100000 takes them in one read.
    for (ViInt32 segment : {4, 5, 6, 7, 16, 100000}) {
        for (bool swapped : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "segment " << segment << (swapped ? ", swapped" : ""));
            open(kInstr, segment, swapped);
            script.write("TRAC?").read(definiteBlock(singlesBytes(kLevels, swapped) + "xy"));
            expectSameValues(query(), kLevels);
            // Nothing of the reply may be left: the two surplus bytes count in the block length
            // and must be read, as must the line feed, or they would turn up in the next response.
            EXPECT_TRUE(script.pending().empty());
        }
    }
}

// The header is read in pieces because each piece gives the size of the next: "#", then one digit
// saying that two length digits follow, then those two. The size of the last read is left open.
TEST_F(SinglesQuery, DataAreReadInSegmentsThenTheMessageEnd) {
    open(kInstr, 8, false);
    script.write("TRAC?").read(definiteBlock(singlesBytes({1, 2, 3, 4, 5}, false)));
    EXPECT_EQ(query(), (std::vector<double>{1, 2, 3, 4, 5}));
    // header "#", "2", "20"; data 8, 8, 4; the line feed behind them
    EXPECT_THAT(script.readSizes(), ElementsAre(1u, 1u, 2u, 8u, 8u, 4u, testing::_));
}

TEST_F(SinglesQuery, LineFeedsInsideTheDataDoNotEndTheReadOnATerminationCharacterSession) {
    open(kSocket, 100000, false);
    // The levels include 0x0A0A0A0A, four line feeds in a row. With the termination character
    // enabled, a read would stop there and return too few bytes.
    script.write("TRAC?\n").read(definiteBlock(singlesBytes(kLevels, false)));
    expectSameValues(query(), kLevels);
    // The order matters: off before the data are read, and on at the end, so that later text
    // responses end at their line feed again. Enabling it twice is part of the expected sequence.
    EXPECT_THAT(termCharSettings(), ElementsAre("viSetAttribute VI_ATTR_TERMCHAR_EN 0",
                                                "viSetAttribute VI_ATTR_TERMCHAR_EN 1",
                                                "viSetAttribute VI_ATTR_TERMCHAR_EN 1"));
    EXPECT_TRUE(script.pending().empty());
}

TEST_F(SinglesQuery, EmptyShortAndIndefiniteBlocks) {
    struct Case {
        const char *name;
        const char *resource;
        std::string reply;
        std::vector<double> values;
    };
    // "#10" announces zero bytes and "#13" three, too few for a value; both succeed with an empty
    // array. The "#0" block has no length and ends with the message, so its line feed arrives
    // behind the 8 data bytes and must not produce a third value. "#(8)" gives the length in
    // parentheses.
    const Case cases[] = {
        {"empty", kSocket, "#10\n", {}},
        {"shorter than a value", kInstr, "#13abc\n", {}},
        {"indefinite", kInstr, "#0" + singlesBytes({2.5f, -1.0f}, false) + "\n", {2.5, -1.0}},
        {"parenthesised", kInstr, "#(8)" + singlesBytes({4.0f, 8.0f}, false) + "\n", {4.0, 8.0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open(c.resource, 100000, false);
        // Accepts any command, because the table mixes resources that send "TRAC?" with and
        // without a line feed.
        script.writeAny().read(c.reply);
        EXPECT_EQ(query(), c.values);
        EXPECT_TRUE(script.pending().empty());
    }
}

// The same query must still take text: the quotes around the list are dropped and NAN becomes
// 9.91e37. The second query on this session also shows that the first left nothing unread.
TEST_F(SinglesQuery, TextAndEmptyResponsesStillReadAsNumbers) {
    open(kSocket, 100000, false);
    script.write("TRAC?\n").read("'1.5,NAN'\n");
    EXPECT_EQ(query(), (std::vector<double>{1.5, 9.91e37}));
    script.write("TRAC?\n").read("\n");
    EXPECT_EQ(query(), std::vector<double>{});
}

TEST_F(SinglesQuery, FailuresHandOutNothingAndRestoreTheTerminationCharacter) {
    struct Case {
        const char *name;
        const char *resource;
        ViInt32 segment;
        std::string reply;
        ViStatus status;
        std::string elaboration;
    };
    // The short blocks fail in different places: 60 bytes come in one read, 61 bytes in three full
    // segments of 16 and a rest of 13, and 1500001 bytes in fifteen segments of 100000 and one
    // byte more. The length 2147483647 is one above the supported maximum. An indefinite block on
    // the socket is refused because nothing there marks where binary data end.
    const Case cases[] = {
        {"short data in one read", kSocket, 100000, "#3100" + std::string(60, 'd'),
         KV_ERROR_UNEXPECTED_RESPONSE,
         "Unexpected number of bytes read. Expected 100 bytes, read 60 bytes"},
        {"short data after several segments", kInstr, 16, "#3100" + std::string(61, 'd'),
         KV_ERROR_UNEXPECTED_RESPONSE,
         "Unexpected number of bytes read. Expected 100 bytes, read 61 bytes"},
        {"short data after many large segments", kInstr, 100000,
         "#72400000" + std::string(1500001, 'd'), KV_ERROR_UNEXPECTED_RESPONSE,
         "Unexpected number of bytes read. Expected 2400000 bytes, read 1500001 bytes"},
        {"length above Int32", kInstr, 100000, "#(2147483647)", KV_ERROR_DATA_TOO_LONG,
         "ReadBinaryDataBlock: parsed length 2147483647 is bigger than maximum supported length "
         "of Int32 Max 2147483646 bytes"},
        {"indefinite on a termination-character session", kSocket, 100000, "#0abcd\n",
         KV_ERROR_SESSION_TYPE_NOT_SUPPORTED,
         "ReadBinaryDataBlock: Binary data block with unknown length is not supported on "
         "non-VXI11 interfaces"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open(c.resource, c.segment, false);
        script.writeAny().read(c.reply);
        query(c.status);
        EXPECT_EQ(elaboration(), c.elaboration);
        // Compares the text through string_view; two plain char pointers would be compared by
        // address.
        if (std::string_view(c.resource) == kSocket) {
            EXPECT_EQ(script.attributeSet(VI_ATTR_TERMCHAR_EN), 1u);
        }
        // A case refused at its header leaves data in the script, which all cases share. They are
        // read away here so that the next case doesn't receive them.
        if (!script.pending().empty()) (void)FlushJunkData(io(), VI_TRUE);
    }
}

TEST_F(SinglesQuery, TimeOutInTheMiddleOfTheDataIsElaborated) {
    open(kSocket, 8, false);
    // The header promises 20 bytes but 8 follow, exactly one segment. The first data read
    // therefore succeeds and the timeout hits the next one.
    script.write("TRAC?\n").read("#220" + singlesBytes({1, 2}, false)).readStatus(VI_ERROR_TMO);
    query(VI_ERROR_TMO);
    EXPECT_THAT(elaboration(),
                StartsWith("KvCoreInt_ReadDataKnownLength VISA Read resulted in timeout."));
    EXPECT_EQ(script.attributeSet(VI_ATTR_TERMCHAR_EN), 1u);
}

// Passing a timeout makes the query append ";*OPC" and wait for the status byte before it reads.
// The script fixes that order: a *STB? query, the command, the status byte, the response, and then
// *STB? and *ESR?. The text before the comma goes to header, and the block behind it is swapped
// and read one value at a time.
TEST_F(SinglesQuery, TextHeaderAndOperationCompleteFrameAroundTheBlock) {
    open(kInstr, 4, true);
    ViInt32 timeout = 1000;
    // 32 is bit 5 of the status byte, the event status summary of IEEE 488.2, which reports here
    // that the operation is complete.
    script.write("*STB?").read("0\n").write("TRAC?;*OPC").stb(32);
    script.read("TRAC," + definiteBlock(singlesBytes({-3.5f, 9.0f}, true)));
    script.write("*STB?").read("0\n").write("*ESR?").read("0\n");
    char header[16];
    ViReal64 *array = nullptr;
    ViInt32 count = 0;
    ViStatus status =
        QueryFloatArray(io(), "TRAC?", sizeof header, ',', header, &timeout, &array, &count);
    auto owned = own(array);
    ASSERT_GE(status, VI_SUCCESS) << elaboration();
    EXPECT_STREQ(header, "TRAC");
    EXPECT_EQ(std::vector<double>(array, array + count), (std::vector<double>{-3.5, 9.0}));
    EXPECT_TRUE(script.pending().empty());
}

// Long enough for the vector loops and their scalar tails, at every start offset, into
// arrays aligned and not aligned for the stores past the caches.
TEST(WidenSingles, MatchesTheScalarConversionAtEveryLengthAndOffset) {
    // Seventy values exceed the 17 levels, so the levels repeat; the loop below scales them by
    // position, making 1.5 at index 0 and 27 at index 17, so that a value taken from the wrong
    // place shows. Overflow to infinity is harmless, as the expected doubles come from the same
    // floats.
    std::vector<float> values(70);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = kLevels[i % kLevels.size()] * static_cast<float>(i + 1);
    values[13] = std::bit_cast<float>(0x7FA00001u); // a signalling NaN with a payload
    for (bool swapped : {false, true}) {
        const std::string bytes = singlesBytes(values, swapped);
        for (ViBoolean pastCaches : {VI_FALSE, VI_TRUE}) {
            // Moves the output by 0, 8, 16 or 24 bytes, which covers each position of a double
            // within 32 bytes.
            for (size_t outOffset : {0u, 1u, 2u, 3u}) {
                for (size_t offset : {0u, 1u, 3u}) {
                    // Begins at 0, where nothing may be written, and ends where the input offset
                    // and the count reach the 70 values.
                    for (size_t count = 0; count + offset <= values.size(); ++count) {
                        SCOPED_TRACE(testing::Message()
                                     << (swapped ? "swapped, " : "")
                                     << (pastCaches ? "past caches, " : "") << "output at "
                                     << outOffset << ", input at " << offset << ", count "
                                     << count);
                        // One element more than needed behind the output, and outOffset elements
                        // before it, keep -7.0 as a guard against writes outside the range.
                        std::vector<ViReal64> out(outOffset + count + 1, -7.0);
                        KvCoreInt_WidenSingles(
                            reinterpret_cast<const ViByte *>(bytes.data()) + 4 * offset, count,
                            out.data() + outOffset, swapped ? VI_TRUE : VI_FALSE, pastCaches);
                        for (size_t i = 0; i < count; ++i) {
                            // Widened by the compiler's own conversion, which is the reference
                            // here. Comparing bytes also covers the NaN at index 13, whose payload
                            // has to survive.
                            const double wanted = values[offset + i];
                            ASSERT_EQ(std::memcmp(&out[outOffset + i], &wanted, sizeof wanted), 0)
                                << "value " << i;
                        }
                        for (size_t i = 0; i < outOffset; ++i)
                            ASSERT_EQ(out[i], -7.0) << "written before the array";
                        ASSERT_EQ(out[outOffset + count], -7.0) << "written past the array";
                    }
                }
            }
        }
    }
}

// Blocks whose arrays are large enough to be written past the caches, with values cut by
// the segment ends and bytes short of a last value.
TEST_F(SinglesQuery, LargeBlocksArriveWhole) {
    // 600000 singles are 2.4 MB of data and become 4.8 MB of doubles. Subtracting the index makes
    // finite levels differ between repetitions, so exchanged or lost segments are noticed.
    std::vector<float> levels(600000);
    for (size_t i = 0; i < levels.size(); ++i)
        levels[i] = kLevels[i % kLevels.size()] - static_cast<float>(i);
    // 100000 is a multiple of 4 and ends between values; 65537 is one more than a multiple of 4,
    // so the cut moves by one byte from segment to segment.
    for (ViInt32 segment : {100000, 65537}) {
        for (const char *tail : {"", "xyz"}) {
            for (bool swapped : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << "segment " << segment << ", " << std::strlen(tail) << " bytes more"
                             << (swapped ? ", swapped" : ""));
                open(kInstr, segment, swapped);
                script.write("TRAC?").read(definiteBlock(singlesBytes(levels, swapped) + tail));
                expectSameValues(query(), levels);
                EXPECT_TRUE(script.pending().empty());
            }
        }
    }
}

} // namespace
} // namespace converttest
