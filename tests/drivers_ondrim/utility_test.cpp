// The measurement driver's utility functions: error texts and descriptions, the reliability
// indicator, parameter checks, self-test, reset, settings and flag setters.
#include <functional>

#include "ondrim_fixture.h"

using namespace ondrimtest;
using testing::HasSubstr;

namespace {

// Checks the driver's helper functions in two kinds of session. Simulated sessions must work
// without any instrument traffic, while sessions opened with an empty option string exchange
// scripted commands and replies. Many tests walk a local table of cases, and those that expect
// traffic build a new script and session per case, so that no stored error or leftover expectation
// reaches the next one. For real sessions the opening must be scripted before the Session object
// is built, since its constructor already sends.
ViString text(const char *s) { return const_cast<ViString>(s); }

TEST(OndrimErrors, ErrorMessageLooksInTheDriverTableLast) {
    scripted::Script script;
    struct Case {
        ViStatus code;
        const char *text;
        ViStatus status;
    } cases[] = {
        {VI_ERROR_PARAMETER1, "Parameter 1 out of range, or error trying to set it.", VI_SUCCESS},
        {ONDRIM_ERROR_RELIABILITY_INDICATOR, "Reliability Indicator error", VI_SUCCESS},
        {ONDRIM_ERROR_INSTRUMENT_STATE, "Instrument in incorrect state", VI_SUCCESS},
        {ONDRIM_WARN_MEASURE_OVERRANGE, "Measurement overrange", VI_SUCCESS},
        {0x12345678, "The status code passed to the operation could not be interpreted.",
         VI_WARN_UNKNOWN_STATUS},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        char message[256] = {};
        // No session is needed to translate a code, hence the null handle. A code without a text
        // still fills the message, but returns VI_WARN_UNKNOWN_STATUS in place of success.
        EXPECT_EQ(ondrim_error_message(VI_NULL, c.code, message), c.status);
        EXPECT_STREQ(message, c.text);
    }
}

TEST(OndrimErrors, GetErrorDescribesInThreeLinesAndClears) {
    scripted::Script script;
    Session session;
    const ViSession io = session.handle();
    // The size 65 is one above the limit and is reported even though the buffer is null as well.
    ASSERT_EQ(
        ondrim_GetAttributeRepeatedCapabilityIds(io, ONDRIM_ATTR_ANALYZER_USER_MARGIN, 65, nullptr),
        KV_ERROR_INVALID_PARAMETER);
    ViStatus code = 0;
    // The primary code says that a parameter is invalid, the secondary one gives its position,
    // here 3, and the elaboration adds its name and the allowed range.
    EXPECT_EQ(takeError(io, &code),
              "Primary Error: (Hex 0xBFFC000F) Invalid parameter.\n"
              "Secondary Error: (Hex 0xBFFC0003) Parameter 3 out of range, or error trying to "
              "set it.\n"
              "Elaboration: Error related to function parameter no. 3 - 'Buffer Size'.\n"
              "InvalidViInt32Range: value 65 is out of allowed range 1..64");
    EXPECT_EQ(code, KV_ERROR_INVALID_PARAMETER);
    // Reading the error also clears it, so a second read returns an empty text and VI_SUCCESS.
    EXPECT_EQ(takeError(io, &code), "");
    EXPECT_EQ(code, VI_SUCCESS);
}

TEST(OndrimErrors, ReliabilityIndicatorTranslation) {
    scripted::Script script;
    Session session;
    // Code 0 is success, and codes with a known text return the reliability error. Codes without
    // one, such as 5 and -1, return only a warning with a fixed text.
    struct Case {
        ViInt32 code;
        const char *text;
        ViStatus status;
    } cases[] = {
        {0, "OK", VI_SUCCESS},
        {3, "Overdriven", ONDRIM_ERROR_RELIABILITY_INDICATOR},
        {104, "Not Functional", ONDRIM_ERROR_RELIABILITY_INDICATOR},
        {5, "Unrecognized reliability indicator! Report problem to Vexholm support!",
         KV_WARN_INSTRUMENT_STATUS_NOT_CHECKED},
        {-1, "Unrecognized reliability indicator! Report problem to Vexholm support!",
         KV_WARN_INSTRUMENT_STATUS_NOT_CHECKED},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        char message[256] = {};
        EXPECT_EQ(ondrim_ReliabilityIndicator(session.handle(), c.code, message), c.status);
        EXPECT_STREQ(message, c.text);
    }
    // The statuses above are only return values: none of them is stored as the session's error.
    EXPECT_EQ(takeError(session.handle()), "");
}

// Every null output and refused size names its parameter and sends nothing.
TEST(OndrimParameters, RefusedParametersAreElaboratedWithPositionAndName) {
    // The name must match the one the driver puts into its elaboration, and the secondary status
    // gives the position counted from the session handle as 1. The message of ondrim_self_test is
    // therefore parameter 3.
    struct Case {
        const char *name;
        std::function<ViStatus(ViSession)> call;
        ViStatus secondary;
    } cases[] = {
        {"Null address for Test Message",
         [](ViSession io) {
             ViInt16 result;
             return ondrim_self_test(io, &result, nullptr);
         },
         VI_ERROR_PARAMETER3},
        {"Null address for Test Result",
         [](ViSession io) {
             char m[48];
             return ondrim_self_test(io, nullptr, m);
         },
         VI_ERROR_PARAMETER2},
        {"Null address for Instrument Driver Revision",
         [](ViSession io) {
             char f[256];
             return ondrim_revision_query(io, nullptr, f);
         },
         VI_ERROR_PARAMETER2},
        {"Null address for Instrument Revision",
         [](ViSession io) {
             char d[256];
             return ondrim_revision_query(io, d, nullptr);
         },
         VI_ERROR_PARAMETER3},
        {"Null address for Error Code",
         [](ViSession io) {
             char m[1024];
             return ondrim_error_query(io, nullptr, m);
         },
         VI_ERROR_PARAMETER2},
        {"Null address for Error Message",
         [](ViSession io) {
             ViInt32 e;
             return ondrim_error_query(io, &e, nullptr);
         },
         VI_ERROR_PARAMETER3},
        {"Null address for Error Message",
         [](ViSession io) { return ondrim_error_message(io, 0, nullptr); }, VI_ERROR_PARAMETER3},
        {"Buffer Size",
         [](ViSession io) {
             char e[8];
             // The buffer itself is valid here, so only the negative size can cause the refusal.
             return ondrim_ErrorList(io, -1, e);
         },
         VI_ERROR_PARAMETER2},
        {"Null address for Errors", [](ViSession io) { return ondrim_ErrorList(io, 10, nullptr); },
         VI_ERROR_PARAMETER3},
        {"Value", [](ViSession io) { return ondrim_IDQueryResponse(io, nullptr); },
         VI_ERROR_PARAMETER2},
        {"Value", [](ViSession io) { return ondrim_QueryOPC(io, nullptr); }, VI_ERROR_PARAMETER2},
        {"Null address for Error",
         [](ViSession io) {
             char d[64];
             return ondrim_GetError(io, nullptr, sizeof d, d);
         },
         VI_ERROR_PARAMETER2},
        {"Null address for Description",
         [](ViSession io) {
             ViStatus c;
             return ondrim_GetError(io, &c, 64, nullptr);
         },
         VI_ERROR_PARAMETER4},
        {"Command (null string length)",
         [](ViSession io) {
             // An empty command is refused as parameter 2, although the output buffer and its size
             // are fine.
             char v[16];
             return ondrim_QueryViString(io, text(""), sizeof v, v);
         },
         VI_ERROR_PARAMETER2},
        {"Value", [](ViSession io) { return ondrim_QueryViString(io, text("*IDN?"), 8, nullptr); },
         VI_ERROR_PARAMETER4},
        {"Command (null string length)",
         [](ViSession io) {
             ViReal64 v;
             return ondrim_QueryViReal64(io, text(""), &v);
         },
         VI_ERROR_PARAMETER2},
        {"Value", [](ViSession io) { return ondrim_QueryViBoolean(io, text("X?"), nullptr); },
         VI_ERROR_PARAMETER3},
        {"Write Buffer (string length)",
         [](ViSession io) {
             char r[8];
             return ondrim_QueryWithOPCSync(io, text(""), 100, sizeof r, r, nullptr);
         },
         VI_ERROR_PARAMETER2},
        {"Read Buffer",
         [](ViSession io) {
             return ondrim_QueryWithOPCSync(io, text("X?"), 100, 8, nullptr, nullptr);
         },
         VI_ERROR_PARAMETER5},
        {"Buffer Size",
         [](ViSession io) {
             char n[8];
             // A size of 0 is refused here, whereas ondrim_ErrorList accepts it, as the buffer
             // size test below shows.
             return ondrim_GetAttributeRepeatedCapabilityIdNames(
                 io, ONDRIM_ATTR_ANALYZER_USER_MARGIN, text("instance"), 0, n);
         },
         VI_ERROR_PARAMETER4},
        {"System Version", [](ViSession io) { return ondrim_SystemVersion(io, 16, nullptr); },
         VI_ERROR_PARAMETER3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        scripted::Script script;
        expectOpening(script);
        Session session("");
        ASSERT_EQ(session.status(), VI_SUCCESS);
        // Forgets the opening's writes, so the check for an empty log proves that the refused call
        // sent nothing.
        script.resetLog();
        EXPECT_EQ(c.call(session.handle()), KV_ERROR_INVALID_PARAMETER);
        EXPECT_TRUE(script.writes().empty());
        ViStatus primary = 0, secondary = 0;
        char elaboration[4096] = {};
        // The engine's function returns the secondary code as a number, while ondrim_GetError
        // would give it only inside the composed text.
        KvCore_GetErrorInfo(session.handle(), &primary, &secondary, elaboration);
        EXPECT_EQ(secondary, c.secondary);
        // The quotes on both sides pin the whole name: "Null address for Error" does not match
        // "Null address for Error Code".
        EXPECT_THAT(elaboration, HasSubstr(std::string(" - '") + c.name + "'."));
    }
}

TEST(OndrimParameters, BufferSizeLimits) {
    scripted::Script script;
    Session session;
    const ViSession io = session.handle();
    char ids[64] = "unchanged";
    // Size 0 is allowed and means that nothing is written, so the buffer keeps its old text.
    EXPECT_EQ(ondrim_ErrorList(io, 0, ids), VI_SUCCESS);
    EXPECT_STREQ(ids, "unchanged");
    // 64 is the largest size allowed, one below the 65 refused in the error description test.
    EXPECT_EQ(ondrim_GetAttributeRepeatedCapabilityIds(
                  io, ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_MSC, 64, ids),
              VI_SUCCESS);
    EXPECT_STREQ(ids, "instance,Segment");
    char names[64] = {};
    EXPECT_EQ(ondrim_GetAttributeRepeatedCapabilityIdNames(
                  io, ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_ASSIGN_VIEW, text("Result"), 20, names),
              VI_SUCCESS);
    // Size 20 leaves room for 19 characters and the terminator. The list is cut at that point even
    // in the middle of a name, so the last entry is only "resP".
    EXPECT_STREQ(names, "resDEVM,resPSC,resP");
    char name[16] = {};
    EXPECT_EQ(ondrim_GetAttributeRepCapName(io, ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_ASSIGN_VIEW,
                                            text("Result"), 11, sizeof name, name),
              VI_SUCCESS);
    EXPECT_STREQ(name, "resSGACP");
    // With range checking off the sizes pass unchecked.
    ASSERT_EQ(ondrim_ConfigureErrorChecking(io, VI_TRUE, VI_FALSE, VI_TRUE), VI_SUCCESS);
    // The same call with size -1 is refused as an invalid parameter while range checking is on.
    EXPECT_EQ(ondrim_ErrorList(io, -1, ids), VI_SUCCESS);
}

TEST(OndrimUtility, SimulatedSelfTestQueriesAndVisaTimeout) {
    scripted::Script script;
    Session session;
    const ViSession io = session.handle();
    // Starts at a value the simulated self-test does not return, so the 0 below must have been
    // written by the call.
    ViInt16 result = -1;
    char message[48] = {};
    ASSERT_EQ(ondrim_self_test(io, &result, message), VI_SUCCESS);
    EXPECT_EQ(result, 0);
    EXPECT_STREQ(message, "Self-Test Passed.");
    ViInt32 opc = 0;
    EXPECT_EQ(ondrim_QueryOPC(io, &opc), VI_SUCCESS);
    EXPECT_EQ(opc, 1);
    // In simulation both timeout calls succeed without effect on the output: the variable keeps
    // its 77 and does not become the 100 just set.
    ViUInt32 timeout = 77;
    EXPECT_EQ(ondrim_SetVISATimeout(io, 100), VI_SUCCESS);
    EXPECT_EQ(ondrim_GetVISATimeout(io, &timeout), VI_SUCCESS);
    EXPECT_EQ(timeout, 77u);
    EXPECT_TRUE(script.calls().empty());
}

TEST(OndrimUtility, SelfTestOfARealInstrument) {
    // A failed self-test is not a failed call: reply "3" still returns VI_SUCCESS, and the failure
    // shows only in the result and the message.
    struct Case {
        const char *reply;
        ViInt16 result;
        const char *message;
    } cases[] = {{"0\n", 0, "Self-Test Passed."}, {"3\n", 3, "Self-Test Failed."}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reply);
        scripted::Script script;
        expectOpening(script);
        Session session("");
        // The query rides with ";*OPC" and is polled for completion.
        script.write("*STB?").read("0\n").write("*TST?;*OPC").stb(32).read(c.reply);
        expectStatusCheck(script);
        ViInt16 result = -1;
        char message[48] = {};
        EXPECT_EQ(ondrim_self_test(session.handle(), &result, message), VI_SUCCESS);
        EXPECT_EQ(result, c.result);
        EXPECT_STREQ(message, c.message);
        EXPECT_TRUE(script.pending().empty());
    }
}

TEST(OndrimUtility, OpcTimeoutAndErrorCheckingSettings) {
    scripted::Script script;
    Session session;
    const ViSession io = session.handle();
    ViUInt32 timeout = 0;
    ASSERT_EQ(ondrim_GetOPCTimeout(io, &timeout), VI_SUCCESS);
    // A new session starts with an OPC timeout of 5000, and the setter replaces it for this
    // session.
    EXPECT_EQ(timeout, 5000u);
    ASSERT_EQ(ondrim_SetOPCTimeout(io, 12000), VI_SUCCESS);
    ASSERT_EQ(ondrim_GetOPCTimeout(io, &timeout), VI_SUCCESS);
    EXPECT_EQ(timeout, 12000u);

    ASSERT_EQ(ondrim_ConfigureErrorChecking(io, VI_FALSE, VI_FALSE, VI_FALSE), VI_SUCCESS);
    EXPECT_EQ(KvCore_RangeCheckEnabled(io), VI_FALSE);
    EXPECT_EQ(KvCore_QueryInstrStatusEnabled(io), VI_FALSE);
    // The pointer leads to the live session record, so the setters called afterwards are visible
    // through it without fetching it again.
    KvSession *s = nullptr;
    ASSERT_EQ(KvCore_GetSession(io, &s), VI_SUCCESS);
    EXPECT_EQ(s->optionChecking, VI_FALSE);
    ASSERT_EQ(ondrim_ConfigureAutoSystemErrQuery(io, VI_TRUE), VI_SUCCESS);
    ASSERT_EQ(ondrim_ConfigureMultiThreadLocking(io, VI_TRUE), VI_SUCCESS);
    // Turns option checking back on after ondrim_ConfigureErrorChecking had switched it off, which
    // shows that both functions act on the same flag.
    ASSERT_EQ(ondrim_setCheckOption(io, VI_TRUE), VI_SUCCESS);
    EXPECT_EQ(s->autoSystemErrorQuery, VI_TRUE);
    EXPECT_EQ(s->multiThreadLocking, VI_TRUE);
    EXPECT_EQ(s->optionChecking, VI_TRUE);
}

TEST(OndrimUtility, FlagSettersOfAnUnknownHandleFail) {
    scripted::Script script;
    // No session is opened in this test, so the handle belongs to none. The setters must report
    // that, while ondrim_ClearError accepts it and returns success.
    const ViSession unknown = 0x4711;
    EXPECT_EQ(ondrim_setCheckOption(unknown, VI_TRUE), KV_ERROR_INVALID_SESSION_HANDLE);
    EXPECT_EQ(ondrim_ConfigureErrorChecking(unknown, 1, 1, 1), KV_ERROR_INVALID_SESSION_HANDLE);
    EXPECT_EQ(ondrim_ConfigureAutoSystemErrQuery(unknown, 1), KV_ERROR_INVALID_SESSION_HANDLE);
    EXPECT_EQ(ondrim_ConfigureMultiThreadLocking(unknown, 1), KV_ERROR_INVALID_SESSION_HANDLE);
    EXPECT_EQ(ondrim_ClearError(unknown), VI_SUCCESS);
}

TEST(OndrimUtility, ResetRestoresMeasurementDefaultsAndKeepsInherentSettings) {
    scripted::Script script;
    Session session;
    const ViSession io = session.handle();
    ViString i1 = text("i1");
    // Both values differ from the defaults expected after the reset, 2.4e9 and 6, so a reset
    // without effect would be noticed.
    ASSERT_EQ(ondrim_SetAttributeViReal64(io, i1, ONDRIM_ATTR_ANALYZER_CENTER_FREQUENCY, 2.48e9),
              VI_SUCCESS);
    ASSERT_EQ(ondrim_SetAttributeViInt32(io, i1, ONDRIM_ATTR_DUT_BAUD_RATE, 12), VI_SUCCESS);
    // Only the middle flag is off, and it is the one for range checking. It has to survive the
    // reset below, unlike the measurement attributes.
    ASSERT_EQ(ondrim_ConfigureErrorChecking(io, VI_TRUE, VI_FALSE, VI_TRUE), VI_SUCCESS);
    ASSERT_EQ(ondrim_reset(io), VI_SUCCESS);
    ViReal64 frequency = 0;
    ViInt32 baud = 0;
    ASSERT_EQ(
        ondrim_GetAttributeViReal64(io, i1, ONDRIM_ATTR_ANALYZER_CENTER_FREQUENCY, &frequency),
        VI_SUCCESS);
    ASSERT_EQ(ondrim_GetAttributeViInt32(io, i1, ONDRIM_ATTR_DUT_BAUD_RATE, &baud), VI_SUCCESS);
    EXPECT_EQ(frequency, 2.4e9);
    EXPECT_EQ(baud, 6);
    EXPECT_EQ(KvCore_RangeCheckEnabled(io), VI_FALSE);
    EXPECT_TRUE(script.calls().empty());
}

TEST(OndrimUtility, ResetOfARealInstrument) {
    scripted::Script script;
    expectOpening(script);
    Session session("");
    script.resetLog();
    // The reset begins with a device clear and a read of the status byte, followed by a status
    // check, before "*RST" is sent.
    script.clear().write("*STB?").read("0\n");
    expectStatusCheck(script);
    // "*OPC?" answers only when the reset has finished, so the default set-up that follows is not
    // sent too early. It is the same set-up as at opening and is sent again here.
    script.write("*RST").write("*OPC?").read("1\n");
    expectDefaultSetup(script);
    expectStatusCheck(script);
    EXPECT_EQ(ondrim_reset(session.handle()), VI_SUCCESS);
    EXPECT_TRUE(script.pending().empty());
}

TEST(OndrimUtility, InstrumentCommandsAndTheirStatusCheck) {
    // The expect function queues the traffic that belongs to one call. It runs after the opening
    // has been used up and before the call is made.
    struct Case {
        const char *name;
        std::function<ViStatus(ViSession)> call;
        std::function<void(scripted::Script &)> expect;
    } cases[] = {
        // The event attribute is checked by the engine, then by the function.
        {"Preset", ondrim_Preset,
         [](scripted::Script &s) {
             s.write("SYST:PRES");
             expectStatusCheck(s);
             expectStatusCheck(s);
         }},
        {"ProcessAllPreviousCommands", ondrim_ProcessAllPreviousCommands,
         [](scripted::Script &s) { s.write("*WAI"); }},
        {"ClearStatus", ondrim_ClearStatus,
         [](scripted::Script &s) {
             s.clear().write("*STB?").read("0\n");
             expectStatusCheck(s);
         }},
        {"IDQueryResponse",
         [](ViSession io) {
             char idn[256] = {};
             ViStatus status = ondrim_IDQueryResponse(io, idn);
             // The reply arrives with a line feed, which is removed before the text reaches the
             // caller.
             EXPECT_STREQ(idn, "Vexholm,ZARN,1,2");
             return status;
         },
         [](scripted::Script &s) {
             s.write("*IDN?").read("Vexholm,ZARN,1,2\n");
             expectStatusCheck(s);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        scripted::Script script;
        expectOpening(script);
        Session session("");
        c.expect(script);
        EXPECT_EQ(c.call(session.handle()), VI_SUCCESS);
        // An expectation left over would mean that the driver skipped a command or a status check.
        EXPECT_TRUE(script.pending().empty());
    }
}

} // namespace
