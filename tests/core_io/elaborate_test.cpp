// Elaboration of VISA time-outs and closed sessions: texts, the first time-out kept, and
// the statuses that pass unrecorded.
#include <cstdio>
#include <initializer_list>
#include <string>

#include "io_fixture.h"

namespace {

using iotest::Instrument;

// An unrelated earlier error does not survive a time-out: code, text and secondary code 7 are all
// replaced, the last by 0. The command is quoted without its surrounding blanks and line feed.
TEST(ElaborateIoError, TimeoutNamesFunctionCommandAndTimeout) {
    Instrument in;
    KvCore_SetErrorInfo(in.io(), VI_TRUE, KV_ERROR_INVALID_VALUE, 7, "earlier");
    EXPECT_EQ(KvCore_ElaborateIoError(in.io(), VI_ERROR_TMO, "Query", "  MEAS:POW?\n"),
              VI_ERROR_TMO);
    EXPECT_EQ(in.primary(), VI_ERROR_TMO);
    EXPECT_EQ(in.record().secondaryError, 0);
    EXPECT_EQ(in.elaboration(), iotest::timeoutText("Query", " Sent command: \"MEAS:POW?\". "));
}

// A null function name and an empty command both drop out of the text, which then begins with '
// VISA Read'.
TEST(ElaborateIoError, TimeoutWithoutFunctionOrCommand) {
    Instrument in;
    EXPECT_EQ(KvCore_ElaborateIoError(in.io(), VI_ERROR_TMO, nullptr, ""), VI_ERROR_TMO);
    EXPECT_EQ(in.elaboration(), iotest::timeoutText(""));
}

// The first time-out of a call is the one that tells where it happened.
TEST(ElaborateIoError, KeepsTheFirstTimeout) {
    // Both texts are recorded under VI_ERROR_TMO, and that is why they stay, where the
    // KV_ERROR_INVALID_VALUE of the first test was overwritten.
    for (const char *first : {"KvCoreInt_Read VISA Read resulted in timeout. ...",
                              "Waiting for OPC resulted in timeout. OPC timeout is 5000 ms."}) {
        SCOPED_TRACE(first);
        Instrument in;
        KvCore_SetErrorInfo(in.io(), VI_TRUE, VI_ERROR_TMO, 0, first);
        EXPECT_EQ(KvCore_ElaborateIoError(in.io(), VI_ERROR_TMO, "Query", "*IDN?"), VI_ERROR_TMO);
        EXPECT_EQ(in.elaboration(), first);
    }
}

TEST(ElaborateIoError, TwoTimeoutsInARowKeepTheFirst) {
    Instrument in;
    // The clear is a step of the script: after the first time-out the device is cleared before
    // 'B?' is written.
    in.script.write("A?").readStatus(VI_ERROR_TMO).clear().write("B?").readStatus(VI_ERROR_TMO);
    char buffer[16];
    EXPECT_EQ(KvCore_QueryViStringUnknownLength(in.io(), "A?", sizeof buffer, buffer, nullptr),
              VI_ERROR_TMO);
    EXPECT_EQ(KvCore_Query(in.io(), "B?", VI_TRUE, sizeof buffer, buffer, nullptr), VI_ERROR_TMO);
    // The second query fails in another read function, yet the name from the first one is still in
    // the text.
    EXPECT_EQ(in.elaboration(), iotest::timeoutText("KvCore_ReadViStringUnknownLength"));
}

TEST(ElaborateIoError, TimeoutReportsTheCurrentVisaTimeout) {
    Instrument in;
    // The figure in the text comes from the VISA attribute when the error is elaborated, so it
    // must be 2500 and not the 15000 the session was opened with.
    ASSERT_EQ(viSetAttribute(in.io(), VI_ATTR_TMO_VALUE, 2500), VI_SUCCESS);
    KvCore_ElaborateIoError(in.io(), VI_ERROR_TMO, "F", nullptr);
    EXPECT_EQ(in.elaboration(), iotest::timeoutText("F", "", 2500));
}

TEST(ElaborateIoError, ClosedSessionText) {
    Instrument in;
    EXPECT_EQ(KvCore_ElaborateIoError(in.io(), VI_ERROR_INV_OBJECT,
                                      "KvCore_QueryViStringUnknownLength", nullptr),
              VI_ERROR_INV_OBJECT);
    // The wider type matches the %lu and %lx conversions used for the expected text.
    const unsigned long io = in.io();
    char expected[256];
    // No command was passed, so the sentence about the session follows the full stop directly; the
    // comparison is exact, spacing included.
    std::snprintf(expected, sizeof expected,
                  "KvCore_QueryViStringUnknownLength Invalid VISA session '%lu' (0x%lx).The "
                  "session might have been closed outside the driver.",
                  io, io);
    EXPECT_EQ(in.elaboration(), expected);
    EXPECT_EQ(in.primary(), VI_ERROR_INV_OBJECT);
}

TEST(ElaborateIoError, OtherStatusesPassUnrecorded) {
    Instrument in;
    // One success, one VISA error, one driver error and one warning go through the same record, so
    // a single one that was recorded would show in the checks after the loop.
    for (ViStatus status : std::initializer_list<ViStatus>{
             VI_SUCCESS, VI_ERROR_CONN_LOST, KV_ERROR_UNEXPECTED_RESPONSE,
             static_cast<ViStatus>(VI_SUCCESS_MAX_CNT)}) {
        EXPECT_EQ(KvCore_ElaborateIoError(in.io(), status, "Query", "*IDN?"), status);
    }
    EXPECT_EQ(in.primary(), VI_SUCCESS);
    EXPECT_EQ(in.elaboration(), "");
}

} // namespace
