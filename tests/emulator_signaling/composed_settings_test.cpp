// The signaling commands of several values: payload-length lists, loopback channels, CTE
// antenna offsets and gains, AFH, the scenario routing and the AFH user channel set,
// stored per instance and answered as sent, checked value by value; the channel map; the
// dirty transmitter's stable value sets; and the loopback frequencies of the channel plan.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "signaling_helpers.h"

namespace zarnemu::test {
namespace {

// Sends multi-value settings as text over one SCPI connection and compares the replies with
// literal strings, so spelling, order and number of values all count. The connection is opened in
// SetUp and shared by the steps of a test, which makes the order of steps matter: a setting stays
// in force until it is overwritten or reset. Several tests also query a second instance to show
// that a setting did not leak. Refused commands are checked through the error queue and then by
// reading the old values back.
class SignalingComposedSettings : public EmulatorTest {
protected:
    void SetUp() override {
        EmulatorTest::SetUp();
        client = connect();
    }
    std::unique_ptr<ScpiClient> client;
};

// The 79 BR/EDR channels as a list.
std::string allChannels() {
    std::string every;
    // The comma goes in front of each number except the first, where k is 0. The result runs from
    // 0 to 78 without a trailing comma and can be compared directly with a reply.
    for (int k = 0; k < 79; ++k) every += (k ? "," : "") + std::to_string(k);
    return every;
}

// Splits at every comma, with no regard for quotes, so it suits plain number lists. The text
// 0,39,78 gives three fields, and an empty reply gives an empty vector.
std::vector<std::string> fields(const std::string &reply) {
    std::vector<std::string> out;
    std::stringstream stream(reply);
    for (std::string field; std::getline(stream, field, ',');) out.push_back(field);
    return out;
}

// Each case reads the default, writes a new value, reads it back, looks at a neighbouring instance
// and then resets. Some headers appear in two rows, which works only because the reset at the end
// of a row restores the default that the next row expects.
TEST_F(SignalingComposedSettings, StoredPerInstanceAndAnsweredAsSent) {
    // The sent and expected texts are separate because a reply may be normalised: ON,USER is
    // answered as 1,USER. The default is a std::string since the row for the AFH channel set
    // builds it at run time.
    struct Case {
        const char *root;
        const char *header;
        std::string before;
        const char *sent;
        const char *after;
    };
    // clang-format off
    const Case cases[] = {
        {"CONF", ":CONN:PACK:PLEN:BRAT",     "27,183,339",               "27,183,339",      "27,183,339"},
        {"CONF", ":CONN:PACK:PLEN:BRAT",     "27,183,339",               "0,100,7",         "0,100,7"},
        {"CONF", ":CONN:PACK:PLEN:EDR",      "54,367,679,83,552,1021",   "1,2,3,4,5,6",     "1,2,3,4,5,6"},
        {"CONF", ":RFS:CHAN:LOOP",           "0,0",                      "3,78",            "3,78"},
        {"CONF", ":RFS:AOFF:INP:CTE:LEN",    "0,0,0",                    "1.5,-3,0.25",     "1.5,-3,0.25"},
        {"CONF", ":RFS:AOFF:OUTP:CTE:LEN",   "0,0,0",                    "3,-0.5,0",        "3,-0.5,0"},
        {"CONF", ":RFS:GOFF:CTE:LEN:LE1M",   "0,0,0",                    "-20,6,1",         "-20,6,1"},
        {"CONF", ":RFS:GOFF:CTE:LEN:LE2M",   "0,0,0",                    "-1.5,2,3",        "-1.5,2,3"},
        {"CONF", ":RFS:AFH",                 "0,NORM",                   "ON,USER",         "1,USER"},
        {"CONF", ":RFS:AFH:UCH",             allChannels(),                   "2,5,7",           "2,5,7"},
        {"ROUT", ":SCEN:OTRX",               "RF1C,RX1,RF1C,TX1",        "RF1C,RX1,RF1O,TX1", "RF1C,RX1,RF1O,TX1"},
        {"ROUT", ":SCEN:OTRX",               "RF1C,RX1,RF1C,TX1",        "RFBC,RX4,RB18,TX4", "RFBC,RX4,RB18,TX4"},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.header) + " " + c.sent);
        const std::string query = sign(c.root, 7, c.header) + "?";
        EXPECT_EQ(client->query(query), c.before);
        client->write(sign(c.root, 7, c.header) + " " + c.sent);
        EXPECT_EQ(client->query(query), c.after);
        // Instance 8 is never written, so it must still show the default while instance 7 holds
        // the new value.
        EXPECT_EQ(client->query(sign(c.root, 8, c.header) + "?"), c.before) << "other instance";
        EXPECT_EQ(client->errors(), "");
        client->write("*RST");
        EXPECT_EQ(client->query(query), c.before) << "after *RST";
    }
}

// Runs every bad command first and checks the stored values only afterwards, so a single partly
// applied command among them would show up in the final queries.
TEST_F(SignalingComposedSettings, MalformedValuesAreRefusedAndChangeNothing) {
    // Stores a set that differs from the default of all 79 channels. Without it, a refused list
    // that wrongly reset the set would go unnoticed.
    client->write(sign("CONF", 1, ":RFS:AFH:UCH 1,2,3"));
    // The codes are the standard SCPI ones: -108 for a parameter too many, -109 for a missing one,
    // -121 for an invalid character in a number, -222 for a value out of range and -224 for an
    // illegal parameter value.
    struct Bad {
        const char *command;
        int code;
    };
    // clang-format off
    const Bad bad[] = {
        {"CONF:BLU:SIGN1:CONN:PACK:PLEN:BRAT 27,183,339,1",   -108},  // a fourth length
        {"CONF:BLU:SIGN1:CONN:PACK:PLEN:BRAT 27,184,339",     -222},  // DH3 holds 183 bytes
        {"CONF:BLU:SIGN1:CONN:PACK:PLEN:EDR 1,2,3,4,5",       -109},
        {"CONF:BLU:SIGN1:RFS:CHAN:LOOP 79,0",                 -222},
        {"CONF:BLU:SIGN1:RFS:AOFF:INP:CTE:LEN 3.5,0,0",       -222},
        {"CONF:BLU:SIGN1:RFS:GOFF:CTE:LEN:LE1M 0,0,6.5",      -222},
        {"CONF:BLU:SIGN1:RFS:AFH ON,AUTO",                    -224},
        {"ROUT:BLU:SIGN1:SCEN:OTRX RF1C,RX1,RF9X,TX1",        -224},
        {"CONF:BLU:SIGN1:RFS:AFH:UCH 2,79",                   -222},
        {"CONF:BLU:SIGN1:RFS:AFH:UCH 2,5,2",                  -224},  // a channel twice
        {"CONF:BLU:SIGN1:RFS:AFH:UCH",                        -109},
        {"CONF:BLU:SIGN1:CONN:BDAD:EUT #H12345G789012",       -121},  // not hexadecimal
        {"CONF:BLU:SIGN1:CONN:BDAD:EUT #H1234567890123",      -222},  // thirteen digits
        {"CONF:BLU:SIGN1:CONN:SYNW:LEN #H171764129",          -222},
        {"CALL:BLU:SIGN1:HCIC:SEND 256",                      -222},
    };
    // clang-format on
    for (const Bad &b : bad) {
        client->write(b.command);
        // The first four characters are the minus sign and three digits, which is enough because
        // each code in the table has that length. The message text is left unchecked.
        EXPECT_EQ(client->errors().substr(0, 4), std::to_string(b.code)) << b.command;
    }
    // A list of all 79 channels is the longest the command takes.
    const std::string every = allChannels();
    // This list has 80 entries, and its last one repeats channel 0. The expected -108 shows that
    // the excess count is reported in preference to the duplicate, which alone would give -224.
    client->write(sign("CONF", 1, ":RFS:AFH:UCH ") + every + ",0");
    EXPECT_EQ(client->errors().substr(0, 4), "-108");

    EXPECT_EQ(client->query(sign("CONF", 1, ":CONN:PACK:PLEN:BRAT?")), "27,183,339");
    EXPECT_EQ(client->query(sign("CONF", 1, ":RFS:AFH:UCH?")), "1,2,3");
    EXPECT_EQ(client->query(sign("ROUT", 1, ":SCEN:OTRX?")), "RF1C,RX1,RF1C,TX1");
    EXPECT_EQ(client->query(sign("CONF", 1, ":CONN:BDAD:EUT?")), "#H123456789012");
    // The same list without the extra entry has exactly 79 channels and must be accepted, which
    // fixes the upper bound as inclusive.
    client->write(sign("CONF", 1, ":RFS:AFH:UCH ") + every);
    EXPECT_EQ(client->query(sign("CONF", 1, ":RFS:AFH:UCH?")), every);
    EXPECT_EQ(client->errors(), "");
}

// The user set takes effect only when AFH is on and its mode is USER. The steps go through off, on
// with NORM, on with USER, and off with USER.
TEST_F(SignalingComposedSettings, TheChannelMapIsTheUserSetOnlyInUserMode) {
    const std::string map = sign("SENS", 2, ":CMAP?");
    // The set is stored while AFH is still off. It is not sent again later, so the USER step also
    // proves that it was kept.
    client->write(sign("CONF", 2, ":RFS:AFH:UCH 0,39,78"));
    EXPECT_EQ(fields(client->query(map)).size(), 79u) << "AFH off";
    client->write(sign("CONF", 2, ":RFS:AFH ON,NORM"));
    EXPECT_EQ(fields(client->query(map)).size(), 79u) << "the tester's own assessment";
    client->write(sign("CONF", 2, ":RFS:AFH ON,USER"));
    EXPECT_EQ(client->query(map), "0,39,78");
    EXPECT_EQ(fields(client->query(sign("SENS", 3, ":CMAP?"))).size(), 79u) << "other instance";
    // The mode stays USER here and only the switch goes off, which must be enough to bring back
    // the full map of 79 channels.
    client->write(sign("CONF", 2, ":RFS:AFH OFF,USER"));
    EXPECT_EQ(fields(client->query(map)).size(), 79u);
    EXPECT_EQ(client->errors(), "");
}

TEST_F(SignalingComposedSettings, DirtyTransmitterValueSetsFollowTheBurstType) {
    struct Case {
        const char *query;
        const char *set;
    };
    // The classic and LE offset sets differ only in their first three values. The other seven are
    // the same, so a mix-up shows at the start of the reply.
    const char *classicOffsets = "75000,14000,-2000,1000,52000,0,-56000,97000,-25000,3000";
    const char *leOffsets = "100000,19000,-3000,1000,52000,0,-56000,97000,-25000,3000";
    const char *classicTiming = "-20,-20,20,20,20,-20,-20,20,-20,20";
    const char *leTiming = "-50,-50,50,50,50,-50,-50,50,-50,50";
    const char *classicIndex = "0.28,0.3,0.29,0.32,0.33,0.34,0.29,0.31,0.28,0.35";
    const char *leIndex = "0.45,0.48,0.46,0.52,0.53,0.54,0.47,0.5,0.45,0.55";
    // The stable index stays within 0.495 to 0.505, a tenth of the spread of the LE set above,
    // which runs from 0.45 to 0.55.
    const char *stableIndex = "0.495,0.499,0.496,0.501,0.502,0.503,0.497,0.5,0.495,0.505";
    // clang-format off
    const Case cases[] = {
        {":FOFF:BRAT",              classicOffsets}, {":FOFF:EDR",               classicOffsets},
        {":FOFF:LEN",               leOffsets},      {":FOFF:NMOD:LEN:LRAN",     leOffsets},
        {":FOFF:TMOD:LEN:LE2M",     leOffsets},      {":STER:EDR",               classicTiming},
        {":STER:LEN:LE2M",          leTiming},       {":STER:NMOD:LEN:LE1M",     leTiming},
        {":MIND:BRAT",              classicIndex},   {":MIND:STAN:LEN",          leIndex},
        {":MIND:NMOD:LEN:LE2M",     leIndex},        {":MIND:STAN:TMOD:LEN:LRAN", leIndex},
        {":MIND:STAB:LEN:LRAN",     stableIndex},    {":MIND:STAB:TMOD:LEN:LE1M", stableIndex},
    };
    // clang-format on
    for (const Case &c : cases)
        EXPECT_EQ(client->query(sign("CONF", 4, std::string(":RFS:DTX:STAB") + c.query + "?")),
                  c.set)
            << c.query;
    EXPECT_EQ(client->errors(), "");
    // The burst types without a set of their kind have no query.
    for (const char *missing :
         {":MIND:EDR?", ":MIND:LEN?", ":MIND:STAB:BRAT?", ":MIND:STAB:NMOD:LEN:LE1M?"}) {
        // Sent with write rather than query because an undefined header, error -113, produces no
        // reply to read.
        client->write(sign("CONF", 4, std::string(":RFS:DTX:STAB") + missing));
        EXPECT_EQ(client->errors().substr(0, 4), "-113") << missing;
    }
}

// BR/EDR channels are 1 MHz apart starting at 2402 MHz, so channel 78 gives 2480 MHz and channel
// 10 gives 2412 MHz.
TEST_F(SignalingComposedSettings, LoopbackFrequenciesFollowTheBrEdrChannelPlan) {
    const std::string frequencies = sign("CONF", 5, ":RFS:FREQ:LOOP?");
    EXPECT_EQ(client->query(frequencies), "2402000000,2402000000");
    client->write(sign("CONF", 5, ":RFS:CHAN:LOOP 78,10"));
    EXPECT_EQ(client->query(frequencies), "2480000000,2412000000")
        << "received on the EUT's TX channel, sent on its RX channel";
    // LE channels are 2 MHz apart from the same base: 2402 + 2 * 20 = 2442 MHz. With the BR/EDR
    // spacing the reply would be 2422 MHz.
    client->write(sign("CONF", 5, ":RFS:CHAN:TMOD 20"));
    EXPECT_EQ(client->query(sign("CONF", 5, ":RFS:FREQ:TMOD?")), "2442000000") << "LE: 2 MHz";
    EXPECT_EQ(client->errors(), "");
}

} // namespace
} // namespace zarnemu::test
