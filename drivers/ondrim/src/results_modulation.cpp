// Modulation and phase-encoding results of the multi-evaluation measurement.
// Each function is one row naming its command, its reader and the result types it allows.
#include "ondri_common/result_readers.h"
#include "ondrim.h"

using namespace ondri::results;

namespace {
constexpr bool kExtraCheck = true;
}

ViStatus ondrim_ReadMEvalMeasBasicRateResults(ViSession instrumentHandle, ViInt32 instance,
                                              ViInt32 resultType, ViInt32 arraySize,
                                              ViInt32 *reliability, ViReal64 results[],
                                              ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:MOD:BRAT:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3, 5, 6))},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasBasicRateResults(ViSession instrumentHandle, ViInt32 instance,
                                               ViInt32 resultType, ViInt32 arraySize,
                                               ViInt32 *reliability, ViReal64 results[],
                                               ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:MOD:BRAT:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3, 5, 6))},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_QueryMEvalMeasBasicRateLimitCheckResults(ViSession instrumentHandle,
                                                         ViInt32 instance, ViInt32 resultType,
                                                         ViInt32 arraySize, ViInt32 *reliability,
                                                         ViInt32 results[],
                                                         ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:MOD:BRAT:%s?", instance,
                     choose(resultType, allow(0, 1, 2, 3, 4, 5, 6))},
                    {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_ReadMEvalMeasBasicRateStandardDeviation(ViSession instrumentHandle,
                                                        ViInt32 instance, ViInt32 arraySize,
                                                        ViInt32 *reliability, ViReal64 results[],
                                                        ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:MOD:BRAT:SDEV?", instance},
                  {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_FetchMEvalMeasBasicRateStandardDeviation(ViSession instrumentHandle,
                                                         ViInt32 instance, ViInt32 arraySize,
                                                         ViInt32 *reliability, ViReal64 results[],
                                                         ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:MOD:BRAT:SDEV?", instance},
                  {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_QueryMEvalMeasBasicRateStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:MOD:BRAT:SDEV?", instance},
                    {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_ReadMEvalMeasLowEnergyCTEResults(ViSession instrumentHandle, ViInt32 instance,
                                                 ViInt32 resultType, ViInt32 arraySize,
                                                 ViInt32 *reliability, ViReal64 results[],
                                                 ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:MOD:CTE:LEN:LE1M:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3, 5, 6))},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasLowEnergyCTEResults(ViSession instrumentHandle, ViInt32 instance,
                                                  ViInt32 resultType, ViInt32 arraySize,
                                                  ViInt32 *reliability, ViReal64 results[],
                                                  ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:MOD:CTE:LEN:LE1M:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 5, 6))},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_QueryMEvalMeasLowEnergyCTELimitCheckResults(ViSession instrumentHandle,
                                                            ViInt32 instance, ViInt32 resultType,
                                                            ViInt32 arraySize, ViInt32 *reliability,
                                                            ViInt32 results[],
                                                            ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:MOD:CTE:LEN:LE1M:%s?", instance,
                     choose(resultType, allow(0, 1, 2, 5, 6))},
                    {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_ReadMEvalMeasLowEnergyCTEStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:MOD:CTE:LEN:LE1M:SDEV?", instance},
                  {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_FetchMEvalMeasLowEnergyCTEStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:MOD:CTE:LEN:LE1M:SDEV?", instance},
                  {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_QueryMEvalMeasLowEnergyCTEStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:MOD:CTE:LEN:LE1M:SDEV?", instance},
                    {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_ReadMEvalMeasLowEnergy2MCTEResults(ViSession instrumentHandle, ViInt32 instance,
                                                   ViInt32 resultType, ViInt32 arraySize,
                                                   ViInt32 *reliability, ViReal64 results[],
                                                   ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:MOD:CTE:LEN:LE2M:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3, 5, 6))},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasLowEnergy2MCTEResults(ViSession instrumentHandle, ViInt32 instance,
                                                    ViInt32 resultType, ViInt32 arraySize,
                                                    ViInt32 *reliability, ViReal64 results[],
                                                    ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:MOD:CTE:LEN:LE2M:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 5, 6))},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_QueryMEvalMeasLowEnergy2MCTELimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:MOD:CTE:LEN:LE2M:%s?", instance,
                     choose(resultType, allow(0, 1, 2, 5, 6))},
                    {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_ReadMEvalMeasLowEnergy2MCTEStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:MOD:CTE:LEN:LE2M:SDEV?", instance},
                  {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_FetchMEvalMeasLowEnergy2MCTEStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:MOD:CTE:LEN:LE2M:SDEV?", instance},
                  {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_QueryMEvalMeasLowEnergy2MCTEStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:MOD:CTE:LEN:LE2M:SDEV?", instance},
                    {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_ReadMEvalMeasEDRResults(ViSession instrumentHandle, ViInt32 instance,
                                        ViInt32 resultType, ViInt32 arraySize, ViInt32 *reliability,
                                        ViReal64 results[], ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:MOD:EDR:%s?", instance,
                   choose(resultType, allow(0, 1, 2)), 0, kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasEDRResults(ViSession instrumentHandle, ViInt32 instance,
                                         ViInt32 resultType, ViInt32 arraySize,
                                         ViInt32 *reliability, ViReal64 results[],
                                         ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:MOD:EDR:%s?", instance,
                   choose(resultType, allow(0, 1, 2)), 0, kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_QueryMEvalMeasEDRLimitCheckResults(ViSession instrumentHandle, ViInt32 instance,
                                                   ViInt32 resultType, ViInt32 arraySize,
                                                   ViInt32 *reliability, ViInt32 results[],
                                                   ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:MOD:EDR:%s?", instance,
                     choose(resultType, allow(0, 1, 2)), 0, kExtraCheck},
                    {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_ReadMEvalMeasEDRStandardDeviation(ViSession instrumentHandle, ViInt32 instance,
                                                  ViInt32 arraySize, ViInt32 *reliability,
                                                  ViReal64 results[], ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:MOD:EDR:SDEV?", instance},
                  {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_ReadMEvalMeasLowEnergyCodedStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues) {
    return ondrim_ReadMEvalMeasEDRStandardDeviation(instrumentHandle, instance, arraySize,
                                                    reliability, results, returnedValues);
}

ViStatus ondrim_FetchMEvalMeasEDRStandardDeviation(ViSession instrumentHandle, ViInt32 instance,
                                                   ViInt32 arraySize, ViInt32 *reliability,
                                                   ViReal64 results[], ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:MOD:EDR:SDEV?", instance},
                  {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_FetchMEvalMeasLowEnergyCodedStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues) {
    return ondrim_FetchMEvalMeasEDRStandardDeviation(instrumentHandle, instance, arraySize,
                                                     reliability, results, returnedValues);
}

ViStatus ondrim_QueryMEvalMeasEDRStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:MOD:EDR:SDEV?", instance},
                    {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_QueryMEvalMeasLowEnergyCodedStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues) {
    return ondrim_QueryMEvalMeasEDRStandardDeviationLimitCheckResults(
        instrumentHandle, instance, arraySize, reliability, results, returnedValues);
}

ViStatus ondrim_ReadMEvalMeasLowEnergyResults(ViSession instrumentHandle, ViInt32 instance,
                                              ViInt32 resultType, ViInt32 arraySize,
                                              ViInt32 *reliability, ViReal64 results[],
                                              ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:MOD:LEN:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3, 5, 6))},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasLowEnergyResults(ViSession instrumentHandle, ViInt32 instance,
                                               ViInt32 resultType, ViInt32 arraySize,
                                               ViInt32 *reliability, ViReal64 results[],
                                               ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:MOD:LEN:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3, 5, 6))},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_QueryMEvalMeasLowEnergyLimitCheckResults(ViSession instrumentHandle,
                                                         ViInt32 instance, ViInt32 resultType,
                                                         ViInt32 arraySize, ViInt32 *reliability,
                                                         ViInt32 results[],
                                                         ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:MOD:LEN:%s?", instance,
                     choose(resultType, allow(0, 1, 2, 3, 5, 6))},
                    {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_ReadMEvalMeasLowEnergy2MResults(ViSession instrumentHandle, ViInt32 instance,
                                                ViInt32 resultType, ViInt32 arraySize,
                                                ViInt32 *reliability, ViReal64 results[],
                                                ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:MOD:LEN:LE2M:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3, 5, 6))},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasLowEnergy2MResults(ViSession instrumentHandle, ViInt32 instance,
                                                 ViInt32 resultType, ViInt32 arraySize,
                                                 ViInt32 *reliability, ViReal64 results[],
                                                 ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:MOD:LEN:LE2M:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3, 5, 6))},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_QueryMEvalMeasLowEnergy2MLimitCheckResults(ViSession instrumentHandle,
                                                           ViInt32 instance, ViInt32 resultType,
                                                           ViInt32 arraySize, ViInt32 *reliability,
                                                           ViInt32 results[],
                                                           ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:MOD:LEN:LE2M:%s?", instance,
                     choose(resultType, allow(0, 1, 2, 3, 5, 6))},
                    {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_ReadMEvalMeasLowEnergy2MStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:MOD:LEN:LE2M:SDEV?", instance},
                  {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_FetchMEvalMeasLowEnergy2MStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:MOD:LEN:LE2M:SDEV?", instance},
                  {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_QueryMEvalMeasLowEnergy2MStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:MOD:LEN:LE2M:SDEV?", instance},
                    {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_ReadMEvalMeasLowEnergyLRResults(ViSession instrumentHandle, ViInt32 instance,
                                                ViInt32 resultType, ViInt32 arraySize,
                                                ViInt32 *reliability, ViReal64 results[],
                                                ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:MOD:LEN:LRAN:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3, 5, 6))},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasLowEnergyLRResults(ViSession instrumentHandle, ViInt32 instance,
                                                 ViInt32 resultType, ViInt32 arraySize,
                                                 ViInt32 *reliability, ViReal64 results[],
                                                 ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:MOD:LEN:LRAN:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3, 5, 6))},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_QueryMEvalMeasLowEnergyLRLimitCheckResults(ViSession instrumentHandle,
                                                           ViInt32 instance, ViInt32 resultType,
                                                           ViInt32 arraySize, ViInt32 *reliability,
                                                           ViInt32 results[],
                                                           ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:MOD:LEN:LRAN:%s?", instance,
                     choose(resultType, allow(0, 1, 2, 3, 5, 6))},
                    {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_ReadMEvalMeasLowEnergyLRStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:MOD:LEN:LRAN:SDEV?", instance},
                  {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_FetchMEvalMeasLowEnergyLRStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:MOD:LEN:LRAN:SDEV?", instance},
                  {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_QueryMEvalMeasLowEnergyLRStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:MOD:LEN:LRAN:SDEV?", instance},
                    {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_ReadMEvalMeasLowEnergyStandardDeviationResults(ViSession instrumentHandle,
                                                               ViInt32 instance, ViInt32 arraySize,
                                                               ViInt32 *reliability,
                                                               ViReal64 results[],
                                                               ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:MOD:LEN:SDEV?", instance},
                  {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_FetchMEvalMeasLowEnergyStandardDeviationResults(ViSession instrumentHandle,
                                                                ViInt32 instance, ViInt32 arraySize,
                                                                ViInt32 *reliability,
                                                                ViReal64 results[],
                                                                ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:MOD:LEN:SDEV?", instance},
                  {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_QueryMEvalMeasLowEnergyStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:MOD:LEN:SDEV?", instance},
                    {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_ReadMEvalMeasNormalModeResults(ViSession instrumentHandle, ViInt32 instance,
                                               ViInt32 resultType, ViInt32 arraySize,
                                               ViInt32 *reliability, ViReal64 results[],
                                               ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:MOD:NMOD:CLAS:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 5, 6))},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasNormalModeResults(ViSession instrumentHandle, ViInt32 instance,
                                                ViInt32 resultType, ViInt32 arraySize,
                                                ViInt32 *reliability, ViReal64 results[],
                                                ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:MOD:NMOD:CLAS:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 5, 6))},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_QueryMEvalMeasNormalModeLimitCheckResults(ViSession instrumentHandle,
                                                          ViInt32 instance, ViInt32 resultType,
                                                          ViInt32 arraySize, ViInt32 *reliability,
                                                          ViInt32 results[],
                                                          ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:MOD:NMOD:CLAS:%s?", instance,
                     choose(resultType, allow(0, 1, 2, 5, 6))},
                    {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_ReadMEvalMeasNormalModeStandardDeviationResults(ViSession instrumentHandle,
                                                                ViInt32 instance, ViInt32 arraySize,
                                                                ViInt32 *reliability,
                                                                ViReal64 results[],
                                                                ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:MOD:NMOD:CLAS:SDEV?", instance},
                  {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_FetchMEvalMeasNormalModeStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:MOD:NMOD:CLAS:SDEV?", instance},
                  {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_QueryMEvalMeasNormalModeStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:MOD:NMOD:CLAS:SDEV?", instance},
                    {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_ReadMEvalMeasNormalModeLEResults(ViSession instrumentHandle, ViInt32 instance,
                                                 ViInt32 resultType, ViInt32 arraySize,
                                                 ViInt32 *reliability, ViReal64 results[],
                                                 ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:MOD:NMOD:LEN:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3, 5, 6))},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasNormalModeLEResults(ViSession instrumentHandle, ViInt32 instance,
                                                  ViInt32 resultType, ViInt32 arraySize,
                                                  ViInt32 *reliability, ViReal64 results[],
                                                  ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:MOD:NMOD:LEN:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3, 5, 6))},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_QueryMEvalMeasNormalModeLELimitCheckResults(ViSession instrumentHandle,
                                                            ViInt32 instance, ViInt32 resultType,
                                                            ViInt32 arraySize, ViInt32 *reliability,
                                                            ViInt32 results[],
                                                            ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:MOD:NMOD:LEN:%s?", instance,
                     choose(resultType, allow(0, 1, 2, 3, 5, 6))},
                    {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_ReadMEvalMeasNormalModeLE2MResults(ViSession instrumentHandle, ViInt32 instance,
                                                   ViInt32 resultType, ViInt32 arraySize,
                                                   ViInt32 *reliability, ViReal64 results[],
                                                   ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:MOD:NMOD:LEN:LE2M:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3, 5, 6))},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasNormalModeLE2MResults(ViSession instrumentHandle, ViInt32 instance,
                                                    ViInt32 resultType, ViInt32 arraySize,
                                                    ViInt32 *reliability, ViReal64 results[],
                                                    ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:MOD:NMOD:LEN:LE2M:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3, 5, 6))},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_QueryMEvalMeasNormalModeLE2MLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:MOD:NMOD:LEN:LE2M:%s?", instance,
                     choose(resultType, allow(0, 1, 2, 3, 5, 6))},
                    {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_ReadMEvalMeasNormalModeLE2MStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:MOD:NMOD:LEN:LE2M:SDEV?", instance},
                  {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_FetchMEvalMeasNormalModeLE2MStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:MOD:NMOD:LEN:LE2M:SDEV?", instance},
                  {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_QueryMEvalMeasNormalModeLE2MStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:MOD:NMOD:LEN:LE2M:SDEV?", instance},
                    {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_ReadMEvalMeasNormalModeLELRResults(ViSession instrumentHandle, ViInt32 instance,
                                                   ViInt32 resultType, ViInt32 arraySize,
                                                   ViInt32 *reliability, ViReal64 results[],
                                                   ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:MOD:NMOD:LEN:LRAN:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3, 5, 6))},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasNormalModeLELRResults(ViSession instrumentHandle, ViInt32 instance,
                                                    ViInt32 resultType, ViInt32 arraySize,
                                                    ViInt32 *reliability, ViReal64 results[],
                                                    ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:MOD:NMOD:LEN:LRAN:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3, 5, 6))},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_QueryMEvalMeasNormalModeLELRLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:MOD:NMOD:LEN:LRAN:%s?", instance,
                     choose(resultType, allow(0, 1, 2, 3, 5, 6))},
                    {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_ReadMEvalMeasNormalModeLELRStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:MOD:NMOD:LEN:LRAN:SDEV?", instance},
                  {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_FetchMEvalMeasNormalModeLELRStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:MOD:NMOD:LEN:LRAN:SDEV?", instance},
                  {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_QueryMEvalMeasNormalModeLELRStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:MOD:NMOD:LEN:LRAN:SDEV?", instance},
                    {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_ReadMEvalMeasNormalModeLEStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:MOD:NMOD:LEN:SDEV?", instance},
                  {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_FetchMEvalMeasNormalModeLEStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:MOD:NMOD:LEN:SDEV?", instance},
                  {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_QueryMEvalMeasNormalModeLEStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:MOD:NMOD:LEN:SDEV?", instance},
                    {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_ReadMEvalMeasEDRPhaseEncoding(ViSession instrumentHandle, ViInt32 instance,
                                              ViInt32 arraySize, ViInt32 *reliability,
                                              ViReal64 results[], ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:PENC:EDR:CURR?", instance},
                  {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_FetchMEvalMeasEDRPhaseEncoding(ViSession instrumentHandle, ViInt32 instance,
                                               ViInt32 arraySize, ViInt32 *reliability,
                                               ViReal64 results[], ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:PENC:EDR:CURR?", instance},
                  {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_QueryMEvalMeasEDRPhaseEncoding(ViSession instrumentHandle, ViInt32 instance,
                                               ViInt32 arraySize, ViInt32 *reliability,
                                               ViInt32 results[], ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:PENC:EDR:CURR?", instance},
                    {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_ReadMEvalMeasEDRPhaseEncodingCombinedSignal(ViSession instrumentHandle,
                                                            ViInt32 instance, ViInt32 arraySize,
                                                            ViInt32 *reliability,
                                                            ViReal64 results[],
                                                            ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:PENC:SSEQ:EDR:CURR?", instance},
                  {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_FetchMEvalMeasEDRPhaseEncodingCombinedSignal(ViSession instrumentHandle,
                                                             ViInt32 instance, ViInt32 arraySize,
                                                             ViInt32 *reliability,
                                                             ViReal64 results[],
                                                             ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:PENC:SSEQ:EDR:CURR?", instance},
                  {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_QueryMEvalMeasEDRPhaseEncodingCombinedSignal(ViSession instrumentHandle,
                                                             ViInt32 instance, ViInt32 arraySize,
                                                             ViInt32 *reliability,
                                                             ViInt32 results[],
                                                             ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:PENC:SSEQ:EDR:CURR?", instance},
                    {arraySize, reliability, results, returnedValues, 5});
}
