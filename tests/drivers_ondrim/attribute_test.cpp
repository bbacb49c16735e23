// Attributes of the measurement driver through the generic functions: the commands they
// send, the values their tables refuse, and the hexadecimal write callback.
#include <functional>

#include "ondrim_fixture.h"

using namespace ondrimtest;
using testing::HasSubstr;

namespace {

// The generic functions take their strings as non-const ViString. The cast suits input arguments
// alone; an output buffer must be real writable memory, because writing to a literal is undefined.
ViString text(const char *s) { return const_cast<ViString>(s); }

// command is the exact text expected on the wire; set makes the one call that should produce it.
struct WriteCase {
    const char *command;
    std::function<ViStatus(ViSession)> set;
};

TEST(OndrimAttributes, WritesSendTheExpandedTemplateAndTheValue) {
    const WriteCase cases[] = {
        {"CONF:BLU:MEAS1:ISIG:ACC:LEN #H8e89bed6",
         [](ViSession io) {
             // 0x8E89BED6 is 2391391958, above the largest signed 32-bit value 2147483647, hence
             // the 64-bit setter. The hexadecimal callback writes #H and lower-case digits.
             return ondrim_SetAttributeViInt64(
                 io, text("i1"), ONDRIM_ATTR_INPUT_SIGNAL_ACCESS_ADDRESS_LE, 0x8E89BED6LL);
         }},
        {"CONF:BLU:MEAS1:ISIG:LAP #H123456",
         [](ViSession io) {
             return ondrim_SetAttributeViInt32(
                 io, text("i1"), ONDRIM_ATTR_INPUT_SIGNAL_DEVICE_ADDRESS_LOWER_PART, 0x123456);
         }},
        {"CONF:BLU:MEAS4:ISIG:BDAD #Hffffffff",
         [](ViSession io) {
             // -1 has all 32 bits set and goes out as eight digits f. Widening it to 64 bits with
             // its sign before formatting would give sixteen.
             return ondrim_SetAttributeViInt32(io, text("i4"),
                                               ONDRIM_ATTR_INPUT_SIGNAL_DEVICE_BD_ADDRESS, -1);
         }},
        {"CONF:BLU:MEAS2:RXQ:SADD #Hffffffffffff",
         [](ViSession io) {
             // The largest accepted address, with 48 bits set; one more is refused in the test
             // below.
             return ondrim_SetAttributeViInt64(io, text("i2"), ONDRIM_ATTR_RXQ_SCANNER_ADDRESS,
                                               0xFFFFFFFFFFFFLL);
         }},
        {"CONF:BLU:MEAS1:DISP MEV, PVT",
         [](ViSession io) {
             // The value is an index into a table of command texts: 1 stands for "MEV, PVT", which
             // goes out as it is, comma included.
             return ondrim_SetAttributeViInt32(io, text("i1"), ONDRIM_ATTR_CONFIGURE_DISPLAY, 1);
         }},
        {"CONF:BLU:MEAS3:MEV:LIST:SEGM48:FREQ 2402000000",
         [](ViSession io) {
             // The name has one fragment per placeholder: i3 fills the instance, s48 the segment.
             // The real value 2.402e9 is sent in full digits without exponent.
             return ondrim_SetAttributeViReal64(
                 io, text("i3,s48"), ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_FREQUENCY, 2.402e9);
         }},
        // s49 belongs to no repeated capability: the segment takes its first fragment.
        {"CONF:BLU:MEAS3:MEV:LIST:SEGM1:FREQ 2480000000",
         [](ViSession io) {
             return ondrim_SetAttributeViReal64(
                 io, text("i3,s49"), ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_FREQUENCY, 2.48e9);
         }},
        {"CONF:BLU:MEAS2:MEV:RES:SGAC ON",
         [](ViSession io) {
             // The fragment in the command need not match the name: resSGACP becomes SGAC.
             return ondrim_SetAttributeViBoolean(
                 io, text("i2,resSGACP"), ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_ASSIGN_VIEW, VI_TRUE);
         }},
        {"CONF:BLU:MEAS1:MEV:LIST:SEGM2:CSCH S8",
         [](ViSession io) {
             // The number 8 is translated to the text S8 by the attribute's table.
             return ondrim_SetAttributeViInt32(
                 io, text("i1,s2"), ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_CODING_SCHEME, 8);
         }},
        {"CONF:BLU:MEAS16:MEV:SACP:LEN:MEAS:MODE CH40",
         [](ViSession io) {
             // Value 3 gives CH40. The tests below show that this table accepts 2 and refuses 0
             // and 1.
             return ondrim_SetAttributeViInt32(
                 io, text("i16"), ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_ACP_MODE_LOW_ENERGY, 3);
         }},
        {"SYST:PRES",
         [](ViSession io) {
             // A template without placeholders takes an empty name, and the value 0 does not
             // appear in the command.
             return ondrim_SetAttributeViInt32(io, text(""), ONDRIM_ATTR_SYSTEM_PRESET, 0);
         }},
    };
    for (const WriteCase &c : cases) {
        SCOPED_TRACE(c.command);
        scripted::Script script;
        // The opening must be scripted before the Session line, because the constructor already
        // talks to the instrument.
        expectOpening(script);
        Session session("");
        script.write(c.command);
        // A write on a checked session is followed by a status check, so the answers for it are
        // queued before the setter runs.
        expectStatusCheck(script);
        EXPECT_EQ(c.set(session.handle()), VI_SUCCESS) << takeError(session.handle());
        // Nothing may be left over: a pending entry would mean that the command or its status
        // check was not sent.
        EXPECT_TRUE(script.pending().empty());
    }
}

TEST(OndrimAttributes, RangeAndAccessRefusalsSendNothing) {
    struct Case {
        const char *name;
        std::function<ViStatus(ViSession)> call;
        ViStatus status;
    } cases[] = {
        {"scanner address above 48 bits",
         [](ViSession io) {
             // 0x1000000000000 is 2 to the power of 48, one above the highest address accepted in
             // the test above.
             return ondrim_SetAttributeViInt64(io, text("i1"), ONDRIM_ATTR_RXQ_SCANNER_ADDRESS,
                                               0x1000000000000LL);
         },
         KV_ERROR_INVALID_VALUE},
        {"low energy ACP mode 0",
         [](ViSession io) {
             // 0 is refused here but accepted for the basic rate attribute, so the two ACP modes
             // do not share one set of values.
             return ondrim_SetAttributeViInt32(
                 io, text("i1"), ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_ACP_MODE_LOW_ENERGY, 0);
         },
         KV_ERROR_INVALID_VALUE},
        {"low energy ACP mode 1",
         [](ViSession io) {
             return ondrim_SetAttributeViInt32(
                 io, text("i1"), ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_ACP_MODE_LOW_ENERGY, 1);
         },
         KV_ERROR_INVALID_VALUE},
        {"coding scheme 4",
         [](ViSession io) {
             // 4 lies between 2 and 8, which are both accepted: the coding schemes are a list with
             // gaps, not a range.
             return ondrim_SetAttributeViInt32(
                 io, text("i1"), ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_CODING_SCHEME, 4);
         },
         KV_ERROR_INVALID_VALUE},
        {"reading the write-only display",
         [](ViSession io) {
             ViInt32 v;
             return ondrim_GetAttributeViInt32(io, text("i1"), ONDRIM_ATTR_CONFIGURE_DISPLAY, &v);
         },
         KV_ERROR_ATTR_NOT_READABLE},
        {"writing the read-only scenario",
         [](ViSession io) {
             return ondrim_SetAttributeViInt32(io, text("i1"), ONDRIM_ATTR_SCENARIO, 1);
         },
         KV_ERROR_ATTR_NOT_WRITABLE},
        {"unknown attribute",
         [](ViSession io) { return ondrim_SetAttributeViInt32(io, text(""), 1150001, 1); },
         KV_ERROR_INVALID_ATTRIBUTE},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        scripted::Script script;
        expectOpening(script);
        Session session("");
        // Removes the opening's own writes from the log; what remains could only come from the
        // refused call.
        script.resetLog();
        EXPECT_EQ(c.call(session.handle()), c.status);
        EXPECT_TRUE(script.writes().empty());
    }
}

TEST(OndrimAttributes, AcceptedNeighboursOfRefusedValues) {
    // No opening is scripted, because a default Session makes no VISA calls, as the callback test
    // below also checks.
    scripted::Script script;
    Session session;
    const ViSession io = session.handle();
    EXPECT_EQ(ondrim_SetAttributeViInt32(io, text("i1"),
                                         ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_ACP_MODE_BASIC_RATE, 0),
              VI_SUCCESS);
    EXPECT_EQ(ondrim_SetAttributeViInt32(io, text("i1"),
                                         ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_ACP_MODE_LOW_ENERGY, 2),
              VI_SUCCESS);
    EXPECT_EQ(ondrim_SetAttributeViInt32(io, text("i1"),
                                         ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_CODING_SCHEME, 2),
              VI_SUCCESS);
}

TEST(OndrimAttributes, OutOfRangeElaborationNamesAttributeAndTemplate) {
    scripted::Script script;
    Session session;
    // One above the limit of 6000000000. A double holds this value exactly, and the message must
    // print all ten digits, since a rounded form would look as if it were inside the range.
    EXPECT_EQ(ondrim_SetAttributeViReal64(session.handle(), text("i1"),
                                          ONDRIM_ATTR_ANALYZER_CENTER_FREQUENCY, 6000000001.0),
              KV_ERROR_INVALID_VALUE);
    EXPECT_THAT(takeError(session.handle()),
                HasSubstr("Elaboration: Attribute 'Analyzer Center Frequency', SCPI cmd "
                          "'CONF:BLU:MEAS{instance}:RFS:FREQ' - Entered value 6000000001 is out "
                          "of allowed range 100000000..6000000000"));
}

TEST(OndrimHexCallback, RefusesOtherTypesAndSkipsRecordsWithoutTemplate) {
    scripted::Script script;
    Session session;
    // Value initialisation leaves the fields not set here at zero or null; the callback is called
    // directly with this record instead of through an attribute.
    KvAttrProperties record{};
    record.attributeName = "Probe";
    record.dataType = KV_VAL_REAL64;
    record.command = "CONF:BLU:MEAS{instance}:PROBE";
    ViReal64 value = 1.0;
    // The callback formats integers, so a real value is refused before anything is sent, and the
    // message names both the given type and the two accepted ones.
    EXPECT_EQ(ondrim_hex_WriteCallback(session.handle(), "i1", &record, &value),
              KV_ERROR_TYPES_DO_NOT_MATCH);
    ViStatus primary = 0, secondary = 0;
    char elaboration[4096] = {};
    KvCore_GetErrorInfo(session.handle(), &primary, &secondary, elaboration);
    EXPECT_EQ(primary, KV_ERROR_TYPES_DO_NOT_MATCH);
    EXPECT_STREQ(elaboration, "Invalid data type - KV_VAL_REAL64. ondrim_hex_WriteCallback only "
                              "accepts type KV_VAL_INT32 and KV_VAL_INT64");
    // The type is still the refused KV_VAL_REAL64. Success now shows that a missing template is
    // looked at before the type, so such a record is skipped whatever its type.
    record.command = nullptr;
    EXPECT_EQ(ondrim_hex_WriteCallback(session.handle(), "i1", &record, &value), VI_SUCCESS);
    EXPECT_TRUE(script.calls().empty());
}

} // namespace
