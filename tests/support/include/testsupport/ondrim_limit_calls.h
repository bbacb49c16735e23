// Every limit export of the measurement driver as a call row with values inside its ranges
// and the command it sends: the traffic tests check the bytes, the round trip that zarnemu
// accepts them.
#pragma once

#include <functional>

#include "ondrim.h"

namespace ondrimcalls {

// One row ties an export, called with fixed arguments, to the exact text it must send, so
// arguments and text have to be changed together. The second argument becomes the number after
// MEAS: 3 gives "MEAS3", and the last two rows use 1. Some arguments select without being sent as
// numbers: the 1 in the EDRDifferentialEVM row appears as "DPSK", and the 2 before the limit
// arrays of the FrequencyDeviation rows does not appear in the command at all.
struct LimitCall {
    // The export's name without the common ondrim_ConfigureMEvalLimits prefix. The last two rows
    // call an export that already has a row and add a suffix for what they try, such as
    // AtTheLowerEnd, so the name cannot always be turned back into a function name. The names are
    // distinct, which lets a failing row be told from the others.
    const char *name;
    // Needs only the session, since the other arguments are fixed inside each lambda. Array
    // arguments are locals of the lambda and live just for the call. Their lengths vary by export:
    // BasicFrequencyDeviation passes 4 limits with 8 flags, LowEnergyFrequencyDeviation 2 limits
    // with 4 flags. The fractions are multiples of one eighth, which a double holds exactly, so
    // the expected digits do not depend on rounding. Flags also use the value 2, which is neither
    // VI_TRUE nor VI_FALSE, to pin down how each export treats it.
    std::function<ViStatus(ViSession)> call;
    // Compared as text, so number format and flag words count. Some exports print six decimals
    // (102500.125000) and others only the digits needed (102500.125, or 1000000000 for 1e9). A
    // flag of 2 passed as a single argument is sent as ON in these rows, but in an array it
    // depends on the export: 1, 0, 2 becomes ON,OFF,ON for PacketTypeBasicFrequencyDrift and
    // ON,OFF,OFF for BasicFrequencyDrift. Take the expected words for a new row from its own
    // export, not from a similar row.
    const char *command; // the bytes it sends, followed by the closing status check
};

// clang-format off
inline const LimitCall kLimitCalls[] = {
    {"Basic99Percent", [](ViSession io) {  return ondrim_ConfigureMEvalLimitsBasic99Percent(io, 3, 120500.125, 0); }, "CONF:BLU:MEAS3:MEV:LIM:BRAT:DELT 120500.125000,OFF"},
    {"BasicFrequencyAccuracy", [](ViSession io) {  return ondrim_ConfigureMEvalLimitsBasicFrequencyAccuracy(io, 3, 102500.125, 0, 2, 0); }, "CONF:BLU:MEAS3:MEV:LIM:BRAT:FACC 102500.125000,OFF,ON,OFF"},
    {"BasicFrequencyDeviation", [](ViSession io) { ViReal64 frequencyDeviationLimits[4] = {240000.125, 240001.125, 240002.125, 240003.125}; ViBoolean limitStatus[8] = {1, 0, 2, 1, 0, 2, 1, 0}; return ondrim_ConfigureMEvalLimitsBasicFrequencyDeviation(io, 3, 2, frequencyDeviationLimits, limitStatus); }, "CONF:BLU:MEAS3:MEV:LIM:BRAT:DMAX 240000.125000,240001.125000,240002.125000,240003.125000,ON,OFF,ON,ON,OFF,ON,ON,OFF"},
    {"BasicFrequencyDrift", [](ViSession io) { ViBoolean limitStatus[6] = {1, 0, 2, 1, 0, 2}; return ondrim_ConfigureMEvalLimitsBasicFrequencyDrift(io, 3, 102500.125, 120000.125, limitStatus); }, "CONF:BLU:MEAS3:MEV:LIM:BRAT:FDR 102500.125000,120000.125000,ON,OFF,OFF,ON,OFF,OFF"},
    {"BasicModulationRatio", [](ViSession io) {  return ondrim_ConfigureMEvalLimitsBasicModulationRatio(io, 3, 1.0, 0); }, "CONF:BLU:MEAS3:MEV:LIM:BRAT:MRAT 1.000000,OFF"},
    {"BasicPowerVsTime", [](ViSession io) { ViBoolean nominalPowerLimitStatus[4] = {1, 0, 2, 1}; ViBoolean peakPowerLimitStatus[4] = {1, 0, 2, 1}; return ondrim_ConfigureMEvalLimitsBasicPowerVsTime(io, 3, 6.5, 9.375, 12.125, nominalPowerLimitStatus, peakPowerLimitStatus); }, "CONF:BLU:MEAS3:MEV:LIM:BRAT:PVT 6.500000,9.375000,12.125000,ON,OFF,ON,ON,ON,OFF,ON,ON"},
    {"PacketTypeBasicFrequencyDrift", [](ViSession io) { ViReal64 frequencyDriftLimits[3] = {102500.125, 102501.125, 102502.125}; ViBoolean limitStatus[12] = {1, 0, 2, 1, 0, 2, 1, 0, 2, 1, 0, 2}; return ondrim_ConfigureMEvalLimitsPacketTypeBasicFrequencyDrift(io, 3, frequencyDriftLimits, 480.125, limitStatus); }, "CONF:BLU:MEAS3:MEV:LIM:BRAT:FDR:APAC 102500.125000,102501.125000,102502.125000,480.125000,ON,OFF,ON,ON,OFF,ON,ON,OFF,ON,ON,OFF,ON"},
    {"EDRDifferentialEVM", [](ViSession io) { ViBoolean limitStatus[7] = {1, 0, 2, 1, 0, 2, 1}; return ondrim_ConfigureMEvalLimitsEDRDifferentialEVM(io, 3, 1, 0.625, 0.625, 0.75, limitStatus); }, "CONF:BLU:MEAS3:MEV:LIM:EDR:DPSK:DEVM 0.625000,0.625000,0.750000,ON,OFF,OFF,ON,OFF,OFF,ON"},
    {"EDRDifferentialPhaseEncoding", [](ViSession io) {  return ondrim_ConfigureMEvalLimitsEDRDifferentialPhaseEncoding(io, 3, 300, 400, 2, 0); }, "CONF:BLU:MEAS3:MEV:LIM:EDR:PENC:SSEQ 300,400,ON,OFF"},
    {"EDRFrequencyStability", [](ViSession io) { ViBoolean limitStatus[9] = {1, 0, 2, 1, 0, 2, 1, 0, 2}; return ondrim_ConfigureMEvalLimitsEDRFrequencyStability(io, 3, 102500.125, 120000.125, 137500.125, limitStatus); }, "CONF:BLU:MEAS3:MEV:LIM:EDR:FST 102500.125000,120000.125000,137500.125000,ON,OFF,OFF,ON,OFF,OFF,ON,OFF,OFF"},
    {"EDRPhaseEncoding", [](ViSession io) {  return ondrim_ConfigureMEvalLimitsEDRPhaseEncoding(io, 3, 0.5, 0); }, "CONF:BLU:MEAS3:MEV:LIM:EDR:PENC 0.5,OFF"},
    {"EDRPowerVsTime", [](ViSession io) { ViBoolean dpskGFSKLimitStatus[4] = {1, 0, 2, 1}; ViBoolean guardPeriodLimitStatus[4] = {1, 0, 2, 1}; return ondrim_ConfigureMEvalLimitsEDRPowerVsTime(io, 3, -17.875, -3.875, 1.125, 2.5, dpskGFSKLimitStatus, guardPeriodLimitStatus); }, "CONF:BLU:MEAS3:MEV:LIM:EDR:PVT -17.875000,-3.875000,1.125000,2.500000,ON,OFF,ON,ON,ON,OFF,ON,ON"},
    {"SpectrumOBW", [](ViSession io) {  return ondrim_ConfigureMEvalLimitsSpectrumOBW(io, 3, -30.625, 960520.125, 2200000.125, 0, 2); }, "CONF:BLU:MEAS3:MEV:LIM:SOBW -30.625000,960520.125000,2200000.125000,OFF,ON"},
    {"SpectrumACP", [](ViSession io) {  return ondrim_ConfigureMEvalLimitsSpectrumACP(io, 3, -51.125, -46.25, 8u, 0, 2); }, "CONF:BLU:MEAS3:MEV:LIM:SACP -51.125000,-46.250000,8,OFF,ON"},
    {"SpectrumGatedACP", [](ViSession io) {  return ondrim_ConfigureMEvalLimitsSpectrumGatedACP(io, 3, -51.125, -46.25, 8u, -30.25, -24.625, 0, 2, 0, 2); }, "CONF:BLU:MEAS3:MEV:LIM:SGAC -51.125000,-46.250000,8,-30.250000,-24.625000,OFF,ON,OFF,ON"},
    {"SpectrumFrequencyRange", [](ViSession io) {  return ondrim_ConfigureMEvalLimitsSpectrumFrequencyRange(io, 3, -2949999.875, 2400000.125, 2, 0); }, "CONF:BLU:MEAS3:MEV:LIM:FRAN -2949999.875,2400000.125,ON,OFF"},
    {"SpectrumFrequencyAccuracy", [](ViSession io) { ViBoolean enabled[3] = {1, 0, 2}; return ondrim_ConfigureMEvalLimitsSpectrumFrequencyAccuracy(io, 3, 102500.125, enabled); }, "CONF:BLU:MEAS3:MEV:LIM:LEN:FACC 102500.125,ON,OFF,OFF"},
    {"LowEnergy99Percent", [](ViSession io) {  return ondrim_ConfigureMEvalLimitsLowEnergy99Percent(io, 3, 191000.125, 0); }, "CONF:BLU:MEAS3:MEV:LIM:LEN:DELT 191000.125000,OFF"},
    {"LowEnergyFrequencyOffset", [](ViSession io) {  return ondrim_ConfigureMEvalLimitsLowEnergyFrequencyOffset(io, 3, 102500.125, 0, 2, 0); }, "CONF:BLU:MEAS3:MEV:LIM:LEN:FOFF 102500.125000,OFF,ON,OFF"},
    {"LowEnergyFrequencyDrift", [](ViSession io) { ViBoolean limitStatus[9] = {1, 0, 2, 1, 0, 2, 1, 0, 2}; return ondrim_ConfigureMEvalLimitsLowEnergyFrequencyDrift(io, 3, 102500.125, 120000.125, 137500.125, limitStatus); }, "CONF:BLU:MEAS3:MEV:LIM:LEN:FDR 102500.125000,120000.125000,137500.125000,ON,OFF,OFF,ON,OFF,OFF,ON,OFF,OFF"},
    {"LowEnergyFrequencyDeviation", [](ViSession io) { ViReal64 frequencyDeviationLimits[2] = {240000.125, 240001.125}; ViBoolean limitStatus[4] = {1, 0, 2, 1}; return ondrim_ConfigureMEvalLimitsLowEnergyFrequencyDeviation(io, 3, 2, frequencyDeviationLimits, limitStatus); }, "CONF:BLU:MEAS3:MEV:LIM:LEN:DMAX 240000.125000,240001.125000,ON,OFF,ON,ON"},
    {"LowEnergyFrequency2Deviation", [](ViSession io) { ViReal64 frequencyDeviationLimits[2] = {240000.125, 240001.125}; ViBoolean limitStatus[4] = {1, 0, 2, 1}; return ondrim_ConfigureMEvalLimitsLowEnergyFrequency2Deviation(io, 3, 2, frequencyDeviationLimits, limitStatus); }, "CONF:BLU:MEAS3:MEV:LIM:LEN:DMAX:DF2S 240000.125000,240001.125000,ON,OFF,ON,ON"},
    {"LowEnergyModulationRatio", [](ViSession io) {  return ondrim_ConfigureMEvalLimitsLowEnergyModulationRatio(io, 3, 1.0, 0); }, "CONF:BLU:MEAS3:MEV:LIM:LEN:MRAT 1.000000,OFF"},
    {"LowEnergyPowerVsTime", [](ViSession io) { ViBoolean averagePowerLimitStatus[4] = {1, 0, 2, 1}; ViBoolean peakAveragePowerLimitStatus[4] = {1, 0, 2, 1}; return ondrim_ConfigureMEvalLimitsLowEnergyPowerVsTime(io, 3, -17.875, -3.875, 10.125, averagePowerLimitStatus, peakAveragePowerLimitStatus); }, "CONF:BLU:MEAS3:MEV:LIM:LEN:PVT -17.875000,-3.875000,10.125000,ON,OFF,ON,ON,ON,OFF,ON,ON"},
    {"LowEnergySpectrumACP", [](ViSession io) {  return ondrim_ConfigureMEvalLimitsLowEnergySpectrumACP(io, 3, -51.125, -46.25, 8u, 0, 2); }, "CONF:BLU:MEAS3:MEV:LIM:LEN:SACP -51.125000,-46.250000,8,OFF,ON"},
    {"LowEnergyFrequencyAcc", [](ViSession io) { ViBoolean enabled[3] = {1, 0, 2}; return ondrim_ConfigureMEvalLimitsLowEnergyFrequencyAcc(io, 3, 410.125, enabled); }, "CONF:BLU:MEAS3:MEV:LIM:LEN:FACC 410.125,ON,OFF,OFF"},
    {"LowEnergy2M99Percent", [](ViSession io) {  return ondrim_ConfigureMEvalLimitsLowEnergy2M99Percent(io, 3, 191000.125, 0); }, "CONF:BLU:MEAS3:MEV:LIM:LEN:LE2M:DELT 191000.125000,OFF"},
    {"LowEnergy2MFrequencyOffset", [](ViSession io) {  return ondrim_ConfigureMEvalLimitsLowEnergy2MFrequencyOffset(io, 3, 102500.125, 0, 2, 0); }, "CONF:BLU:MEAS3:MEV:LIM:LEN:LE2M:FOFF 102500.125000,OFF,ON,OFF"},
    {"LowEnergy2MFrequencyDrift", [](ViSession io) { ViBoolean limitStatus[9] = {1, 0, 2, 1, 0, 2, 1, 0, 2}; return ondrim_ConfigureMEvalLimitsLowEnergy2MFrequencyDrift(io, 3, 102500.125, 120000.125, 137500.125, limitStatus); }, "CONF:BLU:MEAS3:MEV:LIM:LEN:LE2M:FDR 102500.125,120000.125,137500.125,ON,OFF,OFF,ON,OFF,OFF,ON,OFF,OFF"},
    {"LowEnergy2MFrequencyDeviation", [](ViSession io) { ViReal64 frequencyDeviationLimits[2] = {240000.125, 240001.125}; ViBoolean limitStatus[4] = {1, 0, 2, 1}; return ondrim_ConfigureMEvalLimitsLowEnergy2MFrequencyDeviation(io, 3, 2, frequencyDeviationLimits, limitStatus); }, "CONF:BLU:MEAS3:MEV:LIM:LEN:LE2M:DMAX 240000.125000,240001.125000,ON,OFF,ON,ON"},
    {"LowEnergy2MFrequency2Deviation", [](ViSession io) { ViReal64 frequencyDeviationLimits[2] = {240000.125, 240001.125}; ViBoolean limitStatus[4] = {1, 0, 2, 1}; return ondrim_ConfigureMEvalLimitsLowEnergy2MFrequency2Deviation(io, 3, 2, frequencyDeviationLimits, limitStatus); }, "CONF:BLU:MEAS3:MEV:LIM:LEN:LE2M:DMAX:DF2S 240000.125000,240001.125000,ON,OFF,ON,ON"},
    {"LowEnergy2MModulationRatio", [](ViSession io) {  return ondrim_ConfigureMEvalLimitsLowEnergy2MModulationRatio(io, 3, 1.0, 0); }, "CONF:BLU:MEAS3:MEV:LIM:LEN:LE2M:MRAT 1.000000,OFF"},
    {"LowEnergy2MPowerVsTime", [](ViSession io) { ViBoolean averagePowerLimitStatus[4] = {1, 0, 2, 1}; ViBoolean peakAveragePowerLimitStatus[4] = {1, 0, 2, 1}; return ondrim_ConfigureMEvalLimitsLowEnergy2MPowerVsTime(io, 3, -17.875, -3.875, 10.125, averagePowerLimitStatus, peakAveragePowerLimitStatus); }, "CONF:BLU:MEAS3:MEV:LIM:LEN:LE2M:PVT -17.875000,-3.875000,10.125000,ON,OFF,ON,ON,ON,OFF,ON,ON"},
    {"LowEnergy2MSpectrumACP", [](ViSession io) {  return ondrim_ConfigureMEvalLimitsLowEnergy2MSpectrumACP(io, 3, -51.125, -46.25, 8u, 0, 2); }, "CONF:BLU:MEAS3:MEV:LIM:LEN:LE2M:SACP -51.125000,-46.250000,8,OFF,ON"},
    {"LowEnergy2MFrequencyAcc", [](ViSession io) { ViBoolean enabled[3] = {1, 0, 2}; return ondrim_ConfigureMEvalLimitsLowEnergy2MFrequencyAcc(io, 3, 410.125, enabled); }, "CONF:BLU:MEAS3:MEV:LIM:LEN:LE2M:FACC 410.125,ON,OFF,OFF"},
    {"LowEnergyLR99Percent", [](ViSession io) {  return ondrim_ConfigureMEvalLimitsLowEnergyLR99Percent(io, 3, 191000.125, 0); }, "CONF:BLU:MEAS3:MEV:LIM:LEN:LRAN:DELT 191000.125000,OFF"},
    {"LowEnergyLRFrequencyOffset", [](ViSession io) {  return ondrim_ConfigureMEvalLimitsLowEnergyLRFrequencyOffset(io, 3, 102500.125, 0, 2, 0); }, "CONF:BLU:MEAS3:MEV:LIM:LEN:LRAN:FOFF 102500.125000,OFF,ON,OFF"},
    {"LowEnergyLRFrequencyDrift", [](ViSession io) { ViBoolean limitStatus[9] = {1, 0, 2, 1, 0, 2, 1, 0, 2}; return ondrim_ConfigureMEvalLimitsLowEnergyLRFrequencyDrift(io, 3, 102500.125, 120000.125, 137500.125, limitStatus); }, "CONF:BLU:MEAS3:MEV:LIM:LEN:LRAN:FDR 102500.125,120000.125,137500.125,ON,OFF,OFF,ON,OFF,OFF,ON,OFF,OFF"},
    {"LowEnergyLRFrequencyDeviation", [](ViSession io) { ViReal64 frequencyDeviationLimits[2] = {240000.125, 240001.125}; ViBoolean limitStatus[4] = {1, 0, 2, 1}; return ondrim_ConfigureMEvalLimitsLowEnergyLRFrequencyDeviation(io, 3, 2, frequencyDeviationLimits, limitStatus); }, "CONF:BLU:MEAS3:MEV:LIM:LEN:LRAN:DMAX 240000.125000,240001.125000,ON,OFF,ON,ON"},
    {"LowEnergyLRPowerVsTime", [](ViSession io) { ViBoolean averagePowerLimitStatus[4] = {1, 0, 2, 1}; ViBoolean peakAveragePowerLimitStatus[4] = {1, 0, 2, 1}; return ondrim_ConfigureMEvalLimitsLowEnergyLRPowerVsTime(io, 3, -17.875, -3.875, 10.125, averagePowerLimitStatus, peakAveragePowerLimitStatus); }, "CONF:BLU:MEAS3:MEV:LIM:LEN:LRAN:PVT -17.875000,-3.875000,10.125000,ON,OFF,ON,ON,ON,OFF,ON,ON"},
    {"LowEnergyLRSpectrumACP", [](ViSession io) {  return ondrim_ConfigureMEvalLimitsLowEnergyLRSpectrumACP(io, 3, -51.125, -46.25, 8u, 0, 2); }, "CONF:BLU:MEAS3:MEV:LIM:LEN:LRAN:SACP -51.125000,-46.250000,8,OFF,ON"},
    {"LowEnergyLRFrequencyAcc", [](ViSession io) { ViBoolean enabled[3] = {1, 0, 2}; return ondrim_ConfigureMEvalLimitsLowEnergyLRFrequencyAcc(io, 3, 410.125, enabled); }, "CONF:BLU:MEAS3:MEV:LIM:LEN:LRAN:FACC 410.125,ON,OFF,OFF"},
    {"LowEnergyCTEFrequencyOffset", [](ViSession io) {  return ondrim_ConfigureMEvalLimitsLowEnergyCTEFrequencyOffset(io, 3, 102500.125, 0, 2, 0); }, "CONF:BLU:MEAS3:MEV:LIM:CTE:LEN:LE1M:FOFF 102500.125000,OFF,ON,OFF"},
    {"LowEnergyCTEFrequencyDrift", [](ViSession io) { ViBoolean limitStatus[9] = {1, 0, 2, 1, 0, 2, 1, 0, 2}; return ondrim_ConfigureMEvalLimitsLowEnergyCTEFrequencyDrift(io, 3, 102500.125, 120000.125, 137500.125, limitStatus); }, "CONF:BLU:MEAS3:MEV:LIM:CTE:LEN:LE1M:FDR 102500.125000,120000.125000,137500.125000,ON,OFF,OFF,ON,OFF,OFF,ON,OFF,OFF"},
    {"LowEnergyCTEPowerDeviation", [](ViSession io) {  return ondrim_ConfigureMEvalLimitsLowEnergyCTEPowerDeviation(io, 3, 0.5, 0.625, 2, 0); }, "CONF:BLU:MEAS3:MEV:LIM:CTE:LEN:LE1M:PDEV 0.500000,0.625000,ON,OFF"},
    {"LowEnergyCTE2MFrequencyOffset", [](ViSession io) {  return ondrim_ConfigureMEvalLimitsLowEnergyCTE2MFrequencyOffset(io, 3, 205000.125, 0, 2, 0); }, "CONF:BLU:MEAS3:MEV:LIM:CTE:LEN:LE2M:FOFF 205000.125000,OFF,ON,OFF"},
    {"LowEnergyCTE2MFrequencyDrift", [](ViSession io) { ViBoolean limitStatus[9] = {1, 0, 2, 1, 0, 2, 1, 0, 2}; return ondrim_ConfigureMEvalLimitsLowEnergyCTE2MFrequencyDrift(io, 3, 205000.125, 240000.125, 275000.125, limitStatus); }, "CONF:BLU:MEAS3:MEV:LIM:CTE:LEN:LE2M:FDR 205000.125000,240000.125000,275000.125000,ON,OFF,OFF,ON,OFF,OFF,ON,OFF,OFF"},
    {"LowEnergyCTE2MPowerDeviation", [](ViSession io) {  return ondrim_ConfigureMEvalLimitsLowEnergyCTE2MPowerDeviation(io, 3, 0.5, 0.625, 2, 0); }, "CONF:BLU:MEAS3:MEV:LIM:CTE:LEN:LE2M:PDEV 0.500000,0.625000,ON,OFF"},

    {"Basic99PercentAtTheLowerEnd", [](ViSession io) { return ondrim_ConfigureMEvalLimitsBasic99Percent(io, 1, 100000, VI_TRUE); }, "CONF:BLU:MEAS1:MEV:LIM:BRAT:DELT 100000.000000,ON"},
    {"LowEnergyFrequencyAccTakesAnyValue", [](ViSession io) { ViBoolean on[3] = {1, 1, 1}; return ondrim_ConfigureMEvalLimitsLowEnergyFrequencyAcc(io, 1, 1e9, on); }, "CONF:BLU:MEAS1:MEV:LIM:LEN:FACC 1000000000,ON,ON,ON"},
};
// clang-format on

} // namespace ondrimcalls
