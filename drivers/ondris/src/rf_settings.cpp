// RF settings and the dirty transmitter: routing, attenuation and antenna offsets, levels,
// channels, hopping and auto ranging, and the DTX impairments of each burst type. Most
// exports are one attribute (rf_settings.def); the burst type selects the attribute through
// the tables below, and a burst type a table does not list is refused before anything is
// sent. The routing, loopback and antenna lists are composed and checked here.
#include <string>

#include "ondri_common/frame.h"
#include "ondri_common/result_readers.h"
#include "ondri_common/value_list.h"
#include "ondris.h"
#include "reply_arrays.h"
#include "routing_words.h"
#include "settings.h"

using ondri::ExportFrame;
using ondris::TypeAttribute;
using namespace ondris::routing;

namespace {

// Burst types: 0 BR, 1 EDR, 2 LE 1M, 3 LE long range, 4 LE 2M, 5..7 normal-mode LE 1M, 2M,
// long range, 8..10 test-mode LE 1M, long range, 2M.
// clang-format off
constexpr TypeAttribute kDtxModes[] = {
    {0, ONDRIS_ATTR_RF_DTX_MODE_BR}, {1, ONDRIS_ATTR_RF_DTX_MODE_EDR}, {2, ONDRIS_ATTR_RF_DTX_MODE_LE},
    {3, ONDRIS_ATTR_RF_DTX_MODE_LELR}, {4, ONDRIS_ATTR_RF_DTX_MODE_LE2M}, {5, ONDRIS_ATTR_RF_DTX_MODE_NORMAL_MODE_LE},
    {6, ONDRIS_ATTR_RF_DTX_MODE_NORMAL_MODE_LE2M}, {8, ONDRIS_ATTR_RF_DTX_MODE_TEST_MODE_LE},
    {9, ONDRIS_ATTR_RF_DTX_MODE_TEST_MODE_LELR}, {10, ONDRIS_ATTR_RF_DTX_MODE_TEST_MODE_LE2M},
};
// Covers all burst types 0..10. Mind the order: normal mode runs 1M, 2M, long range (5..7), but
// test mode runs 1M, long range, 2M (8..10), so 6 and 9 are not counterparts.
constexpr TypeAttribute kDtxFrequencyDrifts[] = {
    {0, ONDRIS_ATTR_RF_DTX_FREQUENCY_DRIFT_BR}, {1, ONDRIS_ATTR_RF_DTX_FREQUENCY_DRIFT_EDR}, {2, ONDRIS_ATTR_RF_DTX_FREQUENCY_DRIFT_LE},
    {3, ONDRIS_ATTR_RF_DTX_FREQUENCY_DRIFT_LELR}, {4, ONDRIS_ATTR_RF_DTX_FREQUENCY_DRIFT_LE2M}, {5, ONDRIS_ATTR_RF_DTX_FREQUENCY_DRIFT_NORMAL_MODE_LE},
    {6, ONDRIS_ATTR_RF_DTX_FREQUENCY_DRIFT_NORMAL_MODE_LE2M}, {7, ONDRIS_ATTR_RF_DTX_FREQUENCY_DRIFT_NORMAL_MODE_LELR}, {8, ONDRIS_ATTR_RF_DTX_FREQUENCY_DRIFT_TEST_MODE_LE},
    {9, ONDRIS_ATTR_RF_DTX_FREQUENCY_DRIFT_TEST_MODE_LELR}, {10, ONDRIS_ATTR_RF_DTX_FREQUENCY_DRIFT_TEST_MODE_LE2M},
};
// Lists the same eleven types as the drift table. These attributes set the offset; the stable
// offset value sets are read through kOffsetSuffixes, which uses the same numbering.
constexpr TypeAttribute kDtxFrequencyOffsets[] = {
    {0, ONDRIS_ATTR_RF_DTX_FREQUENCY_OFFSET_BR}, {1, ONDRIS_ATTR_RF_DTX_FREQUENCY_OFFSET_EDR}, {2, ONDRIS_ATTR_RF_DTX_FREQUENCY_OFFSET_LE},
    {3, ONDRIS_ATTR_RF_DTX_FREQUENCY_OFFSET_LELR}, {4, ONDRIS_ATTR_RF_DTX_FREQUENCY_OFFSET_LE2M}, {5, ONDRIS_ATTR_RF_DTX_FREQUENCY_OFFSET_NORMAL_MODE_LE},
    {6, ONDRIS_ATTR_RF_DTX_FREQUENCY_OFFSET_NORMAL_MODE_LE2M}, {7, ONDRIS_ATTR_RF_DTX_FREQUENCY_OFFSET_NORMAL_MODE_LELR}, {8, ONDRIS_ATTR_RF_DTX_FREQUENCY_OFFSET_TEST_MODE_LE},
    {9, ONDRIS_ATTR_RF_DTX_FREQUENCY_OFFSET_TEST_MODE_LELR}, {10, ONDRIS_ATTR_RF_DTX_FREQUENCY_OFFSET_TEST_MODE_LE2M},
};
// Starts at 2: BR and EDR have no modulation frequency attribute here, so burst types 0 and 1 are
// refused.
constexpr TypeAttribute kDtxModulationFrequencies[] = {
    {2, ONDRIS_ATTR_RF_DTX_MODULATION_FREQUENCY_LE}, {3, ONDRIS_ATTR_RF_DTX_MODULATION_FREQUENCY_LELR}, {4, ONDRIS_ATTR_RF_DTX_MODULATION_FREQUENCY_LE2M},
    {5, ONDRIS_ATTR_RF_DTX_MODULATION_FREQUENCY_NORMAL_MODE_LE}, {6, ONDRIS_ATTR_RF_DTX_MODULATION_FREQUENCY_NORMAL_MODE_LE2M}, {7, ONDRIS_ATTR_RF_DTX_MODULATION_FREQUENCY_NORMAL_MODE_LELR},
    {8, ONDRIS_ATTR_RF_DTX_MODULATION_FREQUENCY_TEST_MODE_LE}, {9, ONDRIS_ATTR_RF_DTX_MODULATION_FREQUENCY_TEST_MODE_LELR}, {10, ONDRIS_ATTR_RF_DTX_MODULATION_FREQUENCY_TEST_MODE_LE2M},
};
// Symbol timing errors are split over two tables. This one holds BR and EDR, the next one holds
// types 2..10, and no type is in both.
constexpr TypeAttribute kDtxSymbolTimingErrors[] = {
    {0, ONDRIS_ATTR_RF_DTX_SYMBOL_TIMING_ERROR_BR}, {1, ONDRIS_ATTR_RF_DTX_SYMBOL_TIMING_ERROR_EDR},
};
// The LE half of the split. Types 0 and 1 are left out on purpose of the split, so a lookup here
// does not find them.
constexpr TypeAttribute kDtxSymbolTimingErrorsLe[] = {
    {2, ONDRIS_ATTR_RF_DTX_SYMBOL_TIMING_ERROR_LE}, {3, ONDRIS_ATTR_RF_DTX_SYMBOL_TIMING_ERROR_LELR}, {4, ONDRIS_ATTR_RF_DTX_SYMBOL_TIMING_ERROR_LE2M},
    {5, ONDRIS_ATTR_RF_DTX_SYMBOL_TIMING_ERROR_NORMAL_MODE_LE}, {6, ONDRIS_ATTR_RF_DTX_SYMBOL_TIMING_ERROR_NORMAL_MODE_LE2M}, {7, ONDRIS_ATTR_RF_DTX_SYMBOL_TIMING_ERROR_NORMAL_MODE_LELR},
    {8, ONDRIS_ATTR_RF_DTX_SYMBOL_TIMING_ERROR_TEST_MODE_LE}, {9, ONDRIS_ATTR_RF_DTX_SYMBOL_TIMING_ERROR_TEST_MODE_LELR}, {10, ONDRIS_ATTR_RF_DTX_SYMBOL_TIMING_ERROR_TEST_MODE_LE2M},
};
// These are the QUERY attributes, separate from the ones in kDtxFrequencyDrifts although the burst
// types are the same. Mixing up the two tables would address the configured drift instead.
constexpr TypeAttribute kDtxStableFrequencyDrifts[] = {
    {0, ONDRIS_ATTR_QUERY_RF_DTX_FREQUENCY_DRIFT_BR}, {1, ONDRIS_ATTR_QUERY_RF_DTX_FREQUENCY_DRIFT_EDR}, {2, ONDRIS_ATTR_QUERY_RF_DTX_FREQUENCY_DRIFT_LE},
    {3, ONDRIS_ATTR_QUERY_RF_DTX_FREQUENCY_DRIFT_LELR}, {4, ONDRIS_ATTR_QUERY_RF_DTX_FREQUENCY_DRIFT_LE2M}, {5, ONDRIS_ATTR_QUERY_RF_DTX_FREQUENCY_DRIFT_NORMAL_MODE_LE},
    {6, ONDRIS_ATTR_QUERY_RF_DTX_FREQUENCY_DRIFT_NORMAL_MODE_LE2M}, {7, ONDRIS_ATTR_QUERY_RF_DTX_FREQUENCY_DRIFT_NORMAL_MODE_LELR}, {8, ONDRIS_ATTR_QUERY_RF_DTX_FREQUENCY_DRIFT_TEST_MODE_LE},
    {9, ONDRIS_ATTR_QUERY_RF_DTX_FREQUENCY_DRIFT_TEST_MODE_LELR}, {10, ONDRIS_ATTR_QUERY_RF_DTX_FREQUENCY_DRIFT_TEST_MODE_LE2M},
};

// The value attribute and the State attribute of a modulation index, which share a header.
struct IndexAttributes {
    // Burst type in the numbering above; setIndexOrState searches for it.
    ViInt32 type;
    // Receives the modulation index as a ViReal64, when the caller's state is 2.
    ViAttr value;
    // Receives the caller's state as a ViBoolean, when that state is not 2.
    ViAttr state;
};
// Types 2..10. BR and EDR have no row, so setIndexOrState refuses 0 and 1.
constexpr IndexAttributes kStandardIndexes[] = {
    {2, ONDRIS_ATTR_RF_DTX_STANDARD_MODULATION_INDEX_LE, ONDRIS_ATTR_RF_DTX_STANDARD_MODULATION_INDEX_LE_STATE},
    {3, ONDRIS_ATTR_RF_DTX_STANDARD_MODULATION_INDEX_LELR, ONDRIS_ATTR_RF_DTX_STANDARD_MODULATION_INDEX_LELR_STATE},
    {4, ONDRIS_ATTR_RF_DTX_STANDARD_MODULATION_INDEX_LE2M, ONDRIS_ATTR_RF_DTX_STANDARD_MODULATION_INDEX_LE2M_STATE},
    {5, ONDRIS_ATTR_RF_DTX_STANDARD_MODULATION_INDEX_NORMAL_MODE_LE, ONDRIS_ATTR_RF_DTX_STANDARD_MODULATION_INDEX_NORMAL_MODE_LE_STATE},
    {6, ONDRIS_ATTR_RF_DTX_STANDARD_MODULATION_INDEX_NORMAL_MODE_LE2M, ONDRIS_ATTR_RF_DTX_STANDARD_MODULATION_INDEX_NORMAL_MODE_LE2M_STATE},
    {7, ONDRIS_ATTR_RF_DTX_STANDARD_MODULATION_INDEX_NORMAL_MODE_LELR, ONDRIS_ATTR_RF_DTX_STANDARD_MODULATION_INDEX_NORMAL_MODE_LELR_STATE},
    {8, ONDRIS_ATTR_RF_DTX_STANDARD_MODULATION_INDEX_TEST_MODE_LE, ONDRIS_ATTR_RF_DTX_STANDARD_MODULATION_INDEX_TEST_MODE_LE_STATE},
    {9, ONDRIS_ATTR_RF_DTX_STANDARD_MODULATION_INDEX_TEST_MODE_LELR, ONDRIS_ATTR_RF_DTX_STANDARD_MODULATION_INDEX_TEST_MODE_LELR_STATE},
    {10, ONDRIS_ATTR_RF_DTX_STANDARD_MODULATION_INDEX_TEST_MODE_LE2M, ONDRIS_ATTR_RF_DTX_STANDARD_MODULATION_INDEX_TEST_MODE_LE2M_STATE},
};
// Besides BR and EDR, the normal-mode types 5..7 are missing here. Burst type 5 therefore works
// with the standard index and is refused for the stable one. The six types listed are the ones
// kStableIndexSuffixes has a suffix for.
constexpr IndexAttributes kStableIndexes[] = {
    {2, ONDRIS_ATTR_RF_DTX_STABLE_MODULATION_INDEX_LE, ONDRIS_ATTR_RF_DTX_STABLE_MODULATION_INDEX_LE_STATE},
    {3, ONDRIS_ATTR_RF_DTX_STABLE_MODULATION_INDEX_LELR, ONDRIS_ATTR_RF_DTX_STABLE_MODULATION_INDEX_LELR_STATE},
    {4, ONDRIS_ATTR_RF_DTX_STABLE_MODULATION_INDEX_LE2M, ONDRIS_ATTR_RF_DTX_STABLE_MODULATION_INDEX_LE2M_STATE},
    {8, ONDRIS_ATTR_RF_DTX_STABLE_MODULATION_INDEX_TEST_MODE_LE, ONDRIS_ATTR_RF_DTX_STABLE_MODULATION_INDEX_TEST_MODE_LE_STATE},
    {9, ONDRIS_ATTR_RF_DTX_STABLE_MODULATION_INDEX_TEST_MODE_LELR, ONDRIS_ATTR_RF_DTX_STABLE_MODULATION_INDEX_TEST_MODE_LELR_STATE},
    {10, ONDRIS_ATTR_RF_DTX_STABLE_MODULATION_INDEX_TEST_MODE_LE2M, ONDRIS_ATTR_RF_DTX_STABLE_MODULATION_INDEX_TEST_MODE_LE2M_STATE},
};

// The header suffixes of the stable DTX value sets, by burst type; null: no value set.
using Suffixes = const char *const[11];
// The position is the burst type, so the order must follow the numbering: 9 gives ":TMOD:LEN:LRAN"
// and 10 gives ":TMOD:LEN:LE2M". Frequency offset and symbol timing error share this list, and no
// entry is null.
constexpr Suffixes kOffsetSuffixes = {":BRAT", ":EDR", ":LEN", ":LEN:LRAN", ":LEN:LE2M", ":NMOD:LEN:LE1M", ":NMOD:LEN:LE2M", ":NMOD:LEN:LRAN", ":TMOD:LEN:LE1M", ":TMOD:LEN:LRAN", ":TMOD:LEN:LE2M"};
// The null at position 1 makes queryValueSet refuse EDR. The normal-mode entries 5..7 have no
// ":STAN", unlike the other LE entries, so the suffixes can't be derived from one pattern.
constexpr Suffixes kIndexSuffixes = {":BRAT", nullptr, ":STAN:LEN", ":STAN:LEN:LRAN", ":STAN:LEN:LE2M", ":NMOD:LEN:LE1M", ":NMOD:LEN:LE2M", ":NMOD:LEN:LRAN", ":STAN:TMOD:LEN:LE1M", ":STAN:TMOD:LEN:LRAN", ":STAN:TMOD:LEN:LE2M"};
// Nulls at 0, 1 and 5..7 keep the later entries at their burst type's position. Removing one would
// shift the rest, and test-mode queries would go out with the wrong suffix.
constexpr Suffixes kStableIndexSuffixes = {nullptr, nullptr, ":LEN", ":LEN:LRAN", ":LEN:LE2M", nullptr, nullptr, nullptr, ":TMOD:LEN:LE1M", ":TMOD:LEN:LRAN", ":TMOD:LEN:LE2M"};

// clang-format on

constexpr ViInt32 kChannelMax = 78; // BR/EDR channels 0..78
// In dB and used with both signs: antennaOffsets passes the negated value as the minimum.
constexpr ViReal64 kAntennaOffsetLimit = 3.0;
constexpr ViReal64 kGainOffsetMin = -20.0;
constexpr ViReal64 kGainOffsetMax = 6.0;
// Any other state goes to the State attribute, and the index argument is then unused.
constexpr ViInt32 kWriteIndexValue = 2; // the state that writes the index itself
// The number SCPI uses for "not a number". It is an ordinary finite double, so isnan() does not
// detect it; a caller has to compare with the value. It fills the loopback outputs that no reply
// has set.
constexpr ViReal64 kNotANumber = 9.91e37;

// A modulation index or its on/off state, on the header the burst type selects.
ViStatus setIndexOrState(ViSession io, ViInt32 instance, ViInt32 burstType, ViInt32 state,
                         ViReal64 modulationIndex, std::span<const IndexAttributes> table) {
    // Finds the burst type's row and writes one of its two attributes. With kStandardIndexes,
    // burst type 3 and state 2, the index goes to the LELR value attribute; with state 1, VI_TRUE
    // goes to the LELR State attribute instead.
    ExportFrame frame(io);
    frame.instance(instance);
    // The rows are searched and not indexed, because the tables start at 2 and may have gaps: in
    // kStableIndexes, type 8 is the fourth row.
    for (const IndexAttributes &row : table) {
        if (row.type != burstType) continue;
        // The position follows the parameter really used: 5 for the index here, 4 for the state
        // below.
        if (state == kWriteIndexValue)
            return frame.set(5, "Modulation Index", row.value, modulationIndex).result();
        return frame.set(4, "State", row.state, static_cast<ViBoolean>(state)).result();
    }
    // Reached when no row matched, so neither attribute has been touched. The refusal is recorded
    // against parameter 3, the burst type, and comes back through the frame's result.
    ondris::refuseType(frame, 3, ondris::kBurstType, burstType, ondris::Refusal::InvalidValue);
    return frame.result();
}

// The burst type's stable DTX value set: "CONF:BLU:SIGN<instance>:RFS:DTX:STAB:<what><suffix>?".
ViStatus queryValueSet(ViSession io, ViInt32 instance, ViInt32 burstType, const char *what,
                       const Suffixes &suffixes, ViInt32 arraySize, ViReal64 values[]) {
    // Checks the instance, burst type, size and array first, then composes and sends one query.
    // The position numbers fit the four exports that call it, which share the same parameter
    // order.
    ExportFrame frame(io);
    frame.instanceNumber(instance);
    // The bounds come first because && stops at the first false: -1 or 11 would otherwise read
    // outside the eleven suffixes. A null entry counts as not listed, just like a number out of
    // range.
    const bool listed = burstType >= 0 && burstType < static_cast<ViInt32>(std::size(suffixes)) &&
                        suffixes[burstType] != nullptr;
    // Records the refusal without returning; the failed() test below ends the call.
    if (!listed)
        ondris::refuseType(frame, 3, ondris::kBurstType, burstType, ondris::Refusal::InvalidValue);
    // The size is parameter 4, which makes the array parameter 5.
    ondris::arrayOutput(frame, 4, arraySize, values, "Values");
    // Must stay ahead of the composition: for a refused burst type, suffixes[burstType] is null or
    // lies outside the list.
    if (frame.failed()) return frame.result();
    // The suffix brings its own leading colon, so the template has none before it. Instance 1,
    // "FOFF" and burst type 3 give "CONF:BLU:SIGN1:RFS:DTX:STAB:FOFF:LEN:LRAN?".
    const std::string command =
        ondri::compose("CONF:BLU:SIGN{instance}:RFS:DTX:STAB:{what}{suffix}?", {instance},
                       {what, suffixes[burstType]});
    // Stores up to arraySize numbers; elements beyond a shorter reply keep their old contents.
    return ondris::queryReals(frame, command, arraySize, values).result();
}

// Three antenna values in one command; each is checked against [minimum, maximum] from
// parameter `first` on.
ViStatus writeAntennas(ExportFrame &frame, ondri::CheckedTemplate<1, 0> header, ViInt32 instance,
                       ViInt32 first, const ViReal64 (&antennas)[3], ViReal64 minimum,
                       ViReal64 maximum) {
    using namespace ondri::values;
    // The three positions count up from `first`, because the exports place their antennas
    // differently: 3 gives 3, 4, 5 for the CTE offsets, and 4 gives 4, 5, 6 for the gain offsets,
    // where a type parameter comes before them.
    ondri::values::send(frame, header, {instance},
                        {fixed(antennas[0], check(first, "Antenna 1", minimum, maximum)),
                         fixed(antennas[1], check(first + 1, "Antenna 2", minimum, maximum)),
                         fixed(antennas[2], check(first + 2, "Antenna 3", minimum, maximum))});
    // Finishes the export for its callers: they return this status directly and need no check of
    // their own.
    return frame.checkStatus().result();
}

// The antenna offsets of the CTE inputs or outputs, each -3..3 dB (parameters 3..5).
ViStatus antennaOffsets(ViSession io, ViInt32 instance, ondri::CheckedTemplate<1, 0> header,
                        const ViReal64 (&antennas)[3]) {
    // Owns the frame for the two CTE offset exports, which supply just the header and the values.
    // The header needs the {instance} placeholder, as writeAntennas fills in nothing else.
    ExportFrame frame(io);
    frame.instanceNumber(instance);
    return writeAntennas(frame, header, instance, 3, antennas, -kAntennaOffsetLimit,
                         kAntennaOffsetLimit);
}

} // namespace

#include "setting_exports.inc"

#include "rf_settings.def"

ViStatus ondris_ConfigureRFPower(ViSession instrumentHandle, ViInt32 instance, ViReal64 txLevel,
                                 ViReal64 nominalPower) {
    // Two attributes set in parameter order, TX level before nominal power.
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "TX Level", ONDRIS_ATTR_RF_POWER_TX_LEVEL, txLevel)
        .set(4, "Nominal Power", ONDRIS_ATTR_RF_POWER_NOMINAL_POWER, nominalPower)
        .result();
}

ViStatus ondris_ConfigureRFSignalAttenuation(ViSession instrumentHandle, ViInt32 instance,
                                             ViInt32 path, ViReal64 externalAttenuation) {
    // Path 0 is the input and 1 the output. The limits of the range check below match these two
    // rows, so a further path has to be added in both places.
    constexpr TypeAttribute kPaths[] = {{0, ONDRIS_ATTR_INPUT_EXTERNAL_ATTENUATION},
                                        {1, ONDRIS_ATTR_OUTPUT_EXTERNAL_ATTENUATION}};
    ExportFrame frame(instrumentHandle);
    // A path outside 0..1 already fails here, as parameter 3, ahead of the table lookup.
    frame.instance(instance).range(3, "Path", path, 0, 1);
    // Both possible attributes take the same real value, so the path decides nothing but the
    // identifier used in the set() below.
    const ViAttr id = ondris::selectedAttribute(frame, 3, "Path", path, kPaths);
    return frame.set(4, "External Attenuation", id, externalAttenuation).result();
}

ViStatus ondris_ConfigureRFDTXModulationIndexLEStandard(ViSession instrumentHandle,
                                                        ViInt32 instance, ViInt32 burstType,
                                                        ViInt32 state, ViReal64 modulationIndex) {
    // Accepts burst types 2..10, the rows of the standard table. State 2 writes modulationIndex;
    // other states write the on/off setting.
    return setIndexOrState(instrumentHandle, instance, burstType, state, modulationIndex,
                           kStandardIndexes);
}

ViStatus ondris_ConfigureRFDTXModulationIndexLEStable(ViSession instrumentHandle, ViInt32 instance,
                                                      ViInt32 burstType, ViInt32 state,
                                                      ViReal64 modulationIndex) {
    // Same rules as the standard export, but the table limits it to burst types 2..4 and 8..10.
    return setIndexOrState(instrumentHandle, instance, burstType, state, modulationIndex,
                           kStableIndexes);
}

ViStatus ondris_ConfigureRFSignalRouting(ViSession instrumentHandle, ViInt32 instance,
                                         ViInt32 rfInputConnector, ViInt32 rfInputConverter,
                                         ViInt32 rfOutputConnector, ViInt32 rfOutputConverter) {
    using namespace ondri::values;
    // Sends the whole route as one command, so input and output are changed together and not
    // through four separate settings.
    ExportFrame frame(instrumentHandle);
    frame.instanceNumber(instance);
    // The order of the words is the order of the command's parameters: input connector, input
    // converter, output connector, output converter. The numbers pick words from the routing
    // tables, and the limits are inclusive, so 0..65 stands for 66 output connectors. A change in
    // a table's length needs its limit changed here.
    send(frame, "ROUT:BLU:SIGN{instance}:SCEN:OTRX", {instance},
         {word(rfInputConnector, kInputConnectors, check(3, "RF Input Connector", 0, 5)),
          word(rfInputConverter, kInputConverters, check(4, "RF Input Converter", 0, 3)),
          word(rfOutputConnector, kOutputConnectors, check(5, "RF Output Connector", 0, 65)),
          word(rfOutputConverter, kOutputConverters, check(6, "RF Output Converter", 0, 3))});
    return frame.checkStatus().result();
}

ViStatus ondris_ConfigureRFLoopback(ViSession instrumentHandle, ViInt32 instance,
                                    ViInt32 eutTxChannel, ViInt32 eutRxChannel) {
    using namespace ondri::values;
    ExportFrame frame(instrumentHandle);
    frame.instanceNumber(instance);
    // One command carries both channels, the EUT's Tx channel first. Channels 0 and 78 are
    // accepted, 79 is not. The matching frequency query hands its results back the other way
    // round, Rx first.
    send(frame, "CONF:BLU:SIGN{instance}:RFS:CHAN:LOOP", {instance},
         {integer(eutTxChannel, check(3, "EUT Tx Channel", 0, kChannelMax)),
          integer(eutRxChannel, check(4, "EUT Rx Channel", 0, kChannelMax))});
    // Picks up an error the instrument reports for the channel pair, after both values passed the
    // local checks.
    return frame.checkStatus().result();
}

ViStatus ondris_ConfigureRFInputExternalAttenuation(ViSession instrumentHandle, ViInt32 instance,
                                                    ViReal64 antenna1, ViReal64 antenna2,
                                                    ViReal64 antenna3) {
    // The INP header addresses the input offsets. The values become parameters 3..5, each limited
    // to -3..3.
    return antennaOffsets(instrumentHandle, instance,
                          "CONF:BLU:SIGN{instance}:RFS:AOFF:INP:CTE:LEN",
                          {antenna1, antenna2, antenna3});
}

ViStatus ondris_ConfigureRFOutputExternalAttenuation(ViSession instrumentHandle, ViInt32 instance,
                                                     ViReal64 antenna1, ViReal64 antenna2,
                                                     ViReal64 antenna3) {
    // Differs from the input export by OUTP in the header; positions and limits are the same.
    return antennaOffsets(instrumentHandle, instance,
                          "CONF:BLU:SIGN{instance}:RFS:AOFF:OUTP:CTE:LEN",
                          {antenna1, antenna2, antenna3});
}

ViStatus ondris_ConfigureRFAntennasGainOffset(ViSession instrumentHandle, ViInt32 instance,
                                              ViInt32 burstAndMeasurementType, ViReal64 antenna1,
                                              ViReal64 antenna2, ViReal64 antenna3) {
    // Checks the type by hand, because it selects a header and not an attribute from a table.
    ExportFrame frame(instrumentHandle);
    frame.instanceNumber(instance);
    // Just the two LE types are allowed. The refusal is OutOfRange here, while the DTX functions
    // above report an unlisted burst type as InvalidValue.
    if (burstAndMeasurementType != ondris::kLe1M && burstAndMeasurementType != ondris::kLe2M)
        ondris::refuseType(frame, 3, "Burst And Measurement Type", burstAndMeasurementType,
                           ondris::Refusal::OutOfRange);
    // Needed before the choice below, which takes whatever is not kLe1M for LE 2M: a refused type
    // would otherwise select the LE2M header.
    if (frame.failed()) return frame.result();
    // Both branches use the same values and the limits -20..6; the header's ending is the
    // difference. The antennas start at position 4, since the type is parameter 3.
    return burstAndMeasurementType == ondris::kLe1M
               ? writeAntennas(frame, "CONF:BLU:SIGN{instance}:RFS:GOFF:CTE:LEN:LE1M", instance, 4,
                               {antenna1, antenna2, antenna3}, kGainOffsetMin, kGainOffsetMax)
               : writeAntennas(frame, "CONF:BLU:SIGN{instance}:RFS:GOFF:CTE:LEN:LE2M", instance, 4,
                               {antenna1, antenna2, antenna3}, kGainOffsetMin, kGainOffsetMax);
}

ViStatus ondris_QueryRFFrequencyLoopback(ViSession instrumentHandle, ViInt32 instance,
                                         ViReal64 *rxFrequency, ViReal64 *txFrequency) {
    // Reads into a local array and copies from there, so the two outputs are filled even if the
    // instrument sends fewer numbers than expected.
    ExportFrame frame(instrumentHandle);
    frame.instanceNumber(instance)
        .notNull(3, "Rx Frequency", rxFrequency)
        .notNull(4, "Tx Frequency", txFrequency);
    // Neither pointer may be written through until both null checks have passed.
    if (frame.failed()) return frame.result();
    // The preset shows through wherever the reply has no number: a reply with one value sets Rx
    // and leaves Tx at 9.91e37.
    ViReal64 slots[4] = {kNotANumber, kNotANumber, kNotANumber, kNotANumber};
    // Under simulation no query is made, so both outputs come back as 9.91e37. Otherwise up to
    // four numbers are read, of which the first two are used. queryReals includes the status
    // check, which is why the other branch makes its own.
    if (!KvCore_Simulating(instrumentHandle))
        ondris::queryReals(
            frame, ondri::compose("CONF:BLU:SIGN{instance}:RFS:FREQ:LOOP?", {instance}), 4, slots);
    else
        frame.checkStatus();
    *rxFrequency = slots[0];
    *txFrequency = slots[1];
    // The outputs are assigned even when the query failed, so the returned status, and not the
    // values, tells whether the reading succeeded.
    return frame.result();
}

ViStatus ondris_QueryRFDTXFrequencyOffset(ViSession instrumentHandle, ViInt32 instance,
                                          ViInt32 burstType, ViInt32 arraySize,
                                          ViReal64 frequencyOffset[]) {
    // No suffix in this list is null, so the burst types 0..10 are all accepted.
    return queryValueSet(instrumentHandle, instance, burstType, "FOFF", kOffsetSuffixes, arraySize,
                         frequencyOffset);
}

ViStatus ondris_QueryRFDTXSymbolTimingError(ViSession instrumentHandle, ViInt32 instance,
                                            ViInt32 burstType, ViInt32 arraySize,
                                            ViReal64 symbolTimingError[]) {
    // Reuses the offset suffixes, since the two value sets differ in the header part before them:
    // "STER" here, "FOFF" above.
    return queryValueSet(instrumentHandle, instance, burstType, "STER", kOffsetSuffixes, arraySize,
                         symbolTimingError);
}

ViStatus ondris_QueryRFDTXModulationIndex(ViSession instrumentHandle, ViInt32 instance,
                                          ViInt32 burstType, ViInt32 arraySize,
                                          ViReal64 modulationIndex[]) {
    // Burst type 1 is refused. Type 0 gives the header ending "STAB:MIND:BRAT?" and type 2 gives
    // "STAB:MIND:STAN:LEN?".
    return queryValueSet(instrumentHandle, instance, burstType, "MIND", kIndexSuffixes, arraySize,
                         modulationIndex);
}

ViStatus ondris_QueryRFDTXStableModulationIndex(ViSession instrumentHandle, ViInt32 instance,
                                                ViInt32 burstType, ViInt32 arraySize,
                                                ViReal64 modulationIndex[]) {
    // The extra ":STAB" belongs to the index and comes on top of the one in the template: burst
    // type 8 gives "STAB:MIND:STAB:TMOD:LEN:LE1M?". BR, EDR and the normal-mode types 5..7 are
    // refused.
    return queryValueSet(instrumentHandle, instance, burstType, "MIND:STAB", kStableIndexSuffixes,
                         arraySize, modulationIndex);
}
