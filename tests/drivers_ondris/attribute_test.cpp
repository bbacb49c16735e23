// The signaling attribute table at work: the repeated capabilities that its templates use,
// the EUT interface sets, and values that travel as mnemonics or are coerced to the
// measured channels.
#include "ondris_fixture.h"

using namespace ondristest;
using testing::HasSubstr;

namespace {

// Returns the capability names of an attribute as one comma-separated string, outermost first. It
// uses EXPECT because GoogleTest's ASSERT macros cannot be used in a function that returns a
// value; the zeroed buffer keeps the result a valid string after a failure.
std::string repCapIds(ViSession io, ViAttr id) {
    char ids[64] = {};
    EXPECT_EQ(ondris_GetAttributeRepeatedCapabilityIds(io, id, sizeof ids, ids), VI_SUCCESS);
    return ids;
}

std::string repCapIdNames(ViSession io, ViAttr id, const char *repCap) {
    // The longest list asked for, i1 to i16, takes 39 characters for the names and 15 for the
    // commas, so it fits with its terminator.
    char names[64] = {};
    EXPECT_EQ(
        ondris_GetAttributeRepeatedCapabilityIdNames(io, id, text(repCap), sizeof names, names),
        VI_SUCCESS);
    return names;
}

// The names listed here are those that selectors such as "i2,set1" are built from. Listing them
// reads the attribute table alone, so the script must record no calls.
TEST(OndrisRepeatedCapabilities, InstanceAndInterfaceSetLists) {
    scripted::Script script;
    Session session("Simulate=1");
    const ViSession io = session.handle();
    EXPECT_EQ(repCapIds(io, ONDRIS_ATTR_RF_POWER_TX_LEVEL), "instance");
    EXPECT_EQ(repCapIdNames(io, ONDRIS_ATTR_RF_POWER_TX_LEVEL, "instance"),
              "i1,i2,i3,i4,i5,i6,i7,i8,i9,i10,i11,i12,i13,i14,i15,i16");
    EXPECT_EQ(repCapIds(io, ONDRIS_ATTR_CONNECTION_BAUD_RATE), "instance,settings");
    EXPECT_EQ(repCapIdNames(io, ONDRIS_ATTR_CONNECTION_BAUD_RATE, "settings"), "set1,set2");

    char name[16] = {};
    // The index counts from 0, so 1 is set2, and 15 below is i16.
    EXPECT_EQ(ondris_GetAttributeRepCapName(io, ONDRIS_ATTR_CONNECTION_INTERFACE, text("settings"),
                                            1, sizeof name, name),
              VI_SUCCESS);
    EXPECT_STREQ(name, "set2");
    EXPECT_EQ(ondris_GetAttributeRepCapName(io, ONDRIS_ATTR_QUERY_SIGNALING_STATE, text("instance"),
                                            15, sizeof name, name),
              VI_SUCCESS);
    EXPECT_STREQ(name, "i16");
    EXPECT_TRUE(script.calls().empty());
}

// A verbatim command takes no selector: it has none to list.
TEST(OndrisRepeatedCapabilities, VerbatimRecordUsesNone) {
    scripted::Script script;
    Session session("Simulate=1");
    char names[64] = {};
    // VISA errors are negative, so this accepts any error without fixing which one. The buffer
    // must still be empty afterwards.
    EXPECT_LT(ondris_GetAttributeRepeatedCapabilityIdNames(session.handle(),
                                                           ONDRIS_ATTR_SYSTEM_VERSION,
                                                           text("instance"), sizeof names, names),
              VI_SUCCESS);
    EXPECT_STREQ(names, "");
}

// Each row sets an integer and expects the exact command. The selector fills the numbers in the
// template, "i16,set2" giving SIGN16 and COMS2, and the value becomes a mnemonic or a channel. A
// channel that is not measured is moved, not refused: 12 goes out as 11, 39 as 38 and 0 as 1, all
// with VI_SUCCESS, so a caller cannot tell from the status that the value changed.
TEST(OndrisAttributeValues, WritesOnTheWire) {
    struct Case {
        const char *name;
        const char *repCap;
        ViAttr id;
        ViInt32 value;
        const char *command;
    } cases[] = {
        {"LE interface set", "i2,set1", ONDRIS_ATTR_CONNECTION_INTERFACE, 2,
         "CONF:BLU:SIGN2:HWIN1 USB"},
        {"BR/EDR interface set", "i16,set2", ONDRIS_ATTR_CONNECTION_BAUD_RATE, 23,
         "CONF:BLU:SIGN16:COMS2:BAUD B4M"},
        {"action", "i1", ONDRIS_ATTR_SIGNALING_ACTION, 20, "CALL:BLU:SIGN1:CONN:ACT ADEN"},
        {"mnemonic from 1", "i1", ONDRIS_ATTR_CONNECTION_PACKETS_CTE_TYPE_LE, 4,
         "CONF:BLU:SIGN1:CONN:PACK:TYPE:CTE:LEN:LE1M AOA1"},
        {"measured channel", "i1", ONDRIS_ATTR_RF_MEASURED_CHANNEL_NORMAL_MODE_LE, 25,
         "CONF:BLU:SIGN1:RFS:NMOD:MCH:LEN 25"},
        {"channel 12 is not measured", "i1", ONDRIS_ATTR_RF_MEASURED_CHANNEL_NORMAL_MODE_LE, 12,
         "CONF:BLU:SIGN1:RFS:NMOD:MCH:LEN 11"},
        {"channel above the last", "i1", ONDRIS_ATTR_RF_MEASURED_CHANNEL_NORMAL_MODE_LE, 39,
         "CONF:BLU:SIGN1:RFS:NMOD:MCH:LEN 38"},
        {"channel below the first", "i1", ONDRIS_ATTR_RF_MEASURED_CHANNEL_NORMAL_MODE_LE, 0,
         "CONF:BLU:SIGN1:RFS:NMOD:MCH:LEN 1"},
        {"empty selector takes the first instance", "", ONDRIS_ATTR_STACK_DELAY_POLL_TIMEOUT, 100,
         "CONF:BLU:SIGN1:DEL:PTIM 100"},
    };
    scripted::Script script;
    // Declared after the script, so it is destroyed first and the script outlives the session that
    // talks to it.
    RealSession session(script);
    for (const Case &c : cases) {
        // All rows share one session and one test, so the trace is what names the failing row.
        SCOPED_TRACE(c.name);
        statusCheck(script.write(c.command));
        EXPECT_EQ(ondris_SetAttributeViInt32(session.handle(), text(c.repCap), c.id, c.value),
                  VI_SUCCESS)
            << takeError(session.handle());
    }
    EXPECT_TRUE(script.pending().empty());
}

// The position belongs to the attribute, not to the word: HFC is 16 in the BR/EDR state table and
// 36 in the signaling state table. NAV reads as -1 with VI_SUCCESS.
TEST(OndrisAttributeValues, StateRepliesMapBackToTheirPosition) {
    struct Case {
        ViAttr id;
        const char *query;
        const char *reply;
        ViInt32 value;
    } cases[] = {
        {ONDRIS_ATTR_QUERY_SIGNALING_STATE, "ROUT:BLU:SIGN4:SCEN:STAT?", "A2SD\n", 42},
        {ONDRIS_ATTR_QUERY_SIGNALING_BR_EDR_STATE, "FETC:BLU:SIGN4:CONN:STAT?", "AENM\n", 46},
        {ONDRIS_ATTR_QUERY_SIGNALING_BR_EDR_STATE, "FETC:BLU:SIGN4:CONN:STAT?", "HFC\n", 16},
        {ONDRIS_ATTR_QUERY_SIGNALING_STATE, "ROUT:BLU:SIGN4:SCEN:STAT?", "HFC\n", 36},
        {ONDRIS_ATTR_QUERY_EUT_CAPABILITY_ENCRYPTION, "SENS:BLU:SIGN4:EUT:CAP:ENCR?", "NAV\n", -1},
        {ONDRIS_ATTR_QUERY_RX_QUALITY_PER_STATE, "FETC:BLU:SIGN4:RXQ:PER:STAT?", "RDY\n", 2},
    };
    scripted::Script script;
    RealSession session(script);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.query);
        statusCheck(script.query(c.query, c.reply));
        // None of the rows expects 99, so a getter that succeeds without storing anything is
        // caught.
        ViInt32 value = 99;
        EXPECT_EQ(ondris_GetAttributeViInt32(session.handle(), text("i4"), c.id, &value),
                  VI_SUCCESS);
        EXPECT_EQ(value, c.value);
    }
    EXPECT_TRUE(script.pending().empty());
}

// Covers four refusals: two by access direction, one for an integer without a mnemonic, and one
// for a real number above its limit. The session is a real one, so the empty call log at the end
// shows that the checks come before any traffic.
TEST(OndrisAttributeValues, AccessAndLimitsStopTheCallBeforeTheWire) {
    struct Case {
        const char *name;
        // Lambdas without captures convert to this pointer, so each row carries its own typed
        // call.
        ViStatus (*call)(ViSession);
        ViStatus status;
    } cases[] = {
        {"read-only state",
         [](ViSession io) {
             return ondris_SetAttributeViInt32(io, text("i1"), ONDRIS_ATTR_QUERY_SIGNALING_STATE,
                                               1);
         },
         KV_ERROR_ATTR_NOT_WRITABLE},
        {"write-only action",
         [](ViSession io) {
             ViInt32 value = 0;
             return ondris_GetAttributeViInt32(io, text("i1"), ONDRIS_ATTR_SIGNALING_ACTION,
                                               &value);
         },
         KV_ERROR_ATTR_NOT_READABLE},
        {"unknown mnemonic value",
         [](ViSession io) {
             return ondris_SetAttributeViInt32(io, text("i1"), ONDRIS_ATTR_AUDIO_SECURITY_MODE, 1);
         },
         KV_ERROR_INVALID_VALUE},
        {"above the limit",
         [](ViSession io) {
             return ondris_SetAttributeViReal64(io, text("i1"),
                                                ONDRIS_ATTR_RF_DTX_MODULATION_INDEX_BR, 0.45);
         },
         KV_ERROR_INVALID_VALUE},
    };
    scripted::Script script;
    RealSession session(script);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(session.handle()), c.status) << takeError(session.handle());
        // Clears the error of this row so that it cannot be reported for the next one; the
        // takeError above runs just when the expectation fails.
        takeError(session.handle());
    }
    EXPECT_TRUE(script.calls().empty());
}

} // namespace
