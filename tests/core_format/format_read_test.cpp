// Attribute reads on the wire: the default read, the attribute query and the hexadecimal
// pattern read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "format_fixture.h"

namespace formattest {
namespace {

using testing::HasSubstr;

// The value a record's buffer holds, as text, for comparing every type alike.
std::string storedValue(const KvAttrProperties *a) {
    // The record keeps its value behind an untyped pointer, so dataType decides which cast is
    // valid.
    switch (a->dataType) {
    case KV_VAL_INT32:
        return std::to_string(*static_cast<const ViInt32 *>(a->value));
    case KV_VAL_INT64:
        return std::to_string(*static_cast<const ViInt64 *>(a->value));
    case KV_VAL_REAL64: {
        // The local array is copied into the returned std::string before it goes out of scope.
        char text[KV_NUMBER_TEXT_SIZE];
        KvCoreInt_FormatViReal64(*static_cast<const ViReal64 *>(a->value), text);
        return text;
    }
    case KV_VAL_BOOLEAN:
        return std::to_string(*static_cast<const ViBoolean *>(a->value));
    // Anything not listed above is read as zero-terminated text, so the function suits only
    // records whose buffer holds such text.
    default:
        return static_cast<const char *>(a->value);
    }
}

// The query is the complete line expected on the wire, the reply is what the instrument sends back
// including its line feed, and stored is the outcome as storedValue writes it.
struct ReadCase {
    const char *name;
    ViAttr id;
    const char *repCap;
    const char *query;
    const char *reply;
    const char *stored;
};

// The repeated capability text fills the command template: "i3,s7" gives MEAS3 and SEGM7. "#H1F"
// is read as hexadecimal, 1 * 16 + 15 = 31. One pair of outer quotes is removed, but a text with
// doubled quotes inside stays as received. A template that already ends in a question mark does
// not get a second one, and the verbatim template is sent with {instance} unreplaced.
const ReadCase kDefaultReads[] = {
    {"int32", testsupport::kDeviceAddress, "i1", "CONF:BLU:MEAS1:ISIG:BDAD?", "1193046\n",
     "1193046"},
    {"int32 radix form", testsupport::kDeviceAddress, "i2", "CONF:BLU:MEAS2:ISIG:BDAD?", "#H1F\n",
     "31"},
    {"discrete", testsupport::kBurstType, "i1", "CONF:BLU:MEAS1:ISIG:BTYP?", "LE\n", "2"},
    {"discrete padded", testsupport::kBurstType, "i1", "CONF:BLU:MEAS1:ISIG:BTYP?", " BR \n", "0"},
    {"int64", testsupport::kPacketCount, "i1", "CONF:BLU:MEAS1:PCO?", "1000000000000\n",
     "1000000000000"},
    {"real", testsupport::kExpectedPower, "i1", "CONF:BLU:MEAS1:RFS:ENP?", "-12.5\n", "-12.5"},
    {"boolean on", testsupport::kSegmentMsc, "i3,s7", "CONF:BLU:MEAS3:MEV:LIST:SEGM7:RES:MSC?",
     "ON\n", "1"},
    {"boolean zero", testsupport::kSegmentMsc, "i1", "CONF:BLU:MEAS1:MEV:LIST:SEGM1:RES:MSC?",
     "0\n", "0"},
    {"string unquoted", testsupport::kDutName, "i1", "CONF:BLU:MEAS1:DUT:NAME?", "  \"AB CD\"  \n",
     "AB CD"},
    {"string with doubled quotes kept", testsupport::kDutName, "i1", "CONF:BLU:MEAS1:DUT:NAME?",
     "'it''s'\n", "'it''s'"},
    {"raw string", testsupport::kRawPattern, "i1", "CONF:BLU:MEAS1:PATT?", "'1F'\n", "1F"},
    {"template ending in a query mark", testsupport::kMeasState, "i2", "FETC:BLU:MEAS2:MEV:STAT?",
     "3\n", "3"},
    {"verbatim template", testsupport::kVerbatim, "i2", "CONF:{instance}:VERB?", "-7\n", "-7"},
};

class DefaultRead : public ScriptedSession {};

TEST_F(DefaultRead, QueriesAndParsesEachType) {
    for (const ReadCase &c : kDefaultReads) {
        SCOPED_TRACE(c.name);
        // The exchange has to be scripted before the read that uses it.
        script.write(c.query).read(c.reply);
        KvAttrProperties *a = attr(c.id);
        ASSERT_EQ(KvCore_ReadCallback(io(), c.repCap, a, nullptr), VI_SUCCESS);
        // The value sits in the attribute's record, which is found by id alone. Rows for "i1" and
        // "i2" therefore write to the same buffer, and the result must be checked before the next
        // read.
        EXPECT_EQ(storedValue(a), c.stored);
    }
}

TEST_F(DefaultRead, LongStringResponseIsReadWhole) {
    // With its quotes and the line feed the reply is 30003 characters long, and not one of the
    // 30000 inner characters may be lost.
    const std::string text(30000, 'x');
    script.write("CONF:BLU:MEAS1:DUT:NAME?").read("'" + text + "'\n");
    KvAttrProperties *a = attr(testsupport::kDutName);
    ASSERT_EQ(KvCore_ReadCallback(io(), "i1", a, nullptr), VI_SUCCESS);
    EXPECT_EQ(storedValue(a), text);
}

TEST_F(DefaultRead, PendingQuerySuffixIsAppendedOnce) {
    // The suffix waits on the session's record and is used up by the next query: the first read
    // sends " DEVM" after the question mark, the second goes out without it.
    std::strcpy(session.record()->querySuffix, "DEVM");
    script.write("CONF:BLU:MEAS1:RFS:ENP? DEVM").read("1\n");
    script.write("CONF:BLU:MEAS1:RFS:ENP?").read("2\n");
    KvAttrProperties *a = attr(testsupport::kExpectedPower);
    ASSERT_EQ(KvCore_ReadCallback(io(), "i1", a, nullptr), VI_SUCCESS);
    EXPECT_EQ(storedValue(a), "1");
    ASSERT_EQ(KvCore_ReadCallback(io(), "i1", a, nullptr), VI_SUCCESS);
    EXPECT_EQ(storedValue(a), "2");
}

TEST_F(DefaultRead, OpcAttributeQueriesWithOperationComplete) {
    // The script fixes the order: a status byte query first, then the attribute query with ;*OPC
    // attached, then a status byte of 32, and only then the reply. 32 has just bit 5 set, the
    // event summary bit of the IEEE 488.2 status byte.
    script.write("*STB?").read("0\n").write("CONF:BLU:MEAS1:RFS:EATT?;*OPC").stb(32).read("5\n");
    KvAttrProperties *a = attr(testsupport::kExternalAttenuation);
    ASSERT_EQ(KvCore_ReadCallback(io(), "i1", a, nullptr), VI_SUCCESS);
    EXPECT_EQ(storedValue(a), "5");
}

TEST_F(DefaultRead, SimulationKeepsTheStoredValue) {
    // Simulation is switched on after the session was opened on the script, so the empty list of
    // writes below shows that the read itself sent nothing.
    setSimulation(true);
    KvAttrProperties *a = attr(testsupport::kExpectedPower);
    ViReal64 stored = 7.25;
    ASSERT_EQ(KvCore_SetAttributeP2Value(io(), a, &stored), VI_SUCCESS);
    ASSERT_EQ(KvCore_ReadCallback(io(), "i1", a, nullptr), VI_SUCCESS);
    EXPECT_EQ(storedValue(a), "7.25");
    EXPECT_TRUE(script.writes().empty());
}

TEST_F(DefaultRead, FailedReadLeavesTheValue) {
    KvAttrProperties *burst = attr(testsupport::kBurstType);
    // The stored 1 stands for EDR. The lookup of "XY" yields INT_MIN on failure, and that number
    // must not reach the record.
    ViInt32 edr = 1;
    ASSERT_EQ(KvCore_SetAttributeP2Value(io(), burst, &edr), VI_SUCCESS);
    script.write("CONF:BLU:MEAS1:ISIG:BTYP?").read("XY\n");
    EXPECT_EQ(KvCore_ReadCallback(io(), "i1", burst, nullptr), KV_ERROR_INVALID_VALUE);
    EXPECT_EQ(takeElaboration(), "Cannot find the instrument response 'XY' in the list of "
                                 "recognized values: ' BR, EDR, LE '");
    EXPECT_EQ(storedValue(burst), "1");

    KvAttrProperties *name = attr(testsupport::kDutName);
    ASSERT_EQ(KvCore_SetAttributeP2Value(io(), name, "old"), VI_SUCCESS);
    // Here the transfer itself fails instead of the conversion. The VISA status is returned
    // unchanged and the old text stays.
    script.write("CONF:BLU:MEAS1:DUT:NAME?").readStatus(VI_ERROR_TMO);
    EXPECT_EQ(KvCore_ReadCallback(io(), "i1", name, nullptr), VI_ERROR_TMO);
    EXPECT_EQ(storedValue(name), "old");
}

TEST_F(DefaultRead, TypesWithoutAReadingAreRefusedBeforeTheQuery) {
    // The test alters copies, so the session's own records keep their type and command. This copy
    // still has its discrete table, which is why the refusal names the types allowed with such a
    // table.
    KvAttrProperties boolTable = *attr(testsupport::kBurstType);
    boolTable.dataType = KV_VAL_BOOLEAN;
    EXPECT_EQ(KvCore_ReadCallback(io(), "i1", &boolTable, nullptr), KV_ERROR_TYPES_DO_NOT_MATCH);
    EXPECT_EQ(takeElaboration(),
              "Invalid data type - KV_VAL_BOOLEAN. KvCore_ReadCallback: Discrete Range table data "
              "type must be either KV_VAL_INT32 or KV_VAL_REAL64");
    KvAttrProperties event = *attr(testsupport::kAbort);
    EXPECT_EQ(KvCore_ReadCallback(io(), "i1", &event, nullptr), KV_ERROR_TYPES_DO_NOT_MATCH);
    EXPECT_EQ(takeElaboration(),
              "Invalid data type - KV_VAL_EVENT. KvCore_ReadCallback: Allowed data types: "
              "KV_VAL_INT32, KV_VAL_INT64, KV_VAL_REAL64, KV_VAL_STRING, KV_VAL_BOOLEAN, "
              "KV_VAL_RAWSTRING");
    // A missing command is no error: the callback succeeds and sends nothing.
    KvAttrProperties noCommand = *attr(testsupport::kDeviceAddress);
    noCommand.command = nullptr;
    EXPECT_EQ(KvCore_ReadCallback(io(), "i1", &noCommand, nullptr), VI_SUCCESS);
    // Covers the three calls above together, as none of them may have written to the instrument.
    EXPECT_TRUE(script.writes().empty());
}

class AttributeQuery : public ScriptedSession {};

TEST_F(AttributeQuery, TrimsTheCommandAndKeepsRawBytesWhenAsked) {
    script.write("SENS:X?").read(" 12 \n");
    script.write("SENS:Y?").read(" 12 \n");
    ViChar buffer[KV_ATTR_RESPONSE_SIZE];
    // For a reply of limited size the caller supplies the buffer, and response points to it on
    // entry.
    ViChar *response = buffer;
    ViInt32 length = 0;
    // The command loses its surrounding blanks and line feed before the question mark is added, so
    // "SENS:X?" goes out. Trimming the reply leaves "12" with length 2. The untrimmed call below
    // keeps all five bytes, line feed included.
    ASSERT_EQ(KvCoreInt_QueryAttribute(io(), nullptr, "  SENS:X \n", VI_FALSE, VI_TRUE, &response,
                                       &length),
              VI_SUCCESS);
    EXPECT_STREQ(buffer, "12");
    EXPECT_EQ(length, 2);
    ASSERT_EQ(
        KvCoreInt_QueryAttribute(io(), nullptr, "SENS:Y", VI_FALSE, VI_FALSE, &response, &length),
        VI_SUCCESS);
    EXPECT_STREQ(buffer, " 12 \n");
    EXPECT_EQ(length, 5);
}

TEST_F(AttributeQuery, UnknownLengthDropsOnlyTheFinalLineFeedWhenTrimming) {
    script.write("SENS:X?").read(" ab \n");
    script.write("SENS:X?").read(" ab \n");
    // For a reply of unknown length no buffer is passed in. The text comes back through out() and
    // stays with its KvMallocText object.
    KvMallocText trimmed, raw;
    ViInt32 length = 0;
    ASSERT_EQ(
        KvCoreInt_QueryAttribute(io(), nullptr, "SENS:X", VI_TRUE, VI_TRUE, trimmed.out(), &length),
        VI_SUCCESS);
    // In this mode trimming removes just the line feed: five bytes become four and both blanks
    // remain, unlike the fixed-buffer case above. The length pointer may be null, as the second
    // call shows.
    EXPECT_STREQ(trimmed.get(), " ab ");
    EXPECT_EQ(length, 4);
    ASSERT_EQ(
        KvCoreInt_QueryAttribute(io(), nullptr, "SENS:X", VI_TRUE, VI_FALSE, raw.out(), nullptr),
        VI_SUCCESS);
    EXPECT_STREQ(raw.get(), " ab \n");
}

TEST_F(AttributeQuery, EmptyCommandIsAnInvalidParameter) {
    ViChar buffer[KV_ATTR_RESPONSE_SIZE];
    ViChar *response = buffer;
    // Empty and null commands are treated alike, and no exchange is scripted for either.
    EXPECT_EQ(KvCoreInt_QueryAttribute(io(), nullptr, "", VI_FALSE, VI_TRUE, &response, nullptr),
              VI_ERROR_INV_PARAMETER);
    EXPECT_EQ(
        KvCoreInt_QueryAttribute(io(), nullptr, nullptr, VI_FALSE, VI_TRUE, &response, nullptr),
        VI_ERROR_INV_PARAMETER);
}

// A null in stored marks a refused reply, after which the earlier value must still be there.
struct PatternCase {
    const char *reply;
    ViStatus status;
    const char *stored; // for a success
};

// The digits are kept as text and not converted, so "#O17" stays "17". Only the part before the
// first comma counts: "#B0101,#B11" gives "0101", and a lone comma gives an empty text with
// success. An unknown mark, a lower-case "#h", a mark without digits and a blank reply are
// refused.
const PatternCase kPatternReads[] = {
    {"#H0123456789AB\n", VI_SUCCESS, "0123456789AB"},
    {"#B0101,#B11\n", VI_SUCCESS, "0101"},
    {"#Q7\n", VI_SUCCESS, "7"},
    {"#O17\n", VI_SUCCESS, "17"},
    {"1F,2\n", VI_SUCCESS, "1F"},
    {",\n", VI_SUCCESS, ""},
    {"#Z12\n", KV_ERROR_INVALID_VALUE, nullptr},
    {"#h12\n", KV_ERROR_INVALID_VALUE, nullptr},
    {"#H\n", KV_ERROR_INVALID_VALUE, nullptr},
    {" \n", KV_ERROR_INVALID_VALUE, nullptr},
};

class PatternRead : public ScriptedSession {};

TEST_F(PatternRead, DropsTheRadixMarkAndCutsAtTheFirstComma) {
    KvAttrProperties *a = attr(testsupport::kRawPattern);
    for (const PatternCase &c : kPatternReads) {
        SCOPED_TRACE(c.reply);
        // Resetting the value for each row shows that a refused reply changes nothing, and keeps
        // the result of one row from passing as that of the next.
        ASSERT_EQ(KvCore_SetAttributeP2Value(io(), a, "before"), VI_SUCCESS);
        script.write("CONF:BLU:MEAS1:PATT?").read(c.reply);
        EXPECT_EQ(KvCore_SpecialCallback_BinOrHexPatternRead(io(), "i1", a), c.status);
        EXPECT_EQ(storedValue(a), c.stored ? c.stored : "before");
    }
}

TEST_F(PatternRead, AcceptsOnlyTextTypes) {
    // The device address is a ViInt32 attribute. The type is checked before the query, so the
    // script needs no exchange and the list of writes stays empty.
    EXPECT_EQ(
        KvCore_SpecialCallback_BinOrHexPatternRead(io(), "i1", attr(testsupport::kDeviceAddress)),
        KV_ERROR_TYPES_DO_NOT_MATCH);
    EXPECT_EQ(takeElaboration(),
              "Invalid data type - KV_VAL_INT32. KvCore_SpecialCallback_BinOrHexPatternRead only "
              "accepts KV_VAL_STRING and KV_VAL_RAWSTRING data types");
    EXPECT_TRUE(script.writes().empty());
}

} // namespace
} // namespace formattest
