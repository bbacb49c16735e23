// The RX-quality measurements of a signaling instance: the OFF/RUN/RDY states of all six,
// results that need their link, values that follow the configured packet count and the
// seed, and verdicts from the configured limits.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "signaling_helpers.h"

namespace zarnemu::test {
namespace {

// Starts RX-quality measurements, reads their results and has them judged against limits. INIT,
// STOP and ABOR move a measurement between OFF, RUN and RDY, READ runs one and returns its values,
// and FETC and CALC then work on that stored run. Results are valid only when the link they belong
// to is connected, so tests that look at values call connectBoth first. The first field of every
// result is the reliability, where 0 means valid values, and the field counts below include it.
class SignalingRxQuality : public EmulatorTest {
protected:
    // Brings instance 1 into a BR/EDR test-mode connection and an LE connection.
    void connectBoth(ScpiClient &client) {
        // The generator comes first because the actions are refused without it. The BR/EDR link is
        // started early and awaited last, so its paging can proceed during the LE steps. The LE
        // link does an inquiry before it connects.
        client.write(sign("SOUR", 1, ":STAT ON"));
        client.write(sign("CALL", 1, ":CONN:ACT TMC"));
        client.write(sign("CALL", 1, ":CONN:ACT:LES INQ"));
        ASSERT_EQ(waitFor(client, sign("FETC", 1, ":CONN:STAT:LES?"), "SBY"), "SBY");
        client.write(sign("CALL", 1, ":CONN:ACT:LES CONN"));
        ASSERT_EQ(waitFor(client, sign("FETC", 1, ":CONN:STAT:LES?"), "CONN"), "CONN");
        ASSERT_EQ(waitFor(client, sign("FETC", 1, ":CONN:STAT?"), "TCON"), "TCON");
    }
};

// Splits at commas and keeps the reliability as element 0, so value n of a result is found at
// index n.
std::vector<std::string> fields(const std::string &reply) {
    std::vector<std::string> out;
    std::stringstream in(reply);
    for (std::string field; std::getline(in, field, ',');) out.push_back(field);
    return out;
}

// These are inserted after :RXQ: in the INIT, STOP, ABOR and FETC headers, so one loop covers all
// the measurements.
const char *const kMeasurements[] = {"PER", "BER", "SEAR:BER", "SEAR:PER", "IQC", "IQDR"};

// Follows each measurement from OFF to RUN, then to RDY on STOP and back to OFF on ABOR. STOP and
// ABOR differ in the state they leave behind, so both are checked.
TEST_F(SignalingRxQuality, EachMeasurementRunsStopsAndAborts) {
    auto client = connect();
    client->write("EMUL:TIME:MEAS 600000"); // runs that do not end while the test looks
    for (const char *m : kMeasurements) {
        SCOPED_TRACE(m);
        const std::string node = std::string(":RXQ:") + m;
        EXPECT_EQ(client->query(sign("FETC", 5, node + ":STAT?")), "OFF");
        client->write(sign("INIT", 5, node));
        EXPECT_EQ(client->query(sign("FETC", 5, node + ":STAT?")), "RUN");
        EXPECT_EQ(client->query(sign("FETC", 6, node + ":STAT?")), "OFF") << "other instance";
        client->write(sign("STOP", 5, node));
        EXPECT_EQ(client->query(sign("FETC", 5, node + ":STAT:ALL?")), "RDY,INV,INV");
        client->write(sign("ABOR", 5, node));
        EXPECT_EQ(client->query(sign("FETC", 5, node + ":STAT?")), "OFF");
    }
    // The short time is needed for the *OPC? below, which waits until the run has ended. With the
    // earlier setting it would block for ten minutes.
    client->write("*RST;EMUL:TIME:MEAS 5"); // the reset ends the long runs
    client->write(sign("INIT", 5, ":RXQ:BER"));
    EXPECT_EQ(client->query("*OPC?"), "1") << "a run is an operation *OPC? waits for";
    EXPECT_EQ(client->query(sign("FETC", 5, ":RXQ:BER:STAT?")), "RDY");
    EXPECT_EQ(client->errors(), "");
}

// The reliability tells the two reasons for missing values apart: 1 when nothing has run yet and
// 19 when a run had no connection. The values read NAV after such a run, while the CALC verdicts
// read INV.
TEST_F(SignalingRxQuality, ResultsNeedARunAndTheirLink) {
    auto client = connect();
    EXPECT_EQ(client->query(sign("FETC", 1, ":RXQ:PER:LEN?")), "1,NAV,NAV") << "no run yet";
    EXPECT_EQ(client->query(sign("READ", 1, ":RXQ:PER:LEN?")), "19,NAV,NAV")
        << "a run without an LE connection";
    EXPECT_EQ(client->query(sign("CALC", 1, ":RXQ:PER:LEN?")), "19,INV,INV");
    EXPECT_EQ(fields(client->query(sign("READ", 1, ":RXQ:BER?"))).size(), 11u);
    EXPECT_EQ(client->query(sign("FETC", 1, ":RXQ:BER?")).substr(0, 7), "19,NAV,");
    EXPECT_EQ(client->errors(), "");
}

// Uses the fields by position: 1 is the error rate in percent, 4 the number of packets and 6 the
// number of bit errors.
TEST_F(SignalingRxQuality, BerFollowsThePacketCountAndTheSeed) {
    auto client = connect();
    connectBoth(*client);
    client->write(sign("CONF", 1, ":RXQ:PACK 5000"));
    const std::string reply = client->query(sign("READ", 1, ":RXQ:BER?"));
    std::vector<std::string> f = fields(reply);
    ASSERT_EQ(f.size(), 11u) << reply;
    EXPECT_EQ(f[0], "0");
    const double ber = std::stod(f[1]), packets = std::stod(f[4]), bitErrors = std::stod(f[6]);
    EXPECT_EQ(packets, 5000);
    // Recomputes the rate from the counts, with 27 payload bytes of 8 bits per packet. 5000
    // packets carry 1,080,000 bits, so one bit error is about 0.0000926 percent. The tolerance of
    // 0.00001 is well below that, so a miscount of a single bit fails.
    EXPECT_NEAR(ber, 100 * bitErrors / (packets * 27 * 8), 1e-5) << reply;
    EXPECT_GT(ber, 0);
    EXPECT_LT(ber, 0.1) << "a plausible EUT passes the default limit";
    EXPECT_EQ(client->query(sign("FETC", 1, ":RXQ:BER?")), reply) << "FETC reads the same run";
    // One verdict follows for each of the ten values behind the reliability.
    EXPECT_EQ(client->query(sign("CALC", 1, ":RXQ:BER?")), "0,OK,OK,OK,OK,OK,OK,OK,OK,OK,OK");

    // The same seed and sequence give the same reply; another seed another one.
    for (uint64_t seed : {1u, 2u}) {
        Options options;
        options.seed = seed;
        // A new server is started for each seed and a new client connects to it. The steps must
        // repeat those above exactly, since the reply is expected to depend on the sequence of
        // commands as well as on the seed.
        startServer(options);
        auto again = connect();
        connectBoth(*again);
        again->write(sign("CONF", 1, ":RXQ:PACK 5000"));
        const std::string replay = again->query(sign("READ", 1, ":RXQ:BER?"));
        if (seed == 1)
            EXPECT_EQ(replay, reply);
        else
            EXPECT_NE(replay, reply);
    }
}

// Takes one reading and then changes only the limit. Each CALC judges the same stored run, so a
// different verdict can come from nothing but the setting.
TEST_F(SignalingRxQuality, VerdictsComeFromTheConfiguredLimits) {
    auto client = connect();
    connectBoth(*client);
    client->write(sign("CONF", 1, ":RXQ:PACK:LEN 3000"));
    const std::vector<std::string> values = fields(client->query(sign("READ", 1, ":RXQ:PER:LEN?")));
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[2], "3000");
    const double per = std::stod(values[1]);
    // The rows below need a rate clearly above zero, so that half of it is still a meaningful
    // limit which the measured value exceeds.
    ASSERT_GT(per, 1);
    struct Case {
        std::string limit;
        const char *verdict;
    };
    // The order of the rows matters. A measured rate of 8, for example, passes a limit of 100 and
    // fails one of 4. OFF then lifts the limit, and ON has to bring back one that the value
    // exceeds.
    const Case cases[] = {
        {"100", "OK"}, {std::to_string(per / 2), "ULEU"}, {"OFF", "OK"}, {"ON", "ULEU"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.limit);
        client->write(sign("CONF", 1, ":RXQ:LIM:MPER:LEN ") + c.limit);
        EXPECT_EQ(client->query(sign("CALC", 1, ":RXQ:PER:LEN?")),
                  std::string("0,") + c.verdict + ",OK");
    }
    // The IQ coherency verdict compares its first value with the reference antenna limit.
    client->write(sign("READ", 1, ":RXQ:IQC:LEN:LE1M:A0R?"));
    // The values are not needed, but the reply must be taken off the connection, or the next query
    // would read it as its own answer.
    ASSERT_TRUE(client->readLine().has_value());
    // A limit of 0 is exceeded by any positive value, so the verdict is ULEU whatever the run
    // gave. The second setting keeps the 0 and only switches the limit off.
    client->write(sign("CONF", 1, ":RXQ:IQC:LIM:LEN:LE1M:A0R 0,ON"));
    EXPECT_EQ(client->query(sign("CALC", 1, ":RXQ:IQC:LEN:LE1M:A0R?")).substr(0, 7), "0,ULEU,");
    client->write(sign("CONF", 1, ":RXQ:IQC:LIM:LEN:LE1M:A0R 0,OFF"));
    EXPECT_EQ(client->query(sign("CALC", 1, ":RXQ:IQC:LEN:LE1M:A0R?")).substr(0, 5), "0,OK,");
    EXPECT_EQ(client->errors(), "");
}

TEST_F(SignalingRxQuality, EveryResultFamilyAnswersItsFieldCount) {
    auto client = connect();
    connectBoth(*client);
    struct Family {
        // Appended to both READ and CALC, so a family must support the two with the same number of
        // fields.
        const char *suffix;
        // Counts the values without the reliability, which is why the checks add 1. A PER result
        // with 2 values has 3 fields.
        std::size_t values;
    };
    const Family families[] = {
        {":RXQ:PER:LEN:LRAN", 2},           {":RXQ:PER:LEN:LE2M", 2},
        {":RXQ:PER:NMOD:LEN:LE1M", 2},      {":RXQ:PER:TMOD:LEN:LE1M", 8},
        {":RXQ:SEAR:PER:LEN", 10},          {":RXQ:SEAR:PER:NMOD:LEN:LE1M", 3},
        {":RXQ:SEAR:PER:TMOD:LEN:LE2M", 8}, {":RXQ:IQC:LEN:LE2M:A0R", 13},
        {":RXQ:IQC:LEN:LE1M:A2NR", 11},     {":RXQ:IQDR:LEN:LE2M:A3NR", 11},
        {":RXQ:IQDR:ANTM:LEN:LE1M", 3},
    };
    for (const Family &f : families) {
        SCOPED_TRACE(f.suffix);
        std::vector<std::string> read = fields(client->query(sign("READ", 1, f.suffix) + "?"));
        // Stops the test on a wrong count before the first field is accessed, as an empty reply
        // would have no element 0.
        ASSERT_EQ(read.size(), f.values + 1);
        EXPECT_EQ(read[0], "0");
        EXPECT_EQ(fields(client->query(sign("CALC", 1, f.suffix) + "?")).size(), f.values + 1);
    }
    std::vector<std::string> trace = fields(client->query("FETCh:BLU:SIGN1:RXQ:TRAC:IQC:A3NR?"));
    EXPECT_EQ(trace[0], "0");
    // The length of the trace is not pinned. It only has to hold at least two values behind the
    // reliability.
    EXPECT_GT(trace.size(), 2u);
    EXPECT_EQ(client->errors(), "");
}

} // namespace
} // namespace zarnemu::test
