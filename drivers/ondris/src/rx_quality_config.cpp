// RX-quality configuration and limits: the packet counts, time-outs, stop condition, search
// steps, limits with their on/off state, and the IQ sample counts and limit checks. A
// burst-and-measurement type selects the attribute of its variant through a table; a type
// the table does not list selects nothing and is refused before anything is sent, whatever
// the range checking.
#include <algorithm>
#include <array>
#include <charconv>
#include <span>
#include <string>

#include "ondri_common/frame.h"
#include "ondri_common/result_readers.h"
#include "ondris.h"
#include "type_attributes.h"
#include "rx_quality_selectors.h"
#include "value_names.h"

using ondri::ExportFrame;
using ondri::results::checkedIndex;
using ondri::results::compose;
using ondris::kLe1M;
using ondris::kLe2M;
using ondris::kLeTypes;
using ondris::le;
using ondris::Refusal;
using ondris::refuseType;
using ondris::selectedAttribute;
using ondris::selectsNothing;
using ondris::setByType;
using ondris::TypeAttribute;

namespace {

// The parameter name reported with a refused type. Entry points whose table is keyed by another
// numbering pass their own name to setByType instead.
constexpr char kType[] = "Burst And Measurement Type";

// Looks up the type in the table on behalf of the caller's third parameter, so it suits only
// functions that take the type in that position. The refusal says how an unlisted type is
// reported: the LE-only settings pass OutOfRange, the larger tables keep the default InvalidValue.
ViAttr typeAttribute(ExportFrame &frame, ViInt32 type, std::span<const TypeAttribute> table,
                     Refusal refusal = Refusal::InvalidValue) {
    return selectedAttribute(frame, 3, kType, type, table, refusal);
}

// An IQ sample count: the type selects the block of four antenna attributes (reference
// antenna, non-reference antennas 1..3), the antenna (0..3, parameter 4) one of them.
ViStatus setSamples(ViSession io, ViInt32 instance, ViInt32 type, ViInt32 antenna,
                    ViInt32 numberOfSamples, ViAttr le1MBlock, ViAttr le2MBlock) {
    // The size of one attribute block. The four attributes of a block must have consecutive ids in
    // the order of the antenna values, because the antenna is simply added to the first id:
    // antenna 0 writes the block's own id and antenna 3 writes block + 3.
    constexpr ViInt32 kAntennas = 4;
    ExportFrame frame(io);
    frame.instance(instance);
    const auto blocks = le(le1MBlock, le2MBlock);
    const ViAttr block = typeAttribute(frame, type, blocks, Refusal::OutOfRange);
    // An antenna outside the block would select an attribute of another setting.
    frame.range(4, "Antenna", antenna, 0, kAntennas - 1).param(4, "Antenna", [&] {
        // Tests the antenna again without relying on the range call before it, so that an antenna
        // of 4 or -1 is refused even when range checking is off.
        return antenna >= 0 && antenna < kAntennas ? VI_SUCCESS : selectsNothing(io, antenna);
    });
    // Position 5 belongs to the sample count, the value being written; the type and the antenna
    // have been dealt with under positions 3 and 4.
    return frame.set(5, "Number Of Samples", block + static_cast<ViAttr>(antenna), numberOfSamples)
        .result();
}

// Any nonzero state counts as ON, not just VI_TRUE.
const char *onOff(ViBoolean state) { return state ? "ON" : "OFF"; }

// A number as "%lf" writes it (six decimals), independent of the host's locale.
std::string fixedSix(ViReal64 value) {
    // The callers check the limit against 0 to kIqLimitMax first, so the text stays short: 3.14
    // becomes 3.140000, eight characters. A new caller needs a similar bound, since a very large
    // number in fixed notation has more digits than this buffer holds. to_chars writes no closing
    // zero, hence the string is built from the end pointer.
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    return std::string(text, result.ptr);
}

// A composed configuration command, then the status check.
ExportFrame &writeComposed(ExportFrame &frame, const std::string &command) {
    // The command is captured by reference. Callers may pass the temporary string from compose,
    // because it lives until the end of the full statement, which includes their closing result
    // call. The frame is returned so that this call can be chained.
    return frame.run([&] { return KvCore_Write(frame.io(), command.c_str()); }).checkStatus();
}

// The LE 1M or LE 2M word of the composed IQ and inter-burst commands.
const char *lePhyWord(ViInt32 type) { return type == kLe1M ? "LE1M" : "LE2M"; }

// The type of a composed command: 1 or 5.
ExportFrame &leType(ExportFrame &frame, ViInt32 type) {
    // The list is searched because the two allowed values are not neighbours: a range check from 1
    // to 5 would let 2, 3 and 4 through. Callers must test the frame before they use lePhyWord,
    // which turns every type other than 1 into LE2M.
    if (std::ranges::find(kLeTypes, type) == std::end(kLeTypes))
        refuseType(frame, 3, kType, type, Refusal::OutOfRange);
    return frame;
}

// The upper bound shared by the reference and the non-reference coherency limits; the lower bound
// is 0.
constexpr ViReal64 kIqLimitMax = 3.14;

// clang-format off
constexpr TypeAttribute kLexPerLimits[] = {
    {2, ONDRIS_ATTR_RXQ_LE_PER_LIMIT}, {3, ONDRIS_ATTR_RXQ_LELR_PER_LIMIT}, {4, ONDRIS_ATTR_RXQ_LE2M_PER_LIMIT},
    {5, ONDRIS_ATTR_RXQ_LE_NORMAL_MODE_PER_LIMIT}, {6, ONDRIS_ATTR_RXQ_LE2M_NORMAL_MODE_PER_LIMIT}, {7, ONDRIS_ATTR_RXQ_LELR_NORMAL_MODE_PER_LIMIT},
};
// Has a row for each value from 0 to 19, so every type that kIntegrity or kLevelSteps accepts also
// has a packet count here. The rows pair a type with its attribute explicitly.
constexpr TypeAttribute kDataPackets[] = {
    {0, ONDRIS_ATTR_RXQ_BR_NUMBER_OF_DATA_PACKETS},
    {1, ONDRIS_ATTR_RXQ_LE_NUMBER_OF_DATA_PACKETS},
    {2, ONDRIS_ATTR_RXQ_BR_SEARCH_NUMBER_OF_DATA_PACKETS},
    {3, ONDRIS_ATTR_RXQ_LE_SEARCH_NUMBER_OF_DATA_PACKETS},
    {4, ONDRIS_ATTR_RXQ_LELR_NUMBER_OF_DATA_PACKETS},
    {5, ONDRIS_ATTR_RXQ_LE2M_NUMBER_OF_DATA_PACKETS},
    {6, ONDRIS_ATTR_RXQ_LELR_SEARCH_NUMBER_OF_DATA_PACKETS},
    {7, ONDRIS_ATTR_RXQ_LE2M_SEARCH_NUMBER_OF_DATA_PACKETS},
    {8, ONDRIS_ATTR_RXQ_LE_NORMAL_MODE_NUMBER_OF_DATA_PACKETS},
    {9, ONDRIS_ATTR_RXQ_LE_NORMAL_MODE_SEARCH_NUMBER_OF_DATA_PACKETS},
    {10, ONDRIS_ATTR_RXQ_LE2M_NORMAL_MODE_NUMBER_OF_DATA_PACKETS},
    {11, ONDRIS_ATTR_RXQ_LELR_NORMAL_MODE_NUMBER_OF_DATA_PACKETS},
    {12, ONDRIS_ATTR_RXQ_LE2M_NORMAL_MODE_SEARCH_NUMBER_OF_DATA_PACKETS},
    {13, ONDRIS_ATTR_RXQ_LELR_NORMAL_MODE_SEARCH_NUMBER_OF_DATA_PACKETS},
    {14, ONDRIS_ATTR_RXQ_LE_TEST_MODE_NUMBER_OF_DATA_PACKETS},
    {15, ONDRIS_ATTR_RXQ_LELR_TEST_MODE_NUMBER_OF_DATA_PACKETS},
    {16, ONDRIS_ATTR_RXQ_LE2M_TEST_MODE_NUMBER_OF_DATA_PACKETS},
    {17, ONDRIS_ATTR_RXQ_LE_TEST_MODE_SEARCH_NUMBER_OF_DATA_PACKETS},
    {18, ONDRIS_ATTR_RXQ_LELR_TEST_MODE_SEARCH_NUMBER_OF_DATA_PACKETS},
    {19, ONDRIS_ATTR_RXQ_LE2M_TEST_MODE_SEARCH_NUMBER_OF_DATA_PACKETS},
};
// The gaps are deliberate refusals: 0 and 2 (BR) and 8 to 13 (normal mode) have no ratio
// attribute. Type 8, for example, has a packet count in kDataPackets but is refused for the ratio.
constexpr TypeAttribute kIntegrity[] = {
    {1, ONDRIS_ATTR_RXQ_LE_TEST_PACKETS_RATIO},
    {3, ONDRIS_ATTR_RXQ_LE_SEARCH_TEST_PACKETS_RATIO},
    {4, ONDRIS_ATTR_RXQ_LELR_TEST_PACKETS_RATIO},
    {5, ONDRIS_ATTR_RXQ_LE2M_TEST_PACKETS_RATIO},
    {6, ONDRIS_ATTR_RXQ_LELR_SEARCH_TEST_PACKETS_RATIO},
    {7, ONDRIS_ATTR_RXQ_LE2M_SEARCH_TEST_PACKETS_RATIO},
    {14, ONDRIS_ATTR_RXQ_LE_TEST_MODE_TEST_PACKETS_RATIO},
    {15, ONDRIS_ATTR_RXQ_LELR_TEST_MODE_TEST_PACKETS_RATIO},
    {16, ONDRIS_ATTR_RXQ_LE2M_TEST_MODE_TEST_PACKETS_RATIO},
    {17, ONDRIS_ATTR_RXQ_LE_SEARCH_TEST_MODE_TEST_PACKETS_RATIO},
    {18, ONDRIS_ATTR_RXQ_LELR_SEARCH_TEST_MODE_TEST_PACKETS_RATIO},
    {19, ONDRIS_ATTR_RXQ_LE2M_SEARCH_TEST_MODE_TEST_PACKETS_RATIO},
};
// Only search types have a step, and not all of them: the long range and 2M searches, such as 6
// and 7, have no row and are refused.
constexpr TypeAttribute kLevelSteps[] = {
    {2, ONDRIS_ATTR_RXQ_BER_SEARCH_LEVEL_STEP_BR_EDR},
    {3, ONDRIS_ATTR_RXQ_PER_SEARCH_LEVEL_STEP_LE},
    {9, ONDRIS_ATTR_RXQ_PER_SEARCH_LEVEL_STEP_NORMAL_MODE_LE},
    {17, ONDRIS_ATTR_RXQ_PER_SEARCH_LEVEL_STEP_TEST_MODE_LE},
};

// The limits of ondris_ConfigureSignalingLimits, by limit type: its name, the value and its
// on/off state, which share one command header. Type 2 has no limit.
struct Limit {
    // The key the caller passes. It is matched against this field, so the gap at 2 does not shift
    // the rows after it.
    ViInt32 type;
    const char *name;
    // Receives the limit itself, as a ViReal64.
    ViAttr value;
    // Receives the on/off state, as a ViBoolean. It must belong to the same limit as the value
    // beside it, since one type selects either of them.
    ViAttr state;
};
// These types are numbered differently from the burst-and-measurement types of the tables above,
// although the function's parameter has the same name. Type 3 is the BER BR search limit here, but
// the LE search in kDataPackets.
constexpr Limit kLimitTypes[] = {
    {0, "BER BR", ONDRIS_ATTR_LIMIT_BER_BR, ONDRIS_ATTR_LIMIT_BER_BR_STATE},
    {1, "BER EDR", ONDRIS_ATTR_LIMIT_BER_EDR, ONDRIS_ATTR_LIMIT_BER_EDR_STATE},
    {3, "BER BR search", ONDRIS_ATTR_LIMIT_BER_BR_SEARCH, ONDRIS_ATTR_LIMIT_BER_BR_SEARCH_STATE},
    {4, "BER EDR search", ONDRIS_ATTR_LIMIT_BER_EDR_SEARCH, ONDRIS_ATTR_LIMIT_BER_EDR_SEARCH_STATE},
    {5, "PER LE search", ONDRIS_ATTR_LIMIT_PER_LE_SEARCH, ONDRIS_ATTR_LIMIT_PER_LE_SEARCH_STATE},
    {6, "PER LE long range search", ONDRIS_ATTR_LIMIT_PER_LELR_SEARCH, ONDRIS_ATTR_LIMIT_PER_LELR_SEARCH_STATE},
    {7, "PER LE 2M search", ONDRIS_ATTR_LIMIT_PER_LE2M_SEARCH, ONDRIS_ATTR_LIMIT_PER_LE2M_SEARCH_STATE},
    {8, "PER normal-mode LE search", ONDRIS_ATTR_LIMIT_PER_LE_NORMAL_MODE_SEARCH, ONDRIS_ATTR_LIMIT_PER_LE_NORMAL_MODE_SEARCH_STATE},
    {9, "PER normal-mode LE 2M search", ONDRIS_ATTR_LIMIT_PER_LE2M_NORMAL_MODE_SEARCH, ONDRIS_ATTR_LIMIT_PER_LE2M_NORMAL_MODE_SEARCH_STATE},
    {10, "PER normal-mode LE long range search", ONDRIS_ATTR_LIMIT_PER_LELR_NORMAL_MODE_SEARCH, ONDRIS_ATTR_LIMIT_PER_LELR_NORMAL_MODE_SEARCH_STATE},
    {11, "BER test-mode LE search", ONDRIS_ATTR_LIMIT_BER_LE_TEST_MODE_SEARCH, ONDRIS_ATTR_LIMIT_BER_LE_TEST_MODE_SEARCH_STATE},
    {12, "BER test-mode LE long range search", ONDRIS_ATTR_LIMIT_BER_LELR_TEST_MODE_SEARCH, ONDRIS_ATTR_LIMIT_BER_LELR_TEST_MODE_SEARCH_STATE},
    {13, "BER test-mode LE 2M search", ONDRIS_ATTR_LIMIT_BER_LE2M_TEST_MODE_SEARCH, ONDRIS_ATTR_LIMIT_BER_LE2M_TEST_MODE_SEARCH_STATE},
    {14, "PER test-mode LE search", ONDRIS_ATTR_LIMIT_PER_LE_TEST_MODE_SEARCH, ONDRIS_ATTR_LIMIT_PER_LE_TEST_MODE_SEARCH_STATE},
    {15, "PER test-mode LE long range search", ONDRIS_ATTR_LIMIT_PER_LELR_TEST_MODE_SEARCH, ONDRIS_ATTR_LIMIT_PER_LELR_TEST_MODE_SEARCH_STATE},
    {16, "PER test-mode LE 2M search", ONDRIS_ATTR_LIMIT_PER_LE2M_TEST_MODE_SEARCH, ONDRIS_ATTR_LIMIT_PER_LE2M_TEST_MODE_SEARCH_STATE},
    {17, "BER test-mode LE", ONDRIS_ATTR_LIMIT_BER_LE_TEST_MODE, ONDRIS_ATTR_LIMIT_BER_LE_TEST_MODE_STATE},
    {18, "BER test-mode LE long range", ONDRIS_ATTR_LIMIT_BER_LELR_TEST_MODE, ONDRIS_ATTR_LIMIT_BER_LELR_TEST_MODE_STATE},
    {19, "BER test-mode LE 2M", ONDRIS_ATTR_LIMIT_BER_LE2M_TEST_MODE, ONDRIS_ATTR_LIMIT_BER_LE2M_TEST_MODE_STATE},
    {20, "PER test-mode LE", ONDRIS_ATTR_LIMIT_PER_LE_TEST_MODE, ONDRIS_ATTR_LIMIT_PER_LE_TEST_MODE_STATE},
    {21, "PER test-mode LE long range", ONDRIS_ATTR_LIMIT_PER_LELR_TEST_MODE, ONDRIS_ATTR_LIMIT_PER_LELR_TEST_MODE_STATE},
    {22, "PER test-mode LE 2M", ONDRIS_ATTR_LIMIT_PER_LE2M_TEST_MODE, ONDRIS_ATTR_LIMIT_PER_LE2M_TEST_MODE_STATE},
};
// clang-format on

// Every type a table accepts has a name (value_names.h), which its value constant carries.
constexpr ViInt32 nameCount(const ViConstString *names) {
    // Counts the entries before the closing null, which is also the first index without a name:
    // three names and a null give 3. In a static_assert a list without its closing null does not
    // compile, because constant evaluation may not read past an array.
    ViInt32 count = 0;
    while (names[count] != nullptr) ++count;
    return count;
}
// Works for any row type with a type member and takes the array by reference, so its length is
// deduced and added rows are checked too. With three names, a row of type 2 passes and one of type
// 3 fails.
template <typename Row, size_t N>
constexpr bool allNamed(const Row (&rows)[N], const ViConstString *names) {
    for (const Row &row : rows)
        if (row.type < 0 || row.type >= nameCount(names)) return false;
    return true;
}
using ondris::names::kBurstAndMeasurementTypeNames;
// Adding a row whose type has no name stops the build here, so a new type needs its name in
// value_names.h first.
static_assert(allNamed(kDataPackets, kBurstAndMeasurementTypeNames));
static_assert(allNamed(kIntegrity, kBurstAndMeasurementTypeNames));
static_assert(allNamed(kLevelSteps, kBurstAndMeasurementTypeNames));
// The PER limits are keyed by burst type, a separate numbering with its own names. Type 5 is LE
// normal mode in kLexPerLimits but LE 2M in kDataPackets, so the two kinds of table cannot be
// exchanged.
static_assert(allNamed(kLexPerLimits, ondris::names::kBurstTypeNames));

// The state value that writes the limit's number instead of its on/off state.
constexpr ViInt32 kWriteLimitValue = 2;

} // namespace

// The shapes of the rows of rx_quality_settings.def. The definitions have C linkage, as
// their declarations in ondris.h, so a row whose parameters differ does not compile.
#define ONDRIS_RXQ_SETTING_BY_TYPE(name, Value, typeName, displayName, table)                      \
    extern "C" ViStatus name(ViSession instrumentHandle, ViInt32 instance, ViInt32 type,           \
                             Value value) {                                                        \
        return setByType(instrumentHandle, instance, type, table, Refusal::InvalidValue, typeName, \
                         displayName, value);                                                      \
    }
// For settings that exist for LE 1M and LE 2M only. The two attributes take the place of a named
// table, the type parameter is named by kType, and another type is refused as out of range, where
// the macro above reports an invalid value.
#define ONDRIS_RXQ_SETTING_BY_LE_TYPE(name, Value, displayName, le1M, le2M)                        \
    extern "C" ViStatus name(ViSession instrumentHandle, ViInt32 instance, ViInt32 type,           \
                             Value value) {                                                        \
        return setByType(instrumentHandle, instance, type, le(le1M, le2M), Refusal::OutOfRange,    \
                         kType, displayName, value);                                               \
    }
// Each block argument is the attribute of antenna 0, the first of the four consecutive ids that
// setSamples steps through.
#define ONDRIS_RXQ_SAMPLES(name, le1MBlock, le2MBlock)                                             \
    extern "C" ViStatus name(ViSession instrumentHandle, ViInt32 instance, ViInt32 type,           \
                             ViInt32 antenna, ViInt32 numberOfSamples) {                           \
        return setSamples(instrumentHandle, instance, type, antenna, numberOfSamples, le1MBlock,   \
                          le2MBlock);                                                              \
    }

#include "setting_exports.inc"

#include "rx_quality_settings.def"

// One call writes either the limit or its on/off state, never both. With type 3, state 2 and limit
// 0.1 it writes 0.1 to the BER BR search limit; with type 3 and state 1 it switches that limit on
// and ignores limitValue. Setting a limit and enabling it therefore takes two calls.
ViStatus ondris_ConfigureSignalingLimits(ViSession instrumentHandle, ViInt32 instance,
                                         ViInt32 burstAndMeasurementType, ViInt32 state,
                                         ViReal64 limitValue) {
    ExportFrame frame(instrumentHandle);
    frame.instance(instance);
    // The type lookup works on TypeAttribute rows, so kLimitTypes is split into one table of
    // values and one of states. Both are filled from the same row at each index and so accept
    // exactly the same types.
    TypeAttribute values[std::size(kLimitTypes)], states[std::size(kLimitTypes)];
    for (size_t i = 0; i < std::size(kLimitTypes); ++i) {
        values[i] = {kLimitTypes[i].type, kLimitTypes[i].value};
        states[i] = {kLimitTypes[i].type, kLimitTypes[i].state};
    }
    if (state == kWriteLimitValue) {
        // A type without a row, such as 2, is refused by this lookup just as it is by the state
        // lookup below.
        const ViAttr id = typeAttribute(frame, burstAndMeasurementType, values);
        return frame.set(5, "Limit Value", id, limitValue).result();
    }
    const ViAttr id = typeAttribute(frame, burstAndMeasurementType, states);
    // The write is tied to parameter 4, as the state is what the caller supplied here; the limit
    // branch uses 5 for the same reason.
    return frame.set(4, "State", id, static_cast<ViBoolean>(state)).result();
}

// Sends the switch and the length in one command, so the length must be valid even when enabled is
// false. For type 5, enabled, with length 100, the command ends in LE2M ON,100.
ViStatus ondris_ConfigureRXQInterBurstLength(ViSession instrumentHandle, ViInt32 instance,
                                             ViInt32 burstAndMeasurementType, ViBoolean enabled,
                                             ViInt32 interBurstLength) {
    constexpr ViInt32 kLengthMax = 255;
    ExportFrame frame(instrumentHandle);
    // The composed commands carry the instance as a number in their text, so they start with
    // instanceNumber where the attribute setters call instance.
    leType(frame.instanceNumber(instance), burstAndMeasurementType)
        .range(5, "Inter Burst Length", interBurstLength, 0, kLengthMax);
    // Leaves before the command is composed. A refused type 3 would otherwise be worded as LE2M
    // and address a setting the caller did not choose.
    if (frame.failed()) return frame.result();
    // Kept in a local because compose receives only a pointer to the characters.
    const std::string length = std::to_string(interBurstLength);
    return writeComposed(
               frame,
               compose("CONF:BLU:SIGN{instance}:RXQ:IBL:LEN:{phy} {state},{length}", {instance},
                       {lePhyWord(burstAndMeasurementType), onOff(enabled), length.c_str()}))
        .result();
}

// Sets the limit of the reference antenna, whose word A0R is fixed in the command. The number
// comes before the state, the reverse of the inter-burst command: type 1 with limit 0.5, enabled,
// ends in LE1M:A0R 0.500000,ON.
ViStatus ondris_ConfigureRXQIQCoherencySamplesLimit(ViSession instrumentHandle, ViInt32 instance,
                                                    ViInt32 burstAndMeasurementType, ViReal64 limit,
                                                    ViBoolean enable) {
    ExportFrame frame(instrumentHandle);
    leType(frame.instanceNumber(instance), burstAndMeasurementType).param(4, "Limit", [&] {
        // The status of this check is reported under parameter 4.
        return InvalidViReal64Range(instrumentHandle, limit, 0.0, kIqLimitMax);
    });
    if (frame.failed()) return frame.result();
    // Must follow the failure test, as fixedSix depends on a limit that has passed its bounds.
    const std::string value = fixedSix(limit);
    return writeComposed(
               frame, compose("CONF:BLU:SIGN{instance}:RXQ:IQC:LIM:LEN:{phy}:A0R {limit},{state}",
                              {instance},
                              {lePhyWord(burstAndMeasurementType), value.c_str(), onOff(enable)}))
        .result();
}

// The antenna counts from 0 over the non-reference antennas alone: 0 is A1NR and 2 is A3NR. In
// setSamples 0 is the reference antenna, so non-reference antenna 1 is 0 here and 1 there.
ViStatus ondris_ConfigureRXQIQCoherencyNonReferenceSamplesLimit(ViSession instrumentHandle,
                                                                ViInt32 instance,
                                                                ViInt32 burstAndMeasurementType,
                                                                ViInt32 antenna, ViReal64 limit,
                                                                ViBoolean enable) {
    using ondris::rxq::kNonReferenceWords;
    ExportFrame frame(instrumentHandle);
    leType(frame.instanceNumber(instance), burstAndMeasurementType);
    // The 2 is the last valid index, which leaves out the null entry that closes the word list.
    checkedIndex(frame, 4, "Antenna", antenna, 2, kNonReferenceWords).param(5, "Limit", [&] {
        return InvalidViReal64Range(instrumentHandle, limit, 0.0, kIqLimitMax);
    });
    // This exit also protects the array access below: index 3 would fetch the closing null and
    // anything higher would read outside the list.
    if (frame.failed()) return frame.result();
    const std::string value = fixedSix(limit);
    return writeComposed(
               frame,
               compose("CONF:BLU:SIGN{instance}:RXQ:IQC:LIM:LEN:{phy}:{antenna} {limit},{state}",
                       {instance},
                       {lePhyWord(burstAndMeasurementType), kNonReferenceWords[antenna],
                        value.c_str(), onOff(enable)}))
        .result();
}

// All four switches travel in one command, so a caller who wants to change one must pass the
// wanted state of the others too. The order is the reference antenna, then antennas 1 to 3.
ViStatus ondris_ConfigureRXQIQDynamicRangeLimitCheckState(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 burstAndMeasurementType,
    ViBoolean referenceAntenna, ViBoolean antenna1, ViBoolean antenna2, ViBoolean antenna3) {
    ExportFrame frame(instrumentHandle);
    leType(frame.instanceNumber(instance), burstAndMeasurementType);
    // Only the type can be refused besides the instance; the switches need no check because onOff
    // accepts any value.
    if (frame.failed()) return frame.result();
    return writeComposed(
               frame, compose("CONF:BLU:SIGN{instance}:RXQ:IQDR:LIM:LEN:{phy} {ref},{a1},{a2},{a3}",
                              {instance},
                              {lePhyWord(burstAndMeasurementType), onOff(referenceAntenna),
                               onOff(antenna1), onOff(antenna2), onOff(antenna3)}))
        .result();
}

// Each switch belongs to a pair of antennas, and the three are sent together in parameter order.
// Type 5 with true, false, true ends in LE2M ON,OFF,ON.
ViStatus ondris_ConfigureRXQIQDynamicRangeAntennaMeanAmplitudeLimitCheckState(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 burstAndMeasurementType,
    ViBoolean antenna3Antenna2, ViBoolean antenna2RefAntenna, ViBoolean refAntennaAntenna1) {
    ExportFrame frame(instrumentHandle);
    leType(frame.instanceNumber(instance), burstAndMeasurementType);
    // As in the other composed commands, the type must have passed before lePhyWord turns it into
    // a word.
    if (frame.failed()) return frame.result();
    return writeComposed(
               frame,
               compose("CONF:BLU:SIGN{instance}:RXQ:IQDR:ANTM:LIM:LEN:{phy} {a32},{a2r},{ar1}",
                       {instance},
                       {lePhyWord(burstAndMeasurementType), onOff(antenna3Antenna2),
                        onOff(antenna2RefAntenna), onOff(refAntennaAntenna1)}))
        .result();
}
