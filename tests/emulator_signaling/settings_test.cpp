// The signaling settings: stored per instance and interface set, answered in the
// instrument's forms (short mnemonics, hexadecimal addresses, limits that ON/OFF switch),
// checked against their ranges, and back at their defaults after *RST.
#include <gtest/gtest.h>

#include <string>

#include "signaling_helpers.h"

namespace zarnemu::test {
namespace {

// Checks settings purely through the client: each test connects, sends configuration commands for
// an instance and compares the text answered to queries. State builds up within a test, so the
// order of writes matters: a later expectation may rest on a value left by an earlier write.
// Derived answers, such as a bit rate or a frequency, are compared with numbers that follow from
// the settings just sent.
class SignalingSettings : public EmulatorTest {};

TEST_F(SignalingSettings, StoredPerInstanceAndAnsweredInTheInstrumentsForms) {
    auto client = connect();
    struct Case {
        const char *header;
        const char *before;
        const char *sent;
        const char *after;
    };
    // What is sent and what is answered may differ in form: 2.5 returns as 2.50000000000E+00, a
    // single-quoted string in double quotes, and ON,10 as 1,10.
    const Case cases[] = {
        {":RFS:EATT:INP", "0", "12.5", "12.5"},
        {":CONN:BDAD:ZARN", "#H123456123456", "#H00AABBCCDDEE", "#H00AABBCCDDEE"},
        {":CONN:SYNW:LEN", "#H71764129", "#HFFFFFFFF", "#HFFFFFFFF"},
        {":RXQ:LIM:MBER:EDR", "1.00000000000E-02", "OFF", "OFF"},
        {":RXQ:SEAR:LIM:MPER:LEN:LRAN", "3.08000000000E+01", "2.5", "2.50000000000E+00"},
        {":RFS:DTX:SING:MIND:STAN:LEN:LRAN", "5.00000000000E-01", "0.45", "4.50000000000E-01"},
        {":CONN:PACK:PTYP:LENergy:LE1M", "RFPH", "RFCT", "RFCT"},
        {":CONN:PACK:PTYP:ESCO", "EV3", "2EV3", "2EV3"}, // a mnemonic that begins with a digit
        {":CONN:AUD:PINC", "\"0000\"", "'4711'", "\"4711\""},
        {":RXQ:IBL:LEN:LE2M", "0,0", "ON,10", "1,10"},
        {":RXQ:IQDR:ANTM:LIM:LEN:LE1M", "1,1,1", "OFF,ON,OFF", "0,1,0"},
        {":TMOD", "LOOP", "TXT", "TXT"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.header);
        EXPECT_EQ(client->query(sign("CONF", 7, c.header) + "?"), c.before);
        client->write(sign("CONF", 7, c.header) + " " + c.sent);
        EXPECT_EQ(client->query(sign("CONF", 7, c.header) + "?"), c.after);
        EXPECT_EQ(client->query(sign("CONF", 8, c.header) + "?"), c.before) << "other instance";
    }
    // ON switches a limit back on at the value it had.
    client->write(sign("CONF", 7, ":RXQ:LIM:MBER:EDR ON"));
    // The table left this limit OFF, so the default answered here shows that OFF hides the number
    // without erasing it.
    EXPECT_EQ(client->query(sign("CONF", 7, ":RXQ:LIM:MBER:EDR?")), "1.00000000000E-02");
    EXPECT_EQ(client->errors(), "");

    client->write("*RST");
    for (const Case &c : cases)
        EXPECT_EQ(client->query(sign("CONF", 7, c.header) + "?"), c.before) << c.header;
}

TEST_F(SignalingSettings, InterfaceSetsAreSeparateAndValuesAreChecked) {
    auto client = connect();
    // A unit after ";:" starts again at the root, so it needs the whole header; sign() prefixes
    // only the first.
    client->write(sign("CONF", 1, ":COMS2:BAUD B115K;:CONF:BLU:SIGN1:HWIN2 USB"));
    EXPECT_EQ(client->query(sign("CONF", 1, ":COMS2:BAUD?")), "B115K");
    EXPECT_EQ(client->query(sign("CONF", 1, ":COMS1:BAUD?")), "B96K");
    EXPECT_EQ(client->query(sign("CONF", 1, ":HWIN2?")), "USB");
    EXPECT_EQ(client->query(sign("CONF", 1, ":HWIN?")), "NONE") << "no suffix is set 1";
    EXPECT_EQ(client->errors(), "");

    struct Bad {
        const char *command;
        int code;
    };
    // -222 is data out of range, -224 an illegal parameter value and -114 a header suffix out of
    // range. Channel 79 is one past 78, which is accepted below.
    const Bad bad[] = {{":RXQ:PACK 0", -222},      {":RXQ:PACK:LEN 30001", -222},
                       {":RFS:CHAN:TXT 79", -222}, {":CONN:BTYP GFSK", -224},
                       {":COMS3:BAUD B96K", -114}, {":RXQ:IQC:LIM:LEN:LE1M:A0R 3.2,ON", -222}};
    for (const Bad &b : bad) {
        client->write(sign("CONF", 1, b.command));
        // Four characters hold the minus sign and three digits, leaving out the message text.
        EXPECT_EQ(client->errors().substr(0, 4), std::to_string(b.code)) << b.command;
    }
    EXPECT_EQ(client->query(sign("CONF", 1, ":RXQ:PACK?")), "1000")
        << "a refused value changes nothing";
}

TEST_F(SignalingSettings, TheA2dpBitRateFollowsTheSbcSettings) {
    auto client = connect();
    // An SBC frame here has 4 + 8 + 16*2*18/8 = 84 bytes for 128 samples, so 84*8*48000/128 =
    // 252000.
    EXPECT_EQ(client->query(sign("CONF", 2, ":CONN:AUD:A2DP:BITR?")), "252000")
        << "48 kHz, dual channel, 16 blocks, 8 sub-bands, bitpool 18";
    // Units without a leading colon stay under A2DP, so CHM to MAXB need no path.
    client->write(sign("CONF", 2, ":CONN:AUD:A2DP:SMPF SF16;CHM MONO;BLKL BL4;SUBB SB4;MAXB 8"));
    EXPECT_EQ(client->query(sign("CONF", 2, ":CONN:AUD:A2DP:BITR?")), "80000") << "mono";
    client->write(sign("CONF", 2, ":CONN:AUD:A2DP:CHM JST"));
    // The 4 flags and 4*8 bits round up to 5 bytes: 4 + 4 + 5 = 13 bytes per 16 samples at 16 kHz,
    // against 10 for mono.
    EXPECT_EQ(client->query(sign("CONF", 2, ":CONN:AUD:A2DP:BITR?")), "104000")
        << "joint stereo: two channels and a flag per sub-band";
    EXPECT_EQ(client->errors(), "");
}

TEST_F(SignalingSettings, ChannelsGiveTheirFrequencies) {
    auto client = connect();
    client->write(sign("CONF", 1, ":RFS:CHAN:TXT 78;:CONF:BLU:SIGN1:RFS:CHAN:DTM 39"));
    EXPECT_EQ(client->query(sign("CONF", 1, ":RFS:FREQ:TXT?")), "2480000000");
    // DTM channels lie 2 MHz apart, so 2402 + 2*39 meets TXT's 2402 + 78.
    EXPECT_EQ(client->query(sign("CONF", 1, ":RFS:FREQ:DTM?")), "2480000000");
    EXPECT_EQ(client->query(sign("CONF", 1, ":RFS:FREQ:TMOD?")), "2402000000");
}

} // namespace
} // namespace zarnemu::test
