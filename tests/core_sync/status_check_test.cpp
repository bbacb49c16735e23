// The status check after an operation: queued instrument errors, the status passed in, and
// the diagnosis of a query time-out (unread output, queued errors).
#include <string>

#include "attrstore/internal.h"
#include "sync/internal.h"
#include "sync_fixture.h"

namespace {

using namespace synctest;
using synctest::PrintTo; // found by argument lookup for the case rows
using testing::ElementsAre;

// Expected when errors are queued but not read automatically. The time-out diagnosis words its
// hint differently, so this text serves only the plain status check.
constexpr const char *kHint =
    "Instrument reports error(s) in the error queue. To query these errors, call the function "
    "kvtest_error_query(). Alternatively, use the kvtest_ConfigureAutoSystemErrQuery(io, "
    "VI_TRUE) to read them automatically.";

// Each row chooses how errors are discovered and programs the replies for that path. The function
// pointer can hold the named helper as well as the lambdas, since those capture nothing.
struct ErrorPath {
    const char *name;
    bool stbQueryFirst;
    bool autoErrorQuery;
    void (*program)(Instrument &);
    const char *text;
};

// Status byte 4 has bit 2 set, which reports a non-empty error queue. The queue is then read until
// the entry with code 0.
void statusByteThenQueue(Instrument &in) {
    in.query("*STB?", "4\n")
        .query("SYST:ERR?", "-113,\"Undefined header\"\n")
        .query("SYST:ERR?", "-222,\"Data out of range\"\n")
        .query("SYST:ERR?", "0,\"No error\"\n");
}

// With the status byte first, the automatic query decides between reading the texts and giving the
// hint. Without it the queue is read directly, even though the automatic query is off in that row.
const ErrorPath kErrorPaths[] = {
    {"StatusByteFirstWithAutoQuery", true, true, statusByteThenQueue,
     "Instrument reports error(s) in the error queue:\nUndefined header\nData out of range"},
    {"StatusByteFirstWithHint", true, false, [](Instrument &in) { in.query("*STB?", "4\n"); },
     kHint},
    {"ErrorQueueDirectly", false, false,
     [](Instrument &in) {
         in.query("SYST:ERR?", "-113,\"Undefined header\"\n")
             .query("SYST:ERR?", "0,\"No error\"\n");
     },
     "Instrument reports error(s) in the error queue:\nUndefined header"},
};

class InstrumentErrors : public testing::TestWithParam<ErrorPath> {};

TEST_P(InstrumentErrors, BecomeInstrumentStatusWithTheirTexts) {
    const ErrorPath &c = GetParam();
    Instrument in(kInstr);
    in.record().instrStatusStbQueryFirst = c.stbQueryFirst;
    in.record().autoSystemErrorQuery = c.autoErrorQuery;
    // An earlier failure is recorded first, so the test shows that instrument errors replace both
    // the stored error and the status passed in.
    KvCore_SetErrorInfo(in.io(), VI_TRUE, KV_ERROR_INVALID_VALUE, 0, "earlier failure");
    c.program(in);
    EXPECT_EQ(KvCore_CheckInstrumentStatus(in.io(), KV_ERROR_INVALID_VALUE),
              KV_ERROR_INSTRUMENT_STATUS);
    EXPECT_EQ(in.primary(), KV_ERROR_INSTRUMENT_STATUS);
    EXPECT_EQ(in.elaboration(), c.text);
}

INSTANTIATE_TEST_SUITE_P(Paths, InstrumentErrors, testing::ValuesIn(kErrorPaths),
                         [](const auto &test) { return std::string(test.param.name); });

// Without queued errors the check never hides the status of the call it follows.
struct Passing {
    const char *name;
    ViStatus incoming;
    bool opcQueryFirst;
    ViStatus expected;
};

// 0x3FFC0105 is positive, hence a warning, and a check that finds nothing turns it into
// VI_SUCCESS. A negative status is an error and comes back unchanged.
const Passing kPassing[] = {
    {"Success", VI_SUCCESS, false, VI_SUCCESS},
    {"SuccessWithOpcQueryFirst", VI_SUCCESS, true, VI_SUCCESS},
    {"FailureKept", KV_ERROR_INVALID_VALUE, true, KV_ERROR_INVALID_VALUE},
    {"WarningReplacedByCheck", 0x3FFC0105, false, VI_SUCCESS},
};

class NoInstrumentErrors : public testing::TestWithParam<Passing> {};

TEST_P(NoInstrumentErrors, KeepTheIncomingStatus) {
    const Passing &c = GetParam();
    Instrument in(kSocket);
    in.record().sendOpcQueryInCheckStatus = c.opcQueryFirst;
    in.record().recordLastCommand = VI_TRUE;
    // "*OPC?" goes out only if it is enabled and the incoming status is success. FailureKept
    // enables it but passes a failure, so one message is expected there instead of two.
    const bool opcQuery = c.opcQueryFirst && c.incoming == VI_SUCCESS;
    if (opcQuery) in.query("*OPC?", "1\n");
    in.query("*STB?", "0\n");
    EXPECT_EQ(KvCore_CheckInstrumentStatus(in.io(), c.incoming), c.expected);
    EXPECT_EQ(in.traffic().size(), opcQuery ? 2u : 1u);
    // The check must not record its own queries as the last command, and recording has to be on
    // again when it returns.
    EXPECT_EQ(in.record().recordLastCommand, VI_TRUE);
    EXPECT_STREQ(in.record().lastCommand, "");
}

INSTANTIATE_TEST_SUITE_P(Statuses, NoInstrumentErrors, testing::ValuesIn(kPassing),
                         [](const auto &test) { return std::string(test.param.name); });

TEST(CheckStatus, OffOrSimulatedMakesNoTraffic) {
    Instrument in(kInstr);
    // Switches the status query off for this session through its attribute, so the check has to
    // return before it sends anything.
    ASSERT_EQ(KvCoreInt_StoreBooleanValue(in.record().queryInstrStatusAttr, VI_FALSE), VI_SUCCESS);
    EXPECT_EQ(KvCore_CheckStatus(in.io()), VI_SUCCESS);
    EXPECT_TRUE(in.traffic().empty());

    testsupport::Session simulated("Simulate=1");
    EXPECT_EQ(KvCore_CheckInstrumentStatus(simulated.handle(), VI_SUCCESS), VI_SUCCESS);
    EXPECT_EQ(KvCore_CheckStatus(simulated.handle()), VI_SUCCESS);
}

TEST(CheckStatus, FailingStatusQueryIsReturned) {
    Instrument in(kInstr);
    // The request is written but its answer fails. The VISA error must come through as it is, not
    // as an instrument error.
    in.write("*STB?").script.readStatus(VI_ERROR_CONN_LOST);
    EXPECT_EQ(KvCore_CheckStatus(in.io()), VI_ERROR_CONN_LOST);
}

// A status byte that is no number is refused, never taken as a status byte without errors.
TEST(CheckStatus, RefusesAStatusByteThatIsNoNumber) {
    // The whole reply has to be a number: "4abc" is refused in spite of its leading digit, and so
    // is the empty reply.
    for (const char *reply :
         {"abc\n", "\n", "4abc\n", "#A12\n", "Vexholm,ZARN,123456/789,1.23\n"}) {
        SCOPED_TRACE(reply);
        // A fresh instrument for each reply keeps the error recorded for one from satisfying the
        // checks on the next.
        Instrument in(kInstr);
        in.query("*STB?", reply);
        EXPECT_EQ(KvCore_CheckStatus(in.io()), KV_ERROR_UNEXPECTED_RESPONSE);
        EXPECT_EQ(in.primary(), KV_ERROR_UNEXPECTED_RESPONSE);
        EXPECT_THAT(in.elaboration(), testing::HasSubstr("'*STB?' returned '"));
        EXPECT_THAT(in.elaboration(), testing::HasSubstr("not a number"));
    }
}

TEST(CheckStatus, ReadsAStatusByteInAnyNumberForm) {
    // Signs, spaces, decimals, hexadecimal and exponents are all accepted. "4E0" is 4, so its bit
    // 2 reports queued errors, while the other forms are 0.
    for (const char *reply : {"+0\n", " 0 \n", "0.0\n", "#H0\n", "4E0\n"}) {
        SCOPED_TRACE(reply);
        Instrument in(kInstr);
        in.query("*STB?", reply);
        const bool queued = std::string_view(reply).starts_with("4");
        EXPECT_EQ(KvCore_CheckStatus(in.io()), queued ? KV_ERROR_INSTRUMENT_STATUS : VI_SUCCESS);
    }
}

TEST(CheckStatusAfterOpc, KeepsAnOpcTimeoutAsItIs) {
    Instrument in(kInstr);
    // Records the OPC timeout text first. The check must then pass VI_ERROR_TMO through without
    // any traffic, or that text could be overwritten.
    KvCoreInt_ElaborateOpcTimeout(in.io(), VI_ERROR_TMO, 0);
    const std::string before = in.elaboration();
    EXPECT_EQ(KvCore_CheckStatusAfterOpc(in.io(), VI_ERROR_TMO), VI_ERROR_TMO);
    EXPECT_TRUE(in.traffic().empty());
    EXPECT_EQ(in.elaboration(), before);

    // After a successful wait the check does query the status byte.
    in.query("*STB?", "0\n");
    KvCore_ClearErrorInfo(in.io());
    EXPECT_EQ(KvCore_CheckStatusAfterOpc(in.io(), VI_SUCCESS), VI_SUCCESS);
}

// ---- time-out diagnosis ----

constexpr const char *kEarlier = "Query VISA Read resulted in timeout.";

// Builds the expected text. The count is the full length of the response, while the shown part may
// be cut.
std::string unreadText(long long count, const std::string &shown) {
    return std::string("\nAfterwards:\nUnread ") + std::to_string(count) +
           " bytes long response in the instrument's output buffer: '" + shown + "'";
}

TEST(QueryTimeout, ReportsUnreadOutputCutTo60Characters) {
    Instrument in(kInstr);
    KvCore_SetErrorInfo(in.io(), VI_TRUE, VI_ERROR_TMO, 0, kEarlier);
    // The six leading bytes and 1994 sevens make 2000. Of these, 57 characters are shown, "1.5,*."
    // and 51 sevens, and the three dots fill up the 60.
    const std::string pending = "1.5,\r\n" + std::string(1994, '7');
    // 0x10 has only the message-available bit set, so the output is read and the error queue is
    // left alone.
    in.script.stb(0x10).read(pending);
    EXPECT_EQ(KvCore_CheckInstrumentStatus(in.io(), VI_ERROR_TMO), VI_ERROR_TMO);
    EXPECT_EQ(in.primary(), VI_ERROR_TMO);
    EXPECT_EQ(in.secondary(), KV_ERROR_UNEXPECTED_RESPONSE);
    EXPECT_EQ(in.elaboration(),
              kEarlier + unreadText(2000, "1.5,*." + std::string(51, '7') + "..."));
}

TEST(QueryTimeout, ReportsUnreadOutputAndQueuedErrors) {
    Instrument in(kInstr);
    in.record().autoSystemErrorQuery = VI_TRUE;
    KvCore_SetErrorInfo(in.io(), VI_TRUE, VI_ERROR_TMO, 0, kEarlier);
    // 0x14 combines 0x10 (output waiting) with 0x04 (errors queued), so both are read, the output
    // first.
    in.script.stb(0x14).read("OFF\n");
    in.query("SYST:ERR?", "-410,\"Query INTERRUPTED\"\n").query("SYST:ERR?", "0,\"No error\"\n");
    EXPECT_EQ(KvCore_CheckInstrumentStatus(in.io(), VI_ERROR_TMO), VI_ERROR_TMO);
    // With both findings the secondary error names the queued errors, not the unread response. The
    // primary error stays the time-out.
    EXPECT_EQ(in.secondary(), KV_ERROR_INSTRUMENT_STATUS);
    EXPECT_EQ(in.elaboration(),
              kEarlier + unreadText(4, "OFF.") +
                  "\nAdditionally, the instrument reports error(s) in the error queue:\n"
                  "Query INTERRUPTED");
}

TEST(QueryTimeout, HintsAtQueuedErrorsWithoutAutomaticQuery) {
    Instrument in(kInstr);
    KvCore_SetErrorInfo(in.io(), VI_TRUE, VI_ERROR_TMO, 0, kEarlier);
    // Only the error bit is set and the automatic query has not been switched on, so the hint is
    // appended and no SYST:ERR? is sent.
    in.script.stb(0x04);
    EXPECT_EQ(KvCore_CheckInstrumentStatus(in.io(), VI_ERROR_TMO), VI_ERROR_TMO);
    EXPECT_EQ(in.elaboration(),
              std::string(kEarlier) +
                  "\nAdditionally, the instrument reports error(s) in the error queue. Call the "
                  "function kvtest_error_query() to read them out. Alternatively, use the "
                  "kvtest_ConfigureAutoSystemErrQuery(io, VI_TRUE) to read them automatically.");
}

TEST(QueryTimeout, NothingLeftKeepsTheTimeoutElaboration) {
    Instrument in(kInstr);
    KvCore_SetErrorInfo(in.io(), VI_TRUE, VI_ERROR_TMO, 0, kEarlier);
    // No bit set means nothing to add, so the elaboration must stay exactly as it was, with no
    // secondary error.
    in.script.stb(0);
    EXPECT_EQ(KvCore_CheckInstrumentStatus(in.io(), VI_ERROR_TMO), VI_ERROR_TMO);
    EXPECT_EQ(in.elaboration(), kEarlier);
    EXPECT_EQ(in.secondary(), 0);
}

TEST(QueryTimeout, SocketReadsPendingOutputWithShortTimeout) {
    Instrument in(kSocket);
    KvCore_SetErrorInfo(in.io(), VI_TRUE, VI_ERROR_TMO, 0, kEarlier);
    // The socket has no separate status-byte read to tell whether output is waiting, so the
    // diagnosis simply tries to read, before it sends "*STB?".
    in.script.read("2,OK\n");
    in.query("*STB?", "0\n");
    EXPECT_EQ(KvCore_CheckInstrumentStatus(in.io(), VI_ERROR_TMO), VI_ERROR_TMO);
    // The short 500 ms timeout bounds that attempt and stays in force for "*STB?". The session's
    // 15000 ms comes back last.
    EXPECT_THAT(in.traffic(),
                ElementsAre(timeoutLine(500), in.written("*STB?"), timeoutLine(15000)));
    EXPECT_EQ(in.elaboration(), kEarlier + unreadText(5, "2,OK."));
}

TEST(QueryTimeout, SocketWithoutStatusByteQueryReadsErrorQueue) {
    Instrument in(kSocket);
    in.record().instrStatusStbQueryFirst = VI_FALSE;
    KvCore_SetErrorInfo(in.io(), VI_TRUE, VI_ERROR_TMO, 0, kEarlier);
    // A time-out of this extra read means that no output was pending. It adds no text and does not
    // stop the diagnosis from going on to the error queue.
    in.script.readStatus(VI_ERROR_TMO);
    in.query("SYST:ERR?", "-113,\"Undefined header\"\n").query("SYST:ERR?", "0,\"No error\"\n");
    EXPECT_EQ(KvCore_CheckInstrumentStatus(in.io(), VI_ERROR_TMO), VI_ERROR_TMO);
    EXPECT_EQ(in.elaboration(),
              std::string(kEarlier) +
                  "\nAdditionally, the instrument reports error(s) in the error queue:\n"
                  "Undefined header");
    EXPECT_EQ(in.secondary(), KV_ERROR_INSTRUMENT_STATUS);
    EXPECT_EQ(in.visaTimeout(), kSessionVisaTimeout);
}

struct Shown {
    const char *name;
    std::string bytes;
    std::string shown;
};

// Sixty characters fit uncut; with 61, only 57 are kept and three dots follow. A line feed shows
// as '.', other control bytes and 0xFF as '*'. The explicit lengths keep the embedded zero byte in
// the string.
const Shown kShown[] = {
    {"Short", "abc", "abc"},
    {"Exactly60", std::string(60, 'x'), std::string(60, 'x')},
    {"Cut61", std::string(61, 'x'), std::string(57, 'x') + "..."},
    {"LineFeedsAndControls", std::string("a\nb\r\t\x01\xff", 7), "a.b****"},
    {"EmbeddedNul", std::string("a\0b", 3), "a*b"},
};

class UnreadOutputText : public testing::TestWithParam<Shown> {};

TEST_P(UnreadOutputText, IsPrintableAndBounded) {
    // Room for the longest text of 60 characters and its terminator.
    char out[64];
    // The length is passed separately, so a zero byte counts as data and does not end the text.
    KvCoreInt_DescribeUnreadOutput(GetParam().bytes.data(),
                                   static_cast<ViInt64>(GetParam().bytes.size()), out);
    EXPECT_EQ(std::string(out), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Texts, UnreadOutputText, testing::ValuesIn(kShown),
                         [](const auto &test) { return std::string(test.param.name); });

} // namespace
