// Every result function against zarnemu after one multi-evaluation measurement: the command
// the driver composes exists in the emulator's tree, its reply has the layout the driver's
// reader expects, and nothing is left in the error queue.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "emulator_session.h"

namespace {

constexpr ViInt32 kSize = 256;
constexpr ViInt32 kInstance = 3;
constexpr ViInt32 kReady = 1;
constexpr int kStatePolls = 200;

// Every output any result function has.
struct Outputs {
    ViInt32 reliability = -1;
    ViInt32 returned = -1;
    ViReal64 values[kSize] = {};
    ViInt32 integers[kSize] = {};
    ViReal64 realA = 0, realB = 0;
    ViInt32 integerA = 0, integerB = 0;
    ViInt32 exceptions = 0;
};

struct ResultFunction {
    const char *name;
    ViStatus (*call)(ViSession, Outputs &);
};

const ResultFunction kResultFunctions[] = {
    {"ReadMEvalMeasBasicRateResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasBasicRateResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasBasicRateResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasBasicRateResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasBasicRateLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasBasicRateLimitCheckResults(io, 3, 0, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasBasicRateStandardDeviation", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasBasicRateStandardDeviation(io, 3, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasBasicRateStandardDeviation", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasBasicRateStandardDeviation(io, 3, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasBasicRateStandardDeviationLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasBasicRateStandardDeviationLimitCheckResults(io, 3, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasLowEnergyCTEResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasLowEnergyCTEResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasLowEnergyCTEResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasLowEnergyCTEResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasLowEnergyCTELimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasLowEnergyCTELimitCheckResults(io, 3, 0, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasLowEnergyCTEStandardDeviationResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasLowEnergyCTEStandardDeviationResults(io, 3, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasLowEnergyCTEStandardDeviationResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasLowEnergyCTEStandardDeviationResults(io, 3, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasLowEnergyCTEStandardDeviationLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasLowEnergyCTEStandardDeviationLimitCheckResults(io, 3, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasLowEnergy2MCTEResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasLowEnergy2MCTEResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasLowEnergy2MCTEResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasLowEnergy2MCTEResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasLowEnergy2MCTELimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasLowEnergy2MCTELimitCheckResults(io, 3, 0, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasLowEnergy2MCTEStandardDeviationResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasLowEnergy2MCTEStandardDeviationResults(io, 3, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasLowEnergy2MCTEStandardDeviationResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasLowEnergy2MCTEStandardDeviationResults(io, 3, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasLowEnergy2MCTEStandardDeviationLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasLowEnergy2MCTEStandardDeviationLimitCheckResults(io, 3, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasEDRResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasEDRResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasEDRResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasEDRResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasEDRLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasEDRLimitCheckResults(io, 3, 0, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasEDRStandardDeviation", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasEDRStandardDeviation(io, 3, kSize, &o.reliability, o.values, &o.returned); }},
    {"ReadMEvalMeasLowEnergyCodedStandardDeviationResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasLowEnergyCodedStandardDeviationResults(io, 3, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasEDRStandardDeviation", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasEDRStandardDeviation(io, 3, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasLowEnergyCodedStandardDeviationResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasLowEnergyCodedStandardDeviationResults(io, 3, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasEDRStandardDeviationLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasEDRStandardDeviationLimitCheckResults(io, 3, kSize, &o.reliability, o.integers, &o.returned); }},
    {"QueryMEvalMeasLowEnergyCodedStandardDeviationLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasLowEnergyCodedStandardDeviationLimitCheckResults(io, 3, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasLowEnergyResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasLowEnergyResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasLowEnergyResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasLowEnergyResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasLowEnergyLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasLowEnergyLimitCheckResults(io, 3, 0, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasLowEnergy2MResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasLowEnergy2MResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasLowEnergy2MResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasLowEnergy2MResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasLowEnergy2MLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasLowEnergy2MLimitCheckResults(io, 3, 0, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasLowEnergy2MStandardDeviationResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasLowEnergy2MStandardDeviationResults(io, 3, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasLowEnergy2MStandardDeviationResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasLowEnergy2MStandardDeviationResults(io, 3, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasLowEnergy2MStandardDeviationLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasLowEnergy2MStandardDeviationLimitCheckResults(io, 3, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasLowEnergyLRResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasLowEnergyLRResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasLowEnergyLRResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasLowEnergyLRResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasLowEnergyLRLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasLowEnergyLRLimitCheckResults(io, 3, 0, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasLowEnergyLRStandardDeviationResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasLowEnergyLRStandardDeviationResults(io, 3, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasLowEnergyLRStandardDeviationResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasLowEnergyLRStandardDeviationResults(io, 3, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasLowEnergyLRStandardDeviationLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasLowEnergyLRStandardDeviationLimitCheckResults(io, 3, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasLowEnergyStandardDeviationResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasLowEnergyStandardDeviationResults(io, 3, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasLowEnergyStandardDeviationResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasLowEnergyStandardDeviationResults(io, 3, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasLowEnergyStandardDeviationLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasLowEnergyStandardDeviationLimitCheckResults(io, 3, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasNormalModeResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasNormalModeResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasNormalModeResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasNormalModeResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasNormalModeLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasNormalModeLimitCheckResults(io, 3, 0, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasNormalModeStandardDeviationResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasNormalModeStandardDeviationResults(io, 3, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasNormalModeStandardDeviationResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasNormalModeStandardDeviationResults(io, 3, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasNormalModeStandardDeviationLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasNormalModeStandardDeviationLimitCheckResults(io, 3, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasNormalModeLEResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasNormalModeLEResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasNormalModeLEResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasNormalModeLEResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasNormalModeLELimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasNormalModeLELimitCheckResults(io, 3, 0, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasNormalModeLE2MResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasNormalModeLE2MResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasNormalModeLE2MResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasNormalModeLE2MResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasNormalModeLE2MLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasNormalModeLE2MLimitCheckResults(io, 3, 0, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasNormalModeLE2MStandardDeviationResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasNormalModeLE2MStandardDeviationResults(io, 3, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasNormalModeLE2MStandardDeviationResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasNormalModeLE2MStandardDeviationResults(io, 3, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasNormalModeLE2MStandardDeviationLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasNormalModeLE2MStandardDeviationLimitCheckResults(io, 3, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasNormalModeLELRResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasNormalModeLELRResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasNormalModeLELRResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasNormalModeLELRResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasNormalModeLELRLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasNormalModeLELRLimitCheckResults(io, 3, 0, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasNormalModeLELRStandardDeviationResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasNormalModeLELRStandardDeviationResults(io, 3, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasNormalModeLELRStandardDeviationResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasNormalModeLELRStandardDeviationResults(io, 3, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasNormalModeLELRStandardDeviationLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasNormalModeLELRStandardDeviationLimitCheckResults(io, 3, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasNormalModeLEStandardDeviationResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasNormalModeLEStandardDeviationResults(io, 3, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasNormalModeLEStandardDeviationResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasNormalModeLEStandardDeviationResults(io, 3, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasNormalModeLEStandardDeviationLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasNormalModeLEStandardDeviationLimitCheckResults(io, 3, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasEDRPhaseEncoding", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasEDRPhaseEncoding(io, 3, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasEDRPhaseEncoding", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasEDRPhaseEncoding(io, 3, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasEDRPhaseEncoding", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasEDRPhaseEncoding(io, 3, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasEDRPhaseEncodingCombinedSignal", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasEDRPhaseEncodingCombinedSignal(io, 3, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasEDRPhaseEncodingCombinedSignal", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasEDRPhaseEncodingCombinedSignal(io, 3, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasEDRPhaseEncodingCombinedSignal", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasEDRPhaseEncodingCombinedSignal(io, 3, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasPVTBasicRateResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasPVTBasicRateResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasPVTBasicRateResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasPVTBasicRateResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasPVTBasicRateLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasPVTBasicRateLimitCheckResults(io, 3, 0, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasPVTEDRResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasPVTEDRResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasPVTEDRResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasPVTEDRResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasPVTEDRLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasPVTEDRLimitCheckResults(io, 3, 0, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasPVTLowEnergyResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasPVTLowEnergyResults(io, 3, 0, kSize, &o.reliability, o.integers, &o.returned); }},
    {"FetchMEvalMeasPVTLowEnergyResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasPVTLowEnergyResults(io, 3, 0, kSize, &o.reliability, o.integers, &o.returned); }},
    {"QueryMEvalMeasPVTLowEnergyLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasPVTLowEnergyLimitCheckResults(io, 3, 0, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasPVTLowEnergy2MResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasPVTLowEnergy2MResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasPVTLowEnergy2MResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasPVTLowEnergy2MResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasPVTLowEnergy2MLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasPVTLowEnergy2MLimitCheckResults(io, 3, 0, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasPVTLowEnergyLRResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasPVTLowEnergyLRResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasPVTLowEnergyLRResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasPVTLowEnergyLRResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasPVTLowEnergyLRLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasPVTLowEnergyLRLimitCheckResults(io, 3, 0, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasPVTNormalModeResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasPVTNormalModeResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasPVTNormalModeResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasPVTNormalModeResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasPVTNormalModeLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasPVTNormalModeLimitCheckResults(io, 3, 0, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasPVTNormalModeLEResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasPVTNormalModeLEResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasPVTNormalModeLEResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasPVTNormalModeLEResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasPVTLowEnergyLELimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasPVTLowEnergyLELimitCheckResults(io, 3, 0, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasPVTNormalModeLE2MResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasPVTNormalModeLE2MResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasPVTNormalModeLE2MResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasPVTNormalModeLE2MResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasPVTLowEnergyLE2MLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasPVTLowEnergyLE2MLimitCheckResults(io, 3, 0, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasPVTNormalModeLELRResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasPVTNormalModeLELRResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasPVTNormalModeLELRResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasPVTNormalModeLELRResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasPVTLowEnergyLELRLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasPVTLowEnergyLELRLimitCheckResults(io, 3, 0, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasSpectrumACPResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasSpectrumACPResults(io, 3, 0, kSize, &o.reliability, &o.realA, &o.realB, &o.exceptions, o.values, &o.returned); }},
    {"FetchMEvalMeasSpectrumACPResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasSpectrumACPResults(io, 3, 0, kSize, &o.reliability, &o.realA, &o.realB, &o.exceptions, o.values, &o.returned); }},
    {"QueryMEvalMeasSpectrumACPLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasSpectrumACPLimitCheckResults(io, 3, 0, kSize, &o.reliability, &o.integerA, &o.integerB, &o.exceptions, o.integers, &o.returned); }},
    {"ReadMEvalMeasSpectrumACPLowEnergy2MResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasSpectrumACPLowEnergy2MResults(io, 3, kSize, &o.reliability, &o.integerB, &o.exceptions, o.integers, &o.returned); }},
    {"FetchMEvalMeasSpectrumACPLowEnergy2MResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasSpectrumACPLowEnergy2MResults(io, 3, kSize, &o.reliability, &o.integerB, &o.exceptions, o.integers, &o.returned); }},
    {"QueryMEvalMeasSpectrumACPLowEnergy2MLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasSpectrumACPLowEnergy2MLimitCheckResults(io, 3, kSize, &o.reliability, &o.integerB, &o.exceptions, o.integers, &o.returned); }},
    {"ReadMEvalMeasSpectrumACPLowEnergyLRResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasSpectrumACPLowEnergyLRResults(io, 3, kSize, &o.reliability, &o.integerB, &o.exceptions, o.integers, &o.returned); }},
    {"FetchMEvalMeasSpectrumACPLowEnergyLRResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasSpectrumACPLowEnergyLRResults(io, 3, kSize, &o.reliability, &o.integerB, &o.exceptions, o.integers, &o.returned); }},
    {"QueryMEvalMeasSpectrumACPLowEnergyLRLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasSpectrumACPLowEnergyLRLimitCheckResults(io, 3, kSize, &o.reliability, &o.integerB, &o.exceptions, o.integers, &o.returned); }},
    {"ReadMEvalMeasSpectrumACPLowEnergyResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasSpectrumACPLowEnergyResults(io, 3, kSize, &o.reliability, &o.integerB, &o.exceptions, o.integers, &o.returned); }},
    {"FetchMEvalMeasSpectrumACPLowEnergyResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasSpectrumACPLowEnergyResults(io, 3, kSize, &o.reliability, &o.integerB, &o.exceptions, o.integers, &o.returned); }},
    {"QueryMEvalMeasSpectrumACPLowEnergyLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasSpectrumACPLowEnergyLimitCheckResults(io, 3, kSize, &o.reliability, &o.integerB, &o.exceptions, o.integers, &o.returned); }},
    {"ReadMEvalMeasSpectrumACPNormalModeResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasSpectrumACPNormalModeResults(io, 3, kSize, &o.reliability, &o.realA, &o.realB, &o.exceptions, o.values, &o.returned); }},
    {"FetchMEvalMeasSpectrumACPNormalModeResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasSpectrumACPNormalModeResults(io, 3, kSize, &o.reliability, &o.realA, &o.realB, &o.exceptions, o.values, &o.returned); }},
    {"QueryMEvalMeasSpectrumACPNormalModeLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasSpectrumACPNormalModeLimitCheckResults(io, 3, kSize, &o.reliability, &o.integerA, &o.integerB, &o.exceptions, o.integers, &o.returned); }},
    {"ReadMEvalMeasSpectrumACPNormalModeLE2MResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasSpectrumACPNormalModeLE2MResults(io, 3, &o.reliability, &o.realB, &o.exceptions); }},
    {"FetchMEvalMeasSpectrumACPNormalModeLE2MResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasSpectrumACPNormalModeLE2MResults(io, 3, &o.reliability, &o.realB, &o.exceptions); }},
    {"QueryMEvalMeasSpectrumACPNormalModeLE2MLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasSpectrumACPNormalModeLE2MLimitCheckResults(io, 3, &o.reliability, &o.integerB, &o.exceptions); }},
    {"ReadMEvalMeasSpectrumACPNormalModeLELRResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasSpectrumACPNormalModeLELRResults(io, 3, &o.reliability, &o.realB, &o.exceptions); }},
    {"FetchMEvalMeasSpectrumACPNormalModeLELRResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasSpectrumACPNormalModeLELRResults(io, 3, &o.reliability, &o.realB, &o.exceptions); }},
    {"QueryMEvalMeasSpectrumACPNormalModeLELRLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasSpectrumACPNormalModeLELRLimitCheckResults(io, 3, &o.reliability, &o.integerB, &o.exceptions); }},
    {"ReadMEvalMeasSpectrumACPNormalModeLEResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasSpectrumACPNormalModeLEResults(io, 3, &o.reliability, &o.realB, &o.exceptions); }},
    {"FetchMEvalMeasSpectrumACPNormalModeLEResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasSpectrumACPNormalModeLEResults(io, 3, &o.reliability, &o.realB, &o.exceptions); }},
    {"QueryMEvalMeasSpectrumACPNormalModeLELimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasSpectrumACPNormalModeLELimitCheckResults(io, 3, &o.reliability, &o.integerB, &o.exceptions); }},
    {"ReadMEvalMeasSpectrumGatedACPResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasSpectrumGatedACPResults(io, 3, 0, kSize, &o.reliability, &o.realA, &o.realB, &o.exceptions, o.values, &o.returned); }},
    {"FetchMEvalMeasSpectrumGatedACPResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasSpectrumGatedACPResults(io, 3, 0, kSize, &o.reliability, &o.realA, &o.realB, &o.exceptions, o.values, &o.returned); }},
    {"QueryMEvalMeasSpectrumGatedACPLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasSpectrumGatedACPLimitCheckResults(io, 3, 0, kSize, &o.reliability, &o.integerA, &o.integerB, &o.exceptions, o.integers, &o.returned); }},
    {"ReadMEvalMeasSpectrumOBWResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasSpectrumOBWResults(io, 3, 2, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasSpectrumOBWResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasSpectrumOBWResults(io, 3, 2, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasSpectrumOBWLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasSpectrumOBWLimitCheckResults(io, 3, 2, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasBasicRateFrequencyRange", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasBasicRateFrequencyRange(io, 3, kSize, &o.reliability, o.integers, &o.returned); }},
    {"FetchMEvalMeasBasicRateFrequencyRange", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasBasicRateFrequencyRange(io, 3, kSize, &o.reliability, o.integers, &o.returned); }},
    {"QueryMEvalMeasBasicRateFrequencyRange", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasBasicRateFrequencyRange(io, 3, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasIQConstellationTrace", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasIQConstellationTrace(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasIQConstellationTrace", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasIQConstellationTrace(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"ReadMEvalMeasDEVMTrace", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasDEVMTrace(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasDEVMTrace", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasDEVMTrace(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"ReadMEvalMeasFrequencyDeviationTrace", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasFrequencyDeviationTrace(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasFrequencyDeviationTrace", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasFrequencyDeviationTrace(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"ReadMEvalMeasBasicRateTraceFrequencyRangeAverage", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasBasicRateTraceFrequencyRangeAverage(io, 3, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasBasicRateTraceFrequencyRangeAverage", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasBasicRateTraceFrequencyRangeAverage(io, 3, kSize, &o.reliability, o.values, &o.returned); }},
    {"ReadMEvalMeasPDEVTrace", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasPDEVTrace(io, 3, 2, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasPDEVTrace", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasPDEVTrace(io, 3, 2, kSize, &o.reliability, o.values, &o.returned); }},
    {"QueryMEvalMeasPDEVTraceLimitCheckResults", [](ViSession io, Outputs &o) { return ondrim_QueryMEvalMeasPDEVTraceLimitCheckResults(io, 3, 2, kSize, &o.reliability, o.integers, &o.returned); }},
    {"ReadMEvalMeasPhaseDifferentialTrace", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasPhaseDifferentialTrace(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasPhaseDifferentialTrace", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasPhaseDifferentialTrace(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"ReadMEvalMeasPVTTrace", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasPVTTrace(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasPVTTrace", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasPVTTrace(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"ReadMEvalMeasSpectrumACPTraceResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasSpectrumACPTraceResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasSpectrumACPTraceResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasSpectrumACPTraceResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"ReadMEvalMeasSpectrumACPTrace", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasSpectrumACPTrace(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasSpectrumACPTrace", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasSpectrumACPTrace(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"ReadMEvalMeasSpectrumGatedACPTraceResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasSpectrumGatedACPTraceResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasSpectrumGatedACPTraceResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasSpectrumGatedACPTraceResults(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"ReadMEvalMeasSpectrumGatedACPTrace", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasSpectrumGatedACPTrace(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasSpectrumGatedACPTrace", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasSpectrumGatedACPTrace(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"ReadMEvalMeasSpectrumOBWTraceResults", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasSpectrumOBWTraceResults(io, 3, kSize, &o.reliability, o.values, &o.returned, 0); }},
    {"FetchMEvalMeasSpectrumOBWTraceResults", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasSpectrumOBWTraceResults(io, 3, kSize, &o.reliability, o.values, &o.returned, 0); }},
    {"ReadMEvalMeasSpectrumOBWTrace", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasSpectrumOBWTrace(io, 3, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasSpectrumOBWTrace", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasSpectrumOBWTrace(io, 3, kSize, &o.reliability, o.values, &o.returned); }},
    {"ReadMEvalMeasSPowerTrace", [](ViSession io, Outputs &o) { return ondrim_ReadMEvalMeasSPowerTrace(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasSPowerTrace", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasSPowerTrace(io, 3, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasListSegmentExtremeModulationExtended", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasListSegmentExtremeModulationExtended(io, 3, 1, 5, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasListSegmentModulation", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasListSegmentModulation(io, 3, 1, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasListSegmentExtremeModulation", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasListSegmentExtremeModulation(io, 3, 1, 5, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasListSegmentModulationAverageExtended", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasListSegmentModulationAverageExtended(io, 3, 1, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasListSegmentModulationExtended", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasListSegmentModulationExtended(io, 3, 1, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasListSegmentModulationMaximumExtended", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasListSegmentModulationMaximumExtended(io, 3, 1, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasListSegmentModulationStandardDeviationExtended", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasListSegmentModulationStandardDeviationExtended(io, 3, 1, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasListSegmentPowVsTime", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasListSegmentPowVsTime(io, 3, 1, 0, kSize, &o.reliability, o.values, &o.returned); }},
    {"FetchMEvalMeasListSegmentSpectrumOBW", [](ViSession io, Outputs &o) { return ondrim_FetchMEvalMeasListSegmentSpectrumOBW(io, 3, 1, kSize, &o.reliability, o.values, &o.returned); }},
};

// The suite's measurement runs once, before the first result is read.
class ResultCommands : public roundtrip::WithEmulator<testing::TestWithParam<ResultFunction>> {
protected:
    static void SetUpTestSuite() {
        WithEmulator::SetUpTestSuite();
        if (!emulator)
            return;
        ASSERT_EQ(ondrim_MEvalMeasInit(io(), kInstance), VI_SUCCESS);
        ViInt32 main = -1, sync = -1, resources = -1;
        for (int poll = 0; poll < kStatePolls && main != kReady; ++poll) {
            ASSERT_EQ(ondrim_QueryMEvalMeasurementStatus(io(), kInstance, &main, &sync, &resources),
                      VI_SUCCESS);
            if (main != kReady)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ASSERT_EQ(main, kReady);
    }
};

TEST_P(ResultCommands, AreAnsweredInTheReadersLayout) {
    ASSERT_NE(io(), 0u);
    Outputs out;
    const ViStatus status = GetParam().call(io(), out);
    EXPECT_EQ(status, VI_SUCCESS) << emulator->describe(status);
    EXPECT_GE(out.reliability, 0);
    EXPECT_NE(out.returned, 0) << "no result values";
    emulator->expectNoQueuedError();
}

INSTANTIATE_TEST_SUITE_P(MultiEvaluation, ResultCommands, testing::ValuesIn(kResultFunctions),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
