// Signal routing of the measurement and of the RX quality generator: connector and
// converter indexes become their mnemonics; the routing query turns them back.
#include <cstring>
#include <string>

#include "ondri_common/frame.h"
#include "ondri_common/result_readers.h"
#include "ondrim.h"

using ondri::ExportFrame;
using ondri::results::checkedIndex;
using ondri::results::checkTableIndex;
using ondri::results::compose;
using ondri::results::Fields;

namespace {

// The position of a word is the number callers pass and receive, so inserting or moving an entry
// changes the meaning of existing values. The numbering differs from that of kTxConnectors: R11 is
// 6 here and 0 there.
const ViConstString kRxConnectors[] = {
    "RF1C", "RF2C", "RF3C", "RF4C", "RFAC", "RFBC",                 // 0..5
    "R11",  "R12",  "R13",  "R14",  "R15",  "R16",  "R17",  "R18",  // 6..13
    "R21",  "R22",  "R23",  "R24",  "R25",  "R26",  "R27",  "R28",  // 14..21
    "R31",  "R32",  "R33",  "R34",  "R35",  "R36",  "R37",  "R38",  // 22..29
    "RA1",  "RA2",  "RA3",  "RA4",  "RA5",  "RA6",  "RA7",  "RA8",  // 30..37
    "RB1",  "RB2",  "RB3",  "RB4",  "RB5",  "RB6",  "RB7",  "RB8",  // 38..45
    "RC1",  "RC2",  "RC3",  "RC4",  "RC5",  "RC6",  "RC7",  "RC8",  // 46..53
    "RD1",  "RD2",  "RD3",  "RD4",  "RD5",  "RD6",  "RD7",  "RD8",  // 54..61
    "R11C", "R12C", "R13C", "R14C", "R21C", "R22C", "R23C", "R24C", // 62..69
    "R31C", "R32C", "R33C", "R34C", "R41C", "R42C", "R43C", "R44C", // 70..77
    nullptr};
// Indexes 0..19. The routing query can report each of them, while the stand-alone scenario accepts
// just the first four.
const ViConstString kRxConverters[] = {"RX1",  "RX2",  "RX3",  "RX4",  "RX11", "RX12", "RX13",
                                       "RX14", "RX21", "RX22", "RX23", "RX24", "RX31", "RX32",
                                       "RX33", "RX34", "RX41", "RX42", "RX43", "RX44", nullptr};
// Indexes 0..107, used for the generator's connector and for the connector bench. RF1C is 64 here
// but 0 in the receive table, so an index is not to be carried from one table to the other.
const ViConstString kTxConnectors[] = {
    "R11",  "R12",  "R13",  "R14",  "R15",  "R16",  "R17",  "R18",          // 0..7
    "R21",  "R22",  "R23",  "R24",  "R25",  "R26",  "R27",  "R28",          // 8..15
    "R31",  "R32",  "R33",  "R34",  "R35",  "R36",  "R37",  "R38",          // 16..23
    "R41",  "R42",  "R43",  "R44",  "R45",  "R46",  "R47",  "R48",          // 24..31
    "RA1",  "RA2",  "RA3",  "RA4",  "RA5",  "RA6",  "RA7",  "RA8",          // 32..39
    "RB1",  "RB2",  "RB3",  "RB4",  "RB5",  "RB6",  "RB7",  "RB8",          // 40..47
    "RC1",  "RC2",  "RC3",  "RC4",  "RC5",  "RC6",  "RC7",  "RC8",          // 48..55
    "RD1",  "RD2",  "RD3",  "RD4",  "RD5",  "RD6",  "RD7",  "RD8",          // 56..63
    "RF1C", "RF2C", "RF3C", "RF4C", "RFAC", "RFBC", "RF1O", "RF3O", "RFAO", // 64..72
    "R11C", "R12C", "R13C", "R14C", "R21C", "R22C", "R23C", "R24C",         // 73..80
    "R31C", "R32C", "R33C", "R34C", "R41C", "R42C", "R43C", "R44C",         // 81..88
    "R118", "R218", "R318", "R418", "R214", "R258", "RA18", "RB18", "RC18", // 89..97
    "RD18", "RB14",                                                         // 98..99
    "R11O", "R13O", "R21O", "R23O", "R31O", "R33O", "R41O", "R43O",         // 100..107
    nullptr};
const ViConstString kTxConverters[] = {"TX1",  "TX2",  "TX3",  "TX4",  "TX11", "TX12", "TX13",
                                       "TX14", "TX21", "TX22", "TX23", "TX24", "TX31", "TX32",
                                       "TX33", "TX34", "TX41", "TX42", "TX43", "TX44", nullptr};
// An undefined routing word UND reads as 0 and SAL, the scenario set by the stand-alone export, as
// 1.
const ViConstString kScenarios[] = {"UND", "SAL", nullptr};

// Index of RD8. The entries from R11C on, 62..77, can be returned by the routing query but not set
// through the stand-alone scenario.
constexpr ViInt32 kStandAloneConnectorMax = 61;
// Index of RX4.
constexpr ViInt32 kStandAloneConverterMax = 3;
// Index of R43O, the last transmit connector; it has to grow with the table.
constexpr ViInt32 kTxConnectorMax = 107;
// Index of TX44, the last transmit converter.
constexpr ViInt32 kTxConverterMax = 19;
// The controller name is cut to fit a buffer of this size.
constexpr size_t kControllerSize = 256;

// A routing word: "NAV" gives -1, another word its table index; a word in neither stops
// the parsing with VI_ERROR_INV_RESPONSE and -1 stored.
ViStatus routingWord(ViSession io, const ViConstString *table, std::string_view word,
                     ViInt32 *value) {
    // Tested before the search because none of the tables holds this word, and a word missing from
    // the table is an error.
    if (word == "NAV") {
        *value = -1;
        return VI_SUCCESS;
    }
    // The view is a slice of the reply with no terminator of its own; the search takes a C string,
    // so the word is copied first.
    const std::string text(word);
    return KvCore_FindPatternIndex(io, table, text.c_str(), value);
}

// Reads the fields in the order scenario, controller, receive connector, converter. The fields
// SAL, a name, R11 and RX2 give 1, the name, 6 and 1. Outputs are written as parsing goes on, so a
// failure at a later field leaves the earlier ones already changed.
ViStatus parseRouting(ViSession io, const std::string &command, std::string_view reply,
                      ViInt32 *scenario, ViChar controller[], ViInt32 *rxConnector,
                      ViInt32 *rfConverter) {
    Fields fields(reply);
    std::string_view field;
    auto missing = [&] {
        return ondri::results::incorrectResponse(io, command, "fewer than four fields");
    };
    if (!fields.next(field)) return missing();
    ViStatus status = routingWord(io, kScenarios, field, scenario);
    // Only negative codes are errors; a warning is positive and lets the parsing continue.
    if (status < VI_SUCCESS) return status;
    if (!fields.next(field)) return missing();
    // Leaves one byte for the terminator: a name of 300 characters is cut to 255, with the null at
    // index 255. The caller's buffer therefore needs room for up to 256 characters.
    const size_t length = std::min(field.size(), kControllerSize - 1);
    std::memcpy(controller, field.data(), length);
    // The copy brings no terminator, and an empty field then gives an empty string.
    controller[length] = '\0';
    if (!fields.next(field)) return missing();
    status = routingWord(io, kRxConnectors, field, rxConnector);
    if (status < VI_SUCCESS) return status;
    if (!fields.next(field)) return missing();
    // Parsing ends with the fourth field; anything after it in the reply is not looked at.
    return routingWord(io, kRxConverters, field, rfConverter);
}

} // namespace

ViStatus ondrim_ConfigureAnalyzerStandAloneScenario(ViSession instrumentHandle, ViInt32 instance,
                                                    ViInt32 rxConnector, ViInt32 rfConverter) {
    ExportFrame frame(instrumentHandle);
    frame.instanceNumber(instance);
    // The limit is lower than the table's length, which is why it is passed alongside the table.
    checkedIndex(frame, 3, "RX Connector", rxConnector, kStandAloneConnectorMax, kRxConnectors);
    checkedIndex(frame, 4, "RF Convertor", rfConverter, kStandAloneConverterMax, kRxConverters);
    return frame
        .run([&] {
            // The table lookups sit inside the step, so they are not evaluated before both index
            // checks have been made. Indexes 6 and 1 fill the placeholders with R11 and RX2.
            const std::string command =
                compose("ROUT:BLU:MEAS{instance}:SCEN:SAL {connector},{converter}", {instance},
                        {kRxConnectors[rxConnector], kRxConverters[rfConverter]});
            return KvCore_Write(instrumentHandle, command.c_str());
        })
        .checkStatus()
        .result();
}

ViStatus ondrim_QuerySignalRouting(ViSession instrumentHandle, ViInt32 instance, ViInt32 *scenario,
                                   ViChar controller[], ViInt32 *rxConnector,
                                   ViInt32 *rfConverter) {
    ExportFrame frame(instrumentHandle);
    // All four outputs are required because parseRouting writes through them without testing for
    // null.
    frame.instanceNumber(instance)
        .notNull(3, "Scenario", scenario)
        .notNull(4, "Controller", controller)
        .notNull(5, "RX Connector", rxConnector)
        .notNull(6, "RF Converter", rfConverter);
    // Kept outside the steps since it serves twice: as the query to send and as the command named
    // in a report of an incomplete reply.
    const std::string command = compose("ROUT:BLU:MEAS{instance}?", {instance});
    // Has to outlive the first step: that one fills it, and the second parses a view into its
    // text.
    ondri::results::Reply reply;
    // The status check stands between reading and parsing, so an instrument error is looked for
    // before the words of the reply are interpreted.
    return frame.run([&] { return ondri::results::queryReply(instrumentHandle, command, reply); })
        .checkStatus()
        .run([&] {
            return parseRouting(instrumentHandle, command, reply.view(), scenario, controller,
                                rxConnector, rfConverter);
        })
        .result();
}

ViStatus ondrim_ConfigureRXQualitySignalRoute(ViSession instrumentHandle, ViInt32 instance,
                                              ViInt32 txConnector, ViInt32 rfConverter) {
    ExportFrame frame(instrumentHandle);
    frame.instanceNumber(instance);
    // Unlike the stand-alone scenario, the limits here reach the last entry of both tables.
    checkedIndex(frame, 3, "TX Connector", txConnector, kTxConnectorMax, kTxConnectors);
    checkedIndex(frame, 4, "RF Converter", rfConverter, kTxConverterMax, kTxConverters);
    return frame
        .run([&] {
            const std::string command =
                compose("CONF:BLU:MEAS{instance}:RXQ:ROUT {connector},{converter}", {instance},
                        {kTxConnectors[txConnector], kTxConverters[rfConverter]});
            return KvCore_Write(instrumentHandle, command.c_str());
        })
        .checkStatus()
        .result();
}

ViStatus ondrim_ConfigureRXQualitySignalRouteUsage(ViSession instrumentHandle, ViInt32 instance,
                                                   ViInt32 txConnectorBench, ViInt32 arraySize,
                                                   const ViBoolean usage[]) {
    ExportFrame frame(instrumentHandle);
    // The bench index is tested against the table alone, with no separate limit. An array size of
    // 0 passes, but the usage pointer must not be null even then.
    frame.instanceNumber(instance)
        .param(3, "TX Connector Bench",
               [&] { return checkTableIndex(instrumentHandle, txConnectorBench, kTxConnectors); })
        .rangeMin(4, "Array Size", arraySize, 0)
        .notNull(5, "Usage", usage);
    return frame
        .run([&] {
            // Ends with a comma because the usage values follow the connector in the same command.
            const std::string prefix =
                compose("CONF:BLU:MEAS{instance}:RXQ:ROUT:USAG:ALL {connector},", {instance},
                        {kTxConnectors[txConnectorBench]});
            // Receives the converted text through out() and has to stay in scope until the write
            // has read it through get().
            KvMallocText command;
            ViStatus status = KvCore_Convert_ViBooleanArray_To_String(
                instrumentHandle, usage, arraySize, prefix.c_str(), command.out());
            // A failed conversion returns here, so no command is written from its text.
            if (status < VI_SUCCESS) return status;
            return KvCore_Write(instrumentHandle, command.get());
        })
        .checkStatus()
        .result();
}
