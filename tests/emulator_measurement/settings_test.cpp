// Stored settings of the measurement instances: round trips in short and long form,
// independence of instances and list segments, values after *RST, refused values with
// their SCPI errors, and every setting taking back what its query answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "measurement/settings_table.h"
#include "scpi_client.h"

namespace zarnemu::test {
namespace {

// Settings are written and read back as text, with no measurement started. Reply strings are
// compared exactly, so number format, short forms and quotes are part of what is checked.
class MeasurementSettings : public EmulatorTest {};

struct RoundTrip {
    const char *set;   // the header and value, "<n>" standing for the instance
    const char *query; // the query, "<n>" likewise
    const char *reply;
};

// Works on its own copy of the text and replaces the first placeholder only; text without one
// comes back unchanged. "CONF:BLU:MEAS<n>:RFS:ENP?" with 16 gives "CONF:BLU:MEAS16:RFS:ENP?".
std::string forInstance(std::string text, int instance) {
    auto at = text.find("<n>");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(instance));
    return text;
}

TEST_F(MeasurementSettings, ValuesRoundTripPerInstanceInTheInstrumentsReplyFormat) {
    // Many rows send a value in another form than the reply: 2.48GHz is answered in hertz as
    // 2480000000, ALTernating as ALT, hex digits in capitals, single quotes as double ones, and
    // the number 2 given for a switch as 1.
    const RoundTrip cases[] = {
        {"CONF:BLU:MEAS<n>:RFS:ENP 10", "CONF:BLU:MEAS<n>:RFS:ENP?", "10"},
        {"CONFigure:BLUetooth:MEASurement<n>:RFSettings:UMARgin 5.5", "CONF:BLU:MEAS<n>:RFS:UMAR?",
         "5.5"},
        {"conf:blu:meas<n>:rfs:freq 2.48GHz", "CONF:BLU:MEAS<n>:RFS:FREQ?", "2480000000"},
        {"CONF:BLU:MEAS<n>:RFS:EATT -12.25", "CONF:BLU:MEAS<n>:RFSettings:EATTenuation?", "-12.25"},
        {"CONF:BLU:MEAS<n>:ISIG:BTYP LE", "CONF:BLU:MEAS<n>:ISIG:BTYP?", "LE"},
        {"CONF:BLU:MEAS<n>:ISIG:DMOD AUTO", "CONF:BLU:MEAS<n>:ISIG:DMOD?", "AUTO"},
        {"CONF:BLU:MEAS<n>:ISIG:PATT ALTernating", "CONF:BLU:MEAS<n>:ISIG:PATT?", "ALT"},
        {"CONF:BLU:MEAS<n>:ISIG:PTYP:LEN:LE2M RFPHytest", "CONF:BLU:MEAS<n>:ISIG:PTYP:LEN:LE2M?",
         "RFPH"},
        {"CONF:BLU:MEAS<n>:ISIG:ASYN ON", "CONF:BLU:MEAS<n>:ISIG:ASYN?", "1"},
        {"CONF:BLU:MEAS<n>:ISIG:LAP #Habcdef", "CONF:BLU:MEAS<n>:ISIG:LAP?", "#HABCDEF"},
        {"CONF:BLU:MEAS<n>:RXQ:SADD #Hffffffffffff", "CONF:BLU:MEAS<n>:RXQ:SADD?",
         "#HFFFFFFFFFFFF"},
        {"CONF:BLU:MEAS<n>:ISIG:PLEN:EDR 1021,1021,1021,1021,1021,1021",
         "CONF:BLU:MEAS<n>:ISIG:PLEN:EDR?", "1021,1021,1021,1021,1021,1021"},
        {"CONF:BLU:MEAS<n>:ISIG:OSL:BRAT 9,9,1", "CONF:BLU:MEAS<n>:ISIG:OSL:BRAT?", "9,9,1"},
        {"CONF:BLU:MEAS<n>:RFS:CTE:LEN:AOFF -3,0.5,3", "CONF:BLU:MEAS<n>:RFS:CTE:LEN:AOFF?",
         "-3,0.5,3"},
        {"CONF:BLU:MEAS<n>:DISP MEV, PVT", "CONF:BLU:MEAS<n>:DISP?", "MEV,PVT"},
        {"ROUT:BLU:MEAS<n>:SCEN:SAL RD8,RX4", "ROUT:BLU:MEAS<n>:SCEN:SAL?", "RD8,RX4"},
        {"CONF:BLU:MEAS<n>:RXQ:ROUT R43O,TX44", "CONF:BLU:MEAS<n>:RXQ:ROUT?", "R43O,TX44"},
        {"CONF:BLU:MEAS<n>:RXQ:ROUT:USAG:ALL R11,ON,OFF,2", "CONF:BLU:MEAS<n>:RXQ:ROUT:USAG:ALL?",
         "R11,1,0,1"},
        {"ROUT:BLU:MEAS<n>:SCEN:CSP 'Bluetooth Sig1'", "ROUT:BLU:MEAS<n>:SCEN:CSP?",
         "\"Bluetooth Sig1\""},
        {"CONF:BLU:MEAS<n>:MEV:RES:PVT OFF", "CONF:BLU:MEAS<n>:MEV:RES:PVT?", "0"},
        {"CONF:BLU:MEAS<n>:MEV:SACP:LEN:MEAS:MODE CH40", "CONF:BLU:MEAS<n>:MEV:SACP:LEN:MEAS:MODE?",
         "CH40"},
        {"TRIG:BLU:MEAS<n>:MEV:THR -12", "TRIG:BLU:MEAS<n>:MEV:THR?", "-12"},
        {"TRIGger:BLUetooth:MEASurement<n>:MEValuation:TOUT 167772.15",
         "TRIG:BLU:MEAS<n>:MEV:TOUT?", "167772.15"},
        {"CONF:BLU:MEAS<n>:COMS:BAUD B1M5", "CONF:BLU:MEAS<n>:COMS:BAUD?", "B1M5"},
        {"CONF:BLU:MEAS<n>:DTM:RXQ:SEAR:STEP 0.01", "CONF:BLU:MEAS<n>:DTM:RXQ:SEAR:STEP?", "0.01"},
    };
    auto client = connect();
    // 1 and 16 are the ends of the instance range and 3 lies between them. Instance 2 is left out
    // on purpose, because the check after the loop needs one that was never written.
    for (int instance : {1, 3, 16}) {
        for (const RoundTrip &c : cases) {
            // Only the query half of the message answers, so the reply is the stored value alone.
            EXPECT_EQ(
                client->query(forInstance(c.set, instance) + ";:" + forInstance(c.query, instance)),
                c.reply)
                << c.set << " on " << instance;
        }
    }
    EXPECT_EQ(client->errors(), "");
    // Instances not written keep their own values.
    EXPECT_EQ(client->query(
                  "CONF:BLU:MEAS2:RFS:ENP?;:CONF:BLU:MEAS2:ISIG:BTYP?;:ROUT:BLU:MEAS2:SCEN:SAL?"),
              "0;EDR;RF1C,RX1");
}

TEST_F(MeasurementSettings, ResetRestoresTheDefaults) {
    // Instance 4 is used throughout. Only some of these settings are changed before the reset; the
    // other rows pin down their defaults.
    const std::pair<const char *, const char *> defaults[] = {
        {"CONF:BLU:MEAS4:RFS:FREQ?", "2400000000"},
        {"CONF:BLU:MEAS4:ISIG:BTYP?", "EDR"},
        {"CONF:BLU:MEAS4:ISIG:BDAD?", "#H123456"},
        {"CONF:BLU:MEAS4:ISIG:LEN:SYNW?", "#H71764129"},
        {"CONF:BLU:MEAS4:ISIG:PATT:LEN?", "OTH"},
        {"CONF:BLU:MEAS4:ISIG:PLEN:LEN?", "37"},
        {"CONF:BLU:MEAS4:RFS:MMOD:NMOD:LEN?", "SING"},
        {"CONF:BLU:MEAS4:RFS:CTE:LEN:NANT?", "4"},
        {"CONF:BLU:MEAS4:MEV:SCO:PVT?", "10"},
        {"CONF:BLU:MEAS4:MEV:RES:DEVM?", "1"},
        {"TRIG:BLU:MEAS4:MEV:THR?", "-30"},
        {"CONF:BLU:MEAS4:MEV:LIST:COUN?", "3"},
        {"CONF:BLU:MEAS4:MEV:LIST:SEGM7:FREQ?", "2402000000"},
        {"CONF:BLU:MEAS4:MEV:LIST:SEGM7:PLEN?", "27"},
        {"CONF:BLU:MEAS4:COMS:BAUD?", "B96K"},
        {"CONF:BLU:MEAS4:COMS:PROT?", "NONE"},
        {"CONF:BLU:MEAS4:RXQ:AIND?", "37"},
        {"CONF:BLU:MEAS4:DTM:RXQ:SEAR:STAR?", "-70"},
        {"ROUT:BLU:MEAS4:SCEN:CSP?", "\"\""},
        {"ROUT:BLU:MEAS4:SCEN?", "SAL"},
    };
    auto client = connect();
    // Moves settings away from their defaults first, among them one of a list segment; without
    // this the reset could do nothing and still pass. BDAD continues below ISIG.
    client->write("CONF:BLU:MEAS4:RFS:FREQ 3e9;:CONF:BLU:MEAS4:ISIG:BTYP BR;BDAD "
                  "#H1;:CONF:BLU:MEAS4:MEV:LIST:SEGM7:FREQ 5e9");
    client->write(
        "ROUT:BLU:MEAS4:SCEN:CSP 'x';:TRIG:BLU:MEAS4:MEV:THR -1;:CONF:BLU:MEAS4:MEV:RES:DEVM OFF");
    // Confirms that naming a CSP source also selected that scenario, so the SAL expected after the
    // reset is a real change back.
    EXPECT_EQ(client->query("ROUT:BLU:MEAS4:SCEN?"), "CSP");
    client->write("*RST");
    for (const auto &[query, reply] : defaults) EXPECT_EQ(client->query(query), reply) << query;
    EXPECT_EQ(client->errors(), "");
}

TEST_F(MeasurementSettings, RefusedValuesQueueTheirErrorAndLeaveTheSettingAlone) {
    // Wrong values fall into classes: -222 for a number outside its range, -224 for an unknown
    // word, -109 and -108 for too few or too many parameters, -131 for a wrong unit. Some are
    // wrong only in their place: CH21 is accepted for BRAT but not for LEN, and the last SET gives
    // ten of its eleven parameters.
    const std::pair<const char *, const char *> cases[] = {
        {"CONF:BLU:MEAS1:RFS:FREQ 99999999", "-222,\"Data out of range;CONF:BLU:MEAS1:RFS:FREQ\""},
        {"CONF:BLU:MEAS1:RFS:UMAR -0.1", "-222,\"Data out of range;CONF:BLU:MEAS1:RFS:UMAR\""},
        {"CONF:BLU:MEAS1:RFS:MCH:LEN 37", "-222,\"Data out of range;CONF:BLU:MEAS1:RFS:MCH:LEN\""},
        {"CONF:BLU:MEAS1:ISIG:UAP #H100", "-222,\"Data out of range;CONF:BLU:MEAS1:ISIG:UAP\""},
        {"CONF:BLU:MEAS1:RXQ:SADD #H1000000000000",
         "-222,\"Data out of range;CONF:BLU:MEAS1:RXQ:SADD\""},
        {"CONF:BLU:MEAS1:ISIG:OSL:EDR 1,1,1,1,1,10",
         "-222,\"Data out of range;CONF:BLU:MEAS1:ISIG:OSL:EDR\""},
        {"CONF:BLU:MEAS1:ISIG:BTYP LE2",
         "-224,\"Illegal parameter value;CONF:BLU:MEAS1:ISIG:BTYP\""},
        {"CONF:BLU:MEAS1:MEV:SACP:LEN:MEAS:MODE CH21",
         "-224,\"Illegal parameter value;CONF:BLU:MEAS1:MEV:SACP:LEN:MEAS:MODE\""},
        {"CONF:BLU:MEAS1:MEV:LIST:SEGM1:CSCH S4",
         "-224,\"Illegal parameter value;CONF:BLU:MEAS1:MEV:LIST:SEGM1:CSCH\""},
        {"ROUT:BLU:MEAS1:SCEN:SAL RF1C", "-109,\"Missing parameter;ROUT:BLU:MEAS1:SCEN:SAL\""},
        {"CONF:BLU:MEAS1:ISIG:PLEN:BRAT 1,2",
         "-109,\"Missing parameter;CONF:BLU:MEAS1:ISIG:PLEN:BRAT\""},
        {"CONF:BLU:MEAS1:RFS:ENP", "-109,\"Missing parameter;CONF:BLU:MEAS1:RFS:ENP\""},
        {"CONF:BLU:MEAS1:RFS:ENP 1,2", "-108,\"Parameter not allowed;CONF:BLU:MEAS1:RFS:ENP\""},
        {"CONF:BLU:MEAS1:RFS:FREQ 2.4MV", "-131,\"Invalid suffix;CONF:BLU:MEAS1:RFS:FREQ\""},
        {"CONF:BLU:MEAS17:RFS:ENP 1",
         "-114,\"Header suffix out of range;CONF:BLU:MEAS17:RFS:ENP\""},
        {"CONF:BLU:MEAS1:MEV:LIST:SEGM49:FREQ 2e9",
         "-114,\"Header suffix out of range;CONF:BLU:MEAS1:MEV:LIST:SEGM49:FREQ\""},
        {"CONF:BLU:MEAS1:RFS:ENPX 1", "-113,\"Undefined header;CONF:BLU:MEAS1:RFS:ENPX\""},
        {"CONF:BLU:MEAS1:MEV:LIM:BRAT:DELT 99999,ON",
         "-222,\"Data out of range;CONF:BLU:MEAS1:MEV:LIM:BRAT:DELT\""},
        {"CONF:BLU:MEAS1:MEV:LIST:SEGM1:SET BR,DH1,P11,0,1,0,ON,0,1e9,NARR",
         "-109,\"Missing parameter;CONF:BLU:MEAS1:MEV:LIST:SEGM1:SET\""},
    };
    auto client = connect();
    for (const auto &[command, error] : cases) {
        client->write(command);
        // Exact equality means one error per command, and reading it leaves the queue empty for
        // the next case.
        EXPECT_EQ(client->errors(), error) << command;
    }
    // Four of the refused settings still hold their defaults. OSL:EDR was sent with five values
    // and then a 10 that is out of range, so one bad entry must keep the whole list from being
    // stored.
    EXPECT_EQ(client->query("CONF:BLU:MEAS1:RFS:FREQ?;UMAR?;:CONF:BLU:MEAS1:ISIG:BTYP?;OSL:EDR?"),
              "2400000000;0;EDR;1,3,5,1,3,5");
}

TEST_F(MeasurementSettings, ListSegmentsKeepTheirOwnValues) {
    auto client = connect();
    // Segments 1 and 48 are the ends of the range. An indexing mistake by one would show at one of
    // them or in segment 2, which is read below without having been written.
    client->write(
        "CONF:BLU:MEAS2:MEV:LIST:SEGM1:PTYP E35P;:CONF:BLU:MEAS2:MEV:LIST:SEGM48:PTYP RFCTe");
    client->write("CONF:BLU:MEAS2:MEV:LIST:SEGMent48:CSCHeme S8");
    EXPECT_EQ(client->query("CONF:BLU:MEAS2:MEV:LIST:SEGM1:PTYP?"), "E35P");
    EXPECT_EQ(client->query("CONF:BLU:MEAS2:MEV:LIST:SEGM48:PTYP?"), "RFCT");
    EXPECT_EQ(client->query("CONF:BLU:MEAS2:MEV:LIST:SEGM2:PTYP?"), "DH1");
    EXPECT_EQ(
        client->query("CONF:BLU:MEAS2:MEV:LIST:SEGM48:CSCH?;:CONF:BLU:MEAS2:MEV:LIST:SEGM1:CSCH?"),
        "S8;S2");
    // The same segment number in another instance is a separate setting and keeps its default.
    EXPECT_EQ(client->query("CONF:BLU:MEAS3:MEV:LIST:SEGM1:PTYP?"), "DH1");
    EXPECT_EQ(client->errors(), "");
}

TEST_F(MeasurementSettings, PacketErrorLimitIsSwitchedByOnOffAndSetByANumber) {
    auto client = connect();
    const std::string limit = "CONF:BLU:MEAS1:DTM:RXQ:LIM:MPER:LEN:LE2M";
    EXPECT_EQ(client->query(limit + "?"), "OFF");
    client->write(limit + " ON");
    // ON brings no number with it, so the limit that was stored all along appears, here its
    // default of 30.8.
    EXPECT_EQ(client->query(limit + "?"), "30.8");
    client->write(limit + " 12.5");
    EXPECT_EQ(client->query(limit + "?"), "12.5");
    client->write(limit + " OFF");
    EXPECT_EQ(client->query(limit + "?"), "OFF");
    client->write(limit + " ON");
    // 12.5 and not 30.8: OFF hides the number in the reply but leaves it stored.
    EXPECT_EQ(client->query(limit + "?"), "12.5"); // switching keeps the limit
    // The LE 1M limit has its own switch, which the commands for LE 2M must not touch.
    EXPECT_EQ(client->query("CONF:BLU:MEAS1:DTM:RXQ:LIM:MPER:LEN:LE1M?"), "OFF");
    client->write(limit + " 100.1");
    EXPECT_EQ(client->errors(), "-222,\"Data out of range;" + limit + "\"");
}

// Every stored setting, on a segment where it has one, takes back its own reply: the
// reply format and the parameter rules of each row agree.
TEST_F(MeasurementSettings, EverySettingAcceptsWhatItsQueryAnswers) {
    auto client = connect();
    // Runs over the table of settings itself, so a new row is covered without a change here. A row
    // whose reply its own parameter rules refuse fails this test.
    for (const measurement::Setting &setting : measurement::settingsTable()) {
        std::string header = measurement::shortForm(setting.header);
        // 5 lies within both ranges, so it can stand for the instance and for the segment. Headers
        // without a segment simply do not contain the second placeholder.
        for (const char *placeholder : {"<1..16>", "<1..48>"}) {
            auto at = header.find(placeholder);
            if (at != std::string::npos) header.replace(at, std::string(placeholder).size(), "5");
        }
        // No setting was written before its first query, so this is the default. It must not be
        // empty, since it becomes the parameter of the command below.
        std::string reply = client->query(header + "?");
        ASSERT_FALSE(reply.empty()) << header;
        // Set, query and error check go out as one message. If the header is
        // CONF:BLU:MEAS5:RFS:ENP and its reply 0, the expected answer is 0;0,"No error", which
        // requires both an unchanged value and an accepted command.
        EXPECT_EQ(client->query(header + " " + reply + ";:" + header + "?;:SYST:ERR?"),
                  reply + ";0,\"No error\"")
            << header;
    }
}

} // namespace
} // namespace zarnemu::test
