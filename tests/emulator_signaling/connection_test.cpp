// The signaling connection state machines: the generator, inquiry finding the simulated
// EUT, paging, test mode and detach on BR/EDR and LE, the state queries, and actions the
// current state does not allow.
#include <gtest/gtest.h>

#include <string>

#include "signaling_helpers.h"

namespace zarnemu::test {
namespace {

// Drives the BR/EDR and LE links through their states with CALL actions and observes them with
// FETC queries. Each link has its own state, so tests that move one also check that the other
// stays put. Transient states such as INQ or CNN end by themselves after the emulated delay. They
// are therefore read in the same message as the action or held open by a long delay, while lasting
// states are awaited with waitFor. The generator has to be on first, because the links are OFF
// without it.
class SignalingConnection : public WithSimulatedEut {
protected:
    std::string classic(int instance = 1) {
        return client->query(sign("FETC", instance, ":CONN:STAT?"));
    }
    std::string le(int instance = 1) {
        return client->query(sign("FETC", instance, ":CONN:STAT:LES?"));
    }
    // Acts on the BR/EDR link only. The LE tests write their actions out with the LES suffix.
    void action(const std::string &mnemonic, int instance = 1) {
        client->write(sign("CALL", instance, ":CONN:ACT ") + mnemonic);
    }
    // Carries out an action and reads the BR/EDR state in the same program message, so
    // that the answer shows the state the action entered whatever the link delays.
    std::string actionThenState(const std::string &mnemonic, int instance = 1) {
        // The second header starts with a colon because a header after a semicolon otherwise
        // continues from the path of the previous one. The CALL itself returns nothing, so the
        // single reply is the state.
        return client->query(sign("CALL", instance, ":CONN:ACT ") + mnemonic + ";" +
                             sign(":FETC", instance, ":CONN:STAT?"));
    }
};

TEST_F(SignalingConnection, GeneratorSwitchesBothLinksBetweenOffAndStandby) {
    EXPECT_EQ(client->query(sign("FETC", 1, ":CONN:STAT:ALL?")), "OFF,OFF");
    EXPECT_EQ(client->query(sign("SOUR", 1, ":STAT?")), "0");
    client->write(sign("SOUR", 1, ":STAT ON"));
    EXPECT_EQ(client->query(sign("SOUR", 1, ":STAT?")), "1");
    // The first field of the ALL? reply is the generator and the second is the BR/EDR link. The LE
    // state is not part of it and has its own query.
    EXPECT_EQ(client->query(sign("FETC", 1, ":CONN:STAT:ALL?")), "ON,SBY");
    EXPECT_EQ(le(), "SBY");
    EXPECT_EQ(client->query(sign("FETC", 1, ":LEN:STAT?")), "IDLE");
    EXPECT_EQ(classic(2), "OFF") << "another instance keeps its generator off";
    client->write(sign("SOUR", 1, ":STAT OFF"));
    EXPECT_EQ(client->query(sign("FETC", 1, ":CONN:STAT:ALL?")), "OFF,OFF");
    EXPECT_EQ(client->query(sign("FETC", 1, ":LEN:STAT?")), "OFF");
    EXPECT_EQ(client->errors(), "");
}

// Walks the whole BR/EDR cycle: INQ back to SBY, CNN to CONN, TCNN to TCON, and DET back to SBY.
// The inquiry has to come first here, because the connection goes to the device it found.
TEST_F(SignalingConnection, InquiryConnectTestModeAndDetachOnBrEdr) {
    client->write(sign("SOUR", 1, ":STAT ON"));
    EXPECT_EQ(client->query(sign("CONF", 1, ":CONN:INQ:PTAR:CAT?")), "\"\"");
    EXPECT_EQ(actionThenState("INQ"), "INQ");
    EXPECT_EQ(waitFor(*client, sign("FETC", 1, ":CONN:STAT?"), "SBY"), "SBY");
    EXPECT_EQ(client->query(sign("CONF", 1, ":CONN:INQ:PTAR:CAT?")), "\"00AA12BB34CC\"");

    EXPECT_EQ(actionThenState("CONN"), "CNN");
    EXPECT_EQ(waitFor(*client, sign("FETC", 1, ":CONN:STAT?"), "CONN"), "CONN");
    EXPECT_EQ(client->query(sign("ROUT", 1, ":SCEN:STAT?")), "CONN");
    EXPECT_EQ(actionThenState("STM"), "TCNN");
    EXPECT_EQ(waitFor(*client, sign("FETC", 1, ":CONN:STAT?"), "TCON"), "TCON");
    EXPECT_EQ(client->query(sign("FETC", 1, ":CONN:STAT:ALL?")), "ON,TCON");
    EXPECT_EQ(le(), "SBY") << "the LE link is not touched";
    EXPECT_EQ(actionThenState("DET"), "DET");
    EXPECT_EQ(waitFor(*client, sign("FETC", 1, ":CONN:STAT?"), "SBY"), "SBY");
    EXPECT_EQ(client->errors(), "");
}

TEST_F(SignalingConnection, InquiryConnectAndDetachOnLe) {
    client->write(sign("SOUR", 3, ":STAT ON"));
    EXPECT_EQ(
        client->query(sign("CALL", 3, ":CONN:ACT:LES INQ;") + sign(":FETC", 3, ":CONN:STAT:LES?")),
        "INQ");
    EXPECT_EQ(waitFor(*client, sign("FETC", 3, ":CONN:STAT:LES?"), "SBY"), "SBY");
    EXPECT_EQ(client->query(sign("CONF", 3, ":CONN:INQ:PTAR:CAT:LES?")), "\"00AA12BB34CC\"");
    client->write(sign("CALL", 3, ":CONN:ACT:LES CONN"));
    EXPECT_EQ(waitFor(*client, sign("FETC", 3, ":CONN:STAT:LES?"), "CONN"), "CONN");
    // The counterpart of the check in the BR/EDR test: connecting on LE leaves the BR/EDR link in
    // standby.
    EXPECT_EQ(classic(3), "SBY");
    client->write(sign("CALL", 3, ":CONN:ACT:LES DET"));
    EXPECT_EQ(waitFor(*client, sign("FETC", 3, ":CONN:STAT:LES?"), "SBY"), "SBY");
    EXPECT_EQ(client->errors(), "");
}

// A page without an answer is not a command error. The link enters CNN as usual and falls back to
// SBY, and the failure appears only in the event log, while the error queue stays empty to the
// end.
TEST_F(SignalingConnection, PagingAnAddressThatDoesNotAnswerEndsInStandby) {
    client->write(sign("SOUR", 1, ":STAT ON"));
    client->write(sign("CONF", 1, ":CONN:BDAD:EUT #H001122334455"));
    EXPECT_EQ(actionThenState("CONN"), "CNN");
    EXPECT_EQ(waitFor(*client, sign("FETC", 1, ":CONN:STAT?"), "SBY"), "SBY");
    const std::string log = client->query(sign("SENS", 1, ":ELOG:ALL?"));
    // Searches for the entry instead of comparing the whole log, which also holds time stamps and
    // the state changes before it.
    EXPECT_NE(log.find("ERR,\"BR/EDR paging 001122334455: no answer\""), std::string::npos) << log;
    // The default EUT address pages the EUT directly, without an inquiry.
    client->write(sign("CONF", 1, ":CONN:BDAD:EUT #H00AA12BB34CC"));
    // TMC leads from standby straight to TCON, without the separate CONN and STM steps of the
    // other test.
    action("TMC");
    EXPECT_EQ(waitFor(*client, sign("FETC", 1, ":CONN:STAT?"), "TCON"), "TCON");
    EXPECT_EQ(client->errors(), "");
}

TEST_F(SignalingConnection, ActionsTheStateDoesNotAllowAreRefused) {
    struct Case {
        // An empty string means that no action precedes the refused one, so the state is then OFF
        // or SBY depending on the generator flag.
        const char *prepare; // actions that lead to the state, generator on first when set
        bool generatorOn;
        const char *action;
        const char *state;
    };
    // In the row with CONN and INQ, the first action starts paging and the state becomes CNN. The
    // inquiry is then refused with CNN in the message, and the state must still be CNN afterwards.
    const Case cases[] = {
        {"", false, "INQ", "OFF"},    {"", true, "DET", "SBY"},  {"", true, "SINQ", "SBY"},
        {"", true, "STM", "SBY"},     {"", true, "REC", "SBY"},  {"INQ", true, "CONN", "INQ"},
        {"CONN", true, "INQ", "CNN"}, {"", true, "EXEM", "SBY"},
    };
    // Set once ahead of the loop, so the cases rely on the delay outlasting the *RST that each of
    // them sends.
    client->write("EMUL:TIME:SIGN 60000"); // transient states last while the case looks
    for (const Case &c : cases) {
        SCOPED_TRACE(c.action);
        // The *OPC? reply is read before going on, so each case starts from a completed reset with
        // the generator off.
        client->write("*RST;*OPC?");
        ASSERT_EQ(client->readLine().value_or(""), "1");
        if (c.generatorOn) client->write(sign("SOUR", 1, ":STAT ON"));
        if (c.prepare[0]) action(c.prepare);
        action(c.action);
        // The message names both the refused action and the state, so a refusal for another reason
        // does not match.
        EXPECT_EQ(client->errors(), std::string("-221,\"Settings conflict;") + c.action +
                                        " not allowed in state " + c.state + "\"");
        // A refused action must leave the link where it was.
        EXPECT_EQ(classic(), c.state);
    }
    // After the reset the generator is off, so the LE link refuses its action by the same rule and
    // with the same wording.
    client->write("*RST;" + sign(":CALL", 1, ":CONN:ACT:LES TMC"));
    EXPECT_EQ(client->errors(), "-221,\"Settings conflict;TMC not allowed in state OFF\"");
}

TEST_F(SignalingConnection, TransitionsKeepNoOperationPendingAndEndWithTheGenerator) {
    client->write("EMUL:TIME:SIGN 60000");
    client->write(sign("SOUR", 1, ":STAT ON"));
    // The inquiry would last a minute with this delay, yet *OPC? answers at once. A script
    // therefore cannot use *OPC? to wait for a link state and has to poll the state instead.
    EXPECT_EQ(client->query(sign("CALL", 1, ":CONN:ACT INQ;*OPC?")), "1")
        << "an action is carried out by the instrument";
    EXPECT_EQ(classic(), "INQ");
    action("SINQ");
    EXPECT_EQ(classic(), "SBY");
    EXPECT_EQ(client->query(sign("CONF", 1, ":CONN:INQ:PTAR:CAT?")), "\"\"")
        << "an inquiry stopped early has found nothing";
    // Starts paging and switches the generator off before it can finish, which leaves a transition
    // that has to be dropped.
    action("TMC");
    client->write(sign("SOUR", 1, ":STAT OFF"));
    EXPECT_EQ(classic(), "OFF");
    client->write("EMUL:TIME:SIGN 0;" + sign(":SOUR", 1, ":STAT ON"));
    EXPECT_EQ(classic(), "SBY") << "the paging of the switched-off generator is gone";
    EXPECT_EQ(client->errors(), "");
}

} // namespace
} // namespace zarnemu::test
