// Multi-evaluation measurement settings: attribute setters, the setters whose attribute a
// selector parameter chooses, the view assignment and the composed frequency-range and TRX
// result commands.
#include "ondri_common/frame.h"
#include "ondri_common/result_readers.h"
#include "ondri_common/value_list.h"
#include "ondrim.h"

using ondri::ExportFrame;
using namespace ondri::values;

namespace {

// A selector value, its name and the attribute it chooses.
struct Selected {
    // The value the caller passes. Rows are found by comparing it, not by their position in the
    // table.
    ViInt32 value;
    // Labels the row for the reader of the table; the lookup does not use it.
    const char *name;
    ViAttr id;
};

// The attribute a selector value chooses, 0 (an unknown id) for a value the table lacks.
template <std::size_t N> ViAttr selected(const Selected (&table)[N], ViInt32 value) {
    // A search by value lets a table have gaps. In kAcpModePacketTypes, packet type 4 is the
    // fourth row, at index 3, and using the value as an index would run past the end.
    for (const Selected &row : table)
        if (row.value == value) return row.id;
    // Zero doubles as the "not found" mark that the callers test, so no row may carry 0 as its
    // attribute.
    return 0;
}

// clang-format off
// By result type.
constexpr Selected kStatisticCountTypes[] = {
    {0, "PVT", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_PVT_STATISTIC_COUNT},
    {1, "Modulation", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_STATISTIC_COUNT},
    {2, "Spectrum OBW", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_SPECTRUM_OBW_STATISTIC_COUNT},
    {3, "ACP", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_ACP_STATISTIC_COUNT},
    {4, "Gated ACP", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_GATED_ACP_STATISTIC_COUNT},
    {5, "Frequency Range", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_FREQUENCY_RANGE_STATISTIC_COUNT},
    {6, "Phase Encoding", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_PHASE_ENC_STATISTIC_COUNT},
};
// By packet type; LE long range (3) has no ACP mode.
constexpr Selected kAcpModePacketTypes[] = {
    {0, "Basic Rate", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_ACP_MODE_BASIC_RATE},
    {1, "EDR", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_ACP_MODE_EDR},
    {2, "LE", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_ACP_MODE_LOW_ENERGY},
    {4, "LE 2M", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_ACP_MODE_LOW_ENERGY_2M},
};
// By packet type.
constexpr Selected kFilterBandwidthPacketTypes[] = {
    {0, "Basic Rate", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_BASIC_FILTER_BANDWIDTH},
    {1, "EDR", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_EDR_FILTER_BANDWIDTH},
    {2, "LE", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LOW_ENERGY_FILTER_BANDWIDTH},
    {3, "LE long range", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LOW_ENERGY_LR_FILTER_BANDWIDTH},
    {4, "LE 2M", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LOW_ENERGY_2M_FILTER_BANDWIDTH},
};
// clang-format on
// The identifiers of the "Result" repeated capability, in its order.
constexpr ViConstString kViews[] = {"resDEVM", "resPSC",   "resPDIF", "resMSC",  "resIQAB",
                                    "resIQD",  "resIQER",  "resFDEV", "resPVT",  "resSOBW",
                                    "resSACP", "resSGACP", "resFRAN", "resPENC", nullptr};
// Index of the last name, resPENC; the closing null entry at index 14 is not a view. Adding a view
// means raising this together with the table.
constexpr ViInt32 kViewMax = 13;
// 13 + 1 = 14 names, the largest array that the assign-all setter accepts.
constexpr ViInt32 kViewCount = kViewMax + 1;

// A selector out of its table: refused by the value validator while range checking is on.
ExportFrame &selector(ExportFrame &frame, ViInt32 position, const char *name, ViAttr id,
                      ViInt32 value) {
    return frame.param(position, name, [&]() -> ViStatus {
        // The id found by the lookup decides, not a numeric range, so a gap inside a table is
        // refused like a value beyond its end: packet type 3 for the ACP mode gives id 0 and goes
        // to the validator.
        return id != 0 ? VI_SUCCESS : InvalidViInt32Value(frame.io(), value);
    });
}

} // namespace

ViStatus ondrim_ConfigureMEvalMeasStatistics(ViSession instrumentHandle, ViInt32 instance,
                                             ViInt32 repetition, ViInt32 stopCondition) {
    // The numbers given to the frame are parameter positions counted from the handle as 1, so
    // instance is 2 and repetition 3. They have to follow the signature when parameters are added
    // or moved. One status check covers both attribute writes.
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Repetition Mode", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_REPETITION_MODE, repetition)
        .set(4, "Stop Condition", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_STOP_CONDITION, stopCondition)
        .checkStatus()
        .result();
}

ViStatus ondrim_ConfigureMEvalMeasParameters(ViSession instrumentHandle, ViInt32 instance,
                                             ViBoolean measureonException) {
    // The flag reaches the results-rejection attribute as the caller passed it, without inversion.
    // As in the two setters after this one, the chain asks for no status check of its own.
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Measure on Exception", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_RESULTS_REJECTION,
             measureonException)
        .result();
}

ViStatus ondrim_ConfigureMEvalMeasTimeout(ViSession instrumentHandle, ViInt32 instance,
                                          ViReal64 timeout) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Timeout", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_TIMEOUT, timeout)
        .result();
}

ViStatus ondrim_ConfigureMEvalMeasTrigger(ViSession instrumentHandle, ViInt32 instance,
                                          ViReal64 threshold, ViReal64 timeout) {
    // This timeout belongs to the trigger and has its own attribute, separate from the measurement
    // timeout set by ondrim_ConfigureMEvalMeasTimeout.
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Threshold", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_TRIGGER_THRESHOLD, threshold)
        .set(4, "Timeout", ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_TRIGGER_TIMEOUT, timeout)
        .result();
}

ViStatus ondrim_ConfigureMEvalMeasStatisticsCount(ViSession instrumentHandle, ViInt32 instance,
                                                  ViInt32 type, ViInt32 statisticCount) {
    // With range checking off an unknown type writes nothing; the status check still runs.
    const ViAttr id = selected(kStatisticCountTypes, type);
    // The frame is a named variable here, not one chained expression, because the write in the
    // middle is conditional.
    ExportFrame frame(instrumentHandle);
    selector(frame.instance(instance), 3, "Type", id, type);
    // Type 3 finds the ACP statistic count and writes it; type 7 finds no row, so its id is 0 and
    // the write is left out.
    if (id != 0) frame.set(4, "Statistic Count", id, statisticCount);
    return frame.checkStatus().result();
}

ViStatus ondrim_ConfigureMEvalMeasACPMode(ViSession instrumentHandle, ViInt32 instance,
                                          ViInt32 packetType, ViInt32 mode) {
    // With range checking off an unknown packet type reaches the engine as id 0.
    const ViAttr id = selected(kAcpModePacketTypes, packetType);
    ExportFrame frame(instrumentHandle);
    selector(frame.instance(instance), 3, "Packet Type", id, packetType);
    return frame.set(4, "Mode", id, mode).result();
}

ViStatus ondrim_ConfigureMultiEvalMeasurementFilterBandwidth(ViSession instrumentHandle,
                                                             ViInt32 instance, ViInt32 packetType,
                                                             ViInt32 filterBandwidth) {
    // Packet type 3, LE long range, has a row here although the ACP mode table lacks it. An
    // unknown type gives id 0, which is still handed to the set call below, as in the ACP mode
    // setter.
    const ViAttr id = selected(kFilterBandwidthPacketTypes, packetType);
    ExportFrame frame(instrumentHandle);
    selector(frame.instance(instance), 3, "Packet Type", id, packetType);
    return frame.set(4, "Filter Bandwidth", id, filterBandwidth).result();
}

ViStatus ondrim_ConfigureMEvalMeasAssignViews(ViSession instrumentHandle, ViInt32 instance,
                                              ViInt32 assignedView, ViBoolean status) {
    ExportFrame frame(instrumentHandle);
    // Both checks report at position 3: the first holds the index to 0..13, the second tests it
    // against the name table itself before it is used as a subscript.
    frame.instance(instance)
        .range(3, "Assign Views", assignedView, 0, kViewMax)
        .param(3, "Assign Views", [&] {
            return ondri::results::checkTableIndex(instrumentHandle, assignedView, kViews);
        });
    // The next line reads kViews outside any frame step, so a refused index has to leave here or
    // it would be used as a subscript beyond the table.
    if (frame.failed()) return frame.result();
    // Extends the frame's repeated capability, set up by the instance call, with the view name;
    // index 8 adds resPVT. It has to come before the write, which takes the combined text from
    // repCap().
    frame.addRepCap(kViews[assignedView]);
    // The write's own status, without a parameter elaboration.
    return frame
        .run([&] {
            // Holds the session lock until the lambda returns, so it spans the attribute write
            // made directly through the core.
            KvSessionLock nested(instrumentHandle);
            return KvCore_SetAttributeViBoolean(instrumentHandle, frame.repCap(),
                                                ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_ASSIGN_VIEW,
                                                KV_VAL_DIRECT_USER_CALL, status);
        })
        .result();
}

ViStatus ondrim_ConfigureMEvalMeasAssignViewsAll(ViSession instrumentHandle, ViInt32 instance,
                                                 ViInt32 arraySize,
                                                 const ViBoolean assignViewsStatus[]) {
    ExportFrame frame(instrumentHandle);
    // The setters that compose a command use instanceNumber, because the number goes into the
    // command text and no repeated capability is needed. Sizes from 1 to 14 are accepted, so a
    // caller may pass fewer switches than there are views.
    frame.instanceNumber(instance).range(3, "Array Size", arraySize, 1, kViewCount);
    return send(frame, "CONF:BLU:MEAS{instance}:MEV:RES", {instance},
                {switchArray(assignViewsStatus, arraySize, named(4, "Assign Views Status"))})
        .checkStatus()
        .result();
}

ViStatus ondrim_ConfigureMEvalMeasFrequencyRange(ViSession instrumentHandle, ViInt32 instance,
                                                 ViInt32 leftChannel, ViInt32 rightChannel,
                                                 ViReal64 threshold) {
    ExportFrame frame(instrumentHandle);
    frame.instanceNumber(instance);
    // Each value brings its own check with its position and limits: 1 to 5 for both channels,
    // -80.0 to 30.0 for the threshold. The order of the list is the order of the command's
    // arguments.
    return send(frame, "CONF:BLU:MEAS{instance}:MEV:FRAN:BRAT:MEAS", {instance},
                {integer(leftChannel, check(3, "Left Channel", 1, 5)),
                 integer(rightChannel, check(4, "Right Channel", 1, 5)),
                 general(threshold, check(5, "Threshold", -80.0, 30.0))})
        .checkStatus()
        .result();
}

ViStatus ondrim_ConfigureTRXMeasurementResults(ViSession instrumentHandle, ViInt32 instance,
                                               ViBoolean spotCheck, ViBoolean power,
                                               ViBoolean modulation, ViBoolean spectrumACP) {
    ExportFrame frame(instrumentHandle);
    frame.instanceNumber(instance);
    // The four switches have no limits to check, so they carry no position or name. Their order is
    // the order in the command and must not change with a reordering of the parameters.
    return send(frame, "CONF:BLU:MEAS{instance}:TRX:RES", {instance},
                {onOff(spotCheck), onOff(power), onOff(modulation), onOff(spectrumACP)})
        .checkStatus()
        .result();
}
