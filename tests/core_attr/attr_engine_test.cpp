// The attribute engine through its public set and get: access, conversion, range checks,
// callbacks, simulation, storing, and the attribute-error elaboration.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "attrstore/internal.h"
#include "scripted/scripted.h"
#include "testsupport/test_driver.h"

using testing::ElementsAre;
using testsupport::Session;

namespace {

// Marks a call as coming from the user. The tests pass 0 instead for an internal call, which may
// write read-only attributes and is not followed by the status query.
constexpr ViInt32 kDirect = KV_VAL_DIRECT_USER_CALL;
// Sessions opened on this resource talk to the scripted instrument, whereas a Session built
// without arguments simulates.
constexpr const char *kReal = "TCPIP::192.0.2.1::INSTR";

struct Error {
    ViStatus primary = 0;
    std::string text;
};

// The null argument leaves out the one value the tests do not look at. The text buffer has the
// full elaboration size because the call is given no length to limit itself by.
Error takeError(ViSession io) {
    Error e;
    ViChar text[KV_ELABORATION_SIZE];
    KvCore_GetErrorInfo(io, &e.primary, nullptr, text);
    e.text = text;
    return e;
}

// Reads the store directly, past the get path, so a test sees what a set left behind without
// conversion, callbacks or traffic. The id must be in the attribute table, since the lookup result
// is dereferenced unchecked.
ViInt32 storedInt32(const Session &s, ViAttr id) {
    ViInt32 value = 0;
    std::memcpy(&value, KvCoreInt_LookupAttribute(s.record(), id)->value, sizeof value);
    return value;
}

TEST(AttributeEngine, DirectSetOfAReadOnlyAttributeIsRefusedInternalSetStores) {
    Session session;
    const ViSession io = session.handle();
    EXPECT_EQ(KvCore_SetAttributeViString(io, nullptr, KV_ATTR_INSTRUMENT_MODEL, kDirect, "X"),
              KV_ERROR_ATTR_NOT_WRITABLE);
    Error e = takeError(io);
    EXPECT_EQ(e.primary, KV_ERROR_ATTR_NOT_WRITABLE);
    // The head is followed by a bare separator because the access refusal adds no detail. This
    // attribute has no SCPI command, so only its name is quoted.
    EXPECT_EQ(e.text, "Attribute 'Instrument Model' - ");
    // With the flag at 0 the same attribute accepts the value, so the refusal above depends on who
    // calls and not on the attribute alone.
    EXPECT_EQ(KvCore_SetAttributeViString(io, nullptr, KV_ATTR_INSTRUMENT_MODEL, 0, "ZARN42"),
              VI_SUCCESS);
    ViChar model[32];
    EXPECT_EQ(KvCore_GetAttributeViString(io, nullptr, KV_ATTR_INSTRUMENT_MODEL, kDirect,
                                          sizeof model, model),
              VI_SUCCESS);
    EXPECT_STREQ(model, "ZARN42");
}

TEST(AttributeEngine, DirectGetOfAWriteOnlyAttributeIsRefused) {
    Session session;
    ViInt32 value = 0;
    EXPECT_EQ(KvCoreInt_GetAttribute(session.handle(), nullptr, testsupport::kAbort, kDirect,
                                     KV_VAL_EVENT, nullptr, 0, &value, nullptr),
              KV_ERROR_ATTR_NOT_READABLE);
    // The head quotes the command as a template. {instance} stays unexpanded even in the tests
    // below that pass a capability such as i1.
    EXPECT_EQ(takeError(session.handle()).text,
              "Attribute 'Abort', SCPI cmd 'ABOR:BLU:MEAS{instance}:MEV' - ");
}

TEST(AttributeEngine, UnknownAttributeIsElaboratedWithoutAHead) {
    Session session;
    EXPECT_EQ(KvCore_SetAttributeViInt32(session.handle(), nullptr, 1159999, kDirect, 1),
              KV_ERROR_INVALID_ATTRIBUTE);
    // No record was found that could supply a name, so the placeholder stands where the attribute
    // head would be. A bare lookup reports the same text without it.
    EXPECT_EQ(takeError(session.handle()).text,
              "<NULL> - Attribute not found in the attributes table");
}

struct ConversionCase {
    ViReal64 value;
    const char *sent;
};

TEST(AttributeEngine, RealValueForAnInt32AttributeIsRoundedHalfAwayFromZero) {
    // A tie moves away from zero in both directions, so 2.5 goes out as 3 and -2.5 as -3, while
    // 7.49 is nearer to 7.
    for (const ConversionCase &c : {ConversionCase{2.5, "CONF:BLU:MEAS1:ISIG:BDAD 3"},
                                    ConversionCase{-2.5, "CONF:BLU:MEAS1:ISIG:BDAD -3"},
                                    ConversionCase{7.49, "CONF:BLU:MEAS1:ISIG:BDAD 7"}}) {
        // The script is declared before the session and therefore destroyed after it, so it is
        // still there when the session closes.
        scripted::Script script;
        // Switching the status query off leaves the attribute command as the one write to script.
        // Capability i1 becomes MEAS1 in it.
        Session session("QueryInstrStatus=0", kReal);
        script.write(c.sent);
        EXPECT_EQ(KvCore_SetAttributeViReal64(session.handle(), "i1", testsupport::kDeviceAddress,
                                              kDirect, c.value),
                  VI_SUCCESS);
        // The cast truncates toward zero, so adding half with the sign of the value rounds it:
        // -2.5 - 0.5 gives -3, and 7.49 + 0.5 = 7.99 gives 7. The rounded number is stored, not
        // the one entered.
        EXPECT_EQ(storedInt32(session, testsupport::kDeviceAddress),
                  static_cast<ViInt32>(c.value < 0 ? c.value - 0.5 : c.value + 0.5));
    }
}

TEST(AttributeEngine, ReportedTypeMismatchFailsWithBothTypeNames) {
    scripted::Script script;
    // The extra option turns the silent conversion of the previous test into an error: the same
    // attribute and the same 2.5 are now refused.
    Session session("QueryInstrStatus=0,ReportAttrDataTypeMismatch=1", kReal);
    EXPECT_EQ(KvCore_SetAttributeViReal64(session.handle(), "i1", testsupport::kDeviceAddress,
                                          kDirect, 2.5),
              KV_ERROR_INVALID_TYPE);
    EXPECT_EQ(takeError(session.handle()).text,
              "Attribute 'Input Signal Device BD Address', SCPI cmd "
              "'CONF:BLU:MEAS{instance}:ISIG:BDAD' - SetAttribute: The entered data value type "
              "'KV_VAL_REAL64' does not match the attribute data type 'KV_VAL_INT32'");
    ViReal64 out = 0;
    // The get is an internal call and is refused as well, so the type check does not depend on the
    // direct flag.
    EXPECT_EQ(
        KvCore_GetAttributeViReal64(session.handle(), "i1", testsupport::kDeviceAddress, 0, &out),
        KV_ERROR_INVALID_TYPE);
    EXPECT_EQ(takeError(session.handle()).text,
              "Attribute 'Input Signal Device BD Address', SCPI cmd "
              "'CONF:BLU:MEAS{instance}:ISIG:BDAD' - GetAttribute: The return data value type "
              "'KV_VAL_REAL64' does not match the attribute data type 'KV_VAL_INT32'");
    // Neither call got as far as the instrument, because the types are compared before a command
    // is sent.
    EXPECT_TRUE(script.writes().empty());
}

TEST(AttributeEngine, GetConvertsToTheRequestedTypeOrRefusesText) {
    Session session;
    const ViSession io = session.handle();
    ViReal64 asReal = -1;
    // The attribute is a boolean, so the get has to convert: true is returned as 1.0 and, after
    // the set below, false as 0.0.
    EXPECT_EQ(KvCore_GetAttributeViReal64(io, nullptr, KV_ATTR_RANGE_CHECK, 0, &asReal),
              VI_SUCCESS);
    EXPECT_EQ(asReal, 1.0);
    EXPECT_EQ(KvCore_SetAttributeViBoolean(io, nullptr, KV_ATTR_RANGE_CHECK, 0, VI_FALSE),
              VI_SUCCESS);
    EXPECT_EQ(KvCore_GetAttributeViReal64(io, nullptr, KV_ATTR_RANGE_CHECK, 0, &asReal),
              VI_SUCCESS);
    EXPECT_EQ(asReal, 0.0);
    ViInt32 asInt = 0;
    // Text has no conversion to a number, so this fails even though the session was opened without
    // the mismatch option. The wording is the same as with it.
    EXPECT_EQ(KvCore_GetAttributeViInt32(io, nullptr, KV_ATTR_DRIVER_PREFIX, 0, &asInt),
              KV_ERROR_INVALID_TYPE);
    EXPECT_EQ(takeError(io).text,
              "Attribute 'Driver Prefix' - GetAttribute: The return data value type "
              "'KV_VAL_INT32' does not match the attribute data type 'KV_VAL_STRING'");
}

TEST(AttributeEngine, RangeCheckOnRefusesOffSendsUnchanged) {
    scripted::Script script;
    Session session("QueryInstrStatus=0", kReal);
    const ViSession io = session.handle();
    // The value is just one above the upper limit of 6000000000. No write is scripted yet, as the
    // refusal has to come before any command.
    EXPECT_EQ(
        KvCore_SetAttributeViReal64(io, "i1", testsupport::kCenterFrequency, kDirect, 6000000001.0),
        KV_ERROR_INVALID_VALUE);
    EXPECT_EQ(takeError(io).text,
              "Attribute 'Analyzer Center Frequency', SCPI cmd 'CONF:BLU:MEAS{instance}:RFS:FREQ' "
              "- Entered value 6000000001 is out of allowed range 100000000..6000000000");
    // NaN compares false with both limits, so it counts as in range and is sent although checking
    // is still on.
    script.write("CONF:BLU:MEAS1:RFS:FREQ NAN");
    EXPECT_EQ(KvCore_SetAttributeViReal64(io, "i1", testsupport::kCenterFrequency, kDirect, NAN),
              VI_SUCCESS);
    EXPECT_EQ(KvCore_SetAttributeViBoolean(io, nullptr, KV_ATTR_RANGE_CHECK, 0, VI_FALSE),
              VI_SUCCESS);
    // With checking off, the value refused above goes out digit for digit and is not clipped to
    // the limit.
    script.write("CONF:BLU:MEAS2:RFS:FREQ 6000000001");
    EXPECT_EQ(
        KvCore_SetAttributeViReal64(io, "i2", testsupport::kCenterFrequency, kDirect, 6000000001.0),
        VI_SUCCESS);
}

TEST(AttributeEngine, DiscreteValueOutsideTheTableIsRefused) {
    Session session;
    // The session simulates, so this also shows that the table of discrete values is consulted
    // when nothing would be sent.
    EXPECT_EQ(
        KvCore_SetAttributeViInt32(session.handle(), "i1", testsupport::kBurstType, kDirect, 5),
        KV_ERROR_INVALID_VALUE);
    // Only the start is compared because the list of permitted values follows the colon.
    EXPECT_THAT(takeError(session.handle()).text,
                testing::StartsWith("Attribute 'Input Signal Burst Type', SCPI cmd "
                                    "'CONF:BLU:MEAS{instance}:ISIG:BTYP' - Entered integer value 5 "
                                    "is not in the list of the recognized discrete values:"));
}

TEST(AttributeEngine, CoercionSnapsToTheTable) {
    Session session;
    // Values beyond the ends go to the nearest end, 0 and -7 to 1 and 40 to 38. 12 lies midway
    // between 11 and 13 and takes the lower one, and 13 is in the table and stays.
    for (const auto &[in, out] : {std::pair{12, 11}, {0, 1}, {40, 38}, {13, 13}, {-7, 1}}) {
        ASSERT_EQ(KvCore_SetAttributeViInt32(session.handle(), "i1", testsupport::kMeasuredChannel,
                                             kDirect, in),
                  VI_SUCCESS);
        EXPECT_EQ(storedInt32(session, testsupport::kMeasuredChannel), out) << in;
    }
}

TEST(AttributeEngine, AFailedWriteKeepsThePreviousValue) {
    scripted::Script script;
    Session session("QueryInstrStatus=0", kReal);
    const ViSession io = session.handle();
    script.write("CONF:BLU:MEAS1:RFS:ENP 10");
    ASSERT_EQ(KvCore_SetAttributeViReal64(io, "i1", testsupport::kExpectedPower, kDirect, 10.0),
              VI_SUCCESS);
    // The command matches the script but the write itself reports an I/O error, which the set has
    // to pass on unchanged.
    script.write("CONF:BLU:MEAS1:RFS:ENP 20", true, VI_ERROR_IO);
    EXPECT_EQ(KvCore_SetAttributeViReal64(io, "i1", testsupport::kExpectedPower, kDirect, 20.0),
              VI_ERROR_IO);
    // Simulation makes the get below answer from the store. Without it the get would query the
    // instrument and say nothing about what was kept.
    EXPECT_EQ(KvCore_SetAttributeViBoolean(io, nullptr, KV_ATTR_SIMULATE, 0, VI_TRUE), VI_SUCCESS);
    ViReal64 value = 0;
    EXPECT_EQ(KvCore_GetAttributeViReal64(io, "i1", testsupport::kExpectedPower, kDirect, &value),
              VI_SUCCESS);
    // Still 10 and not 20, so a value is stored only once its write has succeeded.
    EXPECT_EQ(value, 10.0);
}

TEST(AttributeEngine, SimulationStoresWithoutTrafficAndOwnCallbacksAreSkipped) {
    scripted::Script script;
    Session session;
    const ViSession io = session.handle();
    // The counters are shared by the tests that use these callbacks, so they are cleared before
    // anything is counted.
    testsupport::callbackCounters() = {};
    ASSERT_EQ(KvCore_SetAttributeViReal64(io, "i4", testsupport::kExpectedPower, kDirect, -3.5),
              VI_SUCCESS);
    ViReal64 value = 0;
    ASSERT_EQ(KvCore_GetAttributeViReal64(io, "i4", testsupport::kExpectedPower, kDirect, &value),
              VI_SUCCESS);
    EXPECT_EQ(value, -3.5);
    // This attribute brings its own read and write callbacks. In simulation the set and get still
    // work, but through the store, which is why both counts stay at zero.
    ASSERT_EQ(KvCore_SetAttributeViInt32(io, "i1", testsupport::kCallbackOpc, kDirect, 4),
              VI_SUCCESS);
    ViInt32 got = 0;
    ASSERT_EQ(KvCore_GetAttributeViInt32(io, "i1", testsupport::kCallbackOpc, kDirect, &got),
              VI_SUCCESS);
    EXPECT_EQ(got, 4);
    EXPECT_EQ(testsupport::callbackCounters().writes, 0);
    EXPECT_EQ(testsupport::callbackCounters().reads, 0);
    // calls() is stricter than looking at the writes: the whole sequence made no call to the
    // scripted instrument.
    EXPECT_TRUE(script.calls().empty());
}

TEST(AttributeEngine, StringGetIsCutToTheBufferAndReportsTheFullLength) {
    Session session;
    const ViSession io = session.handle();
    ASSERT_EQ(KvCore_SetAttributeViString(io, "i1", testsupport::kDutName, kDirect, "ABCDEF"),
              VI_SUCCESS);
    // Filling the buffer with x means that a terminator found later was put there by the call.
    ViChar small[4] = {'x', 'x', 'x', 'x'};
    ViInt32 length = 0;
    // The internal get is used because it can also return the full length, through its last
    // argument.
    ASSERT_EQ(KvCoreInt_GetAttribute(io, "i1", testsupport::kDutName, kDirect, KV_VAL_STRING,
                                     nullptr, sizeof small, small, &length),
              VI_SUCCESS);
    // Four bytes hold three characters and the terminator. The length of 6 counts all of ABCDEF
    // without its terminator, so a caller can tell that the text was cut and needs 7 bytes.
    EXPECT_STREQ(small, "ABC");
    EXPECT_EQ(length, 6);
}

TEST(AttributeEngine, WaitForOpcAttributesReadTheEventStatusRegister) {
    // Each row says whether the event status register is read after the set and after the get. The
    // first row is the base, the second changes only the wait mode and the third only the
    // resource.
    const struct {
        const char *options;
        bool esrAfterSet;
        bool esrAfterGet;
        const char *resource;
    } cases[] = {
        {"QueryInstrStatus=0", true, true, kReal},
        {"QueryInstrStatus=0,OpcWaitMode=OpcQuery", false, true, kReal},
        {"QueryInstrStatus=0", true, false, "TCPIP::192.0.2.1::5025::SOCKET"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.options) + " " + c.resource);
        scripted::Script script;
        Session session(c.options, c.resource);
        const ViSession io = session.handle();
        testsupport::callbackCounters() = {};
        // The line feed is expected just when the session record asks for one, so one script
        // serves both kinds of resource. The attribute's own command is not scripted because its
        // callback takes the place of the write.
        if (c.esrAfterSet)
            script.write(session.record()->assureWriteWithLf ? "*ESR?\n" : "*ESR?").read("0\n");
        ASSERT_EQ(KvCore_SetAttributeViInt32(io, "i1", testsupport::kCallbackOpc, kDirect, 9),
                  VI_SUCCESS);
        if (c.esrAfterGet)
            script.write(session.record()->assureWriteWithLf ? "*ESR?\n" : "*ESR?").read("0\n");
        // The callback delivers 21 while 9 was set, so getting 21 proves that the get asked the
        // callback and did not return the stored value.
        testsupport::callbackCounters().readValue = 21;
        ViInt32 got = 0;
        ASSERT_EQ(KvCore_GetAttributeViInt32(io, "i1", testsupport::kCallbackOpc, kDirect, &got),
                  VI_SUCCESS);
        EXPECT_EQ(got, 21);
        EXPECT_EQ(testsupport::callbackCounters().writes, 1);
        EXPECT_EQ(testsupport::callbackCounters().reads, 1);
    }
}

TEST(AttributeEngine, DirectSetIsFollowedByTheStatusCheckInternalSetIsNot) {
    scripted::Script script;
    // Empty options leave the status query on, so a direct set is followed by *STB?, and the
    // answer 0 means no error.
    Session session("", kReal);
    const ViSession io = session.handle();
    script.write("CONF:BLU:MEAS3:RFS:ENP 1.5").write("*STB?").read("0\n");
    EXPECT_EQ(KvCore_SetAttributeViReal64(io, "i3", testsupport::kExpectedPower, kDirect, 1.5),
              VI_SUCCESS);
    // No *STB? is scripted after this write, since an internal call does not ask for the status.
    script.write("CONF:BLU:MEAS3:RFS:ENP 2.5");
    EXPECT_EQ(KvCore_SetAttributeViReal64(io, "i3", testsupport::kExpectedPower, 0, 2.5),
              VI_SUCCESS);
    EXPECT_EQ(KvCore_SetAttributeViBoolean(io, nullptr, KV_ATTR_RANGE_CHECK, kDirect, VI_FALSE),
              VI_SUCCESS)
        << "inherent attributes skip the status check";
}

TEST(AttributeEngine, InstrumentErrorFoundByTheStatusCheckFailsTheSet) {
    scripted::Script script;
    Session session("", kReal);
    const ViSession io = session.handle();
    // The answer 4 sets bit 2 of the status byte, which in SCPI says that the error queue is not
    // empty.
    script.write("CONF:BLU:MEAS1:RFS:ENP 99").write("*STB?").read("4\n");
    EXPECT_EQ(KvCore_SetAttributeViReal64(io, "i1", testsupport::kExpectedPower, kDirect, 99.0),
              KV_ERROR_INSTRUMENT_STATUS);
    EXPECT_THAT(takeError(io).text,
                testing::StartsWith("Attribute 'Analyzer Expected Nominal Power', SCPI cmd "
                                    "'CONF:BLU:MEAS{instance}:RFS:ENP' - Instrument reports "
                                    "error(s) in the error queue."));
    ViReal64 stored = 0;
    std::memcpy(&stored,
                KvCoreInt_LookupAttribute(session.record(), testsupport::kExpectedPower)->value,
                sizeof stored);
    // The command did go out, yet the store keeps its initial zero. The status check therefore
    // comes before storing, and a value the instrument complained about is not remembered.
    EXPECT_EQ(stored, 0.0);
}

TEST(AttributeEngine, LastCommandRecordingIsRestoredAfterAFailure) {
    Session session;
    // Set by hand so that there is a state to lose. The set below leaves early because 9 is not a
    // permitted value, and that path too must put the flag back.
    session.record()->recordLastCommand = VI_TRUE;
    EXPECT_EQ(
        KvCore_SetAttributeViInt32(session.handle(), "i1", testsupport::kBurstType, kDirect, 9),
        KV_ERROR_INVALID_VALUE);
    EXPECT_EQ(session.record()->recordLastCommand, VI_TRUE);
}

} // namespace
