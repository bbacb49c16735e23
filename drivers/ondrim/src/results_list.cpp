// List-mode segment results of the multi-evaluation measurement.
// Each function is one row naming its command, its reader and the result types it allows.
#include "ondri_common/result_readers.h"
#include "ondrim.h"

using namespace ondri::results;

namespace {
constexpr bool kExtraCheck = true;
}

ViStatus ondrim_FetchMEvalMeasListSegmentExtremeModulationExtended(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 segment, ViInt32 resultType,
    ViInt32 arraySize, ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:LIST:SEGM%ld:MOD:%s:EXT?", instance,
                   choose(resultType, allow(5, 6), 4), segment, kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 7});
}

ViStatus ondrim_FetchMEvalMeasListSegmentModulation(ViSession instrumentHandle, ViInt32 instance,
                                                    ViInt32 segment, ViInt32 resultType,
                                                    ViInt32 arraySize, ViInt32 *reliability,
                                                    ViReal64 results[], ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:LIST:SEGM%ld:MOD:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3, 4), 4), segment, kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 7});
}

ViStatus ondrim_FetchMEvalMeasListSegmentExtremeModulation(ViSession instrumentHandle,
                                                           ViInt32 instance, ViInt32 segment,
                                                           ViInt32 resultType, ViInt32 arraySize,
                                                           ViInt32 *reliability, ViReal64 results[],
                                                           ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:LIST:SEGM%ld:MOD:%s?", instance,
                   choose(resultType, allow(5, 6), 4), segment, kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 7});
}

ViStatus ondrim_FetchMEvalMeasListSegmentModulationAverageExtended(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 segment, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues) {
    return values({instrumentHandle,
                   "FETC:BLU:MEAS%ld:MEV:LIST:SEGM%ld:MOD:AVER:EXT?",
                   instance,
                   {},
                   segment,
                   kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasListSegmentModulationExtended(ViSession instrumentHandle,
                                                            ViInt32 instance, ViInt32 segment,
                                                            ViInt32 arraySize, ViInt32 *reliability,
                                                            ViReal64 results[],
                                                            ViInt32 *returnedValues) {
    return values({instrumentHandle,
                   "FETC:BLU:MEAS%ld:MEV:LIST:SEGM%ld:MOD:CURR:EXT?",
                   instance,
                   {},
                   segment,
                   kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasListSegmentModulationMaximumExtended(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 segment, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues) {
    return values({instrumentHandle,
                   "FETC:BLU:MEAS%ld:MEV:LIST:SEGM%ld:MOD:MAX:EXT?",
                   instance,
                   {},
                   segment,
                   kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasListSegmentModulationStandardDeviationExtended(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 segment, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues) {
    return values({instrumentHandle,
                   "FETC:BLU:MEAS%ld:MEV:LIST:SEGM%ld:MOD:SDEV:EXT?",
                   instance,
                   {},
                   segment,
                   kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasListSegmentPowVsTime(ViSession instrumentHandle, ViInt32 instance,
                                                   ViInt32 segment, ViInt32 resultType,
                                                   ViInt32 arraySize, ViInt32 *reliability,
                                                   ViReal64 results[], ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:LIST:SEGM%ld:PVT:%s?", instance,
                   choose(resultType, allow(0, 1, 2, 3), 4), segment, kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 7});
}

ViStatus ondrim_FetchMEvalMeasListSegmentSpectrumOBW(ViSession instrumentHandle, ViInt32 instance,
                                                     ViInt32 segment, ViInt32 arraySize,
                                                     ViInt32 *reliability, ViReal64 results[],
                                                     ViInt32 *returnedValues) {
    return values({instrumentHandle,
                   "FETC:BLU:MEAS%ld:MEV:LIST:SEGM%ld:SOBW:MAX?",
                   instance,
                   {},
                   segment,
                   kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 6});
}
