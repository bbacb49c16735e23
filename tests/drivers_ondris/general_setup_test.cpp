// General set-up, the EUT control interface and AFH: the interface set in the commands, the
// composed AFH commands and the channel lists, and the LE power-control state reply.
#include "config_cases.h"

using namespace ondristest;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Tests the general set-up, EUT control interface and AFH calls in both directions: the commands
// they send and the replies they take apart. Table rows run through run() or refuse(), with one
// literal command list or one refusal each. The readers are tested one by one, because their
// exchanges and outputs differ, and the expected traffic is queued before the calls in the order
// in which they are made. The LE power-control tests also pin how far the function gets, since a
// reply that cannot be split ends the call before its second status check.
class SetupTraffic : public ConfigTraffic {};

// Passed with an explicit count, and the count decides what is sent: 3 gives "2,5,7" and 1 gives
// "2" from the same array.
const ViInt32 kChannels[] = {2, 5, 7};

// clang-format off
const ConfigCase kSetup[] = {
    {"OperatingMode", [](ViSession io) { return ondris_ConfigureZARNOperatingMode(io, 2, 5); }, {"CONF:BLU:SIGN2:OPM LETM"}},
    {"PhyLe", [](ViSession io) { return ondris_ConfigurePHYLE(io, 2, 2); }, {"CONF:BLU:SIGN2:CONN:PHY:LEN LELR"}},
    {"PhyLeTestMode", [](ViSession io) { return ondris_ConfigurePHYLETestMode(io, 2, 1); }, {"CONF:BLU:SIGN2:TCON:PHY:LEN LE2M"}},
    {"AudioProfileRoles", [](ViSession io) { return ondris_ConfigureAudioProfileRoles(io, 2, 2, 1); }, {"CONF:BLU:SIGN2:AUD:PRFR ASIN", "CONF:BLU:SIGN2:AUD:ZARNR SLAV"}},
    {"LeLrCoding", [](ViSession io) { return ondris_ConfigureLELRCoding(io, 2, 1); }, {"CONF:BLU:SIGN2:CONN:FEC:LEN:LRAN S2"}},
    {"LeLrTestModeCoding", [](ViSession io) { return ondris_ConfigureLELRTestModeCoding(io, 2, 0); }, {"CONF:BLU:SIGN2:TCON:FEC:LEN:LRAN S8"}},
    {"StackDelay", [](ViSession io) { return ondris_ConfigureStackDelay(io, 2, 1, 100); }, {"CONF:BLU:SIGN2:DEL:PTIM 1", "CONF:BLU:SIGN2:DEL:TMOD 100"}},
    {"BrEdrInterface", [](ViSession io) { return ondris_ConfigureConnectionBREDRHWInterface(io, 2, 2); }, {"CONF:BLU:SIGN2:HWIN2 USB"}},
    {"LeInterface", [](ViSession io) { return ondris_ConfigureConnectionLEHWInterface(io, 3, 0); }, {"CONF:BLU:SIGN3:HWIN1 RS232"}},
    {"BrEdrSerial", [](ViSession io) { return ondris_ConfigureConnectionBREDR(io, 2, 12, 4, VI_FALSE, 2, 1); }, {"CONF:BLU:SIGN2:COMS2:BAUD B115K", "CONF:BLU:SIGN2:COMS2:COMP 4", "CONF:BLU:SIGN2:COMS2:ERES OFF", "CONF:BLU:SIGN2:COMS2:PAR EVEN", "CONF:BLU:SIGN2:COMS2:STOP S2"}},
    {"LeSerial", [](ViSession io) { return ondris_ConfigureConnectionLE(io, 2, 6, 1, VI_TRUE, 0, 0); }, {"CONF:BLU:SIGN2:COMS1:BAUD B96K", "CONF:BLU:SIGN2:COMS1:COMP 1", "CONF:BLU:SIGN2:COMS1:ERES ON", "CONF:BLU:SIGN2:COMS1:PAR NONE", "CONF:BLU:SIGN2:COMS1:STOP S1"}},
    {"BrEdrProtocol", [](ViSession io) { return ondris_ConfigureConnectionBREDRProtocol(io, 2, 1); }, {"CONF:BLU:SIGN2:COMS2:PROT CTSR"}},
    {"LeProtocol", [](ViSession io) { return ondris_ConfigureConnectionLEProtocol(io, 2, 0); }, {"CONF:BLU:SIGN2:COMS1:PROT XONX"}},
    {"BrEdrUsbDevice", [](ViSession io) { return ondris_ConfigureConnectionBREDRUSBDevice(io, 2, 7); }, {"CONF:BLU:SIGN2:USBS2:USBD 7"}},
    {"LeUsbDevice", [](ViSession io) { return ondris_ConfigureConnectionLEUSBDevice(io, 2, 0); }, {"CONF:BLU:SIGN2:USBS1:USBD 0"}},
    {"LeCommunicationProtocol", [](ViSession io) { return ondris_ConfigureConnectionLECommunicationProtocol(io, 2, 1); }, {"CONF:BLU:SIGN2:CPR TWO"}},
    {"ResetLeEut", [](ViSession io) { return ondris_ResetLEEUTUSBDevice(io, 2); }, {"CALL:BLU:SIGN2:LEN:RES"}},
    {"DelayAfterReset", [](ViSession io) { return ondris_ConfigureDelayAfterLEEUTReset(io, 2, 0.2); }, {"CONF:BLU:SIGN2:LEN:RES:DEL 0.2"}},
    {"HciByte", [](ViSession io) { return ondris_SendCustomHCIByte(io, 2, 0xFF); }, {"CALL:BLU:SIGN2:HCIC:SEND 255"}},
    {"IgnorePowerControlCapability", [](ViSession io) { return ondris_ConfigureEUTIgnorePowerControlCapability(io, 2, VI_TRUE); }, {"CONF:BLU:SIGN2:CONN:PCON:PCM:LES ON"}},
    {"TxPowerStepSize", [](ViSession io) { return ondris_ConfigureEUTTxPowerStepSize(io, 2, 10.0); }, {"CONF:BLU:SIGN2:CONN:PCON:SSIZ:LES 10"}},
    {"EutPowerControl", [](ViSession io) { return ondris_ConfigureEUTPowerControl(io, 2, 1); }, {"CONF:BLU:SIGN2:CONN:PCON:STEP:ACT:LES DOWN"}},
    {"AfhMode", [](ViSession io) { return ondris_ConfigureAFHMode(io, 1, VI_TRUE, 2); }, {"CONF:BLU:SIGN1:RFS:AFH ON,USER"}, Sent::Composed},
    {"AfhModeNonZeroStateIsOn", [](ViSession io) { return ondris_ConfigureAFHMode(io, 1, 7, 0); }, {"CONF:BLU:SIGN1:RFS:AFH ON,EUT"}, Sent::Composed},
    {"AfhModeOff", [](ViSession io) { return ondris_ConfigureAFHMode(io, 1, VI_FALSE, 1); }, {"CONF:BLU:SIGN1:RFS:AFH OFF,NORM"}, Sent::Composed},
    {"AfhUserChannels", [](ViSession io) { return ondris_ConfigureAFHUserChannels(io, 1, 3, kChannels); }, {"CONF:BLU:SIGN1:RFS:AFH:UCH 2,5,7"}, Sent::Composed},
    {"AfhFirstChannelOnly", [](ViSession io) { return ondris_ConfigureAFHUserChannels(io, 1, 1, kChannels); }, {"CONF:BLU:SIGN1:RFS:AFH:UCH 2"}, Sent::Composed},
};
// clang-format on

class SetupRows : public ConfigRows {};

// The interface number in the command follows from the function and not from an argument: the
// BR/EDR calls send HWIN2, COMS2 and USBS2, and the LE calls send HWIN1, COMS1 and USBS1. Changing
// one of a pair must leave the other's number alone. Enumerated arguments are table positions, so
// baud rate 12 is sent as B115K and 6 as B96K. The AFH state is a truth value, which is why 7 is
// sent as ON. Real numbers go out in short form, 10.0 as "10" and 0.2 as "0.2".
TEST_P(SetupRows, SendsItsCommands) { run(GetParam()); }

// The rows are named by their first field, which must be unique in the table because GoogleTest
// rejects duplicate test names.
INSTANTIATE_TEST_SUITE_P(Rows, SetupRows, testing::ValuesIn(kSetup), rowName);

// clang-format off
const RefusalCase kSetupRefusals[] = {
    {"AfhMode3", [](ViSession io) { return ondris_ConfigureAFHMode(io, 1, VI_TRUE, 3); }, KV_ERROR_INVALID_PARAMETER, "parameter no. 4 - 'Mode'"},
    {"AfhChannelsAboveOnePerChannel", [](ViSession io) { static const ViInt32 many[80] = {}; return ondris_ConfigureAFHUserChannels(io, 1, 80, many); }, KV_ERROR_INVALID_PARAMETER, "parameter no. 3 - 'Array Size'"},
    {"AfhChannelsEmpty", [](ViSession io) { return ondris_ConfigureAFHUserChannels(io, 1, 0, kChannels); }, KV_ERROR_INVALID_PARAMETER, "parameter no. 3 - 'Array Size'"},
    {"AfhChannelsNull", [](ViSession io) { return ondris_ConfigureAFHUserChannels(io, 1, 3, nullptr); }, KV_ERROR_INVALID_PARAMETER, "parameter no. 4 - 'Channels'"},
    {"StackDelayZero", [](ViSession io) { return ondris_ConfigureStackDelay(io, 1, 0, 1); }, KV_ERROR_INVALID_VALUE, "parameter no. 3 - 'Poll Timeout'"},
    {"LeSerialInstance17", [](ViSession io) { return ondris_ConfigureConnectionLE(io, 17, 0, 0, 0, 0, 0); }, KV_ERROR_INVALID_PARAMETER, "parameter no. 2 - 'Instance'"},
    {"AfhQueryNegativeSize", [](ViSession io) { ViInt32 c[1]; return ondris_QueryAFHUserChannels(io, 1, -1, c); }, KV_ERROR_INVALID_PARAMETER, "parameter no. 3 - 'Array Size'"},
};
// clang-format on

class SetupRefusals : public RefusalRows {};

// The array size is refused at both ends, at 0 and at 80, even though the pointer is valid; with a
// good size, a null pointer is refused as parameter 4. StackDelayZero has its bad value in the
// first of two settings, so the write log can still be empty. Had the second setting been the bad
// one, the first would have been sent already. That row returns the value status, while the others
// return the parameter status.
TEST_P(SetupRefusals, NameTheParameterBeforeAnythingIsSent) { refuse(GetParam()); }

// The prefix Rows can be used again here because it has to be unique within one suite and not
// across the file.
INSTANTIATE_TEST_SUITE_P(Rows, SetupRefusals, testing::ValuesIn(kSetupRefusals), refusalName);

TEST_F(SetupTraffic, ReadersReturnTheCheckAndTheCatalogs) {
    // Starts at -1 so that the expected 2, the table position of TOUT, can come only from the
    // reply.
    ViInt32 check = -1;
    char ports[32] = {}, devices[32] = {};
    expectAttributeQuery("CALL:BLU:SIGN2:CONN:CHEC:LEN?", "TOUT\n");
    // The port catalog has no interface number either: the call names LE, but the query uses plain
    // COMS and not COMS1.
    expectAttributeQuery("CONF:BLU:SIGN2:COMS:PORT:CAT?", "\"COM1\",\"COM2\"\n");
    // The USB catalog has no interface placeholder, though the call names the BR/EDR set.
    expectAttributeQuery("CONF:BLU:SIGN2:USBS:DEV:CAT?", "\"USB1\"\n");
    // Despite its name this call is a query: it sends the connection check and returns the result
    // through check.
    EXPECT_EQ(ondris_ConfigureConnectionLEViaUSB(io(), 2, &check), VI_SUCCESS) << error();
    EXPECT_EQ(ondris_QueryConnectionLEPorts(io(), 2, sizeof ports, ports), VI_SUCCESS) << error();
    EXPECT_EQ(ondris_QueryConnectionUSBEUT(io(), 2, sizeof devices, devices), VI_SUCCESS)
        << error();
    EXPECT_EQ(check, 2);
    EXPECT_THAT(ports, HasSubstr("COM2"));
    EXPECT_THAT(devices, HasSubstr("USB1"));
    EXPECT_TRUE(consumed());
}

TEST_F(SetupTraffic, AfhChannelsStoreAtMostArraySize) {
    ViInt32 channels[4] = {-1, -1, -1, -1};
    // Six channels arrive for an array of three. The surplus is dropped and the call still
    // succeeds.
    statusCheck(script.query("SENS:BLU:SIGN6:CMAP?", "0,1,2,3,4,5\n"));
    EXPECT_EQ(ondris_QueryAFHUserChannels(io(), 6, 3, channels), VI_SUCCESS) << error();
    // The fourth element lies beyond the size passed and must keep its -1, which shows that the
    // function does not write past the array size. No count is returned.
    EXPECT_THAT(channels, ElementsAre(0, 1, 2, -1));
    EXPECT_TRUE(consumed());
}

// The LE power-control state: the tables, the number words, and the status checks before
// and after the reply is split.
TEST_F(SetupTraffic, LePowerControlStateSplitsItsFourFields) {
    // The integers start at -9 because other queries use -1 for an unknown word, which would be
    // hard to tell from an output that was not written.
    ViInt32 flag = -9, state = -9;
    ViReal64 delta = 0, power = 0;
    statusCheck(script.query("SENS:BLU:SIGN2:EUT:PCON:STAT:LES?", "MAX,-3.5,NAN,OK\n"));
    // The second check comes after the split, so it is queued only where the reply has four usable
    // fields.
    statusCheck(script);
    EXPECT_EQ(ondris_QueryEUTPowerControlLEState(io(), 2, &flag, &delta, &power, &state),
              VI_SUCCESS)
        << error();
    EXPECT_EQ(flag, 2);
    EXPECT_EQ(delta, -3.5);
    // NAN in the reply becomes 9.91e37, the number SCPI uses for it. It is an ordinary double, so
    // it compares equal here, whereas an IEEE NaN would not, and callers must test for this value
    // instead of using isnan.
    EXPECT_EQ(power, 9.91e37);
    EXPECT_EQ(state, 1);
    EXPECT_TRUE(consumed());
}

TEST_F(SetupTraffic, LePowerControlStateWithThreeFieldsIsAnIncorrectResponse) {
    ViInt32 flag = -9, state = -9;
    ViReal64 delta = 0, power = 0;
    // A single check is queued, because the missing fourth field ends the call before the closing
    // one.
    statusCheck(script.query("SENS:BLU:SIGN2:EUT:PCON:STAT:LES?", "NONE,1,-20\n"));
    EXPECT_EQ(ondris_QueryEUTPowerControlLEState(io(), 2, &flag, &delta, &power, &state),
              ONDRIS_ERROR_INCORRECT_RESPONSE);
    // The three fields that did arrive are stored: NONE gives 0, then 1 and -20. The state keeps
    // its -9.
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(delta, 1.0);
    EXPECT_EQ(power, -20.0);
    EXPECT_EQ(state, -9);
    EXPECT_TRUE(consumed());
}

TEST_F(SetupTraffic, LePowerControlStateRefusesAWordForANumber) {
    ViInt32 flag = -9, state = -9;
    ViReal64 delta = 0, power = 0;
    // The second field must be a number or a known number word such as NAN, and "high" is neither.
    // As with the short reply, the closing check is not reached.
    statusCheck(script.query("SENS:BLU:SIGN2:EUT:PCON:STAT:LES?", "MIN,high,0,FAIL\n"));
    EXPECT_EQ(ondris_QueryEUTPowerControlLEState(io(), 2, &flag, &delta, &power, &state),
              ONDRIS_ERROR_INCORRECT_RESPONSE);
    EXPECT_THAT(error(), HasSubstr("Delta"));
    // Instance 0 is refused before a query is sent, so nothing is queued for it and the script
    // must still end consumed.
    EXPECT_EQ(ondris_QueryEUTPowerControlLEState(io(), 0, &flag, &delta, &power, &state),
              KV_ERROR_INVALID_PARAMETER);
    EXPECT_THAT(error(), HasSubstr("'instance'"));
    EXPECT_TRUE(consumed());
}

} // namespace
