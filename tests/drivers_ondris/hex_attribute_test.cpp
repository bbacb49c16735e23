// Attributes whose values travel in "#H" hexadecimal notation: numbers and BD addresses
// written as hexadecimal, addresses read back from "#H" replies, and the callbacks' refusal
// of records of another type.
#include <algorithm>

#include "ondris_callbacks.h"
#include "ondri_common/records.h"
#include "ondris_driver.h"
#include "ondris_fixture.h"

using namespace ondristest;
using testing::HasSubstr;

namespace {

// Drives the signaling driver's hexadecimal attributes against a scripted instrument and compares
// the exact texts sent and the values returned. Each test declares its Script before its
// RealSession, so the session is closed while the script still exists. Accepted calls have their
// traffic queued before the driver runs and end with pending() empty. Refused calls have nothing
// queued and end with calls() empty, which works because RealSession clears the opening traffic
// from the log. The last test passes records from the driver's own attribute table straight to the
// write callbacks.
TEST(OndrisHexWrite, NumbersGoOutAsLowerCaseHexadecimal) {
    struct Case {
        ViAttr id;
        // Wide enough for both kinds of attribute. The synch word is narrowed to 32 bits before
        // the call, so -1 goes out as eight f digits, while an address keeps its 48 bits.
        // 1903575337 gives 71764129, and 0 gives a single digit because nothing is padded.
        ViInt64 value;
        const char *command;
    } cases[] = {
        {ONDRIS_ATTR_CONNECTION_TEST_PACKET_SYNCH_WORD, 1903575337,
         "CONF:BLU:SIGN1:CONN:SYNW:LEN #H71764129"},
        {ONDRIS_ATTR_CONNECTION_TEST_PACKET_SYNCH_WORD, -1,
         "CONF:BLU:SIGN1:CONN:SYNW:LEN #Hffffffff"},
        {ONDRIS_ATTR_CONNECTION_TEST_PACKET_SYNCH_WORD, 0, "CONF:BLU:SIGN1:CONN:SYNW:LEN #H0"},
        {ONDRIS_ATTR_CONNECTION_ADDRESS_LE, 0xABCDEF012345,
         "CONF:BLU:SIGN1:CONN:ADDR:ZARN:LES #Habcdef012345"},
        {ONDRIS_ATTR_CONNECTION_EUT_DEFAULT_ADDRESS_LE, 0xFFFFFFFFFFFF,
         "CONF:BLU:SIGN1:CONN:ADDR:EUT:LES #Hffffffffffff"},
    };
    scripted::Script script;
    RealSession session(script);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        // The write is queued first because the driver sends *OPC? and *STB? after the command.
        statusCheck(script.write(c.command));
        // The Int64 attributes have no export of their own; the core's setter reaches them.
        const ViStatus status = c.id == ONDRIS_ATTR_CONNECTION_TEST_PACKET_SYNCH_WORD
                                    ? ondris_SetAttributeViInt32(session.handle(), text("i1"), c.id,
                                                                 static_cast<ViInt32>(c.value))
                                    : KvCore_SetAttributeViInt64(session.handle(), "i1", c.id,
                                                                 KV_VAL_DIRECT_USER_CALL, c.value);
        // The streamed takeError runs only when the comparison fails, so it does not clear the
        // error of a passing row.
        EXPECT_EQ(status, VI_SUCCESS) << takeError(session.handle());
    }
    EXPECT_TRUE(script.pending().empty());
}

// The value is 2 to the power 48, one more than 0xFFFFFFFFFFFF, the largest address the test above
// sends.
TEST(OndrisHexWrite, AddressBeyondFortyEightBitsIsRefusedUnsent) {
    scripted::Script script;
    RealSession session(script);
    EXPECT_EQ(KvCore_SetAttributeViInt64(session.handle(), "i1", ONDRIS_ATTR_CONNECTION_ADDRESS_LE,
                                         KV_VAL_DIRECT_USER_CALL, 0x1000000000000),
              KV_ERROR_INVALID_VALUE);
    EXPECT_TRUE(script.calls().empty());
}

// Text is passed on digit for digit: the leading zero and the mixed case of 0123456789aB survive,
// whereas a number goes out in lower case without leading zeros.
TEST(OndrisStringToHex, AddressTextFollowsTheRadixMark) {
    scripted::Script script;
    RealSession session(script);
    statusCheck(script.write("CONF:BLU:SIGN3:CONN:BDAD:ZARN #H0123456789aB"));
    EXPECT_EQ(ondris_SetAttributeViString(session.handle(), text("i3"),
                                          ONDRIS_ATTR_CONNECTION_ZARN_ADDRESS,
                                          text("0123456789aB")),
              VI_SUCCESS);
    EXPECT_TRUE(script.pending().empty());
}

// The text is sent unquoted, so anything but hexadecimal digits could end the command or
// start another; nothing is sent.
TEST(OndrisStringToHex, TextThatIsNotHexadecimalIsRefused) {
    // Each entry has at least one character outside 0-9 and A-F: a semicolon, a space, a G, the x
    // of a 0x prefix, a line feed.
    const char *values[] = {"1234;*RST", "12 34", "12345G", "0x1234", "1234\n*RST"};
    scripted::Script script;
    RealSession session(script);
    for (const char *value : values) {
        SCOPED_TRACE(value);
        EXPECT_EQ(ondris_SetAttributeViString(session.handle(), text("i1"),
                                              ONDRIS_ATTR_CONNECTION_EUT_DEFAULT_ADDRESS,
                                              text(value)),
                  KV_ERROR_INVALID_VALUE);
        // takeError also clears the stored error, so each pass sees the message caused by its own
        // value.
        EXPECT_THAT(takeError(session.handle()), HasSubstr("hexadecimal digits"));
    }
    EXPECT_TRUE(script.calls().empty());
}

// The digits come back in the case the instrument used, without #H and the line end. A reply may
// carry a further field after a comma, which is dropped: "#H0011AABBCCDD,PUBL" reads as
// 0011AABBCCDD.
TEST(OndrisHexPatternRead, AddressRepliesLoseTheirRadixMark) {
    struct Case {
        ViAttr id;
        const char *query;
        const char *reply;
        const char *value;
    } cases[] = {
        {ONDRIS_ATTR_CONNECTION_ZARN_ADDRESS, "CONF:BLU:SIGN1:CONN:BDAD:ZARN?", "#H123456ABCDEF\n",
         "123456ABCDEF"},
        {ONDRIS_ATTR_CONNECTION_EUT_DEFAULT_ADDRESS, "CONF:BLU:SIGN1:CONN:BDAD:EUT?",
         "#H00A0C6112233\n", "00A0C6112233"},
        {ONDRIS_ATTR_QUERY_EUT_CAPABILITY_BD_ADDRESS, "SENS:BLU:SIGN1:EUT:INF:BDAD?",
         "#H0011AABBCCDD,PUBL\n", "0011AABBCCDD"},
    };
    scripted::Script script;
    RealSession session(script);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.query);
        statusCheck(script.query(c.query, c.reply));
        char value[32] = {};
        EXPECT_EQ(
            ondris_GetAttributeViString(session.handle(), text("i1"), c.id, sizeof value, value),
            VI_SUCCESS);
        EXPECT_STREQ(value, c.value);
    }
    EXPECT_TRUE(script.pending().empty());
}

// Returns a copy, so a test can hand a callback the non-const pointer it asks for while the
// driver's table stays untouched.
KvAttrProperties recordOf(ViAttr id) {
    const auto table = ondri::records::recordsOf(ondris::kDescriptor);
    auto found = std::find_if(table.begin(), table.end(),
                              [id](const KvAttrProperties *r) { return r->attributeId == id; });
    EXPECT_NE(found, table.end());
    return **found;
}

// The rows swap the pairs: the number callback gets the record of a text address, the text
// callback that of the integer synch word. Calling the callbacks directly bypasses the typed
// setters.
TEST(OndrisHexCallbacks, RecordsOfAnotherTypeAreRefusedUnsent) {
    using Callback = ViStatus (*)(ViSession, ViConstString, KvAttrProperties *, void *);
    struct Case {
        const char *name;
        Callback callback;
        ViAttr record;
        const char *detail;
    } cases[] = {
        {"hex on a string", ondris_hex_WriteCallback, ONDRIS_ATTR_CONNECTION_ZARN_ADDRESS,
         "ondris_hex_WriteCallback only accepts type KV_VAL_INT32 and KV_VAL_INT64"},
        {"string on an integer", ondris_stringToHex_WriteCallback,
         ONDRIS_ATTR_CONNECTION_TEST_PACKET_SYNCH_WORD,
         "ondris_stringToHex_WriteCallback only accepts KV_VAL_STRING data types"},
    };
    scripted::Script script;
    RealSession session(script);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        KvAttrProperties record = recordOf(c.record);
        double value = 1.0;
        EXPECT_EQ(c.callback(session.handle(), "i1", &record, &value), KV_ERROR_TYPES_DO_NOT_MATCH);
        EXPECT_THAT(takeError(session.handle()), HasSubstr(c.detail));
    }
    EXPECT_TRUE(script.calls().empty());
}

} // namespace
