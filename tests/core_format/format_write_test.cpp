// Attribute writes on the wire: the default write and the surround-parameter write.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

#include "format_fixture.h"

namespace formattest {
namespace {

using testing::HasSubstr;
using testsupport::TestAttribute;
using Value = std::variant<ViInt32, ViInt64, ViReal64, ViBoolean, const char *>;

// The pointer a write callback takes: the text itself for the string types.
void *pointerTo(Value &value) {
    // A null text stays a null pointer here, which the rows for events, null strings and the null
    // number depend on.
    if (auto *text = std::get_if<const char *>(&value)) return const_cast<char *>(*text);
    // The address lies inside the caller's variant, so that variant must outlive the callback. The
    // tests therefore copy the value of a constant row into a local first.
    return std::visit([](auto &v) -> void * { return &v; }, value);
}

struct WriteCase {
    const char *name;
    ViAttr id;
    const char *repCap;
    // The callback gets an untyped pointer, so the alternative held here must fit the data type of
    // the attribute. A plain 10 for a real attribute would be read as the wrong type, which is why
    // the rows write 10.0 or name the type.
    Value value;
    // The whole command as it goes out, with the placeholders filled in and the value appended.
    const char *sent;
};

// The numbers in repCap fill the command: "i2,s5" gives MEAS2 and SEGM5, and with "i1" alone the
// segment becomes 1. The verbatim row is the exception, as its {instance} goes out unfilled. A
// discrete value is sent as the text of its table entry, so 2 becomes LE. The default write puts
// one space before the value, and an event has neither space nor value.
const WriteCase kDefaultWrites[] = {
    {"real", testsupport::kExpectedPower, "i1", 10.0, "CONF:BLU:MEAS1:RFS:ENP 10"},
    {"real large", testsupport::kCenterFrequency, "i1", 2.402e9,
     "CONF:BLU:MEAS1:RFS:FREQ 2402000000"},
    {"real fraction", testsupport::kExpectedPower, "i3", 0.1, "CONF:BLU:MEAS3:RFS:ENP 0.1"},
    {"real twelve digits", testsupport::kExpectedPower, "i1", 123456789012345.0,
     "CONF:BLU:MEAS1:RFS:ENP 1.23456789012E+14"},
    {"real not a number", testsupport::kExpectedPower, "i1", std::nan(""),
     "CONF:BLU:MEAS1:RFS:ENP NAN"},
    {"real infinity", testsupport::kExpectedPower, "i1", -HUGE_VAL, "CONF:BLU:MEAS1:RFS:ENP -INF"},
    {"discrete", testsupport::kBurstType, "i1", ViInt32{2}, "CONF:BLU:MEAS1:ISIG:BTYP LE"},
    {"int32", testsupport::kDeviceAddress, "i16", ViInt32{-5}, "CONF:BLU:MEAS16:ISIG:BDAD -5"},
    {"int64", testsupport::kPacketCount, "i1", ViInt64{1000000000000},
     "CONF:BLU:MEAS1:PCO 1000000000000"},
    {"boolean on", testsupport::kSegmentMsc, "i2,s5", ViBoolean{1},
     "CONF:BLU:MEAS2:MEV:LIST:SEGM5:RES:MSC ON"},
    {"boolean 2 is off", testsupport::kSegmentMsc, "i1", ViBoolean{2},
     "CONF:BLU:MEAS1:MEV:LIST:SEGM1:RES:MSC OFF"},
    {"string quoted", testsupport::kDutName, "i1", "DUT 7", "CONF:BLU:MEAS1:DUT:NAME 'DUT 7'"},
    {"string quote doubled", testsupport::kDutName, "i1", "it's",
     "CONF:BLU:MEAS1:DUT:NAME 'it''s'"},
    {"string null is empty", testsupport::kDutName, "i1", static_cast<const char *>(nullptr),
     "CONF:BLU:MEAS1:DUT:NAME ''"},
    {"raw string as it is", testsupport::kRawPattern, "i1", "#H1F'x", "CONF:BLU:MEAS1:PATT #H1F'x"},
    {"event bare", testsupport::kAbort, "i4", static_cast<const char *>(nullptr),
     "ABOR:BLU:MEAS4:MEV"},
    {"verbatim template", testsupport::kVerbatim, "i2", ViInt32{7}, "CONF:{instance}:VERB 7"},
};

class DefaultWrite : public ScriptedSession {};

TEST_F(DefaultWrite, SendsEachTypeInItsScpiForm) {
    for (const WriteCase &c : kDefaultWrites) {
        SCOPED_TRACE(c.name);
        // The expected step has to be in the script before the call that uses it up.
        script.write(c.sent);
        Value value = c.value;
        EXPECT_EQ(KvCore_WriteCallback(io(), c.repCap, attr(c.id), nullptr, pointerTo(value)),
                  VI_SUCCESS);
    }
}

TEST_F(DefaultWrite, OverrideTemplateWithFixedArgumentText) {
    script.write("CONF:BLU:MEAS1:DISP MEV, BR");
    ViInt32 value = 0;
    // The given template takes the place of the record's own command, but the value is still
    // looked up in the record's table: 0 gives BR, which follows "MEV," after one space.
    EXPECT_EQ(KvCore_WriteCallback(io(), "i1", attr(testsupport::kBurstType),
                                   "CONF:BLU:MEAS{instance}:DISP MEV,", &value),
              VI_SUCCESS);
}

TEST_F(DefaultWrite, RealValueOfADiscreteTableIsRoundedHalfUp) {
    // A copy, so that the changed data type does not reach the attribute table of the session.
    KvAttrProperties real = *attr(testsupport::kBurstType);
    real.dataType = KV_VAL_REAL64;
    // The real value is brought to the nearest integer before the table lookup: 1.6 becomes 2 and
    // gives LE, 1.49 becomes 1 and gives EDR, -0.4 becomes 0 and gives BR.
    const struct {
        ViReal64 value;
        const char *sent;
    } cases[] = {{1.6, "CONF:BLU:MEAS1:ISIG:BTYP LE"},
                 {1.49, "CONF:BLU:MEAS1:ISIG:BTYP EDR"},
                 {-0.4, "CONF:BLU:MEAS1:ISIG:BTYP BR"}};
    for (const auto &c : cases) {
        script.write(c.sent);
        ViReal64 value = c.value;
        EXPECT_EQ(KvCore_WriteCallback(io(), "i1", &real, nullptr, &value), VI_SUCCESS);
    }
}

TEST_F(DefaultWrite, OpcAttributeCarriesTheOperationCompleteRequest) {
    // The order is part of the check: the status byte is queried first, and only then does the
    // command go out with *OPC attached to the same message. The 32 is the event summary bit of
    // the IEEE 488.2 status byte.
    script.write("*STB?").read("0\n").write("CONF:BLU:MEAS2:RFS:EATT -12.5;*OPC").stb(32);
    ViReal64 value = -12.5;
    EXPECT_EQ(
        KvCore_WriteCallback(io(), "i2", attr(testsupport::kExternalAttenuation), nullptr, &value),
        VI_SUCCESS);
}

TEST_F(DefaultWrite, WriteFailureIsReturned) {
    // The scripted write itself reports the lost connection, and the callback must hand back that
    // same status.
    script.write("CONF:BLU:MEAS1:RFS:ENP 1", true, VI_ERROR_CONN_LOST);
    ViReal64 value = 1.0;
    EXPECT_EQ(KvCore_WriteCallback(io(), "i1", attr(testsupport::kExpectedPower), nullptr, &value),
              VI_ERROR_CONN_LOST);
}

// Each of these fails before anything reaches the instrument: the script has no step, so a
// write would fail the test.
struct RefusedWrite {
    const char *name;
    ViAttr id;
    ViInt32 dataType; // 0: the record's own
    bool dropTable;
    Value value;
    ViStatus status;
    // Compared as a whole, so a changed wording in the library has to be changed here too.
    const char *elaboration;
};

// A line feed is refused at the end of a text as well as inside it, and in raw strings as well as
// quoted ones. NaN has no integer value; it is looked up as -2147483648, which the table does not
// contain, so it fails like any other unlisted number. A null pointer is an error for a number,
// whereas for a string it means the empty text.
const RefusedWrite kRefusedWrites[] = {
    {"string with line feed", testsupport::kDutName, 0, false, "A\n*RST", KV_ERROR_INVALID_VALUE,
     "KvCore_WriteCallback: The text value contains a line feed, which the instrument would take "
     "as the end of the command; nothing was sent"},
    {"raw string with line feed", testsupport::kRawPattern, 0, false, "1F\n",
     KV_ERROR_INVALID_VALUE,
     "KvCore_WriteCallback: The text value contains a line feed, which the instrument would take "
     "as the end of the command; nothing was sent"},
    {"value not in the table", testsupport::kBurstType, 0, false, ViInt32{5},
     KV_ERROR_INVALID_VALUE,
     "Entered integer value 5 is not in the list of the recognized discrete values:\n"
     "0: [ BR ]\n1: [ EDR ]\n2: [ LE ]"},
    {"real beyond the integers with a table", testsupport::kBurstType, KV_VAL_REAL64, false,
     std::nan(""), KV_ERROR_INVALID_VALUE,
     "Entered integer value -2147483648 is not in the list of the recognized discrete values:\n"
     "0: [ BR ]\n1: [ EDR ]\n2: [ LE ]"},
    {"table on a string", testsupport::kBurstType, KV_VAL_STRING, false, "LE",
     KV_ERROR_TYPES_DO_NOT_MATCH,
     "Invalid data type - KV_VAL_STRING. KvCore_WriteCallback: Discrete Range Table data types "
     "can only be KV_VAL_INT32, KV_VAL_REAL64"},
    {"unknown type", testsupport::kDeviceAddress, 3, false, ViInt32{1}, KV_ERROR_TYPES_DO_NOT_MATCH,
     "Invalid data type - KV_VAL_UNKNOWN_TYPE"},
    {"null value of a number", testsupport::kDeviceAddress, 0, false,
     static_cast<const char *>(nullptr), KV_ERROR_NULL_POINTER,
     "KvCore_WriteCallback: The value pointer is NULL"},
};

TEST_F(DefaultWrite, RefusedValuesSendNothing) {
    for (const RefusedWrite &c : kRefusedWrites) {
        SCOPED_TRACE(c.name);
        // Each row starts from a fresh copy, so a data type replaced in one row cannot leak into
        // the next.
        KvAttrProperties record = *attr(c.id);
        if (c.dataType) record.dataType = c.dataType;
        Value value = c.value;
        EXPECT_EQ(KvCore_WriteCallback(io(), "i1", &record, nullptr, pointerTo(value)), c.status);
        EXPECT_EQ(takeElaboration(), c.elaboration);
    }
    // Checked once after all rows: a refusal must come before the first byte is sent, not after
    // part of a command.
    EXPECT_TRUE(script.writes().empty());
}

TEST_F(DefaultWrite, NoCommandSendsNothingAndBadTemplateFails) {
    KvAttrProperties record = *attr(testsupport::kDeviceAddress);
    ViInt32 value = 1;
    // Null and empty both mean that there is nothing to send, which counts as success.
    record.command = nullptr;
    EXPECT_EQ(KvCore_WriteCallback(io(), "i1", &record, nullptr, &value), VI_SUCCESS);
    record.command = "";
    EXPECT_EQ(KvCore_WriteCallback(io(), "i1", &record, nullptr, &value), VI_SUCCESS);
    // An unknown placeholder is an error and not sent as it stands, and it is reported as an
    // unknown channel name.
    record.command = "CONF:{foo}:X";
    EXPECT_EQ(KvCore_WriteCallback(io(), "i1", &record, nullptr, &value),
              KV_ERROR_UNKNOWN_CHANNEL_NAME);
    EXPECT_TRUE(script.writes().empty());
}

TEST_F(DefaultWrite, SimulationSendsNothing) {
    setSimulation(true);
    // The value is a valid one that would otherwise be sent, so only the simulation setting can
    // explain the empty list of writes.
    ViReal64 value = 10.0;
    EXPECT_EQ(KvCore_WriteCallback(io(), "i1", attr(testsupport::kExpectedPower), nullptr, &value),
              VI_SUCCESS);
    EXPECT_TRUE(script.writes().empty());
}

// Through the attribute engine: the quoted form reaches the wire, and a refused text is
// neither sent nor stored.
TEST_F(DefaultWrite, EngineSendsQuotedStringsAndRefusesLineFeeds) {
    // The script holds one write only, although two values are set below.
    script.write("CONF:BLU:MEAS1:DUT:NAME 'it''s'");
    ASSERT_EQ(KvCore_SetAttributeViString(io(), "i1", testsupport::kDutName, 0, "it's"),
              VI_SUCCESS);
    // Sent unchecked, this text would close its quote, end the command at the line feed and make
    // *RST a command of its own.
    EXPECT_EQ(KvCore_SetAttributeViString(io(), "i1", testsupport::kDutName, 0, "x'\n*RST"),
              KV_ERROR_INVALID_VALUE);
    EXPECT_THAT(takeElaboration(),
                HasSubstr("KvCore_WriteCallback: The text value contains a line feed"));
    // The stored value is the plain text, since quotes are added and doubled only for the wire. It
    // is still the first value, so the refused one has not replaced it.
    EXPECT_STREQ(static_cast<const char *>(attr(testsupport::kDutName)->value), "it's");
}

struct SurroundCase {
    const char *name;
    ViAttr id;
    // Prefix and suffix may be null, and then nothing stands in their place. The callback adds no
    // space by itself, so a prefix must bring its own: without one, ENP and NAN run together in
    // the real row.
    const char *prefix;
    const char *suffix;
    Value value;
    const char *sent;
};

// Strings go out without quotes and without doubling, so "it's" keeps its single quote. Numbers
// stay decimal whatever the prefix says: 255 after " #H" gives #H255. An event ignores prefix,
// value and suffix and sends its bare command.
const SurroundCase kSurroundWrites[] = {
    {"hexadecimal text", testsupport::kRawPattern, " #H", nullptr, "0123456789AB",
     "CONF:BLU:MEAS1:PATT #H0123456789AB"},
    {"string unquoted", testsupport::kDutName, "(", ")", "it's", "CONF:BLU:MEAS1:DUT:NAME(it's)"},
    {"discrete", testsupport::kBurstType, "=", ";", ViInt32{1}, "CONF:BLU:MEAS1:ISIG:BTYP=EDR;"},
    {"int32", testsupport::kDeviceAddress, " #H", nullptr, ViInt32{255},
     "CONF:BLU:MEAS1:ISIG:BDAD #H255"},
    {"int64", testsupport::kPacketCount, " ", "PKT", ViInt64{-3}, "CONF:BLU:MEAS1:PCO -3PKT"},
    {"real", testsupport::kExpectedPower, nullptr, "DBM", std::nan(""),
     "CONF:BLU:MEAS1:RFS:ENPNANDBM"},
    {"boolean", testsupport::kSegmentMsc, " <", ">", ViBoolean{1},
     "CONF:BLU:MEAS1:MEV:LIST:SEGM1:RES:MSC <ON>"},
    {"event alone", testsupport::kAbort, " #H", "X", static_cast<const char *>(nullptr),
     "ABOR:BLU:MEAS1:MEV"},
};

class SurroundWrite : public ScriptedSession {};

TEST_F(SurroundWrite, PlacesTheValueBetweenPrefixAndSuffix) {
    for (const SurroundCase &c : kSurroundWrites) {
        SCOPED_TRACE(c.name);
        script.write(c.sent);
        // The rows are constant, while the callback takes a pointer to writable data.
        Value value = c.value;
        EXPECT_EQ(KvCore_SpecialCallback_SurroundParamWrite(io(), "i1", attr(c.id), c.prefix,
                                                            pointerTo(value), c.suffix),
                  VI_SUCCESS);
    }
}

TEST_F(SurroundWrite, RefusesLineFeedsAndTablesOnOtherTypes) {
    // The line feed check also holds on this path, and its message names this callback instead of
    // the default one.
    EXPECT_EQ(KvCore_SpecialCallback_SurroundParamWrite(io(), "i1", attr(testsupport::kRawPattern),
                                                        " #H", const_cast<char *>("01\n2"),
                                                        nullptr),
              KV_ERROR_INVALID_VALUE);
    EXPECT_THAT(takeElaboration(),
                HasSubstr("KvCore_SpecialCallback_SurroundParamWrite: The text value contains a "
                          "line feed"));
    KvAttrProperties record = *attr(testsupport::kBurstType);
    // A boolean would normally be written as ON or OFF, but a record with a discrete table accepts
    // only the integer and real types, so the call fails before the value is used.
    record.dataType = KV_VAL_BOOLEAN;
    ViBoolean value = 1;
    EXPECT_EQ(KvCore_SpecialCallback_SurroundParamWrite(io(), "i1", &record, " ", &value, nullptr),
              KV_ERROR_TYPES_DO_NOT_MATCH);
    EXPECT_EQ(takeElaboration(),
              "Invalid data type - KV_VAL_BOOLEAN. KvCore_SpecialCallback_SurroundParamWrite: "
              "Discrete Range Table data types can only be KV_VAL_INT32, KV_VAL_REAL64");
    EXPECT_TRUE(script.writes().empty());
}

} // namespace
} // namespace formattest
