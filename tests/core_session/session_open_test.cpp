// Opening sessions: the VISA calls of each path, interface detection, failures and the
// clean-up that leaves nothing behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "scripted/scripted.h"
#include "session/table.h"
#include "testsupport/test_driver.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Reads the message kept for failures that have no session to hold them. The null arguments skip
// the outputs that are not wanted, and the text is copied into the returned string.
std::string sessionlessElaboration() {
    const char *text = nullptr;
    KvCoreInt_GetSessionlessError(nullptr, nullptr, &text);
    return text;
}

// The status half of the same sessionless error; the tests use it to check that the stored status
// equals the returned one.
ViStatus sessionlessPrimary() {
    ViStatus primary = 0;
    KvCoreInt_GetSessionlessError(&primary, nullptr, nullptr);
    return primary;
}

TEST(SessionOpen, RealSessionMakesTheOpeningVisaCallsInOrder) {
    scripted::Script script;
    testsupport::Session session("", "TCPIP::192.0.2.1::INSTR");
    ASSERT_EQ(session.status(), VI_SUCCESS);
    // ElementsAre demands exactly these calls in this order. The resource manager comes first
    // because viOpen needs its session, and the interface type and class are read before the
    // termination character is set, since that setting depends on them.
    EXPECT_THAT(script.calls(),
                ElementsAre("viOpenDefaultRM", "viOpen TCPIP::192.0.2.1::INSTR",
                            "viSetAttribute VI_ATTR_USER_DATA_64",
                            "viSetAttribute VI_ATTR_TMO_VALUE 15000",
                            "viGetAttribute VI_ATTR_INTF_TYPE", "viGetAttribute VI_ATTR_RSRC_CLASS",
                            "viSetBuf 3 4000", "viSetAttribute VI_ATTR_WR_BUF_OPER_MODE 1",
                            "viSetAttribute VI_ATTR_RD_BUF_OPER_MODE 1",
                            "viSetAttribute VI_ATTR_TERMCHAR_EN 0"));
    EXPECT_EQ(session.handle(), script.lastSession());
    KvSession *s = session.record();
    ASSERT_NE(s, nullptr);
    // A real session owns two VISA sessions, one for the resource manager and one for the
    // instrument, and both have to be closed later.
    EXPECT_NE(s->rmSession, s->io);
    EXPECT_STREQ(s->resourceName, "TCPIP::192.0.2.1::INSTR");
    EXPECT_STREQ(s->driverPrefix, "kvtest");
}

TEST(SessionOpen, SimulationMakesNoVisaCallAndSynthesisesTheHandle) {
    scripted::Script script;
    testsupport::Session first("Simulate=1");
    ASSERT_EQ(first.status(), VI_SUCCESS);
    // The handle is the highest open handle plus one, with the top four bits set. With nothing
    // open, (0 + 1) | 0xF0000000 gives 0xF0000001; the second session counts on from there to
    // 0xF0000002. A session left open by another test would shift both values.
    EXPECT_EQ(first.handle(), 0xF0000001u);
    testsupport::Session second("Simulate=1");
    EXPECT_EQ(second.handle(), 0xF0000002u);
    EXPECT_TRUE(script.calls().empty());
    KvSession *s = first.record();
    // No resource manager is opened in simulation, so both fields hold the synthesised handle.
    EXPECT_EQ(s->rmSession, s->io);
    // Simulation reports type 6, as the LAN INSTR rows below do, but with vxiCapable off. The
    // line-feed termination that goes with vxiCapable off on real sessions is not switched on
    // here.
    EXPECT_EQ(s->interfaceType, 6);
    EXPECT_EQ(s->vxiCapable, VI_FALSE);
    EXPECT_EQ(s->assureWriteWithLf, VI_FALSE);
    EXPECT_EQ(KvCore_Simulating(first.handle()), VI_TRUE);
}

TEST(SessionOpen, SimulatedHandleIsAboveEveryOpenHandle) {
    scripted::Script script;
    testsupport::Session real("", "TCPIP::192.0.2.1::INSTR");
    testsupport::Session simulated("Simulate=1");
    // For example, a real handle of 5 gives 6 | 0xF0000000 = 0xF0000006, which cannot equal the
    // real one.
    EXPECT_EQ(simulated.handle(), (real.handle() + 1) | 0xF0000000u);
}

TEST(SessionOpen, InitialSettingsAndInherentAttributes) {
    testsupport::Session session("Simulate=1", "TCPIP::192.0.2.1::INSTR");
    const ViSession io = session.handle();
    KvSession *s = session.record();
    // These defaults are read straight from the record, while the values further down go through
    // the attribute getters, so both ways of reaching the settings are covered.
    EXPECT_EQ(s->deviceClearEnabled, VI_TRUE);
    EXPECT_EQ(s->optionChecking, VI_TRUE);
    EXPECT_EQ(s->smartEnumMatching, VI_TRUE);
    EXPECT_EQ(s->recogniseScalarNumberBinFormat, VI_TRUE);
    EXPECT_EQ(s->instrStatusStbQueryFirst, VI_TRUE);
    EXPECT_EQ(s->allowK0Override, VI_TRUE);
    EXPECT_EQ(s->ioSegmentSize, 100000);
    EXPECT_EQ(s->selfTestTimeout, 600000);
    ViInt32 major = 0, minor = 0, opc = 0;
    ViChar text[256];
    EXPECT_EQ(KvCore_GetAttributeViInt32(io, nullptr, KV_ATTR_ENGINE_MAJOR_VERSION, 0, &major),
              VI_SUCCESS);
    EXPECT_EQ(KvCore_GetAttributeViInt32(io, nullptr, KV_ATTR_ENGINE_MINOR_VERSION, 0, &minor),
              VI_SUCCESS);
    EXPECT_EQ(KvCore_GetAttributeViInt32(io, nullptr, KV_ATTR_OPC_TIMEOUT, 0, &opc), VI_SUCCESS);
    EXPECT_EQ(major, 4);
    EXPECT_EQ(minor, 3);
    EXPECT_EQ(opc, 5000);
    EXPECT_EQ(
        KvCore_GetAttributeViString(io, nullptr, KV_ATTR_ENGINE_REVISION, 0, sizeof text, text),
        VI_SUCCESS);
    // The revision text must agree with the major and minor numbers above. CoreVersionRequirement
    // below also depends on 4.3.0, so a version change touches both tests.
    EXPECT_STREQ(text, "Rev 4.3.0, 04/2022");
    EXPECT_EQ(KvCore_GetAttributeViString(io, nullptr, KV_ATTR_DRIVER_PREFIX, 0, sizeof text, text),
              VI_SUCCESS);
    EXPECT_STREQ(text, "kvtest");
    EXPECT_EQ(
        KvCore_GetAttributeViString(io, nullptr, KV_ATTR_RESOURCE_DESCRIPTOR, 0, sizeof text, text),
        VI_SUCCESS);
    EXPECT_STREQ(text, "TCPIP::192.0.2.1::INSTR");
    EXPECT_EQ(KvCore_RangeCheckEnabled(io), VI_TRUE);
    EXPECT_EQ(KvCore_QueryInstrStatusEnabled(io), VI_TRUE);
}

// One row of the interface table. The VISA type, resource class and option string go in; the
// driver's own interface number, the vxiCapable flag and the wait mode are expected out. The name
// becomes the suffix of the test's name.
struct InterfaceCase {
    const char *name;
    const char *resource;
    ViUInt16 visaType;
    const char *resourceClass;
    const char *options;
    ViInt32 interfaceType;
    ViBoolean vxiCapable;
    ViInt32 opcWaitMode;
};

class InterfaceDetection : public testing::TestWithParam<InterfaceCase> {};

TEST_P(InterfaceDetection, SetsInterfaceKindAndTermination) {
    const InterfaceCase &c = GetParam();
    scripted::Script script;
    // The script answers the driver's two viGetAttribute calls with these values, so they must be
    // set before the session is opened.
    script.interfaceType(c.visaType).resourceClass(c.resourceClass);
    testsupport::Session session(c.options, c.resource);
    ASSERT_EQ(session.status(), VI_SUCCESS);
    KvSession *s = session.record();
    EXPECT_EQ(s->interfaceType, c.interfaceType);
    EXPECT_EQ(s->vxiCapable, c.vxiCapable);
    // Termination is the reverse of vxiCapable: an interface without it needs a line feed to mark
    // the end of a message. The Socket row has vxiCapable off, so both record flags and
    // VI_ATTR_TERMCHAR_EN must be on.
    const ViBoolean termMode = c.vxiCapable ? VI_FALSE : VI_TRUE;
    EXPECT_EQ(s->assureWriteWithLf, termMode);
    EXPECT_EQ(s->addTermCharToWriteBinBlock, termMode);
    EXPECT_EQ(script.attributeSet(VI_ATTR_TERMCHAR_EN), termMode);
    // The character itself, 10 for line feed, is checked only where it is enabled; the call list
    // of the first test shows that a vxiCapable session never sets it.
    if (!c.vxiCapable) {
        EXPECT_EQ(script.attributeSet(VI_ATTR_TERMCHAR), 10u);
    }
    // Serial sessions also switch off VISA's own end detection in both directions, leaving the
    // termination character to mark the end.
    if (c.visaType == VI_INTF_ASRL) {
        EXPECT_EQ(script.attributeSet(VI_ATTR_ASRL_END_IN), VI_ASRL_END_NONE);
        EXPECT_EQ(script.attributeSet(VI_ATTR_ASRL_END_OUT), VI_ASRL_END_NONE);
    }
    EXPECT_EQ(s->opcWaitMode, c.opcWaitMode);
}

// AdditionalFlags is a bit mask that turns vxiCapable off for one interface kind per bit: 1 for
// USB, 2 for GPIB and 4 for LAN INSTR. The value 3 is 1 + 2, so the LanInstrOtherFlag row keeps
// vxiCapable on. The same ServiceRequest option yields wait mode 1 on a socket and 3 on LAN INSTR;
// rows without the option expect 0.
INSTANTIATE_TEST_SUITE_P(
    AllRows, InterfaceDetection,
    testing::Values(
        InterfaceCase{"Gpib", "GPIB0::20::INSTR", VI_INTF_GPIB, "INSTR", "", 1, VI_TRUE, 0},
        InterfaceCase{"GpibVxi", "GPIB-VXI0::1::INSTR", VI_INTF_GPIB_VXI, "INSTR", "", 1, VI_TRUE,
                      0},
        InterfaceCase{"GpibForced", "GPIB0::20::INSTR", VI_INTF_GPIB, "INSTR", "AdditionalFlags=2",
                      1, VI_FALSE, 0},
        InterfaceCase{"Serial", "ASRL1::INSTR", VI_INTF_ASRL, "INSTR", "", 4, VI_FALSE, 0},
        InterfaceCase{"Socket", "TCPIP::192.0.2.1::5025::SOCKET", VI_INTF_TCPIP, "SOCKET",
                      "OpcWaitMode=ServiceRequest", 8, VI_FALSE, 1},
        InterfaceCase{"LanInstr", "TCPIP::192.0.2.1::INSTR", VI_INTF_TCPIP, "INSTR",
                      "OpcWaitMode=ServiceRequest", 6, VI_TRUE, 3},
        InterfaceCase{"LanInstrForced", "TCPIP::192.0.2.1::INSTR", VI_INTF_TCPIP, "INSTR",
                      "AdditionalFlags=4", 6, VI_FALSE, 0},
        InterfaceCase{"LanInstrOtherFlag", "TCPIP::192.0.2.1::INSTR", VI_INTF_TCPIP, "INSTR",
                      "AdditionalFlags=3", 6, VI_TRUE, 0},
        InterfaceCase{"Usb", "USB0::1::2::3::INSTR", VI_INTF_USB, "INSTR", "", 7, VI_TRUE, 0},
        InterfaceCase{"UsbForced", "USB0::1::2::3::INSTR", VI_INTF_USB, "INSTR",
                      "AdditionalFlags=1", 7, VI_FALSE, 0}),
    [](const testing::TestParamInfo<InterfaceCase> &test) { return std::string(test.param.name); });

TEST(SessionOpen, UnknownInterfaceTypeFailsAndLeavesNothingOpen) {
    scripted::Script script;
    // The driver has no mapping for PXI, and it learns the type only after viOpen has succeeded,
    // so this failure has to undo a complete opening.
    script.interfaceType(VI_INTF_PXI);
    const ViInt32 before = std::max(KvCoreInt_SessionCount(), 0); // -1 until first use
    ViSession io = 0;
    EXPECT_EQ(testsupport::open("PXI0::1::INSTR", "", &io), KV_ERROR_INVALID_TYPE);
    EXPECT_EQ(io, 0u);
    EXPECT_EQ(KvCoreInt_SessionCount(), before);
    // Both the instrument session and the resource manager session must have been closed again.
    EXPECT_EQ(script.openSessions(), 0u);
    // No session record survives the failure, so the error is found in the sessionless store.
    EXPECT_EQ(sessionlessPrimary(), KV_ERROR_INVALID_TYPE);
    EXPECT_EQ(sessionlessElaboration(), "Unrecognized interface type no. 5");
}

// One way for an opening to fail: the status VISA returns, the status the driver should pass on,
// and the message it should store. The two statuses differ where the driver maps one to another.
struct OpenFailure {
    const char *name;
    bool failResourceManager;
    ViStatus visaStatus;
    ViStatus expected;
    const char *elaboration;
};

class OpenFailures : public testing::TestWithParam<OpenFailure> {};

TEST_P(OpenFailures, ReportStatusAndMessage) {
    const OpenFailure &c = GetParam();
    scripted::Script script;
    if (c.failResourceManager)
        script.openDefaultRMStatus(c.visaStatus);
    else
        script.openStatus(c.visaStatus);
    // The Timeout row expects an empty message, so text left by an earlier failure must be removed
    // first.
    KvCore_ClearErrorInfo(VI_NULL);
    ViSession io = 0;
    EXPECT_EQ(testsupport::open("TCPIP::bad::INSTR", "", &io), c.expected);
    EXPECT_EQ(io, 0u);
    EXPECT_EQ(sessionlessPrimary(), c.expected);
    EXPECT_EQ(sessionlessElaboration(), c.elaboration);
    // When viOpen is the failing call, the resource manager is already open and must be closed on
    // the way out.
    EXPECT_EQ(script.openSessions(), 0u);
}

// VI_ERROR_INV_RSRC_NAME is reported as VI_ERROR_RSRC_NFOUND with the same text, so callers see
// one status for a bad name. A timeout passes through unchanged and gets no message of its own.
INSTANTIATE_TEST_SUITE_P(
    AllRows, OpenFailures,
    testing::Values(
        OpenFailure{"ResourceManager", true, VI_ERROR_SYSTEM_ERROR, VI_ERROR_SYSTEM_ERROR,
                    "Opening VISA Resource Manager: Entered resource name: 'TCPIP::bad::INSTR' "
                    "Make sure your VISA installation is correct."},
        OpenFailure{"NotFound", false, VI_ERROR_RSRC_NFOUND, VI_ERROR_RSRC_NFOUND,
                    "VISA Open error: The entered resource name 'TCPIP::bad::INSTR' is invalid "
                    "or not found. Make sure you enter a valid resource name."},
        OpenFailure{"InvalidName", false, VI_ERROR_INV_RSRC_NAME, VI_ERROR_RSRC_NFOUND,
                    "VISA Open error: The entered resource name 'TCPIP::bad::INSTR' is invalid "
                    "or not found. Make sure you enter a valid resource name."},
        OpenFailure{"Timeout", false, VI_ERROR_TMO, VI_ERROR_TMO, ""}),
    [](const testing::TestParamInfo<OpenFailure> &test) { return std::string(test.param.name); });

// A failed opening names the opening's own tokens that were read otherwise than written
// ("Simulate=yes" is no Boolean and reads as False, so the instrument was looked for); the
// other tokens are not reported, since their pass never ran.
TEST(SessionOpen, FailedOpeningNamesTheMalformedOpeningTokens) {
    scripted::Script script;
    script.openStatus(VI_ERROR_RSRC_NFOUND);
    KvCore_ClearErrorInfo(VI_NULL);
    ViSession io = 0;
    // The three tokens cover three cases: a malformed opening token, which is reported, an unknown
    // token that is not reached, and a well-formed opening token that gives no cause for a report.
    EXPECT_EQ(testsupport::open("TCPIP::bad::INSTR", "Simulate=yes,Foo=Bar,ReuseSession=1", &io),
              VI_ERROR_RSRC_NFOUND);
    // The token report is appended on a new line, so the VISA message stays first and complete.
    EXPECT_EQ(sessionlessElaboration(),
              "VISA Open error: The entered resource name 'TCPIP::bad::INSTR' is invalid or not "
              "found. Make sure you enter a valid resource name.\n"
              "Option string token 'Simulate=yes': 'yes' is no Boolean value (1/0, True/False, "
              "On/Off, VI_TRUE/VI_FALSE, All/None); read as False.");
}

TEST(SessionOpen, ReuseReturnsTheOpenSessionOfTheSameResourceName) {
    scripted::Script script;
    testsupport::Session first("", "TCPIP::192.0.2.7::INSTR");
    ASSERT_EQ(first.status(), VI_SUCCESS);
    ViSession again = 0;
    // The newcomer's option decides about reuse: the first session was opened without ReuseSession
    // and is still found.
    ASSERT_EQ(KvCore_InitSession(&testsupport::descriptor(), "TCPIP::192.0.2.7::INSTR",
                                 "ReuseSession=1", &again),
              VI_SUCCESS);
    // Both variables hold one handle and viOpen ran once, so there is no second session to close
    // for this variable.
    EXPECT_EQ(again, first.handle());
    EXPECT_EQ(script.calls("viOpen").size(), 1u);
    ViSession otherCase = 0;
    ASSERT_EQ(KvCore_InitSession(&testsupport::descriptor(), "tcpip::192.0.2.7::INSTR",
                                 "ReuseSession=1", &otherCase),
              VI_SUCCESS);
    // Resource names are compared with regard to case, so the lower-case spelling opens a second
    // session and raises the viOpen count to 2.
    EXPECT_NE(otherCase, first.handle());
    EXPECT_EQ(script.calls("viOpen").size(), 2u);
    (void)KvCore_CloseSession(otherCase);
}

TEST(SessionOpen, ExternalSessionIsAdoptedAndLeftOpenAtClose) {
    scripted::Script script;
    ViSession rm = 0, external = 0;
    // These two calls play the host application, which opens its own VISA sessions before it hands
    // one to the driver.
    ASSERT_EQ(viOpenDefaultRM(&rm), VI_SUCCESS);
    ASSERT_EQ(viOpen(rm, "TCPIP::192.0.2.9::INSTR", VI_NULL, 0, &external), VI_SUCCESS);
    // The driver gets only the instrument handle and must find the resource manager through this
    // attribute, so the script has to know the answer before the adoption.
    script.attribute(VI_ATTR_RM_SESSION, rm);
    // The handle argument works in both directions here: it carries the external session in and
    // returns the same value.
    ViSession io = external;
    ASSERT_EQ(KvCore_InitSession(&testsupport::descriptor(), "TCPIP::192.0.2.9::INSTR",
                                 "UseExternalSession=1", &io),
              VI_SUCCESS);
    EXPECT_EQ(io, external);
    KvSession *s = nullptr;
    ASSERT_EQ(KvCore_GetSession(io, &s), VI_SUCCESS);
    EXPECT_EQ(s->rmSession, rm);
    // Adoption turns reuseSession on although the option string does not mention it.
    EXPECT_EQ(s->reuseSession, VI_TRUE);
    // Dropping the log of the opening leaves only the calls made by the close.
    script.resetLog();
    EXPECT_EQ(KvCore_CloseSession(io), VI_SUCCESS);
    EXPECT_TRUE(script.calls("viClose").empty());
    // The two are the host's resource manager and instrument sessions. The driver did not open
    // them, so it must not close them.
    EXPECT_EQ(script.openSessions(), 2u);
    viClose(rm);
}

TEST(SessionOpen, InvalidExternalSessionIsReported) {
    scripted::Script script;
    // No VISA session with this value was opened, so adopting it fails. The message shows it in
    // decimal and hexadecimal: 4242 is 0x1092.
    ViSession io = 4242;
    EXPECT_EQ(KvCore_InitSession(&testsupport::descriptor(), "TCPIP::192.0.2.9::INSTR",
                                 "UseExternalSession=1", &io),
              VI_ERROR_INV_OBJECT);
    EXPECT_EQ(sessionlessElaboration(),
              "The externally entered VISA session is invalid. Session value: 4242 (0x1092).");
    // The rejected handle must not stay behind in the session table.
    EXPECT_EQ(KvCore_GetSession(4242, nullptr), KV_ERROR_INVALID_SESSION_HANDLE);
}

TEST(SessionOpen, CloseOfARealSessionClosesBothVisaSessions) {
    scripted::Script script;
    ViSession io = 0;
    ASSERT_EQ(testsupport::open("TCPIP::192.0.2.1::INSTR", "", &io), VI_SUCCESS);
    EXPECT_EQ(script.openSessions(), 2u);
    EXPECT_EQ(KvCore_CloseSession(io), VI_SUCCESS);
    EXPECT_EQ(script.openSessions(), 0u);
    EXPECT_EQ(KvCore_GetSession(io, nullptr), KV_ERROR_INVALID_SESSION_HANDLE);
}

// A required core version and the status expected when the running core is 4.3.0.
struct VersionCase {
    ViInt32 major, minor, build;
    ViStatus expected;
};

TEST(SessionOpen, CoreVersionRequirement) {
    testsupport::Session session;
    // The parts are compared from major to build, and the first difference decides. 4.2.9 passes
    // because minor 2 is below 3, whatever the build, and 3.9.9999 passes on its major number;
    // 4.3.1 fails on the build alone.
    for (const VersionCase &c :
         {VersionCase{4, 3, 1, KV_ERROR_INVALID_MODULE_FILE},
          VersionCase{4, 4, 0, KV_ERROR_INVALID_MODULE_FILE},
          VersionCase{5, 0, 0, KV_ERROR_INVALID_MODULE_FILE}, VersionCase{4, 3, 0, VI_SUCCESS},
          VersionCase{4, 2, 9, VI_SUCCESS}, VersionCase{3, 9, 9999, VI_SUCCESS}}) {
        SCOPED_TRACE(testing::Message() << c.major << "." << c.minor << "." << c.build);
        EXPECT_EQ(KvCore_CheckCoreVersion(session.handle(), c.major, c.minor, c.build), c.expected);
    }
    // The last row of the loop succeeds, so a failing check is made once more before its error is
    // read. The session exists, so the error is fetched through its handle and not from the
    // sessionless store.
    ViStatus primary = 0;
    // KvCore_GetErrorInfo is given no buffer length, so the buffer must have the full elaboration
    // size.
    ViChar text[KV_ELABORATION_SIZE];
    (void)KvCore_CheckCoreVersion(session.handle(), 4, 3, 1);
    KvCore_GetErrorInfo(session.handle(), &primary, nullptr, text);
    EXPECT_EQ(primary, KV_ERROR_INVALID_MODULE_FILE);
    EXPECT_STREQ(text, "Requirements for the minimum kvcore engine version are not fulfilled. "
                       "Please update the source files kvcore and kvcore to the minimal version "
                       "of '4.3.1'. Current kvcore version: 'Rev 4.3.0, 04/2022'");
}

TEST(SessionOpen, DeviceClearOnlyOnRealSessionsThatAllowIt) {
    scripted::Script script;
    testsupport::Session real("", "TCPIP::192.0.2.1::INSTR");
    script.clear();
    EXPECT_EQ(KvCore_DeviceClear(real.handle()), VI_SUCCESS);
    // The second request is refused by this flag alone, and it still returns success: a device
    // clear that is not allowed counts as nothing to do.
    real.record()->deviceClearEnabled = VI_FALSE;
    EXPECT_EQ(KvCore_DeviceClear(real.handle()), VI_SUCCESS);
    testsupport::Session simulated;
    EXPECT_EQ(KvCore_DeviceClear(simulated.handle()), VI_SUCCESS);
    // Of three successful requests only the first reached VISA; the second was disabled and the
    // third was simulated.
    EXPECT_EQ(script.calls("viClear").size(), 1u);
}

TEST(SessionOpen, VisaTimeoutIsSetOnRealSessionsOnly) {
    scripted::Script script;
    testsupport::Session real("", "TCPIP::192.0.2.1::INSTR");
    testsupport::Session simulated;
    // The opening sets a timeout of 15000 itself, and that entry has to be gone before the exact
    // comparison below.
    script.resetLog();
    EXPECT_EQ(KvCore_SetVisaTimeout(real.handle(), 30000), VI_SUCCESS);
    // The simulated session accepts the value with success but must add no entry to the log.
    EXPECT_EQ(KvCore_SetVisaTimeout(simulated.handle(), 1), VI_SUCCESS);
    EXPECT_THAT(script.calls(), ElementsAre("viSetAttribute VI_ATTR_TMO_VALUE 30000"));
}

} // namespace
