// Block headers: the four kinds, both definite forms, strict refusals and malformed headers.
#include <string>

#include "io_fixture.h"

namespace {

using iotest::Instrument;
using iotest::kInstr;
using iotest::kSocket;
using testing::ElementsAre;

// One row per reply. The readSizes field holds the size asked for in each successive read, so a
// row pins down both the parsed result and how the header was fetched.
struct Header {
    const char *name;
    const char *resource;
    std::string reply;
    ViInt32 kind;
    // Counts data bytes for definite blocks and is -1 for the indefinite form. For text and empty
    // replies it is 1, the single byte the first read took.
    ViInt64 length;
    const char *bytes; // what the caller's buffer receives
    std::vector<ViUInt32> readSizes;
};

// With a first read of one byte, "#15HELLO" is fetched as '#', '1' and '5', giving {1, 1, 1} and
// length 5. In "#9000000003abc" the digit 9 asks for nine length digits in one read, giving {1, 1,
// 9} and length 3. The parenthesised form has no digit count, so it is read byte by byte until
// ')', five reads for "#(12)".
const Header kHeaders[] = {
    {"DigitForm", kInstr, "#15HELLO\n", KV_BLOCK_DEFINITE, 5, "", {1, 1, 1}},
    {"NineDigits", kInstr, "#9000000003abc\n", KV_BLOCK_DEFINITE, 3, "", {1, 1, 9}},
    {"ParenthesisedForm",
     kInstr,
     "#(12)abcdefghijkl\n",
     KV_BLOCK_DEFINITE,
     12,
     "",
     {1, 1, 1, 1, 1}},
    {"Indefinite", kInstr, "#0abc\n", KV_BLOCK_INDEFINITE, -1, "", {1, 1}},
    {"Text", kInstr, "1.5,2.5\n", KV_BLOCK_TEXT, 1, "1", {1}},
    {"EmptyOnLineFeedSession", kSocket, "\n", KV_BLOCK_EMPTY, 1, "\n", {1}},
};

class HeaderKinds : public testing::TestWithParam<Header> {};

TEST_P(HeaderKinds, AreParsedWithoutReadingBeyondTheHeader) {
    const Header &c = GetParam();
    Instrument in(c.resource);
    in.script.read(c.reply);
    ViInt32 kind = 0, count = -1;
    ViInt64 length = 0;
    // Starts as "x" so that the empty string expected for definite and indefinite rows proves the
    // call wrote a terminator.
    char bytes[32] = "x";
    ASSERT_EQ(KvCoreInt_ReadBlockHeader(in.io(), 1, VI_FALSE, &kind, &length, bytes, sizeof bytes,
                                        &count),
              VI_SUCCESS);
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(length, c.length);
    EXPECT_STREQ(bytes, c.bytes);
    // An extra or larger read would mean data bytes were swallowed with the header and lost to the
    // step that reads the data.
    EXPECT_EQ(in.script.readSizes(), c.readSizes);
    // Replies that go on after the header still hold unread bytes here and are drained. The empty
    // row's single line feed is already consumed, so it skips the flush.
    if (!in.script.pending().empty()) (void)FlushJunkData(in.io(), VI_TRUE);
}

// The row name becomes the test name suffix, so names must be unique within the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Forms, HeaderKinds, testing::ValuesIn(kHeaders),
                         [](const auto &test) { return std::string(test.param.name); });

// A larger first read hands back what it took beyond the header.
TEST(BlockHeader, BytesBeyondTheHeaderGoToTheCaller) {
    Instrument in;
    in.script.read("#15HELLO\n");
    ViInt32 kind = 0, count = 0;
    ViInt64 length = 0;
    char bytes[16];
    // A first read of 6 bytes takes "#15HEL". Three bytes are header, so the other three are
    // handed over and "LO" is still to be read.
    ASSERT_EQ(KvCoreInt_ReadBlockHeader(in.io(), 6, VI_FALSE, &kind, &length, bytes, sizeof bytes,
                                        &count),
              VI_SUCCESS);
    // The length stays that of the whole block. A caller has to subtract the count, 5 - 3 = 2, to
    // know how much data remains.
    EXPECT_EQ(length, 5);
    EXPECT_EQ(count, 3);
    EXPECT_STREQ(bytes, "HEL");
    (void)FlushJunkData(in.io(), VI_TRUE);
}

// On a session that delimits messages a lone line feed is an empty response only when no
// further output waits behind it.
TEST(BlockHeader, LineFeedWithOutputWaitingIsText) {
    // The same line feed is answered with two status bytes: 0 means nothing waits and gives an
    // empty response, 16 means output waits and gives text.
    for (ViUInt16 stb : {ViUInt16{0}, ViUInt16{16}}) {
        SCOPED_TRACE(stb);
        Instrument in;
        in.script.read("\n").stb(stb);
        ViInt32 kind = 0;
        ViInt64 length = 0;
        // A caller with no use for the surplus bytes may pass a null buffer of size 0 and a null
        // count.
        ASSERT_EQ(
            KvCoreInt_ReadBlockHeader(in.io(), 1, VI_FALSE, &kind, &length, nullptr, 0, nullptr),
            VI_SUCCESS);
        EXPECT_EQ(kind, stb ? KV_BLOCK_TEXT : KV_BLOCK_EMPTY);
    }
}

// Each row expects the same status, so the elaboration text is what tells the reasons for refusal
// apart.
struct Refusal {
    const char *name;
    const char *resource;
    std::string reply;
    const char *elaboration;
};

// The quoted part shows how far parsing got. "#x" stops at the unknown form character, "#2a1"
// after the two promised length digits, and "#512\n" after a message that ended before five digits
// arrived. Refused text is quoted without its line feed and cut at 24 bytes, so the long reply
// ends in "availabl".
const Refusal kRefusals[] = {
    {"StrictText", kInstr, "NAN\n",
     "Expected Binary data header starting with #(hash), received data 'NAN'"},
    {"StrictTextQuotesAtMost24Bytes", kInstr, "Measurement not available yet, try later\n",
     "Expected Binary data header starting with #(hash), received data 'Measurement not "
     "availabl'"},
    {"StrictEmpty", kSocket, "\n",
     "Expected Binary data header starting with #(hash), received data ''"},
    {"UnknownForm", kInstr, "#x12\n", "Invalid binary data header '#x'"},
    {"DigitsMissing", kInstr, "#512\n", "Invalid binary data header '#512\n'"},
    {"NonDigitLength", kInstr, "#2a1xyz\n", "Invalid binary data header '#2a1'"},
    {"HashAlone", kInstr, "#", "Invalid binary data header '#'"},
    {"EmptyParentheses", kInstr, "#()\n", "Invalid binary data header '#()'"},
};

class HeaderRefusals : public testing::TestWithParam<Refusal> {};

TEST_P(HeaderRefusals, AreUnexpectedResponses) {
    const Refusal &c = GetParam();
    Instrument in(c.resource);
    in.script.read(c.reply);
    ViInt64 length = 0;
    // Strict mode is what makes the text and empty rows fail, since the same kinds of reply are
    // accepted when it is off. The kind pointer may be null.
    EXPECT_EQ(KvCoreInt_ReadBlockHeader(in.io(), 1, VI_TRUE, nullptr, &length, nullptr, 0, nullptr),
              KV_ERROR_UNEXPECTED_RESPONSE);
    // The status must also be stored on the session, where a later error query finds it, and not
    // just be returned.
    EXPECT_EQ(in.primary(), KV_ERROR_UNEXPECTED_RESPONSE);
    EXPECT_EQ(in.elaboration(), c.elaboration);
    if (!in.script.pending().empty()) (void)FlushJunkData(in.io(), VI_TRUE);
}

INSTANTIATE_TEST_SUITE_P(Headers, HeaderRefusals, testing::ValuesIn(kRefusals),
                         [](const auto &test) { return std::string(test.param.name); });

TEST(BlockHeader, ParenthesisedLengthWithoutCloseIsRefused) {
    Instrument in;
    in.script.read("#(123\n");
    ViInt64 length = 0;
    // Strict mode is off here, so leniency towards text does not extend to a header that began
    // with '#' and is malformed.
    EXPECT_EQ(
        KvCoreInt_ReadBlockHeader(in.io(), 1, VI_FALSE, nullptr, &length, nullptr, 0, nullptr),
        KV_ERROR_UNEXPECTED_RESPONSE);
    // The message names the helper that searches for ')' because the failure is found there and
    // passed up unchanged.
    EXPECT_EQ(in.elaboration(),
              "KvCore_ReadUpToCharacter: The required stop character was not read");
}

TEST(BlockHeader, ReadTimeoutIsElaborated) {
    Instrument in;
    // The very first read fails, so no header byte has arrived when the error is reported.
    in.script.readStatus(VI_ERROR_TMO);
    ViInt64 length = 0;
    EXPECT_EQ(KvCoreInt_ReadBlockHeader(in.io(), 1, VI_TRUE, nullptr, &length, nullptr, 0, nullptr),
              VI_ERROR_TMO);
    EXPECT_EQ(in.elaboration(), iotest::timeoutText("KvCoreInt_ReadBlockHeader"));
}

} // namespace
