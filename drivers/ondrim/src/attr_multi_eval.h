// Multi-evaluation measurement settings and list mode.
#pragma once

#include "attr_records.h"

namespace ondrim::attr {

inline constexpr KvAttrProperties kMultiEvalAttributes[] = {
    // Multi-evaluation measurement settings
    int32(1150014, "Multi Eval Measurement Repetition Mode", RW, "CONF:BLU:MEAS{instance}:MEV:REP", kSingCont, 0),
    int32(1150015, "Multi Eval Measurement Stop Condition", RW, "CONF:BLU:MEAS{instance}:MEV:SCON", kNoneSlf, 0),
    boolean(1150016, "Multi Eval Measurement Results Rejection", RW, "CONF:BLU:MEAS{instance}:MEV:MOEX", VI_FALSE),
    int32(1150038, "Multi Eval Measurement ACP Mode Basic Rate", RW, "CONF:BLU:MEAS{instance}:MEV:SACP:BRAT:MEAS:MODE", kCh21Ch79, 0),
    int32(1150046, "Multi Eval Measurement ACP Mode Low Energy", RW, "CONF:BLU:MEAS{instance}:MEV:SACP:LEN:MEAS:MODE", kCh10Ch40From2, 2),
    int32(1150092, "Multi Eval Measurement ACP Mode Low Energy 2M", RW, "CONF:BLU:MEAS{instance}:MEV:SACP:LEN:LE2M:MEAS:MODE", kCh10Ch40From2, 2),
    int32(1150039, "Multi Eval Measurement ACP Mode EDR", RW, "CONF:BLU:MEAS{instance}:MEV:SGAC:EDR:MEAS:MODE", kCh21Ch79, 0),
    int32(1150017, "Multi Eval Measurement Statistic Count", RW, "CONF:BLU:MEAS{instance}:MEV:SCO:MOD", kLimits1To1000, 10),
    int32(1150018, "Multi Eval Measurement PVT Statistic Count", RW, "CONF:BLU:MEAS{instance}:MEV:SCO:PVT", kLimits1To1000, 10),
    int32(1150040, "Multi Eval Measurement ACP Statistic Count", RW, "CONF:BLU:MEAS{instance}:MEV:SCO:SACP", kLimits1To1000, 10),
    int32(1150043, "Multi Eval Measurement Gated ACP Statistic Count", RW, "CONF:BLU:MEAS{instance}:MEV:SCO:SGAC", kLimits1To1000, 10),
    int32(1150052, "Multi Eval Measurement Frequency Range Statistic Count", RW, "CONF:BLU:MEAS{instance}:MEV:SCO:FRAN", kLimits1To1000, 10),
    int32(1150053, "Multi Eval Measurement Phase Enc Statistic Count", RW, "CONF:BLU:MEAS{instance}:MEV:SCO:PENC", kLimits1To1000, 10),
    int32(1150032, "Multi Eval Measurement Spectrum OBW Statistic Count", RW, "CONF:BLU:MEAS{instance}:MEV:SCO:SOBW", kLimits1To1000, 10),
    boolean(1150033, "Multi Eval Measurement Assign View", RW, "CONF:BLU:MEAS{instance}:MEV:RES:{Result}", VI_TRUE),
    real64(1150019, "Multi Eval Measurement Trigger Threshold", RW, "TRIG:BLU:MEAS{instance}:MEV:THR", kLimitsMinus50To0Db, -30),
    real64(1150020, "Multi Eval Measurement Trigger Timeout", RW, "TRIG:BLU:MEAS{instance}:MEV:TOUT", kTriggerTimeoutS, 1),
    int32(1150021, "Multi Eval Measurement Basic Filter Bandwidth", RW, "CONF:BLU:MEAS{instance}:MEV:BRAT:FILT:BWID", kNarrWide, 0),
    int32(1150047, "Multi Eval Measurement Low Energy Filter Bandwidth", RW, "CONF:BLU:MEAS{instance}:MEV:LEN:FILT:BWID", kNarrWide, 0),
    int32(1150093, "Multi Eval Measurement Low Energy LR Filter Bandwidth", RW, "CONF:BLU:MEAS{instance}:MEV:LEN:LRAN:FILT:BWID", kNarrWide, 0),
    int32(1150094, "Multi Eval Measurement Low Energy 2M Filter Bandwidth", RW, "CONF:BLU:MEAS{instance}:MEV:LEN:LE2M:FILT:BWID", kNarrWide, 0),
    int32(1150022, "Multi Eval Measurement EDR Filter Bandwidth", RW, "CONF:BLU:MEAS{instance}:MEV:EDR:FILT:BWID", kNarrWide, 0),
    real64(1150036, "Multi Eval Measurement Timeout", RW, "CONF:BLU:MEAS{instance}:MEV:TOUT", {}, 0),
    // List mode
    boolean(1150054, "Multi Eval Measurement List Mode", RW, "CONF:BLU:MEAS{instance}:MEV:LIST", VI_FALSE),
    int32(1150055, "Multi Eval Measurement List Count", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:COUN", kLimits1To48, 3),
    int32(1150078, "Multi Eval Measurement List ZARNS Connector Mode", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:ZARNS:CMOD", kGlobList, 0),
    boolean(1150056, "Multi Eval Measurement List MSC", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:RES:MSC", VI_FALSE),
    boolean(1150057, "Multi Eval Measurement List PSC", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:RES:PSC", VI_FALSE),
    boolean(1150058, "Multi Eval Measurement List SACP", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:RES:SACP", VI_FALSE),
    boolean(1150059, "Multi Eval Measurement List SGACP", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:RES:SGAC", VI_FALSE),
    boolean(1150060, "Multi Eval Measurement List SOBW", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:RES:SOBW", VI_FALSE),
    int32(1150061, "Multi Eval Measurement List Statistic MSC", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:SCO:MSC", kLimits1To1000, 10),
    int32(1150062, "Multi Eval Measurement List Statistic PSC", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:SCO:PSC", kLimits1To1000, 10),
    int32(1150063, "Multi Eval Measurement List Statistic SACP", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:SCO:SACP", kLimits1To1000, 10),
    int32(1150064, "Multi Eval Measurement List Statistic SGACP", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:SCO:SGAC", kLimits1To1000, 10),
    int32(1150065, "Multi Eval Measurement List Statistic SOBW", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:SCO:SOBW", kLimits1To1000, 10),
    int32(1150066, "Multi Eval Measurement List Burst Type", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:BTYP", kBrEdrLe, 0),
    real64(1150067, "Multi Eval Measurement List Expected Nominal Power", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:ENP", kLimitsMinus50To90, 0),
    int32(1150068, "Multi Eval Measurement List Filter Bandwidth", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:FILT", kNarrWide, 0),
    real64(1150069, "Multi Eval Measurement List Frequency", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:FREQ", kFrequency, 2402000000),
    boolean(1150070, "Multi Eval Measurement List Measurement On Exception", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:MOEX", VI_FALSE),
    int32(1150071, "Multi Eval Measurement List Unused Slots", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:OSL", kLimits1To9, 1),
    int32(1150072, "Multi Eval Measurement List Pattern", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:PATT", kP11ToAll1, 2),
    int32(1150073, "Multi Eval Measurement List Payload Length", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:PLEN", kLimits0To1021, 27),
    int32(1150074, "Multi Eval Measurement List Packet Type", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:PTYP", kListPacketTypes, 0),
    boolean(1150075, "Multi Eval Measurement List Retrigger", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:RTR", VI_FALSE),
    int32(1150076, "Multi Eval Measurement Segment Length", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:SLEN", kLimits1To1000, 10),
    int32(1150079, "Multi Eval Measurement List ZARNS Connector", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:ZARNS:CONN", kR11R12, 0),
    int32(1150096, "Multi Eval Measurement List Coding Scheme", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:CSCH", kS2S8From2, 2),
    int32(1150097, "Multi Eval Measurement List Physical Layer", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:PHY", kLe1mLe2mLelr, 0),
    int32(1150171, "Multi Eval Measurement List CTE Type", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:CTE:TYPE", kAoaAod1Aod2, 0),
    int32(1150172, "Multi Eval Measurement List CTE Units", RW, "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:CTE:UNIT", kLimits2To30, 2),
};

} // namespace ondrim::attr
