// Multi-evaluation measurement settings and list mode.
#pragma once

#include "attr_records.h"

namespace ondrim::attr {

// clang-format off
inline constexpr KvAttrProperties kMultiEvalAttributes[] = {
    // Multi-evaluation measurement settings
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_REPETITION_MODE, "Multi Eval Measurement Repetition Mode", RW, "CONF:BLU:MEAS{instance}:MEV:REP", kSingCont, 0),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_STOP_CONDITION, "Multi Eval Measurement Stop Condition", RW, "CONF:BLU:MEAS{instance}:MEV:SCON", kStopCondition, 0),
    boolean(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_RESULTS_REJECTION, "Multi Eval Measurement Results Rejection", RW, "CONF:BLU:MEAS{instance}:MEV:MOEX", VI_FALSE),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_ACP_MODE_BASIC_RATE, "Multi Eval Measurement ACP Mode Basic Rate", RW, "CONF:BLU:MEAS{instance}:MEV:SACP:BRAT:MEAS:MODE", kCh21Ch79, 0),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_ACP_MODE_LOW_ENERGY, "Multi Eval Measurement ACP Mode Low Energy", RW, "CONF:BLU:MEAS{instance}:MEV:SACP:LEN:MEAS:MODE", kCh10Ch40From2, 2),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_ACP_MODE_LOW_ENERGY_2M, "Multi Eval Measurement ACP Mode Low Energy 2M", RW, "CONF:BLU:MEAS{instance}:MEV:SACP:LEN:LE2M:MEAS:MODE", kCh10Ch40From2, 2),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_ACP_MODE_EDR, "Multi Eval Measurement ACP Mode EDR", RW, "CONF:BLU:MEAS{instance}:MEV:SGAC:EDR:MEAS:MODE", kCh21Ch79, 0),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_STATISTIC_COUNT, "Multi Eval Measurement Statistic Count", RW, "CONF:BLU:MEAS{instance}:MEV:SCO:MOD", kLimits1To1000, 10),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_PVT_STATISTIC_COUNT, "Multi Eval Measurement PVT Statistic Count", RW, "CONF:BLU:MEAS{instance}:MEV:SCO:PVT", kLimits1To1000, 10),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_ACP_STATISTIC_COUNT, "Multi Eval Measurement ACP Statistic Count", RW, "CONF:BLU:MEAS{instance}:MEV:SCO:SACP", kLimits1To1000, 10),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_GATED_ACP_STATISTIC_COUNT, "Multi Eval Measurement Gated ACP Statistic Count", RW, "CONF:BLU:MEAS{instance}:MEV:SCO:SGAC", kLimits1To1000, 10),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_FREQUENCY_RANGE_STATISTIC_COUNT, "Multi Eval Measurement Frequency Range Statistic Count", RW, "CONF:BLU:MEAS{instance}:MEV:SCO:FRAN", kLimits1To1000, 10),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_PHASE_ENC_STATISTIC_COUNT, "Multi Eval Measurement Phase Enc Statistic Count", RW, "CONF:BLU:MEAS{instance}:MEV:SCO:PENC", kLimits1To1000, 10),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_SPECTRUM_OBW_STATISTIC_COUNT, "Multi Eval Measurement Spectrum OBW Statistic Count", RW, "CONF:BLU:MEAS{instance}:MEV:SCO:SOBW", kLimits1To1000, 10),
    boolean(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_ASSIGN_VIEW, "Multi Eval Measurement Assign View", RW, "CONF:BLU:MEAS{instance}:MEV:RES:{Result}", VI_TRUE),
    real64(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_TRIGGER_THRESHOLD, "Multi Eval Measurement Trigger Threshold", RW, "TRIG:BLU:MEAS{instance}:MEV:THR", kLimitsMinus50To0Db, -30),
    real64(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_TRIGGER_TIMEOUT, "Multi Eval Measurement Trigger Timeout", RW, "TRIG:BLU:MEAS{instance}:MEV:TOUT", kTriggerTimeoutS, 1),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_BASIC_FILTER_BANDWIDTH, "Multi Eval Measurement Basic Filter Bandwidth", RW, "CONF:BLU:MEAS{instance}:MEV:BRAT:FILT:BWID", kNarrWide, 0),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LOW_ENERGY_FILTER_BANDWIDTH, "Multi Eval Measurement Low Energy Filter Bandwidth", RW, "CONF:BLU:MEAS{instance}:MEV:LEN:FILT:BWID", kNarrWide, 0),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LOW_ENERGY_LR_FILTER_BANDWIDTH, "Multi Eval Measurement Low Energy LR Filter Bandwidth", RW, "CONF:BLU:MEAS{instance}:MEV:LEN:LRAN:FILT:BWID", kNarrWide, 0),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LOW_ENERGY_2M_FILTER_BANDWIDTH, "Multi Eval Measurement Low Energy 2M Filter Bandwidth", RW, "CONF:BLU:MEAS{instance}:MEV:LEN:LE2M:FILT:BWID", kNarrWide, 0),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_EDR_FILTER_BANDWIDTH, "Multi Eval Measurement EDR Filter Bandwidth", RW, "CONF:BLU:MEAS{instance}:MEV:EDR:FILT:BWID", kNarrWide, 0),
    real64(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_TIMEOUT, "Multi Eval Measurement Timeout", RW, "CONF:BLU:MEAS{instance}:MEV:TOUT", {}, 0),
    // List mode
    boolean(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_MODE, "Multi Eval Measurement List Mode", RW, "CONF:BLU:MEAS{instance}:MEV:LIST", VI_FALSE),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_COUNT, "Multi Eval Measurement List Count", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:COUN", kLimits1To48, 3),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_ZARNS_CONNECTOR_MODE, "Multi Eval Measurement List ZARNS Connector Mode", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:ZARNS:CMOD", kGlobList, 0),
    boolean(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_MSC, "Multi Eval Measurement List MSC", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:RES:MSC", VI_FALSE),
    boolean(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_PSC, "Multi Eval Measurement List PSC", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:RES:PSC", VI_FALSE),
    boolean(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_SACP, "Multi Eval Measurement List SACP", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:RES:SACP", VI_FALSE),
    boolean(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_SGACP, "Multi Eval Measurement List SGACP", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:RES:SGAC", VI_FALSE),
    boolean(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_SOBW, "Multi Eval Measurement List SOBW", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:RES:SOBW", VI_FALSE),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_STATISTIC_MSC, "Multi Eval Measurement List Statistic MSC", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:SCO:MSC", kLimits1To1000, 10),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_STATISTIC_PSC, "Multi Eval Measurement List Statistic PSC", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:SCO:PSC", kLimits1To1000, 10),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_STATISTIC_SACP, "Multi Eval Measurement List Statistic SACP", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:SCO:SACP", kLimits1To1000, 10),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_STATISTIC_SGACP, "Multi Eval Measurement List Statistic SGACP", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:SCO:SGAC", kLimits1To1000, 10),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_STATISTIC_SOBW, "Multi Eval Measurement List Statistic SOBW", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:SCO:SOBW", kLimits1To1000, 10),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_BURST_TYPE, "Multi Eval Measurement List Burst Type", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:BTYP", kBurstType, 0),
    real64(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_EXPECTED_NOMINAL_POWER, "Multi Eval Measurement List Expected Nominal Power", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:ENP", kLimitsMinus50To90, 0),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_FILTER_BANDWIDTH, "Multi Eval Measurement List Filter Bandwidth", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:FILT", kNarrWide, 0),
    real64(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_FREQUENCY, "Multi Eval Measurement List Frequency", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:FREQ", kFrequency, 2402000000),
    boolean(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_MEASUREMENT_ON_EXCEPTION, "Multi Eval Measurement List Measurement On Exception", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:MOEX", VI_FALSE),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_UNUSED_SLOTS, "Multi Eval Measurement List Unused Slots", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:OSL", kLimits1To9, 1),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_PATTERN, "Multi Eval Measurement List Pattern", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:PATT", kP11ToAll1, 2),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_PAYLOAD_LENGTH, "Multi Eval Measurement List Payload Length", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:PLEN", kLimits0To1021, 27),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_PACKET_TYPE, "Multi Eval Measurement List Packet Type", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:PTYP", kListPacketTypes, 0),
    boolean(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_RETRIGGER, "Multi Eval Measurement List Retrigger", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:RTR", VI_FALSE),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_SEGMENT_LENGTH, "Multi Eval Measurement Segment Length", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:SLEN", kLimits1To1000, 10),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_ZARNS_CONNECTOR, "Multi Eval Measurement List ZARNS Connector", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:ZARNS:CONN", kR11R12, 0),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_CODING_SCHEME, "Multi Eval Measurement List Coding Scheme", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:CSCH", kS2S8From2, 2),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_PHYSICAL_LAYER, "Multi Eval Measurement List Physical Layer", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:PHY", kPhyLe, 0),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_CTE_TYPE, "Multi Eval Measurement List CTE Type", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:CTE:TYPE", kAoaAod1Aod2, 0),
    int32(ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_CTE_UNITS, "Multi Eval Measurement List CTE Units", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:CTE:UNIT", kLimits2To30, 2),
};

// clang-format on
} // namespace ondrim::attr
