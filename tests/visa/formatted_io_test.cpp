// Formatted I/O: the bytes viSPrintf makes of each format, the values viSScanf reads, and the
// device forms over the formatted buffers (when the write buffer goes out, blocks both ways,
// the read buffer's flush, a reply that does not fit the format).
#include "visa_fixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace ondri::visa::test {
namespace {

using testing::ElementsAre;

// Checks formatted output and input in two stages. The string forms, viSPrintf and viSScanf, run
// from tables and short literals and show what each conversion does without any traffic. The
// device forms, viPrintf, viScanf and viQueryf, then run against a scripted peer and show when the
// write buffer is sent and what stays in the read buffer between calls. The bytes the peer
// recorded are compared only after its server has been destroyed.
class FormattedIoTest : public OpenSessionTest {};

TEST_F(FormattedIoTest, PrintFormatsGiveTheirBytes) {
    const ViInt32 ints[] = {1, -2, 300};
    const ViReal64 doubles[] = {0.5, -1.25};
    const ViReal32 floats[] = {1.5f, 2.0f};
    // 0x0102 has two different bytes, so a swapped order shows; it prints as 258 in decimal. The
    // -1 checks the sign.
    const ViInt16 shorts[] = {0x0102, -1};
    const ViByte bytes[] = {'a', 0, 'b'};
    const ViReal32 oneFloat[] = {1.0f};
    const struct {
        const char *name;
        // Each variadic call is wrapped in a function, since its argument list differs from row to
        // row and cannot be stored as data.
        std::function<ViStatus(ViPBuf)> print;
        std::string expected;
    } cases[] = {
        {"integers and flags",
         [&](ViPBuf b) {
             // The width of %05d includes the sign, so -12 becomes "-0012"; the # flag puts the
             // leading zero on octal 10.
             return viSPrintf(vi_, b, "%d|%5d|%-4d|%+d|%05d|%x|%#o", 42, 7, 3, 9, -12, 255, 8);
         },
         "42|    7|3   |+9|-0012|ff|010"},
        {"lengths",
         [&](ViPBuf b) {
             // Values are cut to the length named: 70000 - 65536 = 4464 for a 16-bit integer, and
             // 258 - 256 = 2 for an 8-bit one.
             return viSPrintf(vi_, b, "%hd %ld %lld %hhu", 70000, -5, 1LL << 40, 258);
         },
         "4464 -5 1099511627776 2"},
        {"star width and precision",
         [&](ViPBuf b) { return viSPrintf(vi_, b, "[%*.*f]", 8, 2, 3.14159); }, "[    3.14]"},
        {"floating",
         [&](ViPBuf b) { return viSPrintf(vi_, b, "%f %e %G %.3lf", 1.5, 2.0e-3, 1e20, 2.0); },
         "1.500000 2.000000e-03 1E+20 2.000"},
        {"text", [&](ViPBuf b) { return viSPrintf(vi_, b, "FREQ %s;%c%%", "2.4GHZ", 'X'); },
         "FREQ 2.4GHZ;X%"},
        {"integer array", [&](ViPBuf b) { return viSPrintf(vi_, b, "LIST %,3d\n", ints); },
         "LIST 1,-2,300\n"},
        {"array with star count and doubles",
         [&](ViPBuf b) { return viSPrintf(vi_, b, "%,*lf", 2, doubles); }, "0.500000,-1.250000"},
        {"float and short arrays",
         [&](ViPBuf b) { return viSPrintf(vi_, b, "%,2.1f;%,2hd", floats, shorts); },
         "1.5,2.0;258,-1"},
        {"IEEE 488.2 numeric forms",
         [&](ViPBuf b) {
             // The @ forms convert between number types: @1 gives an integer, so 2.6 is rounded to
             // 3, while @2 and @3 turn the integer 5 into fixed and exponent notation. @H, @Q and
             // @B write hexadecimal, octal and binary with their prefix.
             return viSPrintf(vi_, b, "%@1d %@2d %@3d %@Hd %@Qd %@Bd %@1f", 5, 5, 5, 255, 8, 5,
                              2.6);
         },
         "5 5.000000 5.000000E+00 #HFF #Q10 #B101 3"},
    };
    for (const auto &c : cases) {
        // Filling the buffer with a nonzero byte makes a missing terminator show up as extra
        // characters in the comparison.
        std::vector<ViChar> buffer(256, '\x7f');
        ASSERT_EQ(c.print(reinterpret_cast<ViPBuf>(buffer.data())), VI_SUCCESS) << c.name;
        EXPECT_EQ(std::string(buffer.data()), c.expected) << c.name;
    }
    // Blocks carry bytes, so their ends are checked by length.
    const struct {
        // In a header such as "#14", the 1 says that one length digit follows and the 4 counts the
        // data bytes: two 16-bit values or one 32-bit float. The float 1.0 is 3f 80 00 00 with the
        // most significant byte first. The raw binary form has no header, only data.
        const char *name;
        std::function<ViStatus(ViPBuf)> print;
        std::string expected;
    } blocks[] = {
        {"byte block", [&](ViPBuf b) { return viSPrintf(vi_, b, "D %*b", 3, bytes); },
         std::string("D #13a\0b", 8)},
        {"16-bit block, most significant first",
         [&](ViPBuf b) { return viSPrintf(vi_, b, "%2hb", shorts); },
         std::string("#14\x01\x02\xff\xff", 7)},
        {"16-bit block, least significant first",
         [&](ViPBuf b) { return viSPrintf(vi_, b, "%2hB", shorts); },
         std::string("#14\x02\x01\xff\xff", 7)},
        {"32-bit float block", [&](ViPBuf b) { return viSPrintf(vi_, b, "%#zb", 1, oneFloat); },
         std::string("#14\x3f\x80\x00\x00", 7)},
        {"raw binary little-endian", [&](ViPBuf b) { return viSPrintf(vi_, b, "%2!olhy", shorts); },
         std::string("\x02\x01\xff\xff", 4)},
    };
    for (const auto &c : blocks) {
        std::vector<ViChar> buffer(256, '\x7f');
        ASSERT_EQ(c.print(reinterpret_cast<ViPBuf>(buffer.data())), VI_SUCCESS) << c.name;
        // Compares one byte beyond the expected data. It must be the terminating zero and not the
        // fill, so output that is too long or not terminated fails.
        EXPECT_EQ(std::string(buffer.data(), c.expected.size() + 1), c.expected + '\0') << c.name;
    }
}

TEST_F(FormattedIoTest, PrintRefusesWhatItCannotFormat) {
    ViChar buffer[64];
    int count = 0;
    EXPECT_EQ(viSPrintf(vi_, reinterpret_cast<ViPBuf>(buffer), "%q", 1), VI_ERROR_NSUP_FMT);
    // %n is known to the standard C printf, but here it is refused like an unknown conversion.
    EXPECT_EQ(viSPrintf(vi_, reinterpret_cast<ViPBuf>(buffer), "%n", &count), VI_ERROR_NSUP_FMT);
    // A known conversion with an unknown @ modifier, or a format that ends before its conversion
    // letter, is malformed, which has a different status from unsupported.
    EXPECT_EQ(viSPrintf(vi_, reinterpret_cast<ViPBuf>(buffer), "%@Xd", 1), VI_ERROR_INV_FMT);
    EXPECT_EQ(viSPrintf(vi_, reinterpret_cast<ViPBuf>(buffer), "%5", 1), VI_ERROR_INV_FMT);
    EXPECT_EQ(viSPrintf(vi_, reinterpret_cast<ViPBuf>(buffer), "%s", nullptr), VI_ERROR_USER_BUF);
    EXPECT_EQ(viSPrintf(vi_, nullptr, "x"), VI_ERROR_USER_BUF);
    // 0x7777 is not an open session: even the string form, which does no I/O, checks its session.
    EXPECT_EQ(viSPrintf(0x7777, reinterpret_cast<ViPBuf>(buffer), "x"), VI_ERROR_INV_OBJECT);
}

TEST_F(FormattedIoTest, ScanFormatsReadTheirValues) {
    ViInt32 i = 0, j = 0, k = 0;
    ViInt16 h = 0;
    ViInt64 ll = 0;
    ViReal64 d = 0;
    ViReal32 f = 0;
    char word[16] = {}, rest[32] = {};
    int n = -1;
    // Decimal, #H and #B numbers all fit %d: #H1F is 31 and #B101 is 5. Blanks before a number are
    // skipped.
    ASSERT_EQ(viSScanf(vi_,
                       reinterpret_cast<ViConstBuf>("  -17,#H1F,#B101 ; 9.5E-3 2.5 OPC done\n"),
                       "%d,%d,%d ;%lf %f %s%n%t", &i, &j, &k, &d, &f, word, &n, rest),
              VI_SUCCESS);
    EXPECT_EQ(i, -17);
    EXPECT_EQ(j, 31);
    EXPECT_EQ(k, 5);
    EXPECT_DOUBLE_EQ(d, 9.5e-3);
    EXPECT_FLOAT_EQ(f, 2.5f);
    EXPECT_STREQ(word, "OPC");
    // %n gives the characters consumed so far, up to the end of "OPC". The %t after it takes the
    // rest as it is, with the leading blank and the line feed.
    EXPECT_EQ(n, 33);
    EXPECT_STREQ(rest, " done\n");

    ASSERT_EQ(viSScanf(vi_, reinterpret_cast<ViConstBuf>("70000,-12345678901,+INF,NAN"),
                       "%hd,%lld,%lf,%f", &h, &ll, &d, &f),
              VI_SUCCESS);
    // A value too large for 16 bits is cut down, 70000 to 4464, and the scan still succeeds.
    EXPECT_EQ(h, static_cast<ViInt16>(70000));
    EXPECT_EQ(ll, -12345678901LL);
    EXPECT_TRUE(std::isinf(d) && d > 0);
    EXPECT_TRUE(std::isnan(f));

    ViReal64 values[4] = {};
    // With # in the format the count goes both ways: the capacity goes in as 4 and the number of
    // values read comes back as 3.
    int count = 4;
    ASSERT_EQ(viSScanf(vi_, reinterpret_cast<ViConstBuf>("1.5, 2,-3E2\n"), "%,#lf", &count, values),
              VI_SUCCESS);
    EXPECT_EQ(count, 3);
    EXPECT_THAT(std::vector<ViReal64>(values, values + 3), ElementsAre(1.5, 2.0, -300.0));

    ViInt32 fixed[2] = {};
    // A fixed size of two takes 4 and 5 and leaves ",6" unread; leftover input is not an error.
    ASSERT_EQ(viSScanf(vi_, reinterpret_cast<ViConstBuf>("4,5,6"), "%,2d", fixed), VI_SUCCESS);
    EXPECT_THAT(fixed, ElementsAre(4, 5));

    char bounded[4] = {};
    // The room includes the terminator, so four bytes hold "ABC". The count that comes back, 3,
    // leaves the terminator out.
    int room = sizeof bounded;
    ASSERT_EQ(viSScanf(vi_, reinterpret_cast<ViConstBuf>("ABCDEFG"), "%#s", &room, bounded),
              VI_SUCCESS);
    EXPECT_STREQ(bounded, "ABC");
    EXPECT_EQ(room, 3);

    char set[8] = {};
    // The star reads "ab" without storing it, so only the digits need a destination. They end at
    // the comma, which is not in the set.
    ASSERT_EQ(viSScanf(vi_, reinterpret_cast<ViConstBuf>("ab12,x"), "%*[a-z]%[0-9]", set),
              VI_SUCCESS);
    EXPECT_STREQ(set, "12");

    ViInt16 words[4] = {};
    int elements = 4;
    ASSERT_EQ(viSScanf(vi_, reinterpret_cast<ViConstBuf>("#14\x01\x02\x7f\x01"), "%#hb", &elements,
                       words),
              VI_SUCCESS);
    // The count is in elements, not bytes: four data bytes make two 16-bit values, most
    // significant byte first.
    EXPECT_EQ(elements, 2);
    EXPECT_THAT(std::vector<ViInt16>(words, words + 2), ElementsAre(0x0102, 0x7f01));
}

TEST_F(FormattedIoTest, ScanReportsInputThatDoesNotFit) {
    ViInt32 i = 0;
    ViReal64 d = 0;
    ViInt32 three[3] = {};
    // Input that ends early, a wrong separator, a list shorter than its fixed size and a block
    // that announces five bytes but has two are all faults of the input. The last two rows are
    // faults of the caller, in the format or the destination, and get other statuses.
    const struct {
        const char *name;
        std::function<ViStatus()> scan;
        ViStatus expected;
    } cases[] = {
        {"no number", [&] { return viSScanf(vi_, reinterpret_cast<ViConstBuf>("abc"), "%d", &i); },
         VI_ERROR_INP_PROT_VIOL},
        {"input ends first",
         [&] { return viSScanf(vi_, reinterpret_cast<ViConstBuf>("1"), "%d,%lf", &i, &d); },
         VI_ERROR_INP_PROT_VIOL},
        {"literal differs",
         [&] { return viSScanf(vi_, reinterpret_cast<ViConstBuf>("1;2"), "%d,%lf", &i, &d); },
         VI_ERROR_INP_PROT_VIOL},
        {"array shorter than its size",
         [&] { return viSScanf(vi_, reinterpret_cast<ViConstBuf>("1,2"), "%,3d", three); },
         VI_ERROR_INP_PROT_VIOL},
        {"block shorter than its header",
         [&] { return viSScanf(vi_, reinterpret_cast<ViConstBuf>("#15ab"), "%3b", three); },
         VI_ERROR_INP_PROT_VIOL},
        {"unknown conversion",
         [&] { return viSScanf(vi_, reinterpret_cast<ViConstBuf>("1"), "%q", &i); },
         VI_ERROR_NSUP_FMT},
        {"null destination",
         [&] { return viSScanf(vi_, reinterpret_cast<ViConstBuf>("1"), "%d", nullptr); },
         VI_ERROR_USER_BUF},
    };
    for (const auto &c : cases) EXPECT_EQ(c.scan(), c.expected) << c.name;
}

// A server that records what arrives and answers each line it is given in `replies`.
class ScriptedPeerTest : public VisaTest {
protected:
    // The script holds its own copy of the replies because it goes on running after this function
    // has returned. For each reply it first waits for a complete line, so text without a line feed
    // does not trigger an answer.
    void start(std::vector<std::string> replies) {
        server_ = std::make_unique<LoopbackServer>([this, replies](Peer &peer) {
            for (const std::string &reply : replies) {
                received_ += peer.receiveUntil('\n');
                peer.send(reply);
            }
            // Catches what the client sends after the last reply, even when it has no line feed.
            received_ += peer.receiveFor(std::chrono::milliseconds(200));
            peer.awaitClose();
        });
        // The short timeout, in milliseconds, keeps a test that expects no reply quick.
        vi_ = open(server_->resource(), 500);
        viSetAttribute(vi_, VI_ATTR_TERMCHAR_EN, VI_TRUE);
    }
    void TearDown() override {
        // The session closes before the server goes, since the script ends by waiting for that
        // close.
        viClose(vi_);
        server_.reset();
        VisaTest::TearDown();
    }
    std::unique_ptr<LoopbackServer> server_;
    ViSession vi_ = VI_NULL;
    // The script writes this while it runs, so tests read it only after server_.reset().
    std::string received_;
};

TEST_F(ScriptedPeerTest, QueryfWritesFlushesAndScansTheReply) {
    start({"Vexholm,ZARN42,101234/042,3.8.10\n",
           std::string("#210\x01\x0a\x03\x04\x05\x06\x07\x08\x09\x00\n", 15), "1.5,2.5,3.5\n"});
    char maker[32] = {}, model[32] = {};
    // The scan stops at the second comma, so the serial number and version are still in the read
    // buffer.
    ASSERT_EQ(viQueryf(vi_, "*IDN?\n", "%[^,],%[^,]", maker, model), VI_SUCCESS);
    EXPECT_STREQ(maker, "Vexholm");
    EXPECT_STREQ(model, "ZARN42");

    // The default read buffer mode keeps the rest of a reply: flush it before the next query.
    ASSERT_EQ(viFlush(vi_, VI_READ_BUF), VI_SUCCESS);
    ViByte data[16] = {};
    // Capacity in bytes going in, data bytes coming out: the header "#210" has two length digits
    // and announces 10.
    int count = sizeof data;
    // The write format does not end with a line feed: viQueryf sends the buffer anyway. The
    // block's length holds even where its data hold the termination character.
    ASSERT_EQ(viQueryf(vi_, "CURV? %d%c", "%#b", 1, '\n', &count, data), VI_SUCCESS);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(data[1], 0x0a);
    EXPECT_EQ(data[8], 0x09);
    ASSERT_EQ(viFlush(vi_, VI_READ_BUF), VI_SUCCESS);

    ViReal64 values[3] = {};
    ASSERT_EQ(viQueryf(vi_, "LIST?\n", "%,3lf", values), VI_SUCCESS);
    EXPECT_THAT(values, ElementsAre(1.5, 2.5, 3.5));
    // Closing the session lets the script finish, and destroying the server ends its writes to
    // received_. The null handle is what TearDown then finds.
    viClose(vi_);
    vi_ = VI_NULL;
    server_.reset();
    EXPECT_EQ(received_, "*IDN?\nCURV? 1\nLIST?\n");
}

TEST_F(ScriptedPeerTest, WriteBufferGoesOutOnLineFeedFlushOrAccess) {
    start({"1\n"});
    // Neither this text nor the next has a line feed, so both wait in the buffer. The third
    // print's line feed sends all three as one line, which the peer needs before it answers.
    ASSERT_EQ(viPrintf(vi_, "CONF:FREQ %ld;", 2402), VI_SUCCESS);
    ASSERT_EQ(viPrintf(vi_, ":CONF:LEV %.1f", -10.0), VI_SUCCESS);
    ASSERT_EQ(viPrintf(vi_, ";*OPC?\n"), VI_SUCCESS);
    // In these formats %ld fills a 32-bit ViInt32, whatever the size of the platform's long.
    ViInt32 done = 0;
    ASSERT_EQ(viScanf(vi_, "%ld", &done), VI_SUCCESS);
    EXPECT_EQ(done, 1);
    ASSERT_EQ(viPrintf(vi_, "A;"), VI_SUCCESS);
    ASSERT_EQ(viFlush(vi_, VI_WRITE_BUF), VI_SUCCESS);
    // From here the buffer goes out at the end of each formatted write, so "B" needs neither a
    // line feed nor a flush.
    ASSERT_EQ(viSetAttribute(vi_, VI_ATTR_WR_BUF_OPER_MODE, VI_FLUSH_ON_ACCESS), VI_SUCCESS);
    ASSERT_EQ(viPrintf(vi_, "B"), VI_SUCCESS);
    viClose(vi_);
    vi_ = VI_NULL;
    server_.reset();
    EXPECT_EQ(received_, "CONF:FREQ 2402;:CONF:LEV -10.0;*OPC?\nA;B");
}

TEST_F(ScriptedPeerTest, FlushOnAccessDropsTheRestOfTheReplyAndTimeoutsAreReported) {
    start({"1,2,3\n", "4\n"});
    ASSERT_EQ(viSetAttribute(vi_, VI_ATTR_RD_BUF_OPER_MODE, VI_FLUSH_ON_ACCESS), VI_SUCCESS);
    ViInt32 first = 0, next = 0;
    // Reading stops after 1. In this mode the rest, ",2,3", is dropped when the call ends, so no
    // viFlush is needed before the second query.
    ASSERT_EQ(viQueryf(vi_, "A?\n", "%ld", &first), VI_SUCCESS);
    ASSERT_EQ(viQueryf(vi_, "B?\n", "%ld", &next), VI_SUCCESS);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(next, 4) << "the rest of the first reply is not taken as the second";
    // Both replies are used up, so this scan has nothing to read and ends with the session's
    // timeout.
    EXPECT_EQ(viScanf(vi_, "%ld", &next), VI_ERROR_TMO);
}

} // namespace
} // namespace ondri::visa::test
