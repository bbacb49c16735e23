// "*RST" with operation-complete synchronisation in every wait mode on both kinds of
// interface: the bytes, the polls, the events and the VISA timeout, also after a time-out.
#include <functional>
#include <string>

#include "attrstore/internal.h"
#include "sync_fixture.h"

namespace {

using namespace synctest;
using synctest::PrintTo; // found by argument lookup for the case rows
using testing::ElementsAreArray;
using testing::HasSubstr;

// One row of the success table. wait scripts the instrument's answers and traffic builds the whole
// expected log, so both sides of a mode stay in one row. traffic takes the Instrument because the
// clearing, the polls and the terminators differ between kInstr and kSocket.
struct RstCase {
    // Becomes the gtest parameter name, so it must be unique in its table and hold just letters,
    // digits and underscores.
    const char *name;
    const char *resource;
    ViInt32 mode;
    // Programs the instrument's side of the wait (between the command and the status check).
    std::function<void(Instrument &)> wait;
    // The expected status traffic of the whole call.
    std::function<std::vector<std::string>(const Instrument &)> traffic;
};

// Queues idlePolls answers of 0 and then one of 32, so the call under test polls idlePolls + 1
// times. An interface with line feed is polled by the query *STB?, the other by viReadSTB, and
// each needs its own kind of scripted answer.
void pollsUntilComplete(Instrument &in, int idlePolls) {
    for (int i = 0; i < idlePolls; ++i) {
        if (in.lineFeed())
            in.query("*STB?", "0\n");
        else
            in.script.stb(0);
    }
    // 32 is bit 5 of the status byte, the event status summary of IEEE 488.2. It is set once *OPC
    // has put the operation-complete event into the register, and it ends the wait.
    if (in.lineFeed())
        in.query("*STB?", "32\n");
    else
        in.script.stb(32);
}

// polls counts the finishing poll too. For polls = 3 the log has seven lines on kInstr (*STB?, the
// command, three viReadSTB, *STB?, *ESR?) and nine on kSocket, where *CLS and *OPC? come first.
std::vector<std::string> pollTraffic(const Instrument &in, int polls) {
    std::vector<std::string> lines;
    // These two lines and the *STB? after them form the clearing before the command. RstTimeout
    // strips the same prefix, so a change here also concerns its clearLines.
    if (in.lineFeed()) lines = {in.written("*CLS"), in.written("*OPC?")};
    lines.push_back(in.written("*STB?"));
    lines.push_back(in.written("*RST;*OPC"));
    for (int i = 0; i < polls; ++i)
        lines.push_back(in.lineFeed() ? in.written("*STB?") : "viReadSTB");
    // The status check proper. The *ESR? after it reads the event status register, which by IEEE
    // 488.2 clears it, so the operation-complete event of this command cannot satisfy the next
    // wait.
    lines.push_back(in.written("*STB?"));
    lines.push_back(in.written("*ESR?"));
    return lines;
}

// Builds the script and the log from the same idlePolls, so they cannot drift apart. The lambdas
// capture it by value because they live on in the static table after this function has returned.
RstCase polling(const char *name, const char *resource, ViInt32 mode, int idlePolls) {
    return {name, resource, mode,
            [idlePolls](Instrument &in) {
                in.write("*RST;*OPC");
                pollsUntilComplete(in, idlePolls);
            },
            [idlePolls](const Instrument &in) { return pollTraffic(in, idlePolls + 1); }};
}

// In this mode the command goes out without ;*OPC, and the answer to *OPC? itself ends the wait.
// No operation-complete event is raised, so no *ESR? closes the log.
RstCase opcQuery(const char *name, const char *resource) {
    return {name, resource, KV_OPC_WAIT_OPC_QUERY,
            [](Instrument &in) { in.write("*RST").query("*OPC?", "1\n"); },
            [](const Instrument &in) {
                std::vector<std::string> lines;
                if (in.lineFeed()) lines = {in.written("*CLS"), in.written("*OPC?")};
                // The VISA timeout is 5000 ms, the OPC timeout, just for the *OPC? exchange. The
                // session's 15000 ms must be back before the *STB? of the status check.
                lines.insert(lines.end(),
                             {in.written("*STB?"), in.written("*RST"), timeoutLine(5000),
                              in.written("*OPC?"), timeoutLine(15000), in.written("*STB?")});
                return lines;
            }};
}

// The polling and query modes run on both interfaces; the service request row exists for kInstr
// alone.
const RstCase kRstCases[] = {
    polling("InstrStbPolling", kInstr, KV_OPC_WAIT_STB_POLLING, 2),
    polling("InstrStbPollingSlow", kInstr, KV_OPC_WAIT_STB_POLLING_SLOW, 2),
    polling("InstrStbPollingSuperSlow", kInstr, KV_OPC_WAIT_STB_POLLING_SUPER_SLOW, 1),
    polling("SocketStbPolling", kSocket, KV_OPC_WAIT_STB_POLLING, 2),
    polling("SocketStbPollingSlow", kSocket, KV_OPC_WAIT_STB_POLLING_SLOW, 2),
    polling("SocketStbPollingSuperSlow", kSocket, KV_OPC_WAIT_STB_POLLING_SUPER_SLOW, 1),
    {"InstrServiceRequest", kInstr, KV_OPC_WAIT_SERVICE_REQUEST,
     [](Instrument &in) {
         in.write("*RST;*OPC");
         // 0x60 is 0x40 + 0x20: the request-for-service bit and the event status summary bit. The
         // event alone does not prove completion, so the status byte is read after it.
         in.script.waitEvent(VI_SUCCESS).stb(0x60);
     },
     [](const Instrument &in) {
         // The order matters: old events are discarded first so that a leftover cannot end the
         // wait, and the event is enabled before the command goes out so that a quick completion
         // is not missed. The 5000 ms go straight to viWaitOnEvent, so no VISA timeout line
         // appears.
         return std::vector<std::string>{in.written("*STB?"),
                                         "viDiscardEvents VI_EVENT_SERVICE_REQ 5",
                                         "viEnableEvent VI_EVENT_SERVICE_REQ 1",
                                         in.written("*RST;*OPC"),
                                         "viWaitOnEvent VI_EVENT_SERVICE_REQ 5000",
                                         "viReadSTB",
                                         "viDisableEvent VI_EVENT_SERVICE_REQ 1",
                                         in.written("*STB?"),
                                         in.written("*ESR?")};
     }},
    opcQuery("InstrOpcQuery", kInstr),
    opcQuery("SocketOpcQuery", kSocket),
};

class RstWithOpc : public testing::TestWithParam<RstCase> {};

TEST_P(RstWithOpc, SendsCommandWaitsAndChecksStatus) {
    const RstCase &c = GetParam();
    Instrument in(c.resource);
    // The mode is set on the session record directly and must be in place before the call; the
    // script below it then follows the order of the traffic: clearing, command and wait, status
    // check.
    in.record().opcWaitMode = c.mode;
    in.clearStatusRead();
    c.wait(in);
    in.statusCheck();
    // ;*OPC leaves bit 0, value 1, in the event status register, and the call reads it away. The
    // *OPC? mode sets no such bit, and so has no such query.
    if (c.mode != KV_OPC_WAIT_OPC_QUERY) in.query("*ESR?", "1\n");

    // VI_TRUE asks for the status check after the wait. The timeout 0 means the session's own OPC
    // timeout, which shows as 5000 in the expected lines.
    EXPECT_EQ(KvCoreInt_WriteWithOpc(in.io(), "*RST", VI_TRUE, 0), VI_SUCCESS);
    EXPECT_THAT(in.traffic(), ElementsAreArray(c.traffic(in)));
    EXPECT_EQ(in.visaTimeout(), kSessionVisaTimeout);
}

INSTANTIATE_TEST_SUITE_P(Modes, RstWithOpc, testing::ValuesIn(kRstCases),
                         [](const auto &test) { return std::string(test.param.name); });

// A wait that runs out of time: the OPC time-out text, the VISA timeout set back, and no
// status check afterwards (the time-out is the answer).
struct TimeoutCase {
    const char *name;
    const char *resource;
    ViInt32 mode;
    // In milliseconds. 0 falls back to the session's OPC timeout, and the text then says "OPC
    // timeout is set to 5000 ms"; another value is quoted as "Entered timeout".
    ViInt32 opcTimeout;
    // With 300 the VISA timeout is lowered around the viReadSTB polls and set back to 15000
    // afterwards; the rows with 0 expect no such change for their status byte reads.
    ViInt32 stbTimeout; // viReadStbVisaTimeout
    std::function<void(Instrument &)> wait;
    // Starts at the viWrite of the command: the test removes the clearing lines and, for service
    // requests, the discard and enable lines before it compares.
    std::vector<std::string> waitTraffic; // between the command and the end of the call
    // Compared as a whole. The closing sentence on the current VISA timeout belongs to the rows
    // that use viReadSTB; the *OPC? and *STB? query rows end without it.
    const char *text;
};

const TimeoutCase kTimeoutCases[] = {
    {"InstrOpcQueryAttributeTimeout",
     kInstr,
     KV_OPC_WAIT_OPC_QUERY,
     0,
     0,
     [](Instrument &in) { in.write("*RST").write("*OPC?").script.readStatus(VI_ERROR_TMO); },
     {"viWrite \"*RST\" END", timeoutLine(5000), "viWrite \"*OPC?\" END", timeoutLine(15000)},
     "Waiting for OPC resulted in timeout. OPC timeout is set to 5000 ms. Change it with "
     "kvtest_SetTimeout / kvtest_SetOpcTimeout. Note, that the OPC Timeout is not the same as "
     "VISA Timeout."},
    {"SocketOpcQueryEnteredTimeout",
     kSocket,
     KV_OPC_WAIT_OPC_QUERY,
     2000,
     0,
     [](Instrument &in) { in.write("*RST").write("*OPC?").script.readStatus(VI_ERROR_TMO); },
     {"viWrite \"*RST\\n\" END", timeoutLine(2000), "viWrite \"*OPC?\\n\" END", timeoutLine(15000)},
     "Waiting for OPC resulted in timeout. Entered timeout: 2000 ms. Note, that the OPC Timeout "
     "is not the same as VISA Timeout."},
    {"InstrPollingWithStatusByteTimeout",
     kInstr,
     KV_OPC_WAIT_STB_POLLING_SUPER_SLOW,
     20,
     300,
     [](Instrument &in) {
         in.write("*RST;*OPC");
         // Two idle answers use up the 20 ms in the slowest polling mode. The timeout of 300 is
         // set once before both polls, not around each of them.
         in.script.stb(0).stb(0);
     },
     {"viWrite \"*RST;*OPC\" END", timeoutLine(300), "viReadSTB", "viReadSTB", timeoutLine(15000)},
     "Waiting for OPC resulted in timeout. Entered timeout: 20 ms. Note, that the OPC Timeout "
     "is not the same as VISA Timeout. VISA timeout current value: 15000 ms."},
    {"SocketPolling",
     kSocket,
     KV_OPC_WAIT_STB_POLLING_SUPER_SLOW,
     20,
     0,
     [](Instrument &in) { in.write("*RST;*OPC").query("*STB?", "0\n").query("*STB?", "0\n"); },
     {"viWrite \"*RST;*OPC\\n\" END", "viWrite \"*STB?\\n\" END", "viWrite \"*STB?\\n\" END"},
     "Waiting for OPC resulted in timeout. Entered timeout: 20 ms. Note, that the OPC Timeout "
     "is not the same as VISA Timeout."},
    {"InstrServiceRequest",
     kInstr,
     KV_OPC_WAIT_SERVICE_REQUEST,
     0,
     0,
     [](Instrument &in) {
         in.write("*RST;*OPC");
         // The status byte is read even when the event never came. With 0 it shows neither
         // completion nor errors, so the time-out stays the result; TimeoutWithQueuedErrors below
         // has the other outcome.
         in.script.waitEvent(VI_ERROR_TMO).stb(0);
     },
     {"viWrite \"*RST;*OPC\" END", "viWaitOnEvent VI_EVENT_SERVICE_REQ 5000", "viReadSTB",
      "viDisableEvent VI_EVENT_SERVICE_REQ 1"},
     "Waiting for OPC resulted in timeout. OPC timeout is set to 5000 ms. Change it with "
     "kvtest_SetTimeout / kvtest_SetOpcTimeout. Note, that the OPC Timeout is not the same as "
     "VISA Timeout. VISA timeout current value: 15000 ms."},
};

class RstTimeout : public testing::TestWithParam<TimeoutCase> {};

TEST_P(RstTimeout, ReportsOpcTimeoutAndRestoresVisaTimeout) {
    const TimeoutCase &c = GetParam();
    Instrument in(c.resource);
    in.record().opcWaitMode = c.mode;
    in.record().viReadStbVisaTimeout = c.stbTimeout;
    in.clearStatusRead();
    c.wait(in);

    EXPECT_EQ(KvCoreInt_WriteWithOpc(in.io(), "*RST", VI_TRUE, c.opcTimeout), VI_ERROR_TMO);
    std::vector<std::string> traffic = in.traffic();
    // The clearing logs *CLS, *OPC? and *STB? with line feed, and a lone *STB? without.
    const size_t clearLines = in.lineFeed() ? 3 : 1;
    // Must abort the test, since the erase below would run past the end of a shorter log.
    ASSERT_GT(traffic.size(), clearLines);
    traffic.erase(traffic.begin(), traffic.begin() + static_cast<long>(clearLines));
    if (c.mode == KV_OPC_WAIT_SERVICE_REQUEST)
        traffic.erase(traffic.begin(), traffic.begin() + 2); // discard and enable
    EXPECT_THAT(traffic, ElementsAreArray(c.waitTraffic));
    EXPECT_EQ(in.elaboration(), c.text);
    EXPECT_EQ(in.primary(), VI_ERROR_TMO);
    EXPECT_EQ(in.visaTimeout(), kSessionVisaTimeout);
}

INSTANTIATE_TEST_SUITE_P(Modes, RstTimeout, testing::ValuesIn(kTimeoutCases),
                         [](const auto &test) { return std::string(test.param.name); });

// Errors queued during the wait end it early; the status check that follows names them.
TEST(WriteWithOpc, ErrorBitDuringWaitReportsInstrumentErrors) {
    // The wait mode is left at the session's default, which the script takes to be status byte
    // polling.
    Instrument in(kInstr);
    in.clearStatusRead().write("*RST;*OPC");
    // The first poll is idle. The second shows 4, bit 2, the error queue bit, and ends the wait
    // although the completion bit 32 is missing.
    in.script.stb(0).stb(4);
    // The status check asks once more and sees the same bit, which gives
    // KV_ERROR_INSTRUMENT_STATUS.
    in.query("*STB?", "4\n");
    EXPECT_EQ(KvCoreInt_WriteWithOpc(in.io(), "*RST", VI_TRUE, 0), KV_ERROR_INSTRUMENT_STATUS);
    EXPECT_THAT(in.elaboration(), HasSubstr("kvtest_error_query()"));
}

// How a service-request wait ends: the status byte after the event decides, and the event
// is disabled again on every path.
struct ServiceRequestEnd {
    const char *name;
    ViStatus waitStatus;
    // False for a wait that fails with something other than a time-out: the call then returns that
    // status without reading the status byte.
    bool statusByteRead;
    ViUInt16 statusByte;
    // What viReadSTB itself returns; when it fails, this becomes the result, whatever the wait
    // returned.
    ViStatus readStatus;
    ViStatus expected;
};

// Bit 2 outranks the outcome of the wait: 0x64 is the completed 0x60 plus 4 and still fails, and
// 0x04 after a time-out gives the instrument status error instead of VI_ERROR_TMO.
const ServiceRequestEnd kServiceRequestEnds[] = {
    {"Completed", VI_SUCCESS, true, 0x60, VI_SUCCESS, VI_SUCCESS},
    {"CompletedWithQueuedErrors", VI_SUCCESS, true, 0x64, VI_SUCCESS, KV_ERROR_INSTRUMENT_STATUS},
    {"StatusByteReadFailsAfterEvent", VI_SUCCESS, true, 0, VI_ERROR_IO, VI_ERROR_IO},
    {"TimeoutWithQueuedErrors", VI_ERROR_TMO, true, 0x04, VI_SUCCESS, KV_ERROR_INSTRUMENT_STATUS},
    {"TimeoutAndStatusByteReadFails", VI_ERROR_TMO, true, 0, VI_ERROR_CONN_LOST,
     VI_ERROR_CONN_LOST},
    {"WaitFailsOtherwise", VI_ERROR_INV_OBJECT, false, 0, VI_SUCCESS, VI_ERROR_INV_OBJECT},
};

class ServiceRequestWait : public testing::TestWithParam<ServiceRequestEnd> {};

TEST_P(ServiceRequestWait, EndsByTheStatusByteAndDisablesTheEvent) {
    const ServiceRequestEnd &c = GetParam();
    Instrument in(kInstr);
    in.record().opcWaitMode = KV_OPC_WAIT_SERVICE_REQUEST;
    in.clearStatusRead().write("*RST;*OPC");
    in.script.waitEvent(c.waitStatus);
    if (c.statusByteRead) in.script.stb(c.statusByte, c.readStatus);
    // VI_FALSE leaves out the closing status check, so the result is that of the wait alone and
    // the disabling is the last call in the log.
    EXPECT_EQ(KvCoreInt_WriteWithOpc(in.io(), "*RST", VI_FALSE, 0), c.expected);
    EXPECT_EQ(in.traffic().back(), "viDisableEvent VI_EVENT_SERVICE_REQ 1");
}

INSTANTIATE_TEST_SUITE_P(Ends, ServiceRequestWait, testing::ValuesIn(kServiceRequestEnds),
                         [](const auto &test) { return std::string(test.param.name); });

// With status checking off the event status register is still cleared, but an error seen
// during the wait (the operation's end was never confirmed) is not turned into success.
TEST(WriteWithOpc, ErrorBitWithStatusCheckOffStaysAFailure) {
    Instrument in(kInstr);
    ASSERT_EQ(KvCoreInt_StoreBooleanValue(in.record().queryInstrStatusAttr, VI_FALSE), VI_SUCCESS);
    in.clearStatusRead().write("*RST;*OPC");
    in.script.stb(4);
    // No *STB? is scripted before this query: with checking off, just the clearing of the event
    // register remains.
    in.query("*ESR?", "1\n");
    EXPECT_EQ(KvCoreInt_WriteWithOpc(in.io(), "*RST", VI_TRUE, 0), KV_ERROR_INSTRUMENT_STATUS);
}

TEST(WriteWithOpc, WithoutCheckFlagReturnsWaitResultAlone) {
    Instrument in(kInstr);
    in.clearStatusRead().write("*RST;*OPC");
    in.script.stb(32);
    EXPECT_EQ(KvCoreInt_WriteWithOpc(in.io(), "*RST", VI_FALSE, 0), VI_SUCCESS);
    // The poll that saw 32 is the last call; neither *STB? nor *ESR? follows it.
    EXPECT_EQ(in.traffic().back(), "viReadSTB");
}

struct CommandForm {
    const char *name;
    const char *resource;
    std::string command;
    // The exact bytes on the wire, including the line feed of the socket rows.
    std::string sent;
};

// A trailing line feed decides about trimming. "  *RST \n" loses the blanks on both sides as well,
// while " SYST:DISP:UPD OFF " has no line feed and keeps its blanks, even the one before ;*OPC. On
// the socket one line feed follows ;*OPC.
const CommandForm kCommandForms[] = {
    {"Plain", kInstr, "*RST", "*RST;*OPC"},
    {"PlainWithLineFeed", kSocket, "*RST", "*RST;*OPC\n"},
    {"EndsInLineFeedIsTrimmed", kInstr, "  *RST \n", "*RST;*OPC"},
    {"EndsInLineFeedOnSocket", kSocket, "INIT:BLU:MEAS\n", "INIT:BLU:MEAS;*OPC\n"},
    {"OtherWhiteSpaceKept", kInstr, " SYST:DISP:UPD OFF ", " SYST:DISP:UPD OFF ;*OPC"},
    {"LongCommand", kInstr, std::string(5000, 'A'), std::string(5000, 'A') + ";*OPC"},
};

class OpcCommandForm : public testing::TestWithParam<CommandForm> {};

TEST_P(OpcCommandForm, AppendsOpcToTheCommand) {
    const CommandForm &c = GetParam();
    Instrument in(c.resource);
    in.clearStatusRead();
    // Goes to the script directly, because c.sent already carries its terminator.
    in.script.write(c.sent);
    if (in.lineFeed())
        in.query("*STB?", "32\n");
    else
        in.script.stb(32);
    EXPECT_EQ(KvCoreInt_WriteWithOpc(in.io(), c.command.c_str(), VI_FALSE, 0), VI_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(Commands, OpcCommandForm, testing::ValuesIn(kCommandForms),
                         [](const auto &test) { return std::string(test.param.name); });

TEST(WriteWithOpc, RefusesMissingCommandAndUnknownModeBeforeSending) {
    Instrument in(kInstr);
    EXPECT_EQ(KvCoreInt_WriteWithOpc(in.io(), nullptr, VI_TRUE, 0), KV_ERROR_INVALID_VALUE);
    EXPECT_EQ(in.elaboration(), "KvCoreInt_WriteWithOpc: input parameter command is NULL");
    // Drops the text of the first refusal, so the next comparison sees the message for the empty
    // string alone.
    KvCore_ClearErrorInfo(in.io());
    EXPECT_EQ(KvCoreInt_WriteWithOpc(in.io(), "", VI_TRUE, 0), KV_ERROR_INVALID_VALUE);
    EXPECT_EQ(in.elaboration(), "KvCoreInt_WriteWithOpc: input parameter command string is empty");
    in.record().opcWaitMode = 7;
    EXPECT_EQ(KvCoreInt_WriteWithOpc(in.io(), "*RST", VI_TRUE, 0), KV_ERROR_INVALID_VALUE);
    // Holds for all three refusals: the arguments and the mode are checked before even the status
    // clearing is sent.
    EXPECT_TRUE(in.traffic().empty());
}

TEST(WriteWithOpc, SimulationSucceedsWithoutTrafficInEveryMode) {
    scripted::Script script;
    testsupport::Session session("Simulate=1");
    KvSession *record = session.record();
    ASSERT_NE(record, nullptr);
    // Relies on the mode constants being consecutive, with STB polling the lowest and the *OPC?
    // query the highest. A new mode outside these bounds would not be covered.
    for (ViInt32 mode = KV_OPC_WAIT_STB_POLLING; mode <= KV_OPC_WAIT_OPC_QUERY; ++mode) {
        record->opcWaitMode = mode;
        EXPECT_EQ(KvCoreInt_WriteWithOpc(session.handle(), "*RST", VI_TRUE, 0), VI_SUCCESS)
            << "mode " << mode;
        EXPECT_EQ(KvCore_CheckStatus(session.handle()), VI_SUCCESS);
    }
    EXPECT_TRUE(script.calls().empty());
}

} // namespace
