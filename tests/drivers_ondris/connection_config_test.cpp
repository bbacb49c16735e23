// Connection configuration: the command of each export, the burst type's attribute, the
// composed payload-length lists, and the refusals (addresses, PIN code text, burst types)
// before anything is sent.
#include "config_cases.h"

using namespace ondristest;

namespace {

// Runs connection configuration calls against scripted traffic and compares what they send with
// literal command text. Rows that must succeed go through run(), which queues the expected
// exchanges before it makes the call, while rows that must be refused go through refuse(), which
// queues nothing and wants an empty write log. Cases that fit neither shape, such as a call that
// fails halfway or a reader with outputs, use this fixture directly and queue their own exchanges.
// Both ways share the fixture's session and script, so the traffic has to be queued before the
// call, in the order the call produces it.
class ConnectionTraffic : public ConfigTraffic {};

// The payload-length call takes a pointer without a count, so the array must hold as many elements
// as the burst type reads. Type 0 reads three, giving "27,183,339".
const ViInt32 kBrLengths[] = {27, 183, 339};
// Six elements for burst type 1. The repeated 1021 must appear twice in the command: the values go
// out by position, and duplicates are not merged.
const ViInt32 kEdrLengths[] = {54, 83, 367, 552, 1021, 1021};
// One element is enough for burst type 10, whose command carries a single length. The refusal row
// for type 7 passes it too, so that the list is valid there and the burst type is what gets
// refused.
const ViInt32 kLeLength[] = {255};

// clang-format off
const ConfigCase kConnection[] = {
    {"ZarnAddress", [](ViSession io) { return ondris_ConfigureConnectionZARNAddress(io, 2, "0123456789aB"); }, {"CONF:BLU:SIGN2:CONN:BDAD:ZARN #H0123456789aB"}},
    {"EutDefaultAddress", [](ViSession io) { return ondris_ConfigureConnectionEUTDefaultAddress(io, 2, "FFFFFFFFFFFF"); }, {"CONF:BLU:SIGN2:CONN:BDAD:EUT #HFFFFFFFFFFFF"}},
    {"AddressForPaging", [](ViSession io) { return ondris_ConfigureConnectionEUTAddressForPaging(io, 2, 3); }, {"CONF:BLU:SIGN2:CONN:PAG:PTAR 3"}},
    {"BurstType", [](ViSession io) { return ondris_ConfigureConnectionBurstType(io, 2, 1); }, {"CONF:BLU:SIGN2:CONN:BTYP EDR"}},
    {"PacketsTypeBr", [](ViSession io) { return ondris_ConfigureConnectionPacketsTypeBR(io, 2, 0); }, {"CONF:BLU:SIGN2:CONN:PACK:PTYP:BRAT DH1"}},
    {"PacketsTypeEsco", [](ViSession io) { return ondris_ConfigureConnectionPacketsTypeESCO(io, 2, 3); }, {"CONF:BLU:SIGN2:CONN:PACK:PTYP:ESCO 2EV3"}},
    {"PowerControl", [](ViSession io) { return ondris_ConfigureConnectionPowerControl(io, 2, 2); }, {"CONF:BLU:SIGN2:CONN:PCON:STEP:ACT MAX"}},
    {"SpeechCodec", [](ViSession io) { return ondris_ConfigureConnectionSpeechCodec(io, 2, 1); }, {"CONF:BLU:SIGN2:CONN:AUD:COD MSBC"}},
    {"PollPeriod", [](ViSession io) { return ondris_ConfigureConnectionPollPeriod(io, 2, 127); }, {"CONF:BLU:SIGN2:CONN:PPER 127"}},
    {"PollPeriodMinimum", [](ViSession io) { return ondris_ConfigureConnectionPollPeriodMinimum(io, 2, VI_FALSE); }, {"CONF:BLU:SIGN2:CONN:PPER:MIN OFF"}},
    {"Whitening", [](ViSession io) { return ondris_ConfigureConnectionWhitening(io, 2, VI_TRUE); }, {"CONF:BLU:SIGN2:CONN:WHIT ON"}},
    {"EpcMode", [](ViSession io) { return ondris_ConfigureConnectionEnhancedPowerControlMode(io, 2, 1); }, {"CONF:BLU:SIGN2:CONN:PCON:EPCM OFF"}},
    {"SynchWordAllBits", [](ViSession io) { return ondris_ConfigureConnectionTestPacketSynchWord(io, 2, 0x71764129u); }, {"CONF:BLU:SIGN2:CONN:SYNW:LEN #H71764129"}},
    {"SynchWordHighBit", [](ViSession io) { return ondris_ConfigureConnectionTestPacketSynchWord(io, 2, 0xF0000001u); }, {"CONF:BLU:SIGN2:CONN:SYNW:LEN #Hf0000001"}},
    {"TestModeAvailable", [](ViSession io) { return ondris_ConfigureConnectionTestModeAvailable(io, 2, VI_TRUE); }, {"CONF:BLU:SIGN2:TMOD:LEN ON"}},
    {"TestModePin", [](ViSession io) { return ondris_ConfigureConnectionTestModePIN(io, 2, 255); }, {"CONF:BLU:SIGN2:TCON:PINC:LEN 255"}},
    {"SendEnablePin", [](ViSession io) { return ondris_ConfigureConnectionTestModeSendEnablePIN(io, 2, VI_FALSE); }, {"CONF:BLU:SIGN2:TCON:SPIN:LEN OFF"}},
    {"WaitForCheckingMap", [](ViSession io) { return ondris_ConfigureConnectionWaitForCheckingMap(io, 2, 6); }, {"CONF:BLU:SIGN2:CONN:WFCM:LES:CCEN 6"}},
    {"AcceptorRole", [](ViSession io) { return ondris_ConfigureConnectionAudioAcceptorRole(io, 2, VI_TRUE); }, {"CONF:BLU:SIGN2:CONN:AUD:A2DP:ACCS ON"}},
    {"Paging", [](ViSession io) { return ondris_ConfigureConnectionPaging(io, 2, 2, 400, 24, 0, 22); }, {"CONF:BLU:SIGN2:CONN:PAG:PSRM R2", "CONF:BLU:SIGN2:CONN:SVT 400", "CONF:BLU:SIGN2:CONN:INQ:ILEN 24", "CONF:BLU:SIGN2:CONN:INQ:NOR 0", "CONF:BLU:SIGN2:CONN:PAG:TOUT 22"}},
    {"PagingLeCentral", [](ViSession io) { return ondris_ConfigureConnectionPagingLECentral(io, 2, 499, VI_FALSE, VI_TRUE); }, {"CONF:BLU:SIGN2:CONN:SLAT:LES 499", "CONF:BLU:SIGN2:CONN:IENC:LES:CCEN OFF", "CONF:BLU:SIGN2:CONN:RENC:LES:CCEN ON"}},
    {"AudioProfiles", [](ViSession io) { return ondris_ConfigureConnectionAudioProfiles(io, 2, "1234", 3, VI_TRUE); }, {"CONF:BLU:SIGN2:CONN:AUD:PINC '1234'", "CONF:BLU:SIGN2:CONN:AUD:SECM SEC3", "CONF:BLU:SIGN2:CONN:AUD:HFP:CAST ON"}},
    {"AudioVolumes", [](ViSession io) { return ondris_ConfigureConnectionAudioVolumes(io, 2, 0, 15); }, {"CONF:BLU:SIGN2:CONN:AUD:VOLC:MICG 0", "CONF:BLU:SIGN2:CONN:AUD:VOLC:SPE 15"}},
    {"PatternLe2M", [](ViSession io) { return ondris_ConfigureConnectionPacketsPattern(io, 2, 4, 4); }, {"CONF:BLU:SIGN2:CONN:PACK:PATT:LEN:LE2M PRBS9"}},
    {"PatternTestModeLongRange", [](ViSession io) { return ondris_ConfigureConnectionPacketsPattern(io, 2, 9, 5); }, {"CONF:BLU:SIGN2:TCON:PACK:PATT:LEN:LRAN ALT"}},
    {"CteLe2M", [](ViSession io) { return ondris_ConfigureConnectionCTESignalCharacteristic(io, 2, 5, 2, 20, 2); }, {"CONF:BLU:SIGN2:CONN:PACK:TYPE:CTE:LEN:LE2M AOD1", "CONF:BLU:SIGN2:CONN:PACK:UNIT:CTE:LEN:LE2M 20", "CONF:BLU:SIGN2:RFS:NANT:CTE:LEN 2"}},
    {"PayloadBr", [](ViSession io) { return ondris_ConfigureConnectionPacketsPayloadLength(io, 1, 0, kBrLengths); }, {"CONF:BLU:SIGN1:CONN:PACK:PLEN:BRAT 27,183,339"}, Sent::Composed},
    {"PayloadEdr", [](ViSession io) { return ondris_ConfigureConnectionPacketsPayloadLength(io, 3, 1, kEdrLengths); }, {"CONF:BLU:SIGN3:CONN:PACK:PLEN:EDR 54,83,367,552,1021,1021"}, Sent::Composed},
};
// clang-format on

class ConnectionRows : public ConfigRows {};

// The literal commands pin the tables as well as the order. PatternLe2M passes 4, 4 and expects
// the CONN branch with LE2M and PRBS9, while PatternTestModeLongRange passes 9, 5 and expects TCON
// with LRAN and ALT, so the burst type picks both the branch and the suffix. Paging turns 2, 400,
// 24, 0, 22 into five writes, starting with R2 and ending with the timeout 22. SynchWordHighBit
// uses 0xF0000001 to show that a word with its top bit set is sent as unsigned hex in lower case.
TEST_P(ConnectionRows, SendsItsCommands) { run(GetParam()); }

// A new table row becomes a test without further code. Its name becomes part of the test name, so
// it must be unique within the table and made of letters, digits or underscores, as GoogleTest
// requires.
INSTANTIATE_TEST_SUITE_P(Rows, ConnectionRows, testing::ValuesIn(kConnection), rowName);

// An LE payload length is one attribute, followed by the function's own status check.
TEST_F(ConnectionTraffic, LePayloadLengthIsTheFirstElementThenTheStatusCheck) {
    // Burst type 10 selects the TCON branch and the LE2M suffix. The check queued here belongs to
    // the attribute write itself.
    statusCheck(script.write("CONF:BLU:SIGN2:TCON:PACK:PLEN:LEN:LE2M 255"));
    // This second check is why the case is not a table row: Sent::Attributes queues no closing
    // check, and Sent::Composed queues no check for the single write.
    statusCheck(script);
    EXPECT_EQ(ondris_ConfigureConnectionPacketsPayloadLength(io(), 2, 10, kLeLength), VI_SUCCESS)
        << error();
    EXPECT_TRUE(consumed());
}

// A multi-value writer stops at the first refused value: the earlier settings are sent.
TEST_F(ConnectionTraffic, AudioLinkSetupStopsAtTheMaximumBitpool) {
    // The seven accepted values in argument order: 0 gives SBC, 3 gives SF48, 3 gives JST, 3 gives
    // BL16, 1 gives SB8, 1 gives SNR, and 18 is sent as a number. Nothing is queued for the eighth
    // value, 251, because it must be refused before it is sent.
    for (const char *command :
         {"CONF:BLU:SIGN1:CONN:AUD:A2DP:COD SBC", "CONF:BLU:SIGN1:CONN:AUD:A2DP:SMPF SF48",
          "CONF:BLU:SIGN1:CONN:AUD:A2DP:CHM JST", "CONF:BLU:SIGN1:CONN:AUD:A2DP:BLKL BL16",
          "CONF:BLU:SIGN1:CONN:AUD:A2DP:SUBB SB8", "CONF:BLU:SIGN1:CONN:AUD:A2DP:ALCM SNR",
          "CONF:BLU:SIGN1:CONN:AUD:A2DP:MINB 18"})
        expectAttributeWrite(command);
    // Counting the session as position 1 and the instance as position 2, the refused 251 stands at
    // position 10. The status is the one for a bad value, not the one for a bad parameter.
    EXPECT_EQ(ondris_ConfigureConnectionAudioLinkSetup(io(), 1, 0, 3, 3, 3, 1, 1, 18, 251),
              KV_ERROR_INVALID_VALUE);
    // The seven settings stay sent although the call fails, so a caller cannot take an error to
    // mean that nothing changed. For the same reason refuse() does not fit here, as it wants an
    // empty write log.
    EXPECT_TRUE(consumed());
    // Position 10 has no numbered parameter error of its own.
    EXPECT_THAT(error(), testing::HasSubstr("Maximum Bitpool"));
}

// The three exchanges are queued together, so the calls below must follow in the same order.
// Instance 4 shows up as SIGN4 in each query.
TEST_F(ConnectionTraffic, ReadersReturnTheAttributes) {
    // The starting values differ from the expected 37 and 328.5, so an output left unwritten makes
    // the test fail.
    ViInt32 length = 0;
    ViReal64 bitRate = 0;
    char catalog[64] = {};
    expectAttributeQuery("CONF:BLU:SIGN4:CONN:PACK:PLEN:LEN?", "37\n");
    expectAttributeQuery("CONF:BLU:SIGN4:CONN:AUD:A2DP:BITR?", "328.5\n");
    // The reply holds two quoted names with a comma between them. Finding the second one in the
    // buffer shows that the text is not cut at that comma.
    expectAttributeQuery("CONF:BLU:SIGN4:CONN:INQ:PTAR:CAT:LES?", "\"EUT 1\",\"EUT 2\"\n");
    EXPECT_EQ(ondris_QueryConnectionPacketsPayloadLengthLE(io(), 4, &length), VI_SUCCESS);
    EXPECT_EQ(ondris_QueryConnectionAudioA2DPBitRate(io(), 4, &bitRate), VI_SUCCESS);
    // The buffer size comes before the buffer. sizeof gives 64 here because catalog is an array in
    // this scope; on a pointer it would give the pointer's size.
    EXPECT_EQ(ondris_QueryConnectionTargetsForPagingLE(io(), 4, sizeof catalog, catalog),
              VI_SUCCESS);
    EXPECT_EQ(length, 37);
    EXPECT_DOUBLE_EQ(bitRate, 328.5);
    EXPECT_THAT(catalog, testing::HasSubstr("EUT 2"));
    EXPECT_TRUE(consumed());
}

// Shared by the four ZARN address rows. Positions count the session as 1 and the instance as 2,
// which makes the address number 3.
constexpr char kAddress3[] = "parameter no. 3 - 'ZARN Address'";

// clang-format off
const RefusalCase kConnectionRefusals[] = {
    {"AddressTooShort", [](ViSession io) { return ondris_ConfigureConnectionZARNAddress(io, 1, "12345612345"); }, KV_ERROR_INVALID_PARAMETER, kAddress3},
    {"AddressTooLong", [](ViSession io) { return ondris_ConfigureConnectionZARNAddress(io, 1, "1234561234567"); }, KV_ERROR_INVALID_PARAMETER, kAddress3},
    {"AddressNotHex", [](ViSession io) { return ondris_ConfigureConnectionZARNAddress(io, 1, "12345612345G"); }, KV_ERROR_INVALID_PARAMETER, kAddress3},
    {"AddressWithSeparators", [](ViSession io) { return ondris_ConfigureConnectionEUTDefaultAddress(io, 1, "12:34:56:78"); }, KV_ERROR_INVALID_PARAMETER, "'EUT Default Address'"},
    {"AddressEndsTheCommand", [](ViSession io) { return ondris_ConfigureConnectionEUTDefaultAddress(io, 1, "123456\n*RST;"); }, KV_ERROR_INVALID_PARAMETER, "'EUT Default Address'"},
    {"AddressNull", [](ViSession io) { return ondris_ConfigureConnectionZARNAddress(io, 1, nullptr); }, KV_ERROR_INVALID_PARAMETER, kAddress3},
    {"PinCodeWithQuote", [](ViSession io) { return ondris_ConfigureConnectionAudioProfiles(io, 1, "12\";*RST", 2, VI_FALSE); }, KV_ERROR_INVALID_PARAMETER, "parameter no. 3 - 'PIN Code'"},
    {"PinCodeWithLineFeed", [](ViSession io) { return ondris_ConfigureConnectionAudioProfiles(io, 1, "12\n34", 2, VI_FALSE); }, KV_ERROR_INVALID_PARAMETER, "parameter no. 3 - 'PIN Code'"},
    {"PatternNormalModeLe", [](ViSession io) { return ondris_ConfigureConnectionPacketsPattern(io, 1, 5, 0); }, KV_ERROR_INVALID_PARAMETER, "parameter no. 3 - 'Burst Type'"},
    {"PatternOutOfTable", [](ViSession io) { return ondris_ConfigureConnectionPacketsPattern(io, 1, 0, 6); }, KV_ERROR_INVALID_VALUE, "parameter no. 4 - 'Pattern'"},
    {"PayloadBurstType7", [](ViSession io) { return ondris_ConfigureConnectionPacketsPayloadLength(io, 1, 7, kLeLength); }, KV_ERROR_INVALID_PARAMETER, "parameter no. 3 - 'Burst Type'"},
    {"PayloadNullList", [](ViSession io) { return ondris_ConfigureConnectionPacketsPayloadLength(io, 1, 0, nullptr); }, KV_ERROR_INVALID_PARAMETER, "parameter no. 4 - 'Payload Length'"},
    {"CteType2", [](ViSession io) { return ondris_ConfigureConnectionCTESignalCharacteristic(io, 1, 2, 1, 2, 2); }, KV_ERROR_INVALID_PARAMETER, "parameter no. 3 - 'Burst And Measurement Type'"},
    {"PinCodeWithSingleQuote", [](ViSession io) { return ondris_ConfigureConnectionAudioProfiles(io, 1, "12'34", 2, VI_FALSE); }, KV_ERROR_INVALID_PARAMETER, "parameter no. 3 - 'PIN Code'"},
};
// clang-format on

class ConnectionRefusals : public RefusalRows {};

// The address rows separate the length rule from the digit rule. The texts of 11 and 13 characters
// fail on length, while "12345612345G" and the text with the line feed have the accepted 12
// characters and fail on their content. A PIN code is sent between single quotes, so a quote or
// line feed inside it would break the command text. An unsupported burst type returns the
// parameter status, but a pattern outside its table returns the value status.
TEST_P(ConnectionRefusals, NameTheParameterBeforeAnythingIsSent) { refuse(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Rows, ConnectionRefusals, testing::ValuesIn(kConnectionRefusals),
                         refusalName);

// Addresses and burst types that select nothing are refused also while range checking is off.
TEST_F(ConnectionTraffic, AddressesAndBurstTypesAreCheckedWithoutRangeChecking) {
    // An assertion that ends the test, because the results below mean nothing if checking could
    // not be switched off.
    ASSERT_EQ(ondris_ConfigureErrorChecking(io(), VI_FALSE, VI_FALSE, VI_FALSE), VI_SUCCESS);
    // Clears whatever the set-up may have logged, so that the empty log at the end speaks for the
    // three calls alone.
    script.resetLog();
    EXPECT_EQ(ondris_ConfigureConnectionZARNAddress(io(), 1, "xyz"), KV_ERROR_INVALID_PARAMETER);
    // A burst type picks the command text, so a type without an entry leaves nothing to send. That
    // is why this refusal cannot depend on the range checking setting.
    EXPECT_EQ(ondris_ConfigureConnectionPacketsPattern(io(), 1, 6, 0), KV_ERROR_INVALID_PARAMETER);
    EXPECT_EQ(ondris_ConfigureConnectionCTESignalCharacteristic(io(), 1, 0, 1, 2, 2),
              KV_ERROR_INVALID_PARAMETER);
    EXPECT_TRUE(script.writes().empty());
}

} // namespace
