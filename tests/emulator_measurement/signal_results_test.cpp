// The single-line results: unreliable with every value invalid before a run, the detected
// properties as the configured signal's short mnemonics, and READ of a PER result measuring.
#include <gtest/gtest.h>

#include <string>

#include "scpi_client.h"

namespace zarnemu::test {
namespace {

using SignalResults = EmulatorTest;

// Asks right after connecting, with no INIT or READ sent, so every reply has to be the one for a
// missing run. The leading 1 is the reliability field, followed by one placeholder per value. The
// TRX:ACP result answers NAV where the others answer INV, so the two must not be merged.
TEST_F(SignalResults, BeforeAnyRunEveryValueIsInvalid) {
    auto client = connect();
    const std::pair<const char *, const char *> cases[] = {
        {"FETC:BLU:MEAS1:ISIG:ADET:PTYP:BRAT?", "1,INV"},
        {"FETC:BLU:MEAS1:MEV:MOD:BRAT:YIEL?", "1,INV,INV,INV"},
        {"FETC:BLU:MEAS1:RXQ:ADET:AADD?", "1,INV"},
        {"FETC:BLU:MEAS1:TRX:SPOT?", "1,INV"},
        {"FETC:BLU:MEAS1:TRX:ACP?", "1,NAV,NAV"},
        {"FETC:BLU:MEAS1:DTM:RXQ:SEAR:PER:LEN:LRAN?", "1,INV,INV"},
        {"CALC:BLU:MEAS1:DTM:RXQ:PER:LEN:LE2M?", "1,INV,INV"},
    };
    // The whole reply is compared, so a missing or extra value fails as well as a wrong one.
    for (const auto &[query, reply] : cases) EXPECT_EQ(client->query(query), reply) << query;
    EXPECT_EQ(client->errors(), "");
}

TEST_F(SignalResults, DetectedPropertiesAreTheConfiguredSignal) {
    auto client = connect();
    // The settings mix long and short spellings, such as RFCTe and ALTernating. The replies below
    // must come back in the short form, RFCT and ALT.
    for (const char *setting : {"PTYP:LEN:LE2M RFCTe", "PATT:LEN ALTernating", "PTYP:EDR E33P",
                                "FEC:LEN:LRAN S2", "CTE:LEN:LE2M:TYPE AOD2", "CTE:LEN:LE2M:UNIT 7"})
        client->write(std::string("CONF:BLU:MEAS2:ISIG:") + setting);
    // The *WAI holds back later commands until the run has finished, so the FETC queries read a
    // completed result.
    client->write("INIT:BLU:MEAS2:MEV;*WAI");
    const std::pair<const char *, const char *> cases[] = {
        {"PTYP:LEN:LE2M?", "0,RFCT"},     {"PATT:LEN?", "0,ALT"},
        {"PTYP:EDR?", "0,E33P"},          {"NOSL:EDR?", "0,3"}, // the off slots of E33P
        {"PLEN:EDR?", "0,552"},           {"COD:LEN:LRAN?", "0,S2"},
        {"CTE:LEN:LE2M:TYPE?", "0,AOD2"}, {"CTE:LEN:LE2M:UNIT?", "0,7"},
    };
    for (const auto &[node, reply] : cases)
        EXPECT_EQ(client->query(std::string("FETC:BLU:MEAS2:ISIG:ADET:") + node), reply) << node;
    EXPECT_EQ(client->errors(), "");
}

TEST_F(SignalResults, ReadOfAPerResultMeasuresAndCalculateJudgesItsLimit) {
    auto client = connect();
    client->write("CONF:BLU:MEAS3:DTM:RXQ:PER:LEV -96");
    // The limit of 50 lies below the 76.85 that the run gives, so the first verdict is ULEU.
    client->write("CONF:BLU:MEAS3:DTM:RXQ:LIM:MPER:LEN:LE1M 50");
    const std::string read = client->query("READ:BLU:MEAS3:DTM:RXQ:PER:LEN:LE1M?");
    EXPECT_EQ(read, "0,76.85,347");
    EXPECT_EQ(client->query("FETC:BLU:MEAS3:DTM:RXQ:PER:STAT?"), "RDY");
    EXPECT_EQ(client->query("CALC:BLU:MEAS3:DTM:RXQ:PER:LEN:LE1M?"), "0,ULEU,OK");
    // Only the limit changes here. The following CALC judges the stored result again without a new
    // run, and a limit that is off gives OK.
    client->write("CONF:BLU:MEAS3:DTM:RXQ:LIM:MPER:LEN:LE1M OFF");
    EXPECT_EQ(client->query("CALC:BLU:MEAS3:DTM:RXQ:PER:LEN:LE1M?"), "0,OK,OK");
    EXPECT_EQ(client->errors(), "");
}

} // namespace
} // namespace zarnemu::test
