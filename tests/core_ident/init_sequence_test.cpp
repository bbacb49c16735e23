// The drivers' initialisation sequence over the core.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "scripted/scripted.h"
#include "session/table.h"
#include "testsupport/test_driver.h"

namespace {

constexpr const char *kReal = "TCPIP::192.0.2.1::INSTR";

// Binds the test driver's descriptor, so that the tests differ just in the query flag, the reset
// flag and the option string.
ViStatus init(const char *resource, ViBoolean idQuery, ViBoolean reset, const char *options,
              ViSession *io) {
    return KvCore_InitDriverSession(&testsupport::descriptor(), resource, idQuery, reset, options,
                                    io);
}

TEST(InitSequence, SimulatedSessionIsIdentifiedAndReady) {
    ViSession io = 0;
    ASSERT_EQ(init(kReal, VI_TRUE, VI_TRUE, "Simulate=1", &io), VI_SUCCESS);
    ViChar model[64];
    EXPECT_EQ(
        KvCore_GetAttributeViString(io, nullptr, KV_ATTR_INSTRUMENT_MODEL, 0, sizeof model, model),
        VI_SUCCESS);
    EXPECT_STREQ(model, "ZARN");
    KvSession *s = nullptr;
    ASSERT_EQ(KvCore_GetSession(io, &s), VI_SUCCESS);
    EXPECT_EQ(s->sendOpcQueryInCheckStatus, VI_TRUE);
    EXPECT_EQ(s->repCaps.size(), 3u);
    (void)KvCore_CloseSession(io);
}

TEST(InitSequence, ForeignInstrumentFailsTheIdQueryAndLeavesNothing) {
    // The same foreign identity is run twice: with the query on it must fail and undo the session,
    // with the query off it must be accepted.
    for (ViBoolean idQuery : {VI_TRUE, VI_FALSE}) {
        scripted::Script script;
        script.clear().write("*IDN?").read("Acme,XY100,1,2\n").write("*OPT?").read("\n");
        // Both passes identify the instrument with *IDN? and *OPT?. The status check follows in
        // the pass without the ID query, because the other one has already failed by then.
        if (!idQuery) script.write("*OPC?").read("1\n").write("*STB?").read("0\n");
        // The baseline is clamped at zero, so a negative count beforehand still requires exactly 0
        // after the failed init.
        const ViInt32 before = std::max(KvCoreInt_SessionCount(), 0);
        // A non-zero start value proves that the failed init itself writes 0 to the handle.
        ViSession io = 0xDEAD;
        const ViStatus status = init(kReal, idQuery, VI_FALSE, "", &io);
        if (idQuery) {
            EXPECT_EQ(status, VI_ERROR_FAIL_ID_QUERY);
            EXPECT_EQ(io, 0u);
            EXPECT_EQ(KvCoreInt_SessionCount(), before);
            EXPECT_EQ(script.openSessions(), 0u);
            ViStatus primary = 0;
            ViChar text[KV_ELABORATION_SIZE];
            // The failed session has no handle left to ask, so the error is fetched with VI_NULL.
            KvCore_GetErrorInfo(VI_NULL, &primary, nullptr, text);
            EXPECT_EQ(primary, VI_ERROR_FAIL_ID_QUERY);
            EXPECT_STREQ(text, "*IDN? string 'Acme,XY100,1,2' does not fit (case insensitive) the "
                               "required pattern 'Vexholm'");
        } else {
            EXPECT_EQ(status, VI_SUCCESS);
            EXPECT_NE(io, 0u);
            (void)KvCore_CloseSession(io);
        }
    }
}

TEST(InitSequence, InstrumentErrorsAreReadIntoTheReportOfAFailedInit) {
    scripted::Script script;
    script.clear().write("*IDN?").read("Vexholm,ZARN,1,2\n").write("*OPT?").read("\n");
    // A status byte of 4 has bit 2 set, which SCPI uses for a non-empty error queue. The core
    // checks the status twice here before it reads the queue, and the entry with code 0 ends that
    // reading.
    script.write("*OPC?").read("1\n").write("*STB?").read("4\n");
    script.write("*OPC?").read("1\n").write("*STB?").read("4\n");
    script.write("SYST:ERR?")
        .read("-113,\"Undefined header\"\n")
        .write("SYST:ERR?")
        .read("0,\"No error\"\n");
    ViSession io = 0;
    EXPECT_EQ(init(kReal, VI_FALSE, VI_FALSE, "", &io), KV_ERROR_INSTRUMENT_STATUS);
    EXPECT_EQ(io, 0u);
    ViChar text[KV_ELABORATION_SIZE];
    KvCore_GetErrorInfo(VI_NULL, nullptr, nullptr, text);
    EXPECT_THAT(std::string(text), testing::HasSubstr("Undefined header"));
    EXPECT_EQ(script.openSessions(), 0u);
}

TEST(InitSequence, OptionStringFailureReleasesTheSession) {
    scripted::Script script;
    script.clear();
    ViSession io = 0;
    // The bad option value must fail with the handle zeroed and no VISA session left open.
    EXPECT_EQ(init(kReal, VI_FALSE, VI_FALSE, "OpcWaitMode=Fast", &io), KV_ERROR_INVALID_VALUE);
    EXPECT_EQ(io, 0u);
    EXPECT_EQ(script.openSessions(), 0u);
}

} // namespace
