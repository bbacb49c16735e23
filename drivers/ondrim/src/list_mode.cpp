// List mode of the multi-evaluation measurement: the list switch and count, the segment
// attributes (addressed as "i<instance>,s<segment>"), and the composed segment set-up,
// result and statistic-count commands, whose indexes become their mnemonics.
#include <cstdio>
#include <vector>

#include "ondri_common/frame.h"
#include "ondri_common/value_list.h"
#include "ondrim.h"

using ondri::ExportFrame;
using namespace ondri::values;

namespace {

// In this and the following tables the index is the value the caller passes and the word is what
// the command carries. The nullptr marks the end and is no valid choice. The checks at the points
// of use repeat the last index, here 2 for "LE", so a new word also needs a wider check.
constexpr ViConstString kBurstTypes[] = {"BR", "EDR", "LE", nullptr};
// Used only by the extended set-up, with indexes 0 to 2.
constexpr ViConstString kPhysicalLayers[] = {"LE1M", "LE2M", "LELR", nullptr};
// Index 0 is S8 and index 1 is S2, so the order is not by rising number.
constexpr ViConstString kCodings[] = {"S8", "S2", nullptr};
// Twelve words, so the checks run from 0 to 11: 0 is DH1, 3 is E21P and 11 is RFCTE. Both set-up
// commands use this table, and inserting a word in the middle would change the meaning of existing
// caller values.
constexpr ViConstString kPacketTypes[] = {"DH1",  "DH3",  "DH5",  "E21P", "E23P",  "E25P", "E31P",
                                          "E33P", "E35P", "RFPH", "ADV",  "RFCTE", nullptr};
// Indexes 0 to 4, shared by both set-up commands.
constexpr ViConstString kPatternTypes[] = {"P11", "P44", "OTH", "ALT", "ALL1", nullptr};
// Indexes 0 and 1. The only user is sendSetup.
constexpr ViConstString kFilters[] = {"NARR", "WIDE", nullptr};

// Both bounds are allowed values, and they apply to the five counts of
// ondrim_ConfigureMEvalMeasListStatisticCount. The per-result count function goes through
// attributes and does not use them.
constexpr ViInt32 kStatisticMin = 1;
constexpr ViInt32 kStatisticMax = 1000;
// The segment-name lookup of the CTE settings fills a buffer of this size.
constexpr ViInt32 kRepCapNameSize = 128;

// The values of a segment set-up after the segment, from `position` on: payload length,
// slots, segment length, measure on exception, level, frequency, filter and retrigger.
struct SetupTail {
    // Both callers fill this struct by position from a brace list, so the member order is part of
    // the contract. Reordering the three integers or the two reals would still compile but would
    // move values to the wrong place in the command.
    ViInt32 payloadLength, slots, segmentLength;
    ViBoolean measOnException;
    ViReal64 level, frequency;
    ViInt32 filter;
    ViBoolean retrigger;
};

// One value for each of a segment's five result kinds (parameters 4 to 8), in the order
// MSC, PSC, SACP, SGACP, SOBW: its result switches or its statistic counts.
template <typename Value>
ViStatus setSegmentResults(ViSession io, ViInt32 instance, ViInt32 segment, const ViAttr (&ids)[5],
                           const Value (&values)[5]) {
    // Names, attributes and values are three parallel arrays joined by index, so the callers must
    // list both of theirs in this order. Inside the template, Value is the deduced element type,
    // ViBoolean for switches or ViInt32 for counts, and hides the Value of ondri::values.
    static constexpr const char *kNames[] = {"MSC", "PSC", "SACP", "SGACP", "SOBW"};
    ExportFrame frame(io);
    // The instance and the segment are selected before the first set, since they form the address
    // of the attributes: instance 2 with segment 5 gives "i2,s5".
    frame.instance(instance).segment(segment);
    // The parameter number follows from the index: i = 0 is MSC as parameter 4, and i = 3 is SGACP
    // as parameter 7.
    for (size_t i = 0; i < 5; ++i)
        frame.set(static_cast<ViInt32>(4 + i), kNames[i], ids[i], values[i]);
    return frame.result();
}

} // namespace

// The switch belongs to the instance, so no segment is selected.
ViStatus ondrim_ConfigureMEvalMeasListMode(ViSession instrumentHandle, ViInt32 instance,
                                           ViBoolean listMode) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "List Mode", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_MODE, listMode)
        .result();
}

// Like the switch, the count is set once for the instance and not per segment.
ViStatus ondrim_ConfigureMEvalMeasListCount(ViSession instrumentHandle, ViInt32 instance,
                                            ViInt32 count) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Count", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_COUNT, count)
        .result();
}

// Sets each value through an attribute of its own, while the set-up functions below compose one
// command from all values. Its parameter order also differs from theirs, for example with the
// power before the filter, so argument lists cannot be carried over.
ViStatus ondrim_ConfigureMEvalMeasList(ViSession instrumentHandle, ViInt32 instance,
                                       ViInt32 segment, ViInt32 burstType,
                                       ViReal64 expectedNominalPower, ViInt32 filterBandwidth,
                                       ViReal64 frequency, ViBoolean measOnExcept,
                                       ViInt32 unusedSlots, ViInt32 pattern, ViInt32 payloadLength,
                                       ViInt32 packetType, ViBoolean retrigger,
                                       ViInt32 sequenceLength) {
    // The instance and segment take parameters 2 and 3, so the rows run from 4 to 14. They follow
    // the signature, and each number must be moved along if a parameter is added or removed.
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .segment(segment)
        .set(4, "Burst Type", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_BURST_TYPE, burstType)
        .set(5, "Expected Nominal Power",
             ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_EXPECTED_NOMINAL_POWER, expectedNominalPower)
        .set(6, "Filter Bandwidth", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_FILTER_BANDWIDTH,
             filterBandwidth)
        .set(7, "Frequency", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_FREQUENCY, frequency)
        .set(8, "Meas on Except", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_MEASUREMENT_ON_EXCEPTION,
             measOnExcept)
        .set(9, "Unused Slots", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_UNUSED_SLOTS, unusedSlots)
        .set(10, "Pattern", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_PATTERN, pattern)
        .set(11, "Payload Length", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_PAYLOAD_LENGTH,
             payloadLength)
        .set(12, "Packet Type", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_PACKET_TYPE, packetType)
        .set(13, "Retrigger", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_RETRIGGER, retrigger)
        .set(14, "Sequence Length", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_SEGMENT_LENGTH,
             sequenceLength)
        .result();
}

namespace {

// The values of a set-up command from the payload length on; `first` is the position of
// the payload length.
ExportFrame &sendSetup(ExportFrame &frame, ondri::CheckedTemplate<2, 0> header, ViInt32 instance,
                       ViInt32 segment, std::initializer_list<Value> head, ViInt32 first,
                       const SetupTail &t) {
    // The head differs in length between the callers, so the values are collected in a vector: 3 +
    // 8 = 11 for the plain set-up and 5 + 8 = 13 for the extended one. The order in the vector is
    // the order of the values in the command.
    std::vector<Value> values(head);
    // The offsets count the parameters from the payload length on. The two switches have no range
    // and thus no check, but they still take up a number, so first + 3 is skipped. With first = 7,
    // the slots are 8, the segment length 9, the level 11, the frequency 12 and the filter 13.
    // With first = 9, each of these is two higher.
    values.insert(values.end(),
                  {integer(t.payloadLength, check(first, "Payload Length", 0, 1021)),
                   integer(t.slots, check(first + 1, "Slots", 1, 9)),
                   integer(t.segmentLength, check(first + 2, "Segment Length", 0, 1000)),
                   onOff(t.measOnException),
                   general(t.level, check(first + 4, "Level", -50.0, 90.0)),
                   general(t.frequency, check(first + 5, "Frequency", 1.0e8, 6.0e9)),
                   word(t.filter, kFilters, check(first + 6, "Filter", 0, 1)), onOff(t.retrigger)});
    // The order matches the placeholders in both headers, {instance} first and {Segment} second.
    // Swapping the numbers would address another instance and segment without a compile error.
    const long numbers[] = {instance, segment};
    return sendComposed(frame, header.text(), numbers, nullptr, values);
}

} // namespace

// The parameters match the order of the command, so the head and the tail can be passed straight
// through.
ViStatus ondrim_ConfigureMEvalMeasListSegmentSetup(ViSession instrumentHandle, ViInt32 instance,
                                                   ViInt32 segment, ViInt32 burstType,
                                                   ViInt32 packetType, ViInt32 patternType,
                                                   ViInt32 payloadLength, ViInt32 slots,
                                                   ViInt32 segmentLength, ViBoolean measOnException,
                                                   ViReal64 level, ViReal64 frequency,
                                                   ViInt32 filter, ViBoolean retrigger) {
    // The frame lives here and sendSetup gets it by reference, so the chain after it still works
    // on a live object.
    ExportFrame frame(instrumentHandle);
    frame.instanceNumber(instance).segment(segment);
    // The three head values are parameters 4 to 6, so the tail starts at 7. Adding a head value
    // means raising this number too, or errors would name the wrong parameter.
    return sendSetup(frame, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:SET", instance, segment,
                     {word(burstType, kBurstTypes, check(4, "Burst Type", 0, 2)),
                      word(packetType, kPacketTypes, check(5, "Packet Type", 0, 11)),
                      word(patternType, kPatternTypes, check(6, "Pattern Type", 0, 4))},
                     7,
                     {payloadLength, slots, segmentLength, measOnException, level, frequency,
                      filter, retrigger})
        .checkStatus()
        .result();
}

// Adds the physical layer and the coding to the plain set-up, and sends them under a header of its
// own that ends in EXT.
ViStatus ondrim_ConfigureMEvalMeasListSegmentExtendedSetup(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 segment, ViInt32 burstType,
    ViInt32 physicalLayer, ViInt32 coding, ViInt32 packetType, ViInt32 patternType,
    ViInt32 payloadLength, ViInt32 slots, ViInt32 segmentLength, ViBoolean measOnException,
    ViReal64 level, ViReal64 frequency, ViInt32 filter, ViBoolean retrigger) {
    // The command carries the packet type before the coding; the checks go in parameter order.
    ExportFrame frame(instrumentHandle);
    // The instance and the segment are given to the frame before any command is composed from
    // them.
    frame.instanceNumber(instance).segment(segment);
    // The number in each check is the place in the signature, while the place in the list is the
    // place in the command. So packet type 7 correctly stands before coding 6, and sorting the
    // rows by number would change the command. The five head values take parameters 4 to 8, so the
    // tail starts at 9.
    return sendSetup(frame, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:SET:EXT", instance,
                     segment,
                     {word(burstType, kBurstTypes, check(4, "Burst Type", 0, 2)),
                      word(physicalLayer, kPhysicalLayers, check(5, "Physical Layer", 0, 2)),
                      word(packetType, kPacketTypes, check(7, "Packet Type", 0, 11)),
                      word(coding, kCodings, check(6, "Coding", 0, 1)),
                      word(patternType, kPatternTypes, check(8, "Pattern Type", 0, 4))},
                     9,
                     {payloadLength, slots, segmentLength, measOnException, level, frequency,
                      filter, retrigger})
        .checkStatus()
        .result();
}

// Sends all five switches of a segment in one command, so a caller cannot change one of them here
// without giving the other four.
ViStatus ondrim_ConfigureMEvalMeasListResults(ViSession instrumentHandle, ViInt32 instance,
                                              ViInt32 segment, ViBoolean modulation,
                                              ViBoolean power, ViBoolean obw, ViBoolean acp,
                                              ViBoolean gatedACP) {
    ExportFrame frame(instrumentHandle);
    frame.instanceNumber(instance).segment(segment);
    // The values go out in the order modulation, power, OBW, ACP, gated ACP. Switches need no
    // range, so no parameter numbers appear in the list.
    return send(frame, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:RES", {instance, segment},
                {onOff(modulation), onOff(power), onOff(obw), onOff(acp), onOff(gatedACP)})
        .checkStatus()
        .result();
}

// Covers single results through one attribute each, unlike the function above, which sends its
// groups in one command.
ViStatus ondrim_ConfigureMEvalMeasListSegmentResults(ViSession instrumentHandle, ViInt32 instance,
                                                     ViInt32 segment, ViBoolean msc, ViBoolean psc,
                                                     ViBoolean sacp, ViBoolean sgacp,
                                                     ViBoolean sobw) {
    // The order must match the names in setSegmentResults and the brace list below. Two swapped
    // entries would switch another result than the one reported by name.
    static constexpr ViAttr kSwitches[] = {
        ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_MSC, ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_PSC,
        ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_SACP, ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_SGACP,
        ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_SOBW};
    return setSegmentResults(instrumentHandle, instance, segment, kSwitches,
                             {msc, psc, sacp, sgacp, sobw});
}

// The counterpart of ondrim_ConfigureMEvalMeasListResults, with the same groups in the same order
// but counts in place of switches.
ViStatus ondrim_ConfigureMEvalMeasListStatisticCount(ViSession instrumentHandle, ViInt32 instance,
                                                     ViInt32 segment, ViInt32 modulation,
                                                     ViInt32 power, ViInt32 obw, ViInt32 acp,
                                                     ViInt32 gatedACP) {
    ExportFrame frame(instrumentHandle);
    frame.instanceNumber(instance).segment(segment);
    // Each count is checked under its own number, 4 to 8, so 1 and 1000 pass while 0 or 1001 is
    // out of range for that parameter. All five share one command.
    return send(frame, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:SCO", {instance, segment},
                {integer(modulation, check(4, "Modulation", kStatisticMin, kStatisticMax)),
                 integer(power, check(5, "Power", kStatisticMin, kStatisticMax)),
                 integer(obw, check(6, "OBW", kStatisticMin, kStatisticMax)),
                 integer(acp, check(7, "ACP", kStatisticMin, kStatisticMax)),
                 integer(gatedACP, check(8, "Gated ACP", kStatisticMin, kStatisticMax))})
        .checkStatus()
        .result();
}

// Shares setSegmentResults with the switches. The arguments are ViInt32 here, so the template is
// instantiated for counts.
ViStatus ondrim_ConfigureMEvalMeasListSegmentStatisticCount(ViSession instrumentHandle,
                                                            ViInt32 instance, ViInt32 segment,
                                                            ViInt32 msc, ViInt32 psc, ViInt32 sacp,
                                                            ViInt32 sgacp, ViInt32 sobw) {
    // Same index order as kSwitches, with the statistic attributes in its place.
    static constexpr ViAttr kCounts[] = {ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_STATISTIC_MSC,
                                         ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_STATISTIC_PSC,
                                         ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_STATISTIC_SACP,
                                         ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_STATISTIC_SGACP,
                                         ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_STATISTIC_SOBW};
    return setSegmentResults(instrumentHandle, instance, segment, kCounts,
                             {msc, psc, sacp, sgacp, sobw});
}

ViStatus ondrim_ConfigureMEvalMeasListZARNSConnector(ViSession instrumentHandle, ViInt32 instance,
                                                     ViInt32 segment, ViInt32 connectorMode,
                                                     ViInt32 zarnsConnector) {
    // The connector mode belongs to the instance, the connector to the segment.
    char segmentId[16];
    // The text is built before the range check below, so it must fit for any ViInt32. The longest
    // case, "s-2147483648", has 12 characters and a terminator, which fits in 16. The cast makes
    // the argument match %ld whichever integer type ViInt32 is.
    std::snprintf(segmentId, sizeof segmentId, "s%ld", static_cast<long>(segment));
    // The order of this chain matters. The mode is set while only the instance is selected;
    // addRepCap then adds the segment, so the connector goes to "i2,s5" for instance 2 and segment
    // 5. Moving addRepCap up would address the mode by segment as well.
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .instanceNumber(instance)
        .range(3, "Segment", segment, ondri::kSegmentMin, ondri::kSegmentMax)
        .set(4, "Connector Mode", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_ZARNS_CONNECTOR_MODE,
             connectorMode)
        .addRepCap(segmentId)
        .set(5, "ZARNS Connector", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_ZARNS_CONNECTOR,
             zarnsConnector)
        .result();
}

ViStatus ondrim_ConfigureMEvalMeasListSegmentCTESettings(ViSession instrumentHandle,
                                                         ViInt32 instance, ViInt32 segment,
                                                         ViInt32 cteType, ViInt32 cteUnits) {
    // The segment's identifier is looked up in the attribute's "Segment" repeated capability.
    char segmentId[kRepCapNameSize] = {};
    // The buffer above starts zeroed, so it is a terminated string even before the lookup writes
    // to it.
    ExportFrame frame(instrumentHandle);
    // The caller counts segments from 1 and the lookup gets an index from 0, so segment 5 asks for
    // index 4. Zero and negative numbers all become -1, which also avoids an overflow when
    // subtracting from the smallest integer. Running the lookup inside param ties its status to
    // parameter 3.
    frame.instance(instance).param(3, "Segment", [&] {
        return KvCore_GetAttributeRepCapName(
            instrumentHandle, ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_CTE_TYPE, "Segment",
            segment > 0 ? segment - 1 : -1, kRepCapNameSize, segmentId);
    });
    // Comes after the lookup because it reads the identifier that the lookup stored. Both CTE
    // attributes are then set for that segment, although the name was looked up with the CTE type
    // attribute only.
    return frame.addRepCap(segmentId)
        .set(4, "CTE Type", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_CTE_TYPE, cteType)
        .set(5, "CTE Units", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_CTE_UNITS, cteUnits)
        .result();
}
