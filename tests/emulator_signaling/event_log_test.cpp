// The signaling event log: every transition of an instance's connection, its generator and
// its measurements is an entry; LAST? reads the newest, ALL? all of them in order, and
// CLEan empties the log of one instance.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "signaling_helpers.h"

namespace zarnemu::test {
namespace {

class SignalingEventLog : public EmulatorTest {};

// The category and message of each entry of an ALL? reply.
std::vector<std::string> entries(const std::string &reply) {
    static const std::regex entry("\"\\d\\d:\\d\\d:\\d\\d\",(INFO|WARN|ERR|CONT),\"([^\"]*)\"");
    std::vector<std::string> out;
    for (std::sregex_iterator it(reply.begin(), reply.end(), entry), end; it != end; ++it)
        out.push_back((*it)[1].str() + " " + (*it)[2].str());
    return out;
}

TEST_F(SignalingEventLog, RecordsEachTransitionAndClearsPerInstance) {
    auto client = connect();
    EXPECT_EQ(client->query(sign("SENS", 2, ":ELOG:ALL?")), "\"\"");
    EXPECT_EQ(client->query(sign("SENS", 2, ":ELOG:LAST?")), "\"\"");
    client->write(sign("SOUR", 2, ":STAT ON"));
    client->write(sign("CALL", 2, ":CONN:ACT TMC"));
    ASSERT_EQ(waitFor(*client, sign("FETC", 2, ":CONN:STAT?"), "TCON"), "TCON");
    client->write(sign("SOUR", 4, ":STAT ON"));
    client->write(sign("INIT", 2, ":RXQ:BER"));
    const std::vector<std::string> expected = {"INFO Generator on",      "INFO BR/EDR state SBY",
                                               "INFO LE state SBY",      "INFO BR/EDR state TCNN",
                                               "INFO BR/EDR state TCON", "INFO BER started"};
    EXPECT_EQ(entries(client->query(sign("SENS", 2, ":ELOG:ALL?"))), expected);
    EXPECT_EQ(entries(client->query(sign("SENS", 2, ":ELOG:LAST?"))),
              std::vector<std::string>{"INFO BER started"});

    client->write(sign("CLE", 2, ":ELOG"));
    EXPECT_EQ(client->query(sign("SENS", 2, ":ELOG:ALL?")), "\"\"");
    EXPECT_EQ(entries(client->query(sign("SENS", 4, ":ELOG:ALL?"))).size(), 3u)
        << "instance 4 keeps its entries";
    EXPECT_EQ(client->errors(), "");
}

} // namespace
} // namespace zarnemu::test
