// The option string: both passes, every key, token rules and "Driver Setup".
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "scripted/scripted.h"
#include "testsupport/test_driver.h"

using testing::ElementsAre;

namespace {

// The four outputs of the pre-parse, gathered so that a case can compare them in one go.
struct PreParsed {
    ViBoolean simulate, reuse, external;
    ViInt32 flags;
    bool operator==(const PreParsed &o) const {
        return simulate == o.simulate && reuse == o.reuse && external == o.external &&
               flags == o.flags;
    }
};

PreParsed preParse(const char *options) {
    // No case expects 7, so an output that the pre-parse fails to store shows up, also for a null
    // or empty string.
    PreParsed p{7, 7, 7, 7};
    EXPECT_EQ(KvCoreInt_PreParseOptionString(options, &p.simulate, &p.reuse, &p.external, &p.flags),
              VI_SUCCESS);
    return p;
}

// UseExternalSession=1 switches reuse on as well. When a key is repeated the last value wins. In
// "Simulate,=1" the comma splits name and value into two tokens, neither of which sets anything.
// The number 2 counts as true and an unknown word as false. The pre-parse reports success for all
// of these, since complaining about values is left to the main pass.
TEST(OptionPreParse, ReadsTheFourOpeningKeys) {
    struct Case {
        const char *options;
        PreParsed expected;
    } cases[] = {
        {nullptr, {0, 0, 0, 0}},
        {"", {0, 0, 0, 0}},
        {"simulate=on", {1, 0, 0, 0}},
        {" Simulate = 'true' , ReuseSession=\"1\"", {1, 1, 0, 0}},
        {"UseExternalSession=1", {0, 1, 1, 0}},
        {"AdditionalFlags=#H6", {0, 0, 0, 6}},
        {"Simulate=1,Simulate=0", {0, 0, 0, 0}},
        {"Simulate,=1,QueryInstrStatus=0", {0, 0, 0, 0}},
        {"Simulate=2", {1, 0, 0, 0}},
        {"Simulate=maybe", {0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.options ? c.options : "(null)");
        EXPECT_EQ(preParse(c.options), c.expected);
    }
}

std::string driverSetup(ViSession io) {
    // Zeroed so that a failed call yields an empty string instead of stray bytes.
    ViChar text[1024] = {};
    EXPECT_EQ(KvCore_GetAttributeViString(io, nullptr, KV_ATTR_DRIVER_SETUP, 0, sizeof text, text),
              VI_SUCCESS);
    return text;
}

// The names differ in case, blanks stand on both sides of an equals sign, and one value is quoted.
// Driver Setup must stay empty, which shows that each token was recognised in spite of that.
TEST(OptionParse, KeysAreCaseInsensitiveBlanksAndQuotesRemoved) {
    testsupport::Session session("simulate=on, QueryInstrStatus = 0 , RangeCheck='false'");
    ASSERT_EQ(session.status(), VI_SUCCESS);
    EXPECT_EQ(KvCore_Simulating(session.handle()), VI_TRUE);
    EXPECT_EQ(KvCore_QueryInstrStatusEnabled(session.handle()), VI_FALSE);
    EXPECT_EQ(KvCore_RangeCheckEnabled(session.handle()), VI_FALSE);
    EXPECT_EQ(driverSetup(session.handle()), "");
}

// Runs the main pass on a session that is already open and looks at the stored fields directly.
// The values mix number forms: #H10 is hexadecimal and gives 16, #Q17 is octal and gives 1 * 8 + 7
// = 15.
TEST(OptionParse, EverySessionSetting) {
    testsupport::Session session;
    const ViSession io = session.handle();
    ASSERT_EQ(KvCoreInt_ParseOptionString(
                  io, "MultiThreadLocking=1,FastSweep=3,ReadDelay=#H10,WriteDelay=7,"
                      "SendOpcQueryInCheckStatus=1,SmartEnumMatching=0,"
                      "ReportAttrDataTypeMismatch=1,ViReadStbVisaTimeout=250,IoSegmentSize=2048,"
                      "AssureWriteWithLf=1,AddTermCharToWriteBinBlock=1,AutoSystemErrorQuery=1,"
                      "RecogniseScalarNumberBinFormat=0,InstrStatusStbQueryFirst=0,"
                      "AssureResponseEndWithLf=1,SelfTestTimeout=#Q17,AllowK0Override=0,"
                      "OpcTimeout=1234,OpcWaitMode=OPCQUERY"),
              VI_SUCCESS);
    KvSession *s = session.record();
    EXPECT_EQ(s->multiThreadLocking, VI_TRUE);
    EXPECT_EQ(s->fastSweep, 3);
    EXPECT_EQ(s->readDelay, 16);
    EXPECT_EQ(s->writeDelay, 7);
    EXPECT_EQ(s->sendOpcQueryInCheckStatus, VI_TRUE);
    EXPECT_EQ(s->smartEnumMatching, VI_FALSE);
    EXPECT_EQ(s->reportAttrDataTypeMismatch, VI_TRUE);
    EXPECT_EQ(s->viReadStbVisaTimeout, 250);
    EXPECT_EQ(s->ioSegmentSize, 2048);
    EXPECT_EQ(s->assureWriteWithLf, VI_TRUE);
    EXPECT_EQ(s->addTermCharToWriteBinBlock, VI_TRUE);
    EXPECT_EQ(s->autoSystemErrorQuery, VI_TRUE);
    EXPECT_EQ(s->recogniseScalarNumberBinFormat, VI_FALSE);
    EXPECT_EQ(s->instrStatusStbQueryFirst, VI_FALSE);
    EXPECT_EQ(s->assureResponseEndWithLf, VI_TRUE);
    EXPECT_EQ(s->selfTestTimeout, 15);
    EXPECT_EQ(s->allowK0Override, VI_FALSE);
    EXPECT_EQ(s->opcWaitMode, KV_OPC_WAIT_OPC_QUERY);
    // This timeout is checked through its attribute, not through a field of the record.
    ViInt32 opc = 0;
    EXPECT_EQ(KvCore_GetAttributeViInt32(io, nullptr, KV_ATTR_OPC_TIMEOUT, 0, &opc), VI_SUCCESS);
    EXPECT_EQ(opc, 1234);
    // A key that the parser did not know would have ended up here, so the empty text proves that
    // the whole list was consumed.
    EXPECT_EQ(driverSetup(io), "");
}

// The words match in any case, and the numbers are the stored modes. One session serves all cases,
// so each pass has to overwrite the mode left by the one before.
TEST(OptionParse, OpcWaitModeWords) {
    const struct {
        const char *word;
        ViInt32 mode;
    } cases[] = {{"StbPolling", 0},
                 {"stbpollingslow", 1},
                 {"STBPOLLINGSUPERSLOW", 2},
                 {"ServiceRequest", 3},
                 {"OpcQuery", 4}};
    testsupport::Session session;
    for (const auto &c : cases) {
        std::string option = std::string("OpcWaitMode=") + c.word;
        EXPECT_EQ(KvCoreInt_ParseOptionString(session.handle(), option.c_str()), VI_SUCCESS);
        EXPECT_EQ(session.record()->opcWaitMode, c.mode) << c.word;
    }
}

// Tokens take effect one by one from the left, and a failure undoes nothing. FastSweep comes
// before the bad token and stays at 2; WriteDelay comes after it and stays 0. Foo is unknown and
// was already passed, yet it does not appear in Driver Setup, because that text is stored at the
// end of a pass that succeeds.
TEST(OptionParse, UnknownOpcWaitModeFailsAndStopsBeforeDriverSetup) {
    testsupport::Session session;
    const ViSession io = session.handle();
    EXPECT_EQ(KvCoreInt_ParseOptionString(io, "FastSweep=2,Foo=1,OpcWaitMode=Fast,WriteDelay=9"),
              KV_ERROR_INVALID_VALUE);
    EXPECT_EQ(session.record()->fastSweep, 2) << "settings before the failing token stay";
    EXPECT_EQ(session.record()->writeDelay, 0);
    EXPECT_EQ(driverSetup(io), "");
    ViStatus primary = 0;
    ViChar text[KV_ELABORATION_SIZE];
    KvCore_GetErrorInfo(io, &primary, nullptr, text);
    EXPECT_EQ(primary, KV_ERROR_INVALID_VALUE);
    // The value is quoted in lower case here, although the option string had "Fast".
    EXPECT_STREQ(text, "Option string token 'OpcWaitMode', value 'fast' is unrecognised.Defined "
                       "values: 'StbPolling / StbPollingSlow / StbPollingSuperSlow / "
                       "ServiceRequest'");
}

// Both kinds of warning name every token in the session's error record; nothing stored
// differs from what the option's parser reads.
std::string errorText(ViSession io, ViStatus *primary) {
    ViChar text[KV_ELABORATION_SIZE] = {};
    EXPECT_EQ(KvCore_GetErrorInfo(io, primary, nullptr, text), VI_SUCCESS);
    return text;
}

// Expected messages are put together from these two texts, so they have to match the library's
// wording to the letter.
constexpr const char *kBooleanWords = "(1/0, True/False, On/Off, VI_TRUE/VI_FALSE, All/None)";
constexpr const char *kIntegerForms =
    "(decimal digits with an optional fraction, or #H, #Q, #O or #B digits)";

// Builds one line of the report; a case with several warnings joins such lines with a line feed.
std::string token(const std::string &whole, const std::string &why) {
    return "Option string token '" + whole + "': " + why;
}

// Unknown tokens are kept in their order, but only those with an equals sign and no known name
// cause a warning: "Model:ABC" and "quoted token" are kept silently, and so are DriverSetup and
// VisaTrace, name included. Quotes and outer blanks are removed, and empty tokens vanish. The last
// case has both kinds of warning: the call returns the one for names, while the report lists all
// three tokens in order. Simulate=yes has a known name, so its bad value does not put it into
// Driver Setup.
TEST(OptionParse, UnknownTokensAreCollectedIntoDriverSetup) {
    const struct {
        const char *options;
        ViStatus status;
        const char *driverSetup;
        std::string report;
    } cases[] = {
        {"Simulate=1,Model:ABC,Foo=Bar", KV_WARN_OPTION_UNKNOWN_NAME, "Model:ABC,Foo=Bar",
         token("Foo=Bar", "'foo' is not an option name; kept in Driver Setup.")},
        {"DriverSetup=Mode:1", VI_SUCCESS, "DriverSetup=Mode:1", ""},
        {"DriverSetup=Mode:1,Trace:2", VI_SUCCESS, "DriverSetup=Mode:1,Trace:2", ""},
        {"Model:ABC,VisaTrace=off,Simulate=1", VI_SUCCESS, "Model:ABC,VisaTrace=off", ""},
        {" 'quoted token' ,=5", KV_WARN_OPTION_UNKNOWN_NAME, "quoted token,=5",
         token("=5", "the token names no option; kept in Driver Setup.")},
        {"Simulate=1", VI_SUCCESS, "", ""},
        {"Simulate=1,,Model:ABC", VI_SUCCESS, "Model:ABC", ""},
        {"foo=1,Simulate=yes,Bar=", KV_WARN_OPTION_UNKNOWN_NAME, "foo=1,Bar=",
         token("foo=1", "'foo' is not an option name; kept in Driver Setup.") + "\n" +
             token("Simulate=yes",
                   std::string("'yes' is no Boolean value ") + kBooleanWords + "; read as False.") +
             "\n" + token("Bar=", "'bar' is not an option name; kept in Driver Setup.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.options);
        // A fresh session for each case, so that neither the error record nor Driver Setup carries
        // over from the previous one.
        testsupport::Session session;
        ASSERT_EQ(KvCoreInt_ParseOptionString(session.handle(), c.options), c.status);
        EXPECT_EQ(driverSetup(session.handle()), c.driverSetup);
        // Starts at a value no case expects, because a pass without warnings must still report
        // VI_SUCCESS here.
        ViStatus primary = 1;
        EXPECT_EQ(errorText(session.handle(), &primary), c.report);
        EXPECT_EQ(primary, c.status);
    }
}

// A value that is no word or number of its option warns and is read as the option's
// parser reads it: what is stored is what the parser gives.
TEST(OptionParse, ValuesOutsideTheirGrammarWarnAndAreReadAsBefore) {
    using Stored = ViInt32 (*)(ViSession);
    // These lambdas capture nothing and so convert to the plain function pointer that the table
    // stores. A session that cannot be found gives -99, which no case expects.
    const Stored readDelay = [](ViSession io) {
        KvSession *s = nullptr;
        return KvCore_GetSession(io, &s) == VI_SUCCESS ? s->readDelay : -99;
    };
    const Stored selfTestTimeout = [](ViSession io) {
        KvSession *s = nullptr;
        return KvCore_GetSession(io, &s) == VI_SUCCESS ? s->selfTestTimeout : -99;
    };
    const Stored rangeCheck = [](ViSession io) {
        return static_cast<ViInt32>(KvCore_RangeCheckEnabled(io));
    };
    const Stored autoSystemErrorQuery = [](ViSession io) {
        KvSession *s = nullptr;
        return KvCore_GetSession(io, &s) == VI_SUCCESS ? s->autoSystemErrorQuery : -99;
    };
    // Starts at -99 for the same reason: a call that stores nothing cannot pass for a value of 0.
    const Stored opcTimeout = [](ViSession io) {
        ViInt32 value = -99;
        EXPECT_EQ(KvCore_GetAttributeViInt32(io, nullptr, KV_ATTR_OPC_TIMEOUT, 0, &value),
                  VI_SUCCESS);
        return value;
    };
    const std::string noBoolean = std::string(" is no Boolean value ") + kBooleanWords;
    const std::string noInteger = std::string(" is no integer ") + kIntegerForms;
    // A warning does not mean that the value is dropped. "12ms" is read up to its first letter and
    // gives 12, and "5x" counts as true because its leading number is positive. "2.9" loses its
    // fraction without a warning, and #B101 is binary for 5. Case matters in values: "#h10" is no
    // number form and "tRuE" no Boolean word, although option names match in any case. A number
    // too large for 32 bits ends at the lowest integer, not the highest.
    const struct {
        const char *options;
        ViStatus status;
        Stored stored;
        // The lowest 32-bit integer is written as -2147483647 - 1 in the table, since 2147483648
        // does not fit a 32-bit int before the minus is applied.
        ViInt32 value;
        std::string report;
    } cases[] = {
        {"ReadDelay=#H10", VI_SUCCESS, readDelay, 16, ""},
        {"ReadDelay=2.9", VI_SUCCESS, readDelay, 2, ""},
        {"ReadDelay=#B101", VI_SUCCESS, readDelay, 5, ""},
        {"ReadDelay=12ms", KV_WARN_OPTION_UNKNOWN_VALUE, readDelay, 12,
         token("ReadDelay=12ms", "'12ms'" + noInteger + "; read as 12.")},
        {"ReadDelay=", KV_WARN_OPTION_UNKNOWN_VALUE, readDelay, 0,
         token("ReadDelay=", "''" + noInteger + "; read as 0.")},
        {"ReadDelay=#h10", KV_WARN_OPTION_UNKNOWN_VALUE, readDelay, 0,
         token("ReadDelay=#h10", "'#h10'" + noInteger + "; read as 0.")},
        {"SelfTestTimeout=99999999999", KV_WARN_OPTION_UNKNOWN_VALUE, selfTestTimeout,
         -2147483647 - 1,
         token("SelfTestTimeout=99999999999", "'99999999999' is outside the integer range "
                                              "-2147483648..2147483647; read as -2147483648.")},
        {"SelfTestTimeout=-25", VI_SUCCESS, selfTestTimeout, -25, ""},
        {"OpcTimeout=abc", KV_WARN_OPTION_UNKNOWN_VALUE, opcTimeout, 0,
         token("OpcTimeout=abc", "'abc'" + noInteger + "; read as 0.")},
        {"RangeCheck=maybe", KV_WARN_OPTION_UNKNOWN_VALUE, rangeCheck, VI_FALSE,
         token("RangeCheck=maybe", "'maybe'" + noBoolean + "; read as False.")},
        {"RangeCheck=tRuE", KV_WARN_OPTION_UNKNOWN_VALUE, rangeCheck, VI_FALSE,
         token("RangeCheck=tRuE", "'tRuE'" + noBoolean + "; read as False.")},
        {"RangeCheck=VI_FALSE", VI_SUCCESS, rangeCheck, VI_FALSE, ""},
        {"AutoSystemErrorQuery=2", VI_SUCCESS, autoSystemErrorQuery, VI_TRUE, ""},
        {"AutoSystemErrorQuery=5x", KV_WARN_OPTION_UNKNOWN_VALUE, autoSystemErrorQuery, VI_TRUE,
         token("AutoSystemErrorQuery=5x", "'5x'" + noBoolean + "; read as True.")},
        {"AutoSystemErrorQuery=-1", KV_WARN_OPTION_UNKNOWN_VALUE, autoSystemErrorQuery, VI_FALSE,
         token("AutoSystemErrorQuery=-1", "'-1'" + noBoolean + "; read as False.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.options);
        testsupport::Session session;
        ASSERT_EQ(KvCoreInt_ParseOptionString(session.handle(), c.options), c.status);
        EXPECT_EQ(c.stored(session.handle()), c.value);
        ViStatus primary = 1;
        EXPECT_EQ(errorText(session.handle(), &primary), c.report);
        EXPECT_EQ(primary, c.status);
        // A known name with a bad value is reported but not kept; Driver Setup is for tokens whose
        // name is not a setting.
        EXPECT_EQ(driverSetup(session.handle()), "");
    }
}

// The opening keys are read by the pre-parse; the main pass still reports their values, and
// in simulation the same as on a real session.
TEST(OptionParse, OpeningKeysAndIgnoredTimeoutAreReportedToo) {
    // "Simulate=yes" is read as False, so the first case opens a real session while the others are
    // simulated. In the last one the timeout itself has no effect in simulation, but its text is
    // still checked.
    const struct {
        const char *options;
        const char *resource;
        std::string report;
    } cases[] = {
        {"Simulate=yes", "TCPIP::192.0.2.1::INSTR",
         token("Simulate=yes", "'yes' is no Boolean value (1/0, True/False, On/Off, "
                               "VI_TRUE/VI_FALSE, All/None); read as False.")},
        {"Simulate=1,ReuseSession=sometimes", "TCPIP::192.0.2.1::INSTR",
         token("ReuseSession=sometimes", std::string("'sometimes' is no Boolean value ") +
                                             kBooleanWords + "; read as False.")},
        {"Simulate=1,UseExternalSession=", "TCPIP::192.0.2.1::INSTR",
         token("UseExternalSession=",
               std::string("'' is no Boolean value ") + kBooleanWords + "; read as False.")},
        {"Simulate=1,AdditionalFlags=four", "TCPIP::192.0.2.1::INSTR",
         token("AdditionalFlags=four",
               std::string("'four' is no integer ") + kIntegerForms + "; read as 0.")},
        {"Simulate=1,VisaTimeout=abc", "TCPIP::192.0.2.1::INSTR",
         token("VisaTimeout=abc",
               std::string("'abc' is no integer ") + kIntegerForms + "; read as 0.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.options);
        // Declared before the session, so it is there to answer the VISA calls of opening and, as
        // locals are destroyed in reverse order, also those of closing.
        scripted::Script script;
        testsupport::Session session(c.options, c.resource);
        // Opening passes the warning on as its own status, so a caller must not take every status
        // other than VI_SUCCESS for a failed open.
        ASSERT_EQ(session.status(), KV_WARN_OPTION_UNKNOWN_VALUE) << "the session still opens";
        ASSERT_NE(session.handle(), 0u);
        ViStatus primary = 0;
        EXPECT_EQ(errorText(session.handle(), &primary), c.report);
        EXPECT_EQ(primary, KV_WARN_OPTION_UNKNOWN_VALUE);
    }
}

// A warning never replaces an error that the session already holds.
TEST(OptionParse, AWarningLeavesAnEarlierErrorInPlace) {
    testsupport::Session session;
    const ViSession io = session.handle();
    // The earlier entry is an error. The return value of the pass still carries the warning, so
    // that is the one place where the caller can learn of it.
    ASSERT_EQ(KvCore_SetErrorInfo(io, VI_TRUE, KV_ERROR_INVALID_VALUE, 0, "earlier"), VI_SUCCESS);
    EXPECT_EQ(KvCoreInt_ParseOptionString(io, "Foo=Bar"), KV_WARN_OPTION_UNKNOWN_NAME);
    ViStatus primary = 0;
    EXPECT_EQ(errorText(io, &primary), "earlier");
    EXPECT_EQ(primary, KV_ERROR_INVALID_VALUE);
}

TEST(OptionParse, ATokenIsCutToItsFirst254Characters) {
    testsupport::Session session;
    // "Unknown=" has 8 characters, which makes 308 in total; 246 of the 300 x's are left after the
    // cut.
    const std::string longToken = "Unknown=" + std::string(300, 'x');
    ASSERT_EQ(KvCoreInt_ParseOptionString(session.handle(), longToken.c_str()),
              KV_WARN_OPTION_UNKNOWN_NAME);
    EXPECT_EQ(driverSetup(session.handle()), longToken.substr(0, 254));

    // Name and equals sign take 10 characters and the zeros 244, which is 254 together, so "123"
    // falls just outside. The cut goes unreported: the pass returns VI_SUCCESS although the value
    // read differs from the one given.
    const std::string longValue = "ReadDelay=" + std::string(244, '0') + "123";
    ASSERT_EQ(KvCoreInt_ParseOptionString(session.handle(), longValue.c_str()), VI_SUCCESS);
    EXPECT_EQ(session.record()->readDelay, 0) << "the digits beyond 254 characters are not read";
}

// Out-of-range numbers are corrected silently: a delay of -1 becomes 0 and a segment size of 0
// becomes 1024. The warning here comes from "never", which is not a number at all and is read as
// 0.
TEST(OptionParse, DelaysAreNeverNegativeAndSegmentsNeverEmpty) {
    testsupport::Session session;
    ASSERT_EQ(KvCoreInt_ParseOptionString(session.handle(),
                                          "ReadDelay=-1,WriteDelay=never,IoSegmentSize=0"),
              KV_WARN_OPTION_UNKNOWN_VALUE);
    EXPECT_EQ(session.record()->readDelay, 0);
    EXPECT_EQ(session.record()->writeDelay, 0);
    EXPECT_EQ(session.record()->ioSegmentSize, 1024);
    // Alone in its option string, the negative size shows that the correction to 1024 causes no
    // warning.
    ASSERT_EQ(KvCoreInt_ParseOptionString(session.handle(), "IoSegmentSize=-5"), VI_SUCCESS);
    EXPECT_EQ(session.record()->ioSegmentSize, 1024);
}

// Begins with the bounds of a session opened without these options; the size is 256 MiB.
TEST(OptionParse, ReplyBoundsAreSetAndNeverLifted) {
    testsupport::Session session;
    KvSession *s = session.record();
    EXPECT_EQ(s->maxReplySize, 256 * 1024 * 1024);
    EXPECT_EQ(s->replyDeadline, 60000);
    ASSERT_EQ(KvCoreInt_ParseOptionString(session.handle(), "MaxReplySize=1000,ReplyDeadline=#H10"),
              VI_SUCCESS);
    EXPECT_EQ(s->maxReplySize, 1000);
    EXPECT_EQ(s->replyDeadline, 16);
    // Values that might be taken for "no limit" are accepted without a warning but change nothing,
    // so the 1000 and 16 set just before stay, not the defaults.
    ASSERT_EQ(KvCoreInt_ParseOptionString(session.handle(), "MaxReplySize=0,ReplyDeadline=-1"),
              VI_SUCCESS);
    EXPECT_EQ(s->maxReplySize, 1000) << "0 or less keeps the bound in force";
    EXPECT_EQ(s->replyDeadline, 16);
    EXPECT_EQ(driverSetup(session.handle()), "");
}

TEST(OptionParse, VisaTimeoutChangesARealSessionAndIsIgnoredInSimulation) {
    scripted::Script script;
    testsupport::Session real("", "TCPIP::192.0.2.1::INSTR");
    testsupport::Session simulated;
    // Opening a real session causes calls of its own; clearing the log here leaves just those of
    // the two passes.
    script.resetLog();
    ASSERT_EQ(KvCoreInt_ParseOptionString(real.handle(), "VisaTimeout=30000"), VI_SUCCESS);
    ASSERT_EQ(KvCoreInt_ParseOptionString(simulated.handle(), "VisaTimeout=30000"), VI_SUCCESS);
    // A single call for two passes: the real session sets the timeout unchanged, and the simulated
    // one sends nothing.
    EXPECT_THAT(script.calls(), ElementsAre("viSetAttribute VI_ATTR_TMO_VALUE 30000"));
}

TEST(OptionParse, VisaFailureEndsThePass) {
    scripted::Script script;
    testsupport::Session real("", "TCPIP::192.0.2.1::INSTR");
    // Set after the session is open, so that the refusal meets the option pass and not the
    // opening.
    script.attributeStatus(VI_ATTR_TMO_VALUE, VI_ERROR_NSUP_ATTR_STATE);
    EXPECT_EQ(KvCoreInt_ParseOptionString(real.handle(), "VisaTimeout=1,FastSweep=4"),
              VI_ERROR_NSUP_ATTR_STATE);
    // FastSweep stands after the token that failed, so it is not reached.
    EXPECT_EQ(real.record()->fastSweep, 0);
}

TEST(OptionParse, InvalidHandle) {
    EXPECT_EQ(KvCoreInt_ParseOptionString(0x1234u, "Simulate=1"), KV_ERROR_INVALID_SESSION_HANDLE);
}

} // namespace

// "VisaTrace=<destination>" asks the VISA library to trace the session and stays a Driver
// Setup token; a library without the trace is no failure, one that refuses the file is.
TEST(OptionParse, VisaTraceTokenAsksTheVisaLibraryToTraceTheSession) {
    scripted::Script script;
    testsupport::Session real("", "TCPIP::192.0.2.1::INSTR");
    testsupport::Session simulated;
    script.resetLog();
    // The warning is due to Foo; the trace token alone gives VI_SUCCESS, as the next pass shows.
    ASSERT_EQ(KvCoreInt_ParseOptionString(real.handle(), "VisaTrace=stderr,Foo=1"),
              KV_WARN_OPTION_UNKNOWN_NAME);
    ASSERT_EQ(KvCoreInt_ParseOptionString(simulated.handle(), "VisaTrace=stderr"), VI_SUCCESS);
    // The one call belongs to the real session: in simulation the token is accepted without asking
    // the VISA library.
    ASSERT_EQ(script.calls().size(), 1u);
    EXPECT_THAT(script.calls()[0], testing::StartsWith("viSetAttribute 0x3FFFC001 "));
    EXPECT_EQ(driverSetup(real.handle()), "VisaTrace=stderr,Foo=1");

    // An unsupported attribute means that this library has no trace, which is tolerated; the file
    // error set next must reach the caller, with the option and its value in the error text.
    script.setAttributeStatus(VI_ERROR_NSUP_ATTR);
    EXPECT_EQ(KvCoreInt_ParseOptionString(real.handle(), "VisaTrace=stderr"), VI_SUCCESS);
    script.setAttributeStatus(VI_ERROR_FILE_ACCESS);
    EXPECT_EQ(KvCoreInt_ParseOptionString(real.handle(), "VisaTrace=/no/such/dir/t.log"),
              VI_ERROR_FILE_ACCESS);
    ViStatus primary = 0;
    ViChar text[KV_ELABORATION_SIZE] = {};
    ASSERT_EQ(KvCore_GetErrorInfo(real.handle(), &primary, nullptr, text), VI_SUCCESS);
    EXPECT_THAT(text, testing::HasSubstr("'VisaTrace', value '/no/such/dir/t.log'"));
}
