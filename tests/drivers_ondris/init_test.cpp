// Opening signaling driver sessions: the opening traffic, the driver's identity, the null
// handle of either initialisation, and the identification check.
#include "ondris_fixture.h"

using namespace ondristest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Opens sessions through ondris_init, or through ondris_InitWithOptions behind the Session
// fixture, and checks the traffic, the returned handle and the stored error. Tests of a real
// opening queue the whole exchange first, since the driver runs it inside the initialisation call.
// When no session results, the error is read from the store behind VI_NULL; after a warning it is
// read from the session itself. Reading an error also clears it, so one check does not see the
// error of the one before.
std::string stringAttribute(ViSession io, ViAttr id) {
    char value[256] = {};
    EXPECT_EQ(ondris_GetAttributeViString(io, text(""), id, sizeof value, value), VI_SUCCESS);
    return value;
}

// What an application finds after an initialisation that had nowhere to put the handle:
// the error description of the session-less store names the parameter.
void expectNullHandleReported(ViStatus status, const char *parameterCode) {
    EXPECT_EQ(status, KV_ERROR_INVALID_PARAMETER);
    ViStatus primary = 0;
    const std::string description = takeError(VI_NULL, &primary);
    EXPECT_EQ(primary, KV_ERROR_INVALID_PARAMETER);
    // The caller's code includes the closing parenthesis, so the match covers the whole number and
    // not just its beginning.
    EXPECT_THAT(description, HasSubstr(std::string("Secondary Error: (Hex ") + parameterCode));
    EXPECT_THAT(description, HasSubstr("Elaboration: Null address for Instrument Handle"));
}

// The code follows the position of the handle: it is the fourth argument of ondris_init, hence
// 0xBFFC0004, and the fifth of ondris_InitWithOptions, hence 0xBFFC0005. The call fails before any
// contact with the instrument.
TEST(OndrisInit, NullHandleNamesItsParameter) {
    scripted::Script script;
    expectNullHandleReported(ondris_init(text(kResource), VI_TRUE, VI_FALSE, nullptr),
                             "0xBFFC0004)");
    expectNullHandleReported(
        ondris_InitWithOptions(text(kResource), VI_TRUE, VI_FALSE, text("Simulate=1"), nullptr),
        "0xBFFC0005)");
    EXPECT_TRUE(script.calls().empty());
}

TEST(OndrisInit, RealOpeningTraffic) {
    scripted::Script script;
    expectOpening(script, "Vexholm,ZARN,1201.0002k42/101234,3.8.10");
    ViSession io = 0;
    ASSERT_EQ(ondris_init(text(kResource), VI_TRUE, VI_FALSE, &io), VI_SUCCESS)
        << takeError(VI_NULL);
    EXPECT_EQ(io, script.lastSession());
    // The first *OPC? ends the default set-up, and the second belongs to the closing check with
    // *STB?. The device clear is scripted too but is not a write, so it is not listed here.
    EXPECT_THAT(script.writes(),
                ElementsAre("*IDN?", "*OPT?", "*ESE 1", "*SRE 0", ":FORM:BASE ASC,10",
                            ":SYST:DISP:UPD OFF", "*OPC?", "*OPC?", "*STB?"));
    // The fourth field of the *IDN? reply; no query of its own is scripted for it.
    EXPECT_EQ(stringAttribute(io, ONDRIS_ATTR_INSTRUMENT_FIRMWARE_REVISION), "3.8.10");
    EXPECT_TRUE(script.pending().empty());
    EXPECT_EQ(ondris_close(io), VI_SUCCESS);
    EXPECT_EQ(script.openSessions(), 0u);
}

// The set-up commands have to follow *RST, as a reset would undo settings made before it. The
// queue fixes that order: identification, a second device clear with its status check, the reset,
// then the set-up.
TEST(OndrisInit, ResetAtOpeningRunsTheDefaultSetupAfterTheReset) {
    scripted::Script script;
    script.clear().query("*IDN?", std::string(kSimulatedIdn) + "\n").query("*OPT?", "\n");
    statusCheck(script.clear().query("*STB?", "0\n"));
    script.write("*RST").query("*OPC?", "1\n");
    script.write("*ESE 1").write("*SRE 0").write(":FORM:BASE ASC,10").write(":SYST:DISP:UPD OFF");
    // The inner call is evaluated first, so the queue gets *OPC? for the set-up and then two full
    // checks, each *OPC? followed by *STB?.
    statusCheck(statusCheck(script.query("*OPC?", "1\n")));
    Session session("", VI_TRUE, VI_TRUE);
    EXPECT_EQ(session.status(), VI_SUCCESS) << takeError(VI_NULL);
    EXPECT_TRUE(script.pending().empty());
}

TEST(OndrisInit, SimulatedSessionCarriesTheSignalingIdentity) {
    scripted::Script script;
    Session session("Simulate=1");
    ASSERT_EQ(session.status(), VI_SUCCESS);
    EXPECT_TRUE(script.calls().empty());

    char revision[256] = {}, firmware[256] = {};
    ASSERT_EQ(ondris_revision_query(session.handle(), revision, firmware), VI_SUCCESS);
    // Only the start is compared; the text after the version is left open.
    EXPECT_THAT(revision, StartsWith("Driver: ONDRIS 4.0.200, "));
    EXPECT_STREQ(firmware, "1.23");
    EXPECT_EQ(stringAttribute(session.handle(), ONDRIS_ATTR_DRIVER_PREFIX), "ONDRIS");
    EXPECT_EQ(stringAttribute(session.handle(), ONDRIS_ATTR_SUPPORTED_INSTRUMENT_MODELS), "ZARN");
    EXPECT_EQ(stringAttribute(session.handle(), ONDRIS_ATTR_INSTRUMENT_MODEL), "ZARN");
    ViInt32 version = 0;
    ASSERT_EQ(ondris_GetAttributeViInt32(session.handle(), text(""),
                                         ONDRIS_ATTR_DRIVER_MINOR_MINOR_VERSION, &version),
              VI_SUCCESS);
    EXPECT_EQ(version, 200);
    EXPECT_TRUE(script.calls().empty());
}

// The set-up still runs before the identification is judged, but the closing status check is not
// reached and so is not scripted. The failed opening leaves a zero handle and no open session, and
// the message quotes the reply without its line feed.
TEST(OndrisInit, IdentificationMustComeFromTheMaker) {
    scripted::Script script;
    script.clear().query("*IDN?", "Acme,XY100,1,2\n").query("*OPT?", "\n");
    script.write("*ESE 1").write("*SRE 0").write(":FORM:BASE ASC,10").write(":SYST:DISP:UPD OFF");
    script.query("*OPC?", "1\n");
    Session session("");
    EXPECT_EQ(session.status(), VI_ERROR_FAIL_ID_QUERY);
    EXPECT_EQ(session.handle(), 0u);
    EXPECT_EQ(script.openSessions(), 0u);
    EXPECT_THAT(takeError(VI_NULL), HasSubstr("'Acme,XY100,1,2'"));
}

// A warning is not a failure: the handle is valid and must still be closed, which the fixture
// does. Simulate=1 is taken out, and the rest is kept as Driver Setup in its original spelling,
// though the message shows the name as 'foo'.
TEST(OndrisInit, OptionStringWarningOpensTheSessionAndNamesTheToken) {
    scripted::Script script;
    Session session("Simulate=1,Model:ABC,Foo=Bar");
    ASSERT_EQ(session.status(), KV_WARN_OPTION_UNKNOWN_NAME);
    EXPECT_EQ(stringAttribute(session.handle(), ONDRIS_ATTR_DRIVER_SETUP), "Model:ABC,Foo=Bar");
    ViStatus code = 0;
    EXPECT_EQ(takeError(session.handle(), &code),
              "Primary Error: (Hex 0x3FFC004B) The option string parameter contains an entry "
              "with an unknown option name.\n"
              "Elaboration: Option string token 'Foo=Bar': 'foo' is not an option name; kept in "
              "Driver Setup.");
    EXPECT_EQ(code, KV_WARN_OPTION_UNKNOWN_NAME);
    EXPECT_TRUE(script.calls().empty());
}

TEST(OndrisClose, ClosedHandleIsUnknown) {
    scripted::Script script;
    Session session("Simulate=1");
    // The fixture keeps its copy of the handle, so its destructor closes it once more and ignores
    // the refusal.
    const ViSession io = session.handle();
    ASSERT_EQ(ondris_close(io), VI_SUCCESS);
    ViInt32 opc = 0;
    EXPECT_EQ(ondris_QueryOPC(io, &opc), KV_ERROR_INVALID_SESSION_HANDLE);
    EXPECT_EQ(ondris_close(io), KV_ERROR_INVALID_SESSION_HANDLE);
}

} // namespace
