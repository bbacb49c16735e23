// Trace results of the multi-evaluation measurement.
// Each function is one row naming its command, its reader and the result types it allows.
// The ACP and gated ACP trace functions take a result type that their commands do not use.
#include "ondri_common/result_readers.h"
#include "ondrim.h"

using namespace ondri::results;

namespace {
constexpr bool kExtraCheck = true;
}

ViStatus ondrim_ReadMEvalMeasIQConstellationTrace(ViSession instrumentHandle, ViInt32 instance,
                                                  ViInt32 iqConstellation, ViInt32 arraySize,
                                                  ViInt32 *reliability, ViReal64 results[],
                                                  ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:TRAC:%s?", instance,
                   chooseIq(iqConstellation, allow(0, 1, 2)), 0, kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasIQConstellationTrace(ViSession instrumentHandle, ViInt32 instance,
                                                   ViInt32 iqConstellation, ViInt32 arraySize,
                                                   ViInt32 *reliability, ViReal64 results[],
                                                   ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:TRAC:%s?", instance,
                   chooseIq(iqConstellation, allow(0, 1, 2)), 0, kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_ReadMEvalMeasDEVMTrace(ViSession instrumentHandle, ViInt32 instance,
                                       ViInt32 resultType, ViInt32 arraySize, ViInt32 *reliability,
                                       ViReal64 results[], ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:TRAC:DEVM:%s?", instance,
                   choose(resultType, allow(0, 1, 2)), 0, kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasDEVMTrace(ViSession instrumentHandle, ViInt32 instance,
                                        ViInt32 resultType, ViInt32 arraySize, ViInt32 *reliability,
                                        ViReal64 results[], ViInt32 *returnedValues) {
    return ondrim_ReadMEvalMeasDEVMTrace(instrumentHandle, instance, resultType, arraySize,
                                         reliability, results, returnedValues);
}

ViStatus ondrim_ReadMEvalMeasFrequencyDeviationTrace(ViSession instrumentHandle, ViInt32 instance,
                                                     ViInt32 resultType, ViInt32 arraySize,
                                                     ViInt32 *reliability, ViReal64 results[],
                                                     ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:TRAC:FDEV:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3)), 0, kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasFrequencyDeviationTrace(ViSession instrumentHandle, ViInt32 instance,
                                                      ViInt32 resultType, ViInt32 arraySize,
                                                      ViInt32 *reliability, ViReal64 results[],
                                                      ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:TRAC:FDEV:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3)), 0, kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_ReadMEvalMeasBasicRateTraceFrequencyRangeAverage(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:TRAC:FRAN:AVER?", instance},
                  {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_FetchMEvalMeasBasicRateTraceFrequencyRangeAverage(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:TRAC:FRAN:AVER?", instance},
                  {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_ReadMEvalMeasPDEVTrace(ViSession instrumentHandle, ViInt32 instance,
                                       ViInt32 resultType, ViInt32 arraySize, ViInt32 *reliability,
                                       ViReal64 results[], ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:TRAC:PDEV:%s?", instance,
                   choose(resultType, allow(2, 3)), 0, kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasPDEVTrace(ViSession instrumentHandle, ViInt32 instance,
                                        ViInt32 resultType, ViInt32 arraySize, ViInt32 *reliability,
                                        ViReal64 results[], ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:TRAC:PDEV:%s?", instance,
                   choose(resultType, allow(2, 3)), 0, kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_QueryMEvalMeasPDEVTraceLimitCheckResults(ViSession instrumentHandle,
                                                         ViInt32 instance, ViInt32 resultType,
                                                         ViInt32 arraySize, ViInt32 *reliability,
                                                         ViInt32 results[],
                                                         ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:TRAC:PDEV:%s?", instance,
                     choose(resultType, allow(2, 3))},
                    {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_ReadMEvalMeasPhaseDifferentialTrace(ViSession instrumentHandle, ViInt32 instance,
                                                    ViInt32 resultType, ViInt32 arraySize,
                                                    ViInt32 *reliability, ViReal64 results[],
                                                    ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:TRAC:PDIF:%s?", instance,
                   choose(resultType, allow(0, 1, 2)), 0, kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasPhaseDifferentialTrace(ViSession instrumentHandle, ViInt32 instance,
                                                     ViInt32 resultType, ViInt32 arraySize,
                                                     ViInt32 *reliability, ViReal64 results[],
                                                     ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:TRAC:PDIF:%s?", instance,
                   choose(resultType, allow(0, 1, 2)), 0, kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_ReadMEvalMeasPVTTrace(ViSession instrumentHandle, ViInt32 instance,
                                      ViInt32 resultType, ViInt32 arraySize, ViInt32 *reliability,
                                      ViReal64 results[], ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:TRAC:PVT:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3)), 0, kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasPVTTrace(ViSession instrumentHandle, ViInt32 instance,
                                       ViInt32 resultType, ViInt32 arraySize, ViInt32 *reliability,
                                       ViReal64 results[], ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:TRAC:PVT:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3)), 0, kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_ReadMEvalMeasSpectrumACPTraceResults(ViSession instrumentHandle, ViInt32 instance,
                                                     ViInt32 resultType, ViInt32 arraySize,
                                                     ViInt32 *reliability, ViReal64 results[],
                                                     ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:TRAC:SACP:%s?", instance,
                   choose(resultType, allow(0, 1, 2)), 0, kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasSpectrumACPTraceResults(ViSession instrumentHandle, ViInt32 instance,
                                                      ViInt32 resultType, ViInt32 arraySize,
                                                      ViInt32 *reliability, ViReal64 results[],
                                                      ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:TRAC:SACP:%s?", instance,
                   choose(resultType, allow(0, 1, 2)), 0, kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_ReadMEvalMeasSpectrumACPTrace(ViSession instrumentHandle, ViInt32 instance,
                                              [[maybe_unused]] ViInt32 resultType,
                                              ViInt32 arraySize, ViInt32 *reliability,
                                              ViReal64 results[], ViInt32 *returnedValues) {
    return values(
        {instrumentHandle, "READ:BLU:MEAS%ld:MEV:TRAC:SACP?", instance, {}, 0, kExtraCheck},
        {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasSpectrumACPTrace(ViSession instrumentHandle, ViInt32 instance,
                                               [[maybe_unused]] ViInt32 resultType,
                                               ViInt32 arraySize, ViInt32 *reliability,
                                               ViReal64 results[], ViInt32 *returnedValues) {
    return values(
        {instrumentHandle, "FETC:BLU:MEAS%ld:MEV:TRAC:SACP?", instance, {}, 0, kExtraCheck},
        {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_ReadMEvalMeasSpectrumGatedACPTraceResults(ViSession instrumentHandle,
                                                          ViInt32 instance, ViInt32 resultType,
                                                          ViInt32 arraySize, ViInt32 *reliability,
                                                          ViReal64 results[],
                                                          ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:TRAC:SGAC:%s?", instance,
                   choose(resultType, allow(0, 1, 2)), 0, kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasSpectrumGatedACPTraceResults(ViSession instrumentHandle,
                                                           ViInt32 instance, ViInt32 resultType,
                                                           ViInt32 arraySize, ViInt32 *reliability,
                                                           ViReal64 results[],
                                                           ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:TRAC:SGAC:%s?", instance,
                   choose(resultType, allow(0, 1, 2)), 0, kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_ReadMEvalMeasSpectrumGatedACPTrace(ViSession instrumentHandle, ViInt32 instance,
                                                   [[maybe_unused]] ViInt32 resultType,
                                                   ViInt32 arraySize, ViInt32 *reliability,
                                                   ViReal64 results[], ViInt32 *returnedValues) {
    return values(
        {instrumentHandle, "READ:BLU:MEAS%ld:MEV:TRAC:SGAC?", instance, {}, 0, kExtraCheck},
        {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasSpectrumGatedACPTrace(ViSession instrumentHandle, ViInt32 instance,
                                                    [[maybe_unused]] ViInt32 resultType,
                                                    ViInt32 arraySize, ViInt32 *reliability,
                                                    ViReal64 results[], ViInt32 *returnedValues) {
    return values(
        {instrumentHandle, "FETC:BLU:MEAS%ld:MEV:TRAC:SGAC?", instance, {}, 0, kExtraCheck},
        {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_ReadMEvalMeasSpectrumOBWTraceResults(ViSession instrumentHandle, ViInt32 instance,
                                                     ViInt32 arraySize, ViInt32 *reliability,
                                                     ViReal64 results[], ViInt32 *returnedValues,
                                                     ViInt32 resultType) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:TRAC:SOBW:%s?", instance,
                   choose(resultType, allow(0, 1, 2), 7), 0, kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_FetchMEvalMeasSpectrumOBWTraceResults(ViSession instrumentHandle, ViInt32 instance,
                                                      ViInt32 arraySize, ViInt32 *reliability,
                                                      ViReal64 results[], ViInt32 *returnedValues,
                                                      ViInt32 resultType) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:TRAC:SOBW:%s?", instance,
                   choose(resultType, allow(0, 1, 2), 7), 0, kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_ReadMEvalMeasSpectrumOBWTrace(ViSession instrumentHandle, ViInt32 instance,
                                              ViInt32 arraySize, ViInt32 *reliability,
                                              ViReal64 results[], ViInt32 *returnedValues) {
    return values(
        {instrumentHandle, "READ:BLU:MEAS%ld:MEV:TRAC:SOBW:MAX?", instance, {}, 0, kExtraCheck},
        {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_FetchMEvalMeasSpectrumOBWTrace(ViSession instrumentHandle, ViInt32 instance,
                                               ViInt32 arraySize, ViInt32 *reliability,
                                               ViReal64 results[], ViInt32 *returnedValues) {
    return values(
        {instrumentHandle, "FETC:BLU:MEAS%ld:MEV:TRAC:SOBW:MAX?", instance, {}, 0, kExtraCheck},
        {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_ReadMEvalMeasSPowerTrace(ViSession instrumentHandle, ViInt32 instance,
                                         ViInt32 resultType, ViInt32 arraySize,
                                         ViInt32 *reliability, ViReal64 results[],
                                         ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:TRAC:SPOW:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3)), 0, kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasSPowerTrace(ViSession instrumentHandle, ViInt32 instance,
                                          ViInt32 resultType, ViInt32 arraySize,
                                          ViInt32 *reliability, ViReal64 results[],
                                          ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:TRAC:SPOW:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3)), 0, kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 6});
}
