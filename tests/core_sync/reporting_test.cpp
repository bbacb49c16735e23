// Status reporting set-up, the status-byte read and the polling schedule.
#include <string>
#include <vector>

#include "sync/internal.h"
#include "sync_fixture.h"

namespace {

using namespace synctest;
using synctest::PrintTo; // found by argument lookup for the case rows
using testing::ElementsAre;
using testing::ElementsAreArray;

// The mode is listed before and after the call because setting up the reporting may replace it.
struct ReportingCase {
    const char *name;
    const char *resource;
    ViInt32 mode;
    const char *serviceRequestEnable;
    ViInt32 modeAfter;
};

// "*SRE 32" enables bit 5, the event summary, as a source of service requests, and only the
// service-request mode on the END-delimited interface needs it. The socket cannot use that mode,
// so the set-up switches it to slow polling and writes "*SRE 0".
const ReportingCase kReportingCases[] = {
    {"InstrServiceRequest", kInstr, KV_OPC_WAIT_SERVICE_REQUEST, "*SRE 32",
     KV_OPC_WAIT_SERVICE_REQUEST},
    {"InstrPolling", kInstr, KV_OPC_WAIT_STB_POLLING, "*SRE 0", KV_OPC_WAIT_STB_POLLING},
    {"SocketServiceRequestFallsBackToSlowPolling", kSocket, KV_OPC_WAIT_SERVICE_REQUEST, "*SRE 0",
     KV_OPC_WAIT_STB_POLLING_SLOW},
    {"SocketOpcQuery", kSocket, KV_OPC_WAIT_OPC_QUERY, "*SRE 0", KV_OPC_WAIT_OPC_QUERY},
};

class SetupStatusReporting : public testing::TestWithParam<ReportingCase> {};

TEST_P(SetupStatusReporting, EnablesOpcSummaryAndServiceRequestWhereUsed) {
    const ReportingCase &c = GetParam();
    Instrument in(c.resource);
    in.record().opcWaitMode = c.mode;
    // "*ESE 1" lets the operation-complete event (bit 0) raise the summary bit 5 of the status
    // byte, which the waits look for.
    in.write("*ESE 1").write(c.serviceRequestEnable);
    EXPECT_EQ(KvCore_SetupStatusReporting(in.io()), VI_SUCCESS);
    EXPECT_EQ(in.record().opcWaitMode, c.modeAfter);
}

INSTANTIATE_TEST_SUITE_P(Modes, SetupStatusReporting, testing::ValuesIn(kReportingCases),
                         [](const auto &test) { return std::string(test.param.name); });

TEST(SetupStatusReportingFailure, FirstFailingWriteEndsIt) {
    Instrument in(kInstr);
    // Nothing is scripted after the failing "*ESE 1", so the set-up must not go on to "*SRE".
    in.script.write("*ESE 1", true, VI_ERROR_CONN_LOST);
    EXPECT_EQ(KvCore_SetupStatusReporting(in.io()), VI_ERROR_CONN_LOST);
}

// A row pairs the timeout configured for the status read with the exact call lines it should
// cause.
struct StbCase {
    const char *name;
    ViInt32 stbTimeout;
    ViBoolean keepTimeout;
    ViStatus readStatus;
    std::vector<std::string> traffic;
    ViStatus status;
    ViUInt32 value;
};

// A configured timeout of 0 leaves the session's timeout alone. With 250 it is set just before the
// read and 15000 is restored after it, also when the read times out. The keep flag suppresses both
// changes although 250 is configured.
const StbCase kStbCases[] = {
    {"PlainRead", 0, VI_FALSE, VI_SUCCESS, {"viReadSTB"}, VI_SUCCESS, 0x50},
    {"OwnTimeout",
     250,
     VI_FALSE,
     VI_SUCCESS,
     {timeoutLine(250), "viReadSTB", timeoutLine(15000)},
     VI_SUCCESS,
     0x50},
    {"KeptTimeout", 250, VI_TRUE, VI_SUCCESS, {"viReadSTB"}, VI_SUCCESS, 0x50},
    {"TimedOutReadStillRestores",
     250,
     VI_FALSE,
     VI_ERROR_TMO,
     {timeoutLine(250), "viReadSTB", timeoutLine(15000)},
     VI_ERROR_TMO,
     0},
};

class ReadStatusByte : public testing::TestWithParam<StbCase> {};

TEST_P(ReadStatusByte, ReadsTheDeviceStatusByte) {
    const StbCase &c = GetParam();
    Instrument in(kInstr);
    in.record().viReadStbVisaTimeout = c.stbTimeout;
    in.script.stb(0x50, c.readStatus);
    ViUInt32 value = 0;
    EXPECT_EQ(KvCore_ReadStatusByte(in.io(), &value, c.keepTimeout), c.status);
    // After a failed read the value carries no meaning, so it is compared only on success.
    if (c.status == VI_SUCCESS) {
        EXPECT_EQ(value, c.value);
    }
    EXPECT_THAT(in.traffic(), ElementsAreArray(c.traffic));
}

INSTANTIATE_TEST_SUITE_P(Timeouts, ReadStatusByte, testing::ValuesIn(kStbCases),
                         [](const auto &test) { return std::string(test.param.name); });

TEST(ReadStatusByteSocket, QueriesStbAndTakesTheLeadingInteger) {
    Instrument in(kSocket);
    // The spaces around the number must not disturb the conversion. The traffic check below also
    // shows that the query changes no timeout.
    in.query("*STB?", " 36 \n");
    ViUInt32 value = 0;
    EXPECT_EQ(KvCore_ReadStatusByte(in.io(), &value, VI_FALSE), VI_SUCCESS);
    EXPECT_EQ(value, 36u);
    EXPECT_THAT(in.traffic(), ElementsAre(in.written("*STB?")));
}

TEST(ReadEsr, QueriesAndDropsTheRegister) {
    Instrument in(kInstr);
    // The call has no output for the register, and a non-zero value such as 33 is not an error.
    in.query("*ESR?", "33\n");
    EXPECT_EQ(KvCore_ReadEsr(in.io()), VI_SUCCESS);
}

// Pauses at the edges of each row of the schedule, per polling mode; the service-request and
// OPC-query modes never poll but would use the fast column.
struct PauseRow {
    ViInt64 elapsedMs;
    ViInt32 fast, slow, superSlow;
};

// Neighbouring rows show that each step starts at its own limit: at 9 ms the fast pause is still
// 0, at 10 ms it is 5. Not every limit moves every column; at 100 ms only the fast one changes,
// from 5 to 20. The last row, a whole day, shows that the pauses stop growing.
constexpr PauseRow kPauseRows[] = {
    {0, 0, 1, 100},
    {9, 0, 1, 100},
    {10, 5, 20, 100},
    {99, 5, 20, 100},
    {100, 20, 20, 100},
    {999, 20, 20, 100},
    {1000, 50, 100, 500},
    {4999, 50, 100, 500},
    {5000, 100, 200, 500},
    {9999, 100, 200, 500},
    {10000, 500, 500, 1000},
    {19999, 500, 500, 1000},
    {20000, 500, 1000, 2000},
    {49999, 500, 1000, 2000},
    {50000, 1000, 1000, 2000},
    {86400000, 1000, 1000, 2000},
};

TEST(PollSchedule, PausesByElapsedTimeAndMode) {
    for (const PauseRow &row : kPauseRows) {
        // Names the elapsed time in a failure, since all rows run inside one test.
        SCOPED_TRACE("elapsed " + std::to_string(row.elapsedMs));
        EXPECT_EQ(KvCoreInt_PollPauseMs(KV_OPC_WAIT_STB_POLLING, row.elapsedMs), row.fast);
        EXPECT_EQ(KvCoreInt_PollPauseMs(KV_OPC_WAIT_STB_POLLING_SLOW, row.elapsedMs), row.slow);
        EXPECT_EQ(KvCoreInt_PollPauseMs(KV_OPC_WAIT_STB_POLLING_SUPER_SLOW, row.elapsedMs),
                  row.superSlow);
        EXPECT_EQ(KvCoreInt_PollPauseMs(KV_OPC_WAIT_OPC_QUERY, row.elapsedMs), row.fast);
    }
}

} // namespace
