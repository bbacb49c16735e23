// The utility functions whose form or data belong to the signaling driver: the sized
// identification query, the system version, the utility attributes behind preset and the
// error list, the status texts and the reliability indicator.
#include <cstring>

#include "ondris_fixture.h"

using namespace ondristest;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// A buffer too small is no failure here: the call returns the size it needs, terminating null
// included, as a positive status, and fills the buffer with as much text as fits before the null.
// With 10 bytes that is the nine characters "Vexholm,Z". A buffer of exactly the string length,
// 28, still loses the last character to the null and reports 29; one byte more gives VI_SUCCESS.
// The size 0x80000000 would be negative as a signed 32-bit number and must still count as large.
TEST(OndrisIdQueryResponse, SimulatedReplyIsCutToTheBufferAndReportsTheNeededSize) {
    struct Case {
        ViUInt32 bufferSize;
        ViStatus status;
        const char *text;
    } cases[] = {
        {10, static_cast<ViStatus>(std::strlen(kSimulatedIdn) + 1), "Vexholm,Z"},
        {static_cast<ViUInt32>(std::strlen(kSimulatedIdn)), 29, "Vexholm,ZARN,123456/789,1.2"},
        {static_cast<ViUInt32>(std::strlen(kSimulatedIdn) + 1), VI_SUCCESS, kSimulatedIdn},
        {0x80000000u, VI_SUCCESS, kSimulatedIdn},
    };
    scripted::Script script;
    Session session("Simulate=1");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bufferSize);
        // Only 64 bytes exist whatever size the case claims, so the last case also relies on the
        // driver writing no more than the text and its null.
        char reply[64] = {};
        EXPECT_EQ(ondris_IDQueryResponse(session.handle(), c.bufferSize, reply), c.status);
        EXPECT_STREQ(reply, c.text);
    }
    // Covers the opening as well as the four queries: a simulated session must not reach the
    // instrument at all.
    EXPECT_TRUE(script.calls().empty());
}

// The reply has 13 + 300 + 7 = 320 characters, so the needed size is 321; the line feed that ends
// it on the wire is neither counted nor returned.
TEST(OndrisIdQueryResponse, InstrumentReplyOfAnyLength) {
    scripted::Script script;
    RealSession session(script);
    const std::string idn = "Vexholm,ZARN," + std::string(300, '7') + ",3.8.10";
    statusCheck(script.query("*IDN?", idn + "\n"));
    char small[8] = {};
    EXPECT_EQ(ondris_IDQueryResponse(session.handle(), sizeof small, small),
              static_cast<ViStatus>(idn.size() + 1));
    EXPECT_STREQ(small, "Vexholm");

    // Scripted a second time because the cut reply is not kept: each call queries the instrument
    // anew.
    statusCheck(script.query("*IDN?", idn + "\n"));
    std::string whole(idn.size() + 1, '\0');
    EXPECT_EQ(
        ondris_IDQueryResponse(session.handle(), static_cast<ViUInt32>(whole.size()), whole.data()),
        VI_SUCCESS);
    // Compared through c_str() because the string's own length includes the place for the
    // terminating null, which would make it unequal to idn.
    EXPECT_EQ(whole.c_str(), idn);
    EXPECT_TRUE(script.pending().empty());
}

// The number in the error text counts the session handle as parameter 1 and the buffer size as 2.
TEST(OndrisIdQueryResponse, NullBufferIsParameterThree) {
    scripted::Script script;
    Session session("Simulate=1");
    EXPECT_EQ(ondris_IDQueryResponse(session.handle(), 10, nullptr), KV_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(takeError(session.handle()), HasSubstr("parameter no. 3 - 'Value'"));
}

TEST(OndrisSystemVersion, QueriesTheVersionAndNamesParameterTwo) {
    scripted::Script script;
    RealSession session(script);
    // The attribute read checks the status, and so does the function after it.
    statusCheck(statusCheck(script.query("SYST:VERSion?", "3.8.10\n")));
    char version[32] = {};
    EXPECT_EQ(ondris_SystemVersion(session.handle(), sizeof version, version), VI_SUCCESS);
    EXPECT_STREQ(version, "3.8.10");

    // The expected text gives the buffer no. 2 although it is the third C argument, unlike the
    // identification query, which numbers its buffer 3. No traffic is scripted, since the refusal
    // comes before any query.
    EXPECT_EQ(ondris_SystemVersion(session.handle(), 32, nullptr), KV_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(takeError(session.handle()), HasSubstr("parameter no. 2 - 'System Version'"));
    EXPECT_TRUE(script.pending().empty());
}

// Preset and the error list reach the instrument through the driver's own attributes.
TEST(OndrisUtilityAttributes, PresetAndErrorListTraffic) {
    scripted::Script script;
    RealSession session(script);
    statusCheck(statusCheck(script.write("SYST:PRES")));
    EXPECT_EQ(ondris_Preset(session.handle()), VI_SUCCESS);

    // One status check here, against two for the preset above; the script has to match the exact
    // number.
    statusCheck(script.query("SYST:ERR:ALL?", "0,\"No error\"\n"));
    char errors[64] = {};
    EXPECT_EQ(ondris_ErrorList(session.handle(), sizeof errors, errors), VI_SUCCESS);
    EXPECT_STREQ(errors, "0,\"No error\"");

    // A negative size is refused with no further traffic scripted for it.
    EXPECT_EQ(ondris_ErrorList(session.handle(), -1, errors), KV_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(takeError(session.handle()), HasSubstr("parameter no. 2 - 'Buffer Size'"));
    EXPECT_TRUE(script.pending().empty());
}

TEST(OndrisErrorMessage, DriverCodesHaveTheirTexts) {
    struct Case {
        ViStatus code;
        const char *text;
    } cases[] = {
        {ONDRIS_WARN_MEASURE_UNCALIBRATED, "Uncalibrated measurement"},
        {ONDRIS_WARN_MEASURE_OVERRANGE, "Measurement overrange"},
        {ONDRIS_ERROR_INSTRUMENT_STATE, "Instrument in incorrect state"},
        {ONDRIS_ERROR_INCORRECT_RESPONSE, "Response incorrect; report problem to Vexholm support!"},
        {ONDRIS_ERROR_MAX_TIME_EXCEEDED, "Max Time Exceeded"},
        {ONDRIS_ERROR_RELIABILITY_INDICATOR, "Reliability Indicator error"},
    };
    scripted::Script script;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        char message[256] = {};
        // The texts are available without a session, hence VI_NULL and no opening.
        EXPECT_EQ(ondris_error_message(VI_NULL, c.code, message), VI_SUCCESS);
        EXPECT_STREQ(message, c.text);
    }
}

// A known code other than 0 returns the driver's error together with its text, while an unknown
// one returns only a warning and a fixed text. Code 5 lies in a gap between known codes and 105
// directly after the known 104, so neither may borrow a neighbour's text.
TEST(OndrisReliabilityIndicator, KnownAndUnknownCodes) {
    struct Case {
        ViInt32 code;
        ViStatus status;
        const char *text;
    } cases[] = {
        {0, VI_SUCCESS, "OK"},
        {3, ONDRIS_ERROR_RELIABILITY_INDICATOR, "Overdriven"},
        {28, ONDRIS_ERROR_RELIABILITY_INDICATOR, "Unexpected Parameter Change"},
        {104, ONDRIS_ERROR_RELIABILITY_INDICATOR, "Not Functional"},
        {5, KV_WARN_INSTRUMENT_STATUS_NOT_CHECKED,
         "Unrecognized reliability indicator! Report problem to Vexholm support!"},
        {105, KV_WARN_INSTRUMENT_STATUS_NOT_CHECKED,
         "Unrecognized reliability indicator! Report problem to Vexholm support!"},
    };
    scripted::Script script;
    Session session("Simulate=1");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        // Cleared for each case, so that a text left by the previous one cannot satisfy the
        // comparison.
        char message[256] = {};
        EXPECT_EQ(ondris_ReliabilityIndicator(session.handle(), c.code, message), c.status);
        EXPECT_STREQ(message, c.text);
    }
}

} // namespace
