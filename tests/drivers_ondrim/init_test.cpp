// Opening and closing measurement driver sessions: the traffic of a real opening with and
// without reset, simulation, and failures that leave nothing behind.
#include "ondrim_fixture.h"

using namespace ondrimtest;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Uses EXPECT because ASSERT returns without a value and so cannot stand in a function returning a
// string. A failed read is recorded and the caller's comparison still runs.
std::string stringAttribute(ViSession io, ViAttr id) {
    char text[256] = {};
    EXPECT_EQ(ondrim_GetAttributeViString(io, const_cast<ViString>(""), id, sizeof text, text),
              VI_SUCCESS);
    return text;
}

TEST(OndrimInit, NullHandleIsReportedInTheSessionlessStore) {
    struct Case {
        const char *name;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        ViStatus (*call)();
        // Follows the position of the handle pointer: fourth in init, fifth in InitWithOptions,
        // where the option string stands before it.
        ViStatus secondary;
    } cases[] = {
        {"init", [] { return ondrim_init(const_cast<ViRsrc>(kResource), 0, 0, nullptr); },
         VI_ERROR_PARAMETER4},
        {"InitWithOptions",
         [] {
             return ondrim_InitWithOptions(const_cast<ViRsrc>(kResource), 0, 0,
                                           const_cast<ViString>("Simulate=1"), nullptr);
         },
         VI_ERROR_PARAMETER5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        scripted::Script script;
        EXPECT_EQ(c.call(), KV_ERROR_INVALID_PARAMETER);
        ViStatus primary = 0, secondary = 0;
        const char *elaboration = nullptr;
        // There is no session that could hold the error, so it is read from the store kept for
        // calls without one.
        KvCoreInt_GetSessionlessError(&primary, &secondary, &elaboration);
        EXPECT_EQ(primary, KV_ERROR_INVALID_PARAMETER);
        EXPECT_EQ(secondary, c.secondary);
        EXPECT_STREQ(elaboration, "Null address for Instrument Handle");
        EXPECT_TRUE(script.calls().empty());
        // VI_NULL addresses the sessionless store. Clearing it keeps the first row's error from
        // passing for the second row's.
        ondrim_ClearError(VI_NULL);
    }
}

TEST(OndrimInit, SimulatedSessionWithResetSendsNothingAndIdentifiesTheDriver) {
    scripted::Script script;
    // The reset is asked for on purpose: in simulation even that must not lead to a VISA call.
    Session session("Simulate=1", VI_TRUE);
    ASSERT_EQ(session.status(), VI_SUCCESS);
    // Simulated sessions get a handle from the driver's own numbers, as no VISA session exists to
    // supply one.
    EXPECT_EQ(session.handle(), 0xF0000001u);
    EXPECT_TRUE(script.calls().empty());

    char driverRevision[256] = {}, firmware[256] = {};
    ASSERT_EQ(ondrim_revision_query(session.handle(), driverRevision, firmware), VI_SUCCESS);
    EXPECT_THAT(driverRevision, StartsWith("Driver: ONDRIM 4.0.200, Compiler: "));
    EXPECT_THAT(driverRevision, HasSubstr(", Components: KvCore Component 4.30, VISA-Spec "));
    EXPECT_STREQ(firmware, "1.23");
    EXPECT_EQ(stringAttribute(session.handle(), ONDRIM_ATTR_INSTRUMENT_MANUFACTURER), "Vexholm");
    EXPECT_EQ(stringAttribute(session.handle(), ONDRIM_ATTR_INSTRUMENT_MODEL), "ZARN");
    EXPECT_EQ(stringAttribute(session.handle(), ONDRIM_ATTR_DRIVER_PREFIX), "ONDRIM");
    EXPECT_EQ(stringAttribute(session.handle(), ONDRIM_ATTR_SUPPORTED_INSTRUMENT_MODELS), "ZARN");
    ViInt32 minorMinor = 0;
    EXPECT_EQ(ondrim_GetAttributeViInt32(session.handle(), const_cast<ViString>(""),
                                         ONDRIM_ATTR_DRIVER_MINOR_MINOR_VERSION, &minorMinor),
              VI_SUCCESS);
    // The last part of the driver revision 4.0.200 checked above.
    EXPECT_EQ(minorMinor, 200);
    // Checked again, because the revision query and the attribute reads must be answered without
    // an instrument as well.
    EXPECT_TRUE(script.calls().empty());
}

TEST(OndrimInit, RealOpeningTraffic) {
    scripted::Script script;
    expectOpening(script);
    Session session("");
    // When an opening fails there is no session to ask, so the text for the message comes from the
    // sessionless store.
    ASSERT_EQ(session.status(), VI_SUCCESS) << takeError(VI_NULL);
    // Unlike in simulation, the driver hands out the very handle that VISA returned.
    EXPECT_EQ(session.handle(), script.lastSession());
    // The complete list in order: identification and options, the default setup, and the status
    // check as the last query. *ESE 1 lets the operation-complete event through to bit 5 of the
    // status byte, on which the polling waits depend.
    EXPECT_THAT(script.writes(),
                ElementsAre("*IDN?", "*OPT?", "*ESE 1", "*SRE 0", ":FORM:BASE ASC,10",
                            ":SYST:DISP:UPD OFF", "*OPC?", "*OPC?", "*STB?"));
    EXPECT_THAT(script.calls("viClear"), ElementsAre("viClear"));
    EXPECT_EQ(stringAttribute(session.handle(), ONDRIM_ATTR_OPTIONS_LIST), "KB12,K21");
    EXPECT_TRUE(script.pending().empty());
}

// Only VI_TRUE itself asks for the reset; any other value is false.
TEST(OndrimInit, ResetFlagMustBeExactlyTrue) {
    struct Case {
        ViBoolean reset;
        // 2 is the telling row: it is non-zero and would count as true in a plain C condition, yet
        // no reset may follow.
        bool resets;
    } cases[] = {{VI_TRUE, true}, {2, false}, {VI_FALSE, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reset);
        scripted::Script script;
        expectIdentification(script);
        if (c.resets) {
            // The reset path begins with its own clearing and a status check before *RST goes out.
            script.clear().write("*STB?").read("0\n");
            expectStatusCheck(script);
            script.write("*RST").write("*OPC?").read("1\n");
            // The default setup follows the reset, which would otherwise put settings such as the
            // data format back.
            expectDefaultSetup(script);
            expectStatusCheck(script);
        } else {
            expectDefaultSetup(script);
        }
        // Both paths end with this check, which closes the opening as a whole.
        expectStatusCheck(script);
        Session session("", c.reset);
        EXPECT_EQ(session.status(), VI_SUCCESS);
        EXPECT_TRUE(script.pending().empty());
        const auto writes = script.writes();
        // Counts the command in the log as well, so that the rows without reset are shown to send
        // no *RST at all.
        EXPECT_EQ(std::count(writes.begin(), writes.end(), "*RST"), c.resets ? 1 : 0);
    }
}

// Also after a warning of the option string: a later failure is the result.
TEST(OndrimInit, ForeignIdentificationFailsTheIdQueryAndLeavesNothingOpen) {
    // The second string would by itself give a warning for its unknown option; the first gives
    // none.
    for (const char *options : {"", "Simulate=yes,Foo=Bar"}) {
        SCOPED_TRACE(options);
        scripted::Script script;
        expectIdentification(script, "Acme,XY100,1,2");
        expectDefaultSetup(script);
        Session session(options);
        EXPECT_EQ(session.status(), VI_ERROR_FAIL_ID_QUERY);
        EXPECT_EQ(session.handle(), 0u);
        // The VISA session had been opened to ask *IDN?, so the failed opening has to close it
        // again.
        EXPECT_EQ(script.openSessions(), 0u);
        ViStatus code = 0;
        EXPECT_THAT(takeError(VI_NULL, &code),
                    HasSubstr("*IDN? string 'Acme,XY100,1,2' does not fit"));
        // The code is that of the identification failure; the earlier warning must not replace it.
        EXPECT_EQ(code, VI_ERROR_FAIL_ID_QUERY);
    }
}

TEST(OndrimInit, InstrumentErrorAtOpeningIsReportedWithTheErrorQueue) {
    scripted::Script script;
    expectIdentification(script);
    expectDefaultSetup(script);
    // 4 is bit 2, the error queue bit, found by the check that closes the opening.
    expectStatusCheck(script, "4\n");
    // The failure is reported once more, now with the instrument's own texts.
    expectStatusCheck(script, "4\n");
    // The queue is read entry by entry until the one with code 0. The reported text has the
    // message without its number -222 and without the quotes.
    script.write("SYST:ERR?").read("-222,\"Data out of range\"\n");
    script.write("SYST:ERR?").read("0,\"No error\"\n");
    Session session("");
    EXPECT_EQ(session.status(), KV_ERROR_INSTRUMENT_STATUS);
    EXPECT_EQ(session.handle(), 0u);
    EXPECT_EQ(script.openSessions(), 0u);
    EXPECT_THAT(takeError(VI_NULL),
                HasSubstr("Instrument reports error(s) in the error queue:\nData out of range"));
}

// An option token the driver takes without understanding it opens the session with a
// warning whose description names the token; the opening traffic is the same.
TEST(OndrimInit, OptionStringWarningOpensTheSessionAndNamesTheTokens) {
    scripted::Script script;
    expectOpening(script);
    // The two tokens fail differently: Foo is no known option name, while FastSweep is known but x
    // is not a number.
    Session session("Foo=Bar,FastSweep=x");
    // There is one status for two warnings: the code is that of the unknown name, and the second
    // token shows up in the elaboration alone.
    ASSERT_EQ(session.status(), KV_WARN_OPTION_UNKNOWN_NAME);
    EXPECT_EQ(session.handle(), script.lastSession());
    EXPECT_THAT(script.writes(),
                ElementsAre("*IDN?", "*OPT?", "*ESE 1", "*SRE 0", ":FORM:BASE ASC,10",
                            ":SYST:DISP:UPD OFF", "*OPC?", "*OPC?", "*STB?"));
    // The unknown token is kept here; FastSweep=x was understood as an option, read as 0, and so
    // does not appear.
    EXPECT_EQ(stringAttribute(session.handle(), ONDRIM_ATTR_DRIVER_SETUP), "Foo=Bar");
    ViStatus code = 0;
    // The code 0x3FFC004B is positive, as VISA warnings are, although the text calls it the
    // primary error. The elaboration has one line per token, in the order of the option string.
    EXPECT_EQ(takeError(session.handle(), &code),
              "Primary Error: (Hex 0x3FFC004B) The option string parameter contains an entry "
              "with an unknown option name.\n"
              "Elaboration: Option string token 'Foo=Bar': 'foo' is not an option name; kept in "
              "Driver Setup.\n"
              "Option string token 'FastSweep=x': 'x' is no integer (decimal digits with an "
              "optional fraction, or #H, #Q, #O or #B digits); read as 0.");
    EXPECT_EQ(code, KV_WARN_OPTION_UNKNOWN_NAME);
    // Reading the error also removes it, so a second read returns an empty text.
    EXPECT_EQ(takeError(session.handle()), "") << "GetError took the warning";
    EXPECT_TRUE(script.pending().empty());
}

TEST(OndrimInit, SimulationWarnsOfTheSameTokens) {
    scripted::Script script;
    // The option string is parsed in simulation too, so the bad number gives its warning although
    // nothing is opened.
    Session session("Simulate=1,VisaTimeout=abc");
    ASSERT_EQ(session.status(), KV_WARN_OPTION_UNKNOWN_VALUE);
    EXPECT_EQ(session.handle(), 0xF0000001u);
    EXPECT_TRUE(script.calls().empty());
    EXPECT_THAT(takeError(session.handle()),
                HasSubstr("Elaboration: Option string token 'VisaTimeout=abc': 'abc' is no "
                          "integer"));
    char message[256] = {};
    // This looks up the general description of a code; the token itself appears in the error text
    // of the session and not here.
    EXPECT_EQ(ondrim_error_message(session.handle(), KV_WARN_OPTION_UNKNOWN_VALUE, message),
              VI_SUCCESS);
    EXPECT_STREQ(message,
                 "The option string parameter contains an entry with an unknown option value.");
}

TEST(OndrimClose, UnknownHandleAndClosedSession) {
    scripted::Script script;
    // A number that was never handed out as a handle.
    EXPECT_EQ(ondrim_close(0x1234), KV_ERROR_INVALID_SESSION_HANDLE);
    Session session("Simulate=1");
    const ViSession io = session.handle();
    ASSERT_EQ(ondrim_close(io), VI_SUCCESS);
    ViInt32 opc = 0;
    // A closed handle is treated like an unknown one, so a late call gets an error status instead
    // of reaching the old session record.
    EXPECT_EQ(ondrim_QueryOPC(io, &opc), KV_ERROR_INVALID_SESSION_HANDLE);
}

} // namespace
