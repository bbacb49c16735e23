// Power-versus-time results of the multi-evaluation measurement.
// Each function is one row naming its command, its reader and the result types it allows.
#include "ondri_common/result_readers.h"
#include "ondrim.h"

using namespace ondri::results;

namespace {
constexpr bool kExtraCheck = true;
}

ViStatus ondrim_ReadMEvalMeasPVTBasicRateResults(ViSession instrumentHandle, ViInt32 instance,
                                                 ViInt32 resultType, ViInt32 arraySize,
                                                 ViInt32 *reliability, ViReal64 results[],
                                                 ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:PVT:BRAT:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3))},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasPVTBasicRateResults(ViSession instrumentHandle, ViInt32 instance,
                                                  ViInt32 resultType, ViInt32 arraySize,
                                                  ViInt32 *reliability, ViReal64 results[],
                                                  ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:PVT:BRAT:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3))},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_QueryMEvalMeasPVTBasicRateLimitCheckResults(ViSession instrumentHandle,
                                                            ViInt32 instance, ViInt32 resultType,
                                                            ViInt32 arraySize, ViInt32 *reliability,
                                                            ViInt32 results[],
                                                            ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:PVT:BRAT:%s?", instance,
                     choose(resultType, allow(0, 1, 2, 3))},
                    {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_ReadMEvalMeasPVTEDRResults(ViSession instrumentHandle, ViInt32 instance,
                                           ViInt32 resultType, ViInt32 arraySize,
                                           ViInt32 *reliability, ViReal64 results[],
                                           ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:PVT:EDR:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3)), 0, kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasPVTEDRResults(ViSession instrumentHandle, ViInt32 instance,
                                            ViInt32 resultType, ViInt32 arraySize,
                                            ViInt32 *reliability, ViReal64 results[],
                                            ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:PVT:EDR:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3)), 0, kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_QueryMEvalMeasPVTEDRLimitCheckResults(ViSession instrumentHandle, ViInt32 instance,
                                                      ViInt32 resultType, ViInt32 arraySize,
                                                      ViInt32 *reliability, ViInt32 results[],
                                                      ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:PVT:EDR:%s?", instance,
                     choose(resultType, allow(0, 1, 2, 3)), 0, kExtraCheck},
                    {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_ReadMEvalMeasPVTLowEnergyResults(ViSession instrumentHandle, ViInt32 instance,
                                                 ViInt32 resultType, ViInt32 arraySize,
                                                 ViInt32 *reliability, ViInt32 results[],
                                                 ViInt32 *returnedValues) {
    return integers({instrumentHandle, "READ:BLU:MEAS%ld:MEV:PVT:LEN:%s?", instance,
                     choose(resultType, allow(0, 1, 2, 3)), 0, kExtraCheck},
                    {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasPVTLowEnergyResults(ViSession instrumentHandle, ViInt32 instance,
                                                  ViInt32 resultType, ViInt32 arraySize,
                                                  ViInt32 *reliability, ViInt32 results[],
                                                  ViInt32 *returnedValues) {
    return integers({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:PVT:LEN:%s?", instance,
                     choose(resultType, allow(0, 1, 2, 3)), 0, kExtraCheck},
                    {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_QueryMEvalMeasPVTLowEnergyLimitCheckResults(ViSession instrumentHandle,
                                                            ViInt32 instance, ViInt32 resultType,
                                                            ViInt32 arraySize, ViInt32 *reliability,
                                                            ViInt32 results[],
                                                            ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:PVT:LEN:%s?", instance,
                     choose(resultType, allow(0, 1, 2, 3)), 0, kExtraCheck},
                    {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_ReadMEvalMeasPVTLowEnergy2MResults(ViSession instrumentHandle, ViInt32 instance,
                                                   ViInt32 resultType, ViInt32 arraySize,
                                                   ViInt32 *reliability, ViReal64 results[],
                                                   ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:PVT:LEN:LE2M:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3)), 0, kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasPVTLowEnergy2MResults(ViSession instrumentHandle, ViInt32 instance,
                                                    ViInt32 resultType, ViInt32 arraySize,
                                                    ViInt32 *reliability, ViReal64 results[],
                                                    ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:PVT:LEN:LE2M:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3)), 0, kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_QueryMEvalMeasPVTLowEnergy2MLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:PVT:LEN:LE2M:%s?", instance,
                     choose(resultType, allow(0, 1, 2, 3)), 0, kExtraCheck},
                    {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_ReadMEvalMeasPVTLowEnergyLRResults(ViSession instrumentHandle, ViInt32 instance,
                                                   ViInt32 resultType, ViInt32 arraySize,
                                                   ViInt32 *reliability, ViReal64 results[],
                                                   ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:PVT:LEN:LRAN:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3)), 0, kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasPVTLowEnergyLRResults(ViSession instrumentHandle, ViInt32 instance,
                                                    ViInt32 resultType, ViInt32 arraySize,
                                                    ViInt32 *reliability, ViReal64 results[],
                                                    ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:PVT:LEN:LRAN:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3)), 0, kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_QueryMEvalMeasPVTLowEnergyLRLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:PVT:LEN:LRAN:%s?", instance,
                     choose(resultType, allow(0, 1, 2, 3)), 0, kExtraCheck},
                    {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_ReadMEvalMeasPVTNormalModeResults(ViSession instrumentHandle, ViInt32 instance,
                                                  ViInt32 resultType, ViInt32 arraySize,
                                                  ViInt32 *reliability, ViReal64 results[],
                                                  ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:PVT:NMOD:CLAS:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3))},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasPVTNormalModeResults(ViSession instrumentHandle, ViInt32 instance,
                                                   ViInt32 resultType, ViInt32 arraySize,
                                                   ViInt32 *reliability, ViReal64 results[],
                                                   ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:PVT:NMOD:CLAS:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3))},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_QueryMEvalMeasPVTNormalModeLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:PVT:NMOD:CLAS:%s?", instance,
                     choose(resultType, allow(0, 1, 2, 3))},
                    {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_ReadMEvalMeasPVTNormalModeLEResults(ViSession instrumentHandle, ViInt32 instance,
                                                    ViInt32 resultType, ViInt32 arraySize,
                                                    ViInt32 *reliability, ViReal64 results[],
                                                    ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:PVT:NMOD:LEN:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3))},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasPVTNormalModeLEResults(ViSession instrumentHandle, ViInt32 instance,
                                                     ViInt32 resultType, ViInt32 arraySize,
                                                     ViInt32 *reliability, ViReal64 results[],
                                                     ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:PVT:NMOD:LEN:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3))},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_QueryMEvalMeasPVTLowEnergyLELimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:PVT:NMOD:LEN:%s?", instance,
                     choose(resultType, allow(0, 1, 2, 3))},
                    {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_ReadMEvalMeasPVTNormalModeLE2MResults(ViSession instrumentHandle, ViInt32 instance,
                                                      ViInt32 resultType, ViInt32 arraySize,
                                                      ViInt32 *reliability, ViReal64 results[],
                                                      ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:PVT:NMOD:LEN:LE2M:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3))},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasPVTNormalModeLE2MResults(ViSession instrumentHandle, ViInt32 instance,
                                                       ViInt32 resultType, ViInt32 arraySize,
                                                       ViInt32 *reliability, ViReal64 results[],
                                                       ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:PVT:NMOD:LEN:LE2M:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3))},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_QueryMEvalMeasPVTLowEnergyLE2MLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:PVT:NMOD:LEN:LE2M:%s?", instance,
                     choose(resultType, allow(0, 1, 2, 3))},
                    {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_ReadMEvalMeasPVTNormalModeLELRResults(ViSession instrumentHandle, ViInt32 instance,
                                                      ViInt32 resultType, ViInt32 arraySize,
                                                      ViInt32 *reliability, ViReal64 results[],
                                                      ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:PVT:NMOD:LEN:LRAN:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3))},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasPVTNormalModeLELRResults(ViSession instrumentHandle, ViInt32 instance,
                                                       ViInt32 resultType, ViInt32 arraySize,
                                                       ViInt32 *reliability, ViReal64 results[],
                                                       ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:PVT:NMOD:LEN:LRAN:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3))},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_QueryMEvalMeasPVTLowEnergyLELRLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:PVT:NMOD:LEN:LRAN:%s?", instance,
                     choose(resultType, allow(0, 1, 2, 3))},
                    {arraySize, reliability, results, returnedValues, 6});
}
