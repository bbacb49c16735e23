// EUT information and capability queries: each sense reply split into its outputs through
// its tables, the status of a missing field, the integer and Boolean arrays, and the
// attribute readers.
#include "config_cases.h"

using namespace ondristest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StrEq;

namespace {

// Feeds scripted replies to the EUT queries and compares the outputs with what the reply fields
// should become. A test queues its exchanges, makes the call, then checks the status and the
// outputs, and most end by asking whether the script was consumed. Outputs usually start at a
// value the reply cannot produce, so a field that was not stored stands out. Sense queries go
// through expectSense, attribute reads use the fixture's own helper, and the last test opens its
// own session instead of using the script.
class EutTraffic : public TrafficTest {
protected:
    // A sense query and its reply, then the function's status check.
    void expectSense(const std::string &command, const std::string &reply) {
        // The check is queued directly behind the reply, matching a function that checks the
        // status once after its query. A query with a different exchange has to be scripted by
        // hand.
        statusCheck(script.query(command, reply));
    }
};

// ON, OFF and NAV become 1, 0 and -1, so these outputs have three states and must not be tested as
// plain true or false.
TEST_F(EutTraffic, PowerSavingModesAreSupportFlags) {
    ViInt32 hold = 9, sniff = 9, park = 9;
    expectSense("SENS:BLU:SIGN2:EUT:CAP:PSAV?", "ON,OFF,NAV\n");
    EXPECT_EQ(ondris_QueryEUTPowerSavingModes(io(), 2, &hold, &sniff, &park), VI_SUCCESS)
        << error();
    EXPECT_EQ(hold, 1);
    EXPECT_EQ(sniff, 0);
    EXPECT_EQ(park, -1);
    EXPECT_TRUE(consumed());
}

TEST_F(EutTraffic, AclCapabilitiesStartWithTheFlowControlLag) {
    ViInt32 v[7] = {9, 9, 9, 9, 9, 9, 9};
    // The first field is a number rather than a flag, yet it may also be NAV, which gives -1. The
    // second reply below sends 4 in that place and must give 4.
    expectSense("SENS:BLU:SIGN1:EUT:CAP:ACL?", "NAV,ON,ON,OFF,ON,OFF,ON\n");
    EXPECT_EQ(
        ondris_QueryEUTACLCapabilities(io(), 1, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]),
        VI_SUCCESS)
        << error();
    EXPECT_THAT(v, ElementsAre(-1, 1, 1, 0, 1, 0, 1));
    expectSense("SENS:BLU:SIGN1:EUT:CAP:ACL?", "4,ON,ON,OFF,ON,OFF,ON\n");
    EXPECT_EQ(
        ondris_QueryEUTACLCapabilities(io(), 1, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]),
        VI_SUCCESS);
    // The other six fields are the same in both replies, so the lag is the one output worth
    // comparing again.
    EXPECT_EQ(v[0], 4);
    EXPECT_TRUE(consumed());
}

// A missing field keeps the outputs read before it and returns the query's own status.
TEST_F(EutTraffic, MissingFieldsReturnTheStatusOfTheirQuery) {
    ViInt32 v[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    // Three fields for eight outputs. The first three are stored as 1, 0, 1, and the other five
    // keep their 9.
    expectSense("SENS:BLU:SIGN1:EUT:CAP:SCO?", "ON,OFF,ON\n");
    EXPECT_EQ(ondris_QueryEUTSCOCapabilities(io(), 1, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                                             &v[6], &v[7]),
              ONDRIS_ERROR_INSTRUMENT_STATE);
    EXPECT_THAT(v, ElementsAre(1, 0, 1, 9, 9, 9, 9, 9));
    ViInt32 codec = 9, link = 9, packet = 9;
    ViReal64 rate = 0, data = 0;
    // This reply ends before the packet type. The status differs from the one of the SCO query
    // above for the same kind of gap, so callers cannot test for one common code.
    expectSense("SENS:BLU:SIGN1:CONN:AUD:LINF?", "MSBC,ESCO\n");
    EXPECT_EQ(ondris_QueryAudioLinkInfo(io(), 1, &codec, &link, &packet, &rate, &data),
              ONDRIS_ERROR_INCORRECT_RESPONSE);
    // The link type was stored before the gap was found, so an error return does not mean that the
    // outputs are untouched.
    EXPECT_EQ(link, 1);
    EXPECT_EQ(packet, 9);
    EXPECT_TRUE(consumed());
}

TEST_F(EutTraffic, AudioLinkRatesAreLeftUnchangedWhenAbsent) {
    ViInt32 codec = 9, link = 9, packet = 9;
    // The rates start at -1 because an absent rate is not an error: the reply has four fields, so
    // rate becomes 8000 and data keeps its -1.
    ViReal64 rate = -1, data = -1;
    expectSense("SENS:BLU:SIGN1:CONN:AUD:LINF?", "CVSD,SCO,3EV5,8000\n");
    EXPECT_EQ(ondris_QueryAudioLinkInfo(io(), 1, &codec, &link, &packet, &rate, &data), VI_SUCCESS)
        << error();
    EXPECT_EQ(codec, 0);
    EXPECT_EQ(link, 0);
    EXPECT_EQ(packet, 9);
    EXPECT_EQ(rate, 8000.0);
    EXPECT_EQ(data, -1.0);
    EXPECT_TRUE(consumed());
}

TEST_F(EutTraffic, PagingInformationReadsTheEncryptionAttributeLast) {
    ViInt32 v[9] = {};
    // Eight fields fill the first eight outputs: "0X02" is read as hexadecimal and gives 2, P1
    // gives 1, R0 gives 0, and the flags follow as 1, 0, 1, -1, 1.
    expectSense("SENS:BLU:SIGN2:EUT:CAP:CONN?", "0X02,P1,R0,ON,OFF,ON,NAV,ON\n");
    // The ninth output comes from a separate attribute read made after the sense query. Its NAV is
    // the final -1.
    expectAttributeQuery("SENS:BLU:SIGN2:EUT:CAP:ENCR?", "NAV\n");
    EXPECT_EQ(ondris_QueryEUTPagingInformation(io(), 2, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                                               &v[6], &v[7], &v[8]),
              VI_SUCCESS)
        << error();
    EXPECT_THAT(v, ElementsAre(2, 1, 0, 1, 0, 1, -1, 1, -1));
    EXPECT_TRUE(consumed());
}

TEST_F(EutTraffic, PowerControlStatesAlternateChangeAndLimit) {
    ViInt32 v[6] = {};
    // The words are read in pairs of change and limit, through two different tables. UP, NNE and
    // DOWN are changes and give 1, 0 and 2; MAX and NNM are limits and give 2 and 4. A word found
    // in no table gives -1 and does not fail the call.
    expectSense("SENS:BLU:SIGN1:EUT:PCON:STAT?", "UP,MAX,NNE,NNM,DOWN,other\n");
    EXPECT_EQ(ondris_QueryEUTPowerControlStates(io(), 1, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]),
              VI_SUCCESS)
        << error();
    EXPECT_THAT(v, ElementsAre(1, 2, 0, 4, 2, -1));
    ViInt32 change = 9, limit = 9;
    // MAX gives 3 as a change but gave 2 as a limit above, so a mix-up of the two tables would
    // show here. Type 1 selects the DQPS suffix.
    expectSense("SENS:BLU:SIGN1:EUT:PCON:STAT:DQPS?", "MAX,MIN\n");
    EXPECT_EQ(ondris_QueryEUTPowerControlState(io(), 1, 1, &change, &limit), VI_SUCCESS);
    EXPECT_EQ(change, 3);
    EXPECT_EQ(limit, 3);
    // No exchange is queued for type 3, which has to be refused before a query is sent.
    EXPECT_EQ(ondris_QueryEUTPowerControlState(io(), 1, 3, &change, &limit),
              KV_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(error(), HasSubstr("parameter no. 3 - 'Type'"));
    EXPECT_TRUE(consumed());
}

TEST_F(EutTraffic, SignalingInformationReadsItsSixFieldsInOrder) {
    // Eight bytes leave room for seven characters and the terminating null, so "Head, set 2" is
    // cut to "Head, s" and the call still succeeds.
    char name[8] = {};
    ViInt32 type = 9;
    ViBoolean gm[4] = {9, 9, 9, 9};
    expectSense("SENS:BLU:SIGN1:EUT:INF:LES?", "\"Head, set 2\",RSID,OFF,ON,NAV,OFF\n");
    EXPECT_EQ(ondris_QueryEUTSignalingInformation(io(), 1, sizeof name, name, &type, &gm[0], &gm[1],
                                                  &gm[2], &gm[3]),
              VI_SUCCESS)
        << error();
    // The quoted name may hold commas; it is cut to the buffer.
    EXPECT_THAT(name, StrEq("Head, s"));
    EXPECT_EQ(type, 3);
    // NAV comes out as 1 in these Boolean outputs, not as the -1 that the integer flags use.
    EXPECT_THAT(gm, ElementsAre(0, 1, 1, 0));
    EXPECT_TRUE(consumed());
}

TEST_F(EutTraffic, LeCapabilitiesStoreAtMostArraySizeAndCountThem) {
    char name[32] = {};
    ViBoolean results[3] = {9, 9, 9};
    ViInt32 returned = -1;
    // This query is scripted with its own helper and then a separate status check, because its
    // exchange is not the one expectSense sets up. The reply has five flags for an array of three.
    expectSynchronisedQuery("SENS:BLU:SIGN1:EUT:CAP:LES?", "\"Tag\",ON,OFF,ON,ON,ON\n");
    statusCheck(script);
    EXPECT_EQ(
        ondris_QueryEUTLESignalingCapabilities(io(), 1, sizeof name, name, 3, results, &returned),
        VI_SUCCESS)
        << error();
    EXPECT_THAT(name, StrEq("Tag"));
    EXPECT_THAT(results, ElementsAre(1, 0, 1));
    // The count is the number of flags stored, 3, and not the five that the reply held.
    EXPECT_EQ(returned, 3);
    EXPECT_TRUE(consumed());
}

TEST_F(EutTraffic, ESCOIsABooleanArray) {
    ViBoolean data[3] = {9, 9, 9};
    expectSense("SENS:BLU:SIGN1:EUT:CAP:ESCO?", "1,0\n");
    EXPECT_EQ(ondris_QueryEUTeSCO(io(), 1, 3, data), VI_SUCCESS) << error();
    // Two values arrive for three elements, and the last element keeps its 9. The function reports
    // no count, so a caller has to preset the array to notice a short reply.
    EXPECT_THAT(data, ElementsAre(1, 0, 9));
    EXPECT_TRUE(consumed());
}

TEST_F(EutTraffic, NormalModeSettingsAreTheFirstIntegers) {
    ViInt32 interval = 0, timeout = 0, latency = 0;
    expectSense("SENS:BLU:SIGN1:EUT:CSET:LES?", "24,72,4\n");
    EXPECT_EQ(ondris_QueryEUTNormalModeConnectionSettings(io(), 1, &interval, &timeout, &latency),
              VI_SUCCESS)
        << error();
    EXPECT_EQ(interval, 24);
    EXPECT_EQ(timeout, 72);
    EXPECT_EQ(latency, 4);
    expectSense("SENS:BLU:SIGN1:EUT:CSET:LES?", "6\n");
    EXPECT_EQ(ondris_QueryEUTNormalModeSettings(io(), 1, &interval, &timeout), VI_SUCCESS);
    EXPECT_EQ(interval, 6);
    // With one integer in the reply, the missing timeout replaces the earlier 72 with the integer
    // not-a-number, -2147483648. The cast is needed because 0x80000000 is an unsigned literal.
    EXPECT_EQ(timeout, static_cast<ViInt32>(0x80000000u));
    EXPECT_TRUE(consumed());
}

TEST_F(EutTraffic, DeviceInformationJoinsAttributesAndQueries) {
    char name[16] = {}, version[16] = {}, sub[16] = {}, company[16] = {}, address[16] = {};
    char major[16] = {}, minor[16] = {};
    expectAttributeQuery("SENS:BLU:SIGN1:EUT:INF:NAME?", "\"Headset\"\n");
    // The reply has three quoted fields. The first goes to version and the third to sub, whose
    // inner comma must not split it.
    expectSense("SENS:BLU:SIGN1:EUT:INF:VERS?", "\"5.2\",\"15\",\"0x2a,b\"\n");
    expectAttributeQuery("SENS:BLU:SIGN1:EUT:INF:COMP?", "\"Acme\"\n");
    // The "#H" prefix is dropped from the address, which leaves 12 digits and a null in the 16
    // bytes that the single size argument grants each buffer.
    expectAttributeQuery("SENS:BLU:SIGN1:EUT:INF:BDAD?", "#H0123456789AB\n");
    expectSense("SENS:BLU:SIGN1:EUT:INF:CLAS?", "AUDIO,HEADSET\n");
    EXPECT_EQ(ondris_QueryEUTDeviceInformation(io(), 1, 16, name, version, sub, company, address,
                                               major, minor),
              VI_SUCCESS)
        << error();
    EXPECT_THAT(version, StrEq("5.2"));
    EXPECT_THAT(sub, StrEq("0x2a,b"));
    EXPECT_THAT(company, HasSubstr("Acme"));
    EXPECT_THAT(address, StrEq("0123456789AB"));
    EXPECT_THAT(major, StrEq("AUDIO"));
    EXPECT_THAT(minor, StrEq("HEADSET"));
    EXPECT_TRUE(consumed());
}

TEST_F(EutTraffic, AttributeReadersReturnTheCapabilities) {
    ViInt32 power = 9, enhanced = 9;
    char text[8][16] = {};
    expectAttributeQuery("SENS:BLU:SIGN1:EUT:CAP:PCON?", "ON\n");
    expectAttributeQuery("SENS:BLU:SIGN1:EUT:CAP:EPC?", "NAV\n");
    EXPECT_EQ(ondris_QueryEUTPowerControl(io(), 1, &power, &enhanced), VI_SUCCESS) << error();
    EXPECT_EQ(power, 1);
    EXPECT_EQ(enhanced, -1);
    // The first failing descriptor ends the USB information: nothing after it is read.
    expectAttributeQuery("SENS:BLU:SIGN1:USBD:INF:DCL?", "\"E0\"\n");
    // The second descriptor's reply is complete. The failure comes from the status byte queued on
    // the next line.
    script.query("SENS:BLU:SIGN1:USBD:INF:DPR?", "\"01\"\n").query("*OPC?", "1\n");
    script.query("*STB?", "4\n");
    // VISA error codes are negative, so this accepts any error and does not pin the code.
    EXPECT_LT(ondris_QueryUSBInformation(io(), 1, 16, text[0], text[1], text[2], text[3], text[4],
                                         text[5], text[6], text[7]),
              VI_SUCCESS);
    EXPECT_THAT(text[0], HasSubstr("E0"));
    EXPECT_THAT(error(), HasSubstr("Supported Protocol"));
}

// Uses a session of its own, with no scripted replies. Both outputs start at 0 and must end as the
// integer not-a-number while the call still succeeds.
TEST(OndrisEutSimulation, NormalModeSettingsAreTheIntegerNotANumber) {
    Session session;
    ASSERT_EQ(session.status(), VI_SUCCESS);
    ViInt32 interval = 0, timeout = 0;
    EXPECT_EQ(ondris_QueryEUTNormalModeSettings(session.handle(), 1, &interval, &timeout),
              VI_SUCCESS);
    EXPECT_EQ(interval, static_cast<ViInt32>(0x80000000u));
    EXPECT_EQ(timeout, static_cast<ViInt32>(0x80000000u));
}

} // namespace
