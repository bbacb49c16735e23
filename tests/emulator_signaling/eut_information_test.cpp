// The sense queries about the EUT: refused with -221 while the link they belong to has no
// connection; after an inquiry and a connection, answered with what the simulated EUT of
// --eut-address reports, the LE connection parameters it accepted and the audio link of the
// configured codec; the USB descriptor only while an interface set is a USB interface.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "signaling_helpers.h"

namespace zarnemu::test {
namespace {

// clang-format off
const char *const kClassicQueries[] = {
    ":EUT:INF:NAME?", ":EUT:INF:COMP?", ":EUT:INF:BDAD?", ":EUT:INF:VERS?", ":EUT:INF:CLAS?",
    ":EUT:CAP:ENCR?", ":EUT:CAP:PCON?", ":EUT:CAP:EPC?",  ":EUT:CAP:SCL?",  ":EUT:CAP:ACL?",
    ":EUT:CAP:SCO?",  ":EUT:CAP:PSAV?", ":EUT:CAP:CONN?", ":EUT:CAP:ESCO?", ":EUT:PCON:STAT?",
    ":EUT:PCON:STAT:GFSK?", ":EUT:PCON:STAT:DQPS?", ":EUT:PCON:STAT:DPSK?",
    ":EUT:PCON:STAT:LEG?",  ":CONN:AUD:LINF?"};
// Kept apart from the BR/EDR list because each link refuses its own queries: one can be connected
// while the other still answers with an error.
const char *const kLeQueries[] = {
    ":EUT:INF:LES?", ":EUT:CAP:LES?", ":EUT:CSET:LES?", ":EUT:PCON:STAT:LES?"};
// clang-format on

class SignalingEutInformation : public WithSimulatedEut {
protected:
    // The short delay lets transitions finish quickly. The generator must be on before connectEut,
    // since an inquiry is refused in state OFF.
    void SetUp() override {
        WithSimulatedEut::SetUp();
        client->write("EMUL:TIME:SIGN 1");
        client->write(sign("SOUR", 1, ":STAT ON"));
    }
    // Inquiry, then a connection to the EUT it found.
    void connectEut(const std::string &action) {
        // The argument is the link suffix. An empty string gives the headers :CONN:STAT? and
        // :CONN:ACT, and :LES gives :CONN:STAT:LES? and :CONN:ACT:LES.
        const std::string state = sign("FETC", 1, ":CONN:STAT") + (action.empty() ? "?" : ":LES?");
        client->write(sign("CALL", 1, ":CONN:ACT") + action + " INQ");
        // Standby means the inquiry is over. Sending CONN earlier would be refused, because the
        // link would still be in INQ.
        ASSERT_EQ(waitFor(*client, state, "SBY"), "SBY");
        client->write(sign("CALL", 1, ":CONN:ACT") + action + " CONN");
        ASSERT_EQ(waitFor(*client, state, "CONN"), "CONN");
    }
    // The error each query leaves, joined; a query that answers leaves its answer instead.
    std::string refusals(const char *const *queries, std::size_t count) {
        std::string all;
        for (std::size_t i = 0; i < count; ++i) {
            // Uses write because a refused query sends no reply. The error queue is read after
            // each query, so every line of the result belongs to one query.
            client->write(sign("SENS", 1, queries[i]));
            all += client->errors() + "\n";
        }
        return all;
    }
    std::string sense(const char *query) { return client->query(sign("SENS", 1, query)); }
};

// Builds the same layout as refusals, one line break after each entry, so that a mismatch shows
// which query behaved differently.
std::string repeated(const std::string &line, std::size_t count) {
    std::string all;
    for (std::size_t i = 0; i < count; ++i) all += line + "\n";
    return all;
}

const std::string kNoEut = "-221,\"Settings conflict;no EUT connected\"";

// Checks three stages: no link at all, BR/EDR only, and BR/EDR detached again. The middle stage
// shows that the LE queries look at their own link and not at whether some connection exists.
TEST_F(SignalingEutInformation, RefusedWhileTheLinkHasNoConnection) {
    EXPECT_EQ(refusals(kClassicQueries, std::size(kClassicQueries)),
              repeated(kNoEut, std::size(kClassicQueries)));
    EXPECT_EQ(refusals(kLeQueries, std::size(kLeQueries)), repeated(kNoEut, std::size(kLeQueries)));
    connectEut("");
    EXPECT_EQ(refusals(kLeQueries, std::size(kLeQueries)), repeated(kNoEut, std::size(kLeQueries)))
        << "a BR/EDR connection tells nothing of the LE link";
    client->write(sign("CALL", 1, ":CONN:ACT DET"));
    ASSERT_EQ(waitFor(*client, sign("FETC", 1, ":CONN:STAT?"), "SBY"), "SBY");
    // A count of 1 limits this to the first query of the list, as the full list was already
    // checked above.
    EXPECT_EQ(refusals(kClassicQueries, 1), kNoEut + "\n") << "detached";
}

TEST_F(SignalingEutInformation, BrEdrQueriesAnswerWhatTheFoundEutReports) {
    connectEut("");
    EXPECT_EQ(sense(":EUT:INF:NAME?"), "\"ZARNEMU EUT\"");
    EXPECT_EQ(sense(":EUT:INF:BDAD?"), "#H00AA12BB34CC") << "the EUT of --eut-address";
    EXPECT_EQ(sense(":EUT:INF:VERS?"), "\"5.2\",11,\"8713\"");
    EXPECT_EQ(sense(":EUT:CAP:ACL?"), "0,ON,ON,ON,ON,ON,ON");
    EXPECT_EQ(sense(":EUT:CAP:PSAV?"), "ON,ON,OFF");
    EXPECT_EQ(sense(":EUT:CAP:CONN?"), "0X00,P0,R1,ON,OFF,ON,ON,ON");
    EXPECT_EQ(sense(":EUT:PCON:STAT?"), "NNE,NOTS,NNE,NOTS,NNE,NOTS");
    EXPECT_EQ(sense(":EUT:PCON:STAT:DQPS?"), "NNE,NOTS");
    // The default codec is CVSD, with an SCO link, packet type HV1 and 8000 as the fourth field.
    // Switching to mSBC below must change all of these together, while the last field stays at
    // 64000.
    EXPECT_EQ(sense(":CONN:AUD:LINF?"), "CVSD,SCO,HV1,8000,64000");
    // Both settings are changed on the live connection, and the next query has to reflect them
    // without a reconnect.
    client->write(sign("CONF", 1, ":CONN:AUD:COD MSBC;:CONF:BLU:SIGN1:CONN:PACK:PTYP:ESCO 2EV3"));
    EXPECT_EQ(sense(":CONN:AUD:LINF?"), "MSBC,ESCO,2EV3,16000,64000") << "mSBC runs on eSCO";
    EXPECT_EQ(client->errors(), "");
    // Each query of the link answers something.
    for (const char *query : kClassicQueries) EXPECT_NE(sense(query), "") << query;
    EXPECT_EQ(client->errors(), "");
}

TEST_F(SignalingEutInformation, LeQueriesAnswerTheEutAndTheAcceptedParameters) {
    // The three parameters are set before connecting and must come back in the order interval,
    // timeout, latency as 80,2000,4, though they are sent in another order.
    client->write(sign("CONF", 1,
                       ":CONN:INT:LES 80;:CONF:BLU:SIGN1:CONN:SVT:LES 2000;"
                       ":CONF:BLU:SIGN1:CONN:SLAT:LES 4"));
    connectEut(":LES");
    EXPECT_EQ(sense(":EUT:INF:LES?"), "\"ZARNEMU EUT\",PUBL,ON,OFF,ON,OFF");
    EXPECT_EQ(sense(":EUT:CSET:LES?"), "80,2000,4");
    EXPECT_EQ(sense(":EUT:PCON:STAT:LES?"), "NONE,3,3,OK") << "one step up of 3 dB";
    // The step size drops to 2 and the direction turns to DOWN. The reply shows -2 and not 3 - 2 =
    // 1, so the values describe the configured step and are not a running sum.
    client->write(
        sign("CONF", 1, ":CONN:PCON:STEP:ACT:LES DOWN;:CONF:BLU:SIGN1:CONN:PCON:SSIZ:LES 2"));
    EXPECT_EQ(sense(":EUT:PCON:STAT:LES?"), "NONE,-2,-2,OK");
    client->write(sign("CONF", 1, ":CONN:PCON:STEP:ACT:LES MAX"));
    EXPECT_EQ(sense(":EUT:PCON:STAT:LES?"), "MAX,0,10,OK");
    // The prefix has 17 characters: 13 for the quoted name, then a comma, ON and another comma.
    // The rest of the reply is left open.
    EXPECT_EQ(sense(":EUT:CAP:LES?").substr(0, 17), "\"ZARNEMU EUT\",ON,");
    EXPECT_EQ(refusals(kClassicQueries, 1), kNoEut + "\n") << "the BR/EDR link stays idle";
}

// Never calls connectEut, so the USB queries depend only on the interface setting and not on a
// radio link. The refusal also has its own text, different from the one for a missing connection.
TEST_F(SignalingEutInformation, UsbDescriptorOnlyWithAUsbInterface) {
    const std::string product = sign("SENS", 1, ":USBD:INF:PROD?");
    client->write(product);
    EXPECT_EQ(client->errors(), "-221,\"Settings conflict;no USB EUT attached\"");
    client->write(sign("CONF", 1, ":HWIN1 USB"));
    EXPECT_EQ(client->query(product), "\"ZARNEMU EUT\"");
    // The contents of these fields are not fixed here. They only have to answer something and
    // leave no error.
    for (const char *field : {"DCL", "DPR", "DSUB", "IDPR", "IDV", "MAN", "SER"})
        EXPECT_NE(client->query(sign("SENS", 1, ":USBD:INF:") + field + "?"), "") << field;
    EXPECT_EQ(client->errors(), "");
}

} // namespace
} // namespace zarnemu::test
