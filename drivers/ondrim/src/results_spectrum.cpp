// Spectrum results of the multi-evaluation measurement: ACP, gated ACP, OBW and frequency range.
// Each function is one row naming its command, its reader and the result types it allows.
// The ACP and gated ACP functions take a result type that their commands do not use.
#include "ondri_common/result_readers.h"
#include "ondrim.h"

using namespace ondri::results;

namespace {
constexpr bool kExtraCheck = true;
}

ViStatus ondrim_ReadMEvalMeasSpectrumACPResults(ViSession instrumentHandle, ViInt32 instance,
                                                [[maybe_unused]] ViInt32 resultType,
                                                ViInt32 arraySize, ViInt32 *reliability,
                                                ViReal64 *outofTolerance, ViReal64 *nominalPower,
                                                ViInt32 *numberofExceptions, ViReal64 results[],
                                                ViInt32 *returnedValues) {
    return acp({instrumentHandle, "READ:BLU:MEAS%ld:MEV:SACP:BRAT?", instance, {}, 0, kExtraCheck},
               {arraySize, reliability, outofTolerance, nominalPower, numberofExceptions, results,
                returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasSpectrumACPResults(ViSession instrumentHandle, ViInt32 instance,
                                                 [[maybe_unused]] ViInt32 resultType,
                                                 ViInt32 arraySize, ViInt32 *reliability,
                                                 ViReal64 *outofTolerance, ViReal64 *nominalPower,
                                                 ViInt32 *numberofExceptions, ViReal64 results[],
                                                 ViInt32 *returnedValues) {
    return acp({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:SACP:BRAT?", instance, {}, 0, kExtraCheck},
               {arraySize, reliability, outofTolerance, nominalPower, numberofExceptions, results,
                returnedValues, 6});
}

ViStatus ondrim_QueryMEvalMeasSpectrumACPLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, [[maybe_unused]] ViInt32 resultType,
    ViInt32 arraySize, ViInt32 *reliability, ViInt32 *outofTolerance, ViInt32 *nominalPower,
    ViInt32 *numberofExceptions, ViInt32 results[], ViInt32 *returnedValues) {
    return acpVerdicts(
        {instrumentHandle, "CALC:BLU:MEAS%ld:MEV:SACP:BRAT?", instance, {}, 0, kExtraCheck},
        {arraySize, reliability, outofTolerance, nominalPower, numberofExceptions, results,
         returnedValues, 6});
}

ViStatus ondrim_ReadMEvalMeasSpectrumACPLowEnergy2MResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 *nominalPower, ViInt32 *numberofExceptions, ViInt32 results[],
    ViInt32 *returnedValues) {
    return acpLe(
        {instrumentHandle, "READ:BLU:MEAS%ld:MEV:SACP:LEN:LE2M?", instance, {}, 0, kExtraCheck},
        {arraySize, reliability, nullptr, nominalPower, numberofExceptions, results, returnedValues,
         5});
}

ViStatus ondrim_FetchMEvalMeasSpectrumACPLowEnergy2MResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 *nominalPower, ViInt32 *numberofExceptions, ViInt32 results[],
    ViInt32 *returnedValues) {
    return acpLe(
        {instrumentHandle, "FETC:BLU:MEAS%ld:MEV:SACP:LEN:LE2M?", instance, {}, 0, kExtraCheck},
        {arraySize, reliability, nullptr, nominalPower, numberofExceptions, results, returnedValues,
         5});
}

ViStatus ondrim_QueryMEvalMeasSpectrumACPLowEnergy2MLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 *nominalPower, ViInt32 *numberofExceptions, ViInt32 results[],
    ViInt32 *returnedValues) {
    return acpLeVerdicts(
        {instrumentHandle, "CALC:BLU:MEAS%ld:MEV:SACP:LEN:LE2M?", instance, {}, 0, kExtraCheck},
        {arraySize, reliability, nullptr, nominalPower, numberofExceptions, results, returnedValues,
         5});
}

ViStatus ondrim_ReadMEvalMeasSpectrumACPLowEnergyLRResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 *nominalPower, ViInt32 *numberofExceptions, ViInt32 results[],
    ViInt32 *returnedValues) {
    return acpLe(
        {instrumentHandle, "READ:BLU:MEAS%ld:MEV:SACP:LEN:LRAN?", instance, {}, 0, kExtraCheck},
        {arraySize, reliability, nullptr, nominalPower, numberofExceptions, results, returnedValues,
         5});
}

ViStatus ondrim_FetchMEvalMeasSpectrumACPLowEnergyLRResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 *nominalPower, ViInt32 *numberofExceptions, ViInt32 results[],
    ViInt32 *returnedValues) {
    return acpLe(
        {instrumentHandle, "FETC:BLU:MEAS%ld:MEV:SACP:LEN:LRAN?", instance, {}, 0, kExtraCheck},
        {arraySize, reliability, nullptr, nominalPower, numberofExceptions, results, returnedValues,
         5});
}

ViStatus ondrim_QueryMEvalMeasSpectrumACPLowEnergyLRLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 *nominalPower, ViInt32 *numberofExceptions, ViInt32 results[],
    ViInt32 *returnedValues) {
    return acpLeVerdicts(
        {instrumentHandle, "CALC:BLU:MEAS%ld:MEV:SACP:LEN:LRAN?", instance, {}, 0, kExtraCheck},
        {arraySize, reliability, nullptr, nominalPower, numberofExceptions, results, returnedValues,
         5});
}

ViStatus
ondrim_ReadMEvalMeasSpectrumACPLowEnergyResults(ViSession instrumentHandle, ViInt32 instance,
                                                ViInt32 arraySize, ViInt32 *reliability,
                                                ViInt32 *nominalPower, ViInt32 *numberofExceptions,
                                                ViInt32 results[], ViInt32 *returnedValues) {
    return acpLe({instrumentHandle, "READ:BLU:MEAS%ld:MEV:SACP:LEN?", instance, {}, 0, kExtraCheck},
                 {arraySize, reliability, nullptr, nominalPower, numberofExceptions, results,
                  returnedValues, 5});
}

ViStatus
ondrim_FetchMEvalMeasSpectrumACPLowEnergyResults(ViSession instrumentHandle, ViInt32 instance,
                                                 ViInt32 arraySize, ViInt32 *reliability,
                                                 ViInt32 *nominalPower, ViInt32 *numberofExceptions,
                                                 ViInt32 results[], ViInt32 *returnedValues) {
    return acpLe({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:SACP:LEN?", instance, {}, 0, kExtraCheck},
                 {arraySize, reliability, nullptr, nominalPower, numberofExceptions, results,
                  returnedValues, 5});
}

ViStatus ondrim_QueryMEvalMeasSpectrumACPLowEnergyLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 *nominalPower, ViInt32 *numberofExceptions, ViInt32 results[],
    ViInt32 *returnedValues) {
    return acpLeVerdicts(
        {instrumentHandle, "CALC:BLU:MEAS%ld:MEV:SACP:LEN?", instance, {}, 0, kExtraCheck},
        {arraySize, reliability, nullptr, nominalPower, numberofExceptions, results, returnedValues,
         5});
}

ViStatus ondrim_ReadMEvalMeasSpectrumACPNormalModeResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 *outofTolerance, ViReal64 *nominalPower, ViInt32 *numberofExceptions,
    ViReal64 results[], ViInt32 *returnedValues) {
    return acp(
        {instrumentHandle, "READ:BLU:MEAS%ld:MEV:SACP:NMOD:CLAS?", instance, {}, 0, kExtraCheck},
        {arraySize, reliability, outofTolerance, nominalPower, numberofExceptions, results,
         returnedValues, 5});
}

ViStatus ondrim_FetchMEvalMeasSpectrumACPNormalModeResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 *outofTolerance, ViReal64 *nominalPower, ViInt32 *numberofExceptions,
    ViReal64 results[], ViInt32 *returnedValues) {
    return acp(
        {instrumentHandle, "FETC:BLU:MEAS%ld:MEV:SACP:NMOD:CLAS?", instance, {}, 0, kExtraCheck},
        {arraySize, reliability, outofTolerance, nominalPower, numberofExceptions, results,
         returnedValues, 5});
}

ViStatus ondrim_QueryMEvalMeasSpectrumACPNormalModeLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 *outofTolerance, ViInt32 *nominalPower, ViInt32 *numberofExceptions, ViInt32 results[],
    ViInt32 *returnedValues) {
    return acpVerdicts(
        {instrumentHandle, "CALC:BLU:MEAS%ld:MEV:SACP:NMOD:CLAS?", instance, {}, 0, kExtraCheck},
        {arraySize, reliability, outofTolerance, nominalPower, numberofExceptions, results,
         returnedValues, 5});
}

ViStatus ondrim_ReadMEvalMeasSpectrumACPNormalModeLE2MResults(ViSession instrumentHandle,
                                                              ViInt32 instance,
                                                              ViInt32 *reliability,
                                                              ViReal64 *nominalPower,
                                                              ViInt32 *numberofExceptions) {
    return pair({instrumentHandle, "READ:BLU:MEAS%ld:MEV:SACP:NMOD:LEN:LE2M?", instance},
                {reliability, nominalPower, numberofExceptions, 4});
}

ViStatus ondrim_FetchMEvalMeasSpectrumACPNormalModeLE2MResults(ViSession instrumentHandle,
                                                               ViInt32 instance,
                                                               ViInt32 *reliability,
                                                               ViReal64 *nominalPower,
                                                               ViInt32 *numberofExceptions) {
    return pair({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:SACP:NMOD:LEN:LE2M?", instance},
                {reliability, nominalPower, numberofExceptions, 4});
}

ViStatus ondrim_QueryMEvalMeasSpectrumACPNormalModeLE2MLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 *reliability, ViInt32 *nominalPower,
    ViInt32 *numberofExceptions) {
    return pairVerdicts({instrumentHandle,
                         "CALC:BLU:MEAS%ld:MEV:SACP:NMOD:LEN:LE2M?",
                         instance,
                         {},
                         0,
                         kExtraCheck},
                        {reliability, nominalPower, numberofExceptions, 4});
}

ViStatus ondrim_ReadMEvalMeasSpectrumACPNormalModeLELRResults(ViSession instrumentHandle,
                                                              ViInt32 instance,
                                                              ViInt32 *reliability,
                                                              ViReal64 *nominalPower,
                                                              ViInt32 *numberofExceptions) {
    return pair({instrumentHandle, "READ:BLU:MEAS%ld:MEV:SACP:NMOD:LEN:LRAN?", instance},
                {reliability, nominalPower, numberofExceptions, 4});
}

ViStatus ondrim_FetchMEvalMeasSpectrumACPNormalModeLELRResults(ViSession instrumentHandle,
                                                               ViInt32 instance,
                                                               ViInt32 *reliability,
                                                               ViReal64 *nominalPower,
                                                               ViInt32 *numberofExceptions) {
    return pair({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:SACP:NMOD:LEN:LRAN?", instance},
                {reliability, nominalPower, numberofExceptions, 4});
}

ViStatus ondrim_QueryMEvalMeasSpectrumACPNormalModeLELRLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 *reliability, ViInt32 *nominalPower,
    ViInt32 *numberofExceptions) {
    return pairVerdicts({instrumentHandle,
                         "CALC:BLU:MEAS%ld:MEV:SACP:NMOD:LEN:LRANge?",
                         instance,
                         {},
                         0,
                         kExtraCheck},
                        {reliability, nominalPower, numberofExceptions, 4});
}

ViStatus ondrim_ReadMEvalMeasSpectrumACPNormalModeLEResults(ViSession instrumentHandle,
                                                            ViInt32 instance, ViInt32 *reliability,
                                                            ViReal64 *nominalPower,
                                                            ViInt32 *numberofExceptions) {
    return pair({instrumentHandle, "READ:BLU:MEAS%ld:MEV:SACP:NMOD:LEN?", instance},
                {reliability, nominalPower, numberofExceptions, 4});
}

ViStatus ondrim_FetchMEvalMeasSpectrumACPNormalModeLEResults(ViSession instrumentHandle,
                                                             ViInt32 instance, ViInt32 *reliability,
                                                             ViReal64 *nominalPower,
                                                             ViInt32 *numberofExceptions) {
    return pair({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:SACP:NMOD:LEN?", instance},
                {reliability, nominalPower, numberofExceptions, 4});
}

ViStatus ondrim_QueryMEvalMeasSpectrumACPNormalModeLELimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 *reliability, ViInt32 *nominalPower,
    ViInt32 *numberofExceptions) {
    return pairVerdicts(
        {instrumentHandle, "CALC:BLU:MEAS%ld:MEV:SACP:NMOD:LEN?", instance, {}, 0, kExtraCheck},
        {reliability, nominalPower, numberofExceptions, 4});
}

ViStatus ondrim_ReadMEvalMeasSpectrumGatedACPResults(
    ViSession instrumentHandle, ViInt32 instance, [[maybe_unused]] ViInt32 resultType,
    ViInt32 arraySize, ViInt32 *reliability, ViReal64 *outofTolerance, ViReal64 *nominalPower,
    ViInt32 *numberofExceptions, ViReal64 results[], ViInt32 *returnedValues) {
    return acp({instrumentHandle, "READ:BLU:MEAS%ld:MEV:SGAC:EDR?", instance, {}, 0, kExtraCheck},
               {arraySize, reliability, outofTolerance, nominalPower, numberofExceptions, results,
                returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasSpectrumGatedACPResults(
    ViSession instrumentHandle, ViInt32 instance, [[maybe_unused]] ViInt32 resultType,
    ViInt32 arraySize, ViInt32 *reliability, ViReal64 *outofTolerance, ViReal64 *nominalPower,
    ViInt32 *numberofExceptions, ViReal64 results[], ViInt32 *returnedValues) {
    return acp({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:SGAC:EDR?", instance, {}, 0, kExtraCheck},
               {arraySize, reliability, outofTolerance, nominalPower, numberofExceptions, results,
                returnedValues, 6});
}

ViStatus ondrim_QueryMEvalMeasSpectrumGatedACPLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, [[maybe_unused]] ViInt32 resultType,
    ViInt32 arraySize, ViInt32 *reliability, ViInt32 *outofTolerance, ViInt32 *nominalPower,
    ViInt32 *numberofExceptions, ViInt32 results[], ViInt32 *returnedValues) {
    return acpVerdicts(
        {instrumentHandle, "CALC:BLU:MEAS%ld:MEV:SGAC:EDR?", instance, {}, 0, kExtraCheck},
        {arraySize, reliability, outofTolerance, nominalPower, numberofExceptions, results,
         returnedValues, 6});
}

ViStatus ondrim_ReadMEvalMeasSpectrumOBWResults(ViSession instrumentHandle, ViInt32 instance,
                                                ViInt32 resultType, ViInt32 arraySize,
                                                ViInt32 *reliability, ViReal64 results[],
                                                ViInt32 *returnedValues) {
    return values({instrumentHandle, "READ:BLU:MEAS%ld:MEV:SOBW:BRAT:%s?", instance,
                   choose(resultType, allow(2)), 0, kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_FetchMEvalMeasSpectrumOBWResults(ViSession instrumentHandle, ViInt32 instance,
                                                 ViInt32 resultType, ViInt32 arraySize,
                                                 ViInt32 *reliability, ViReal64 results[],
                                                 ViInt32 *returnedValues) {
    return values({instrumentHandle, "FETC:BLU:MEAS%ld:MEV:SOBW:BRAT:%s?", instance,
                   choose(resultType, allow(2)), 0, kExtraCheck},
                  {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_QueryMEvalMeasSpectrumOBWLimitCheckResults(ViSession instrumentHandle,
                                                           ViInt32 instance, ViInt32 resultType,
                                                           ViInt32 arraySize, ViInt32 *reliability,
                                                           ViInt32 results[],
                                                           ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:SOBW:BRAT:%s?", instance,
                     choose(resultType, allow(2)), 0, kExtraCheck},
                    {arraySize, reliability, results, returnedValues, 6});
}

ViStatus ondrim_ReadMEvalMeasBasicRateFrequencyRange(ViSession instrumentHandle, ViInt32 instance,
                                                     ViInt32 arraySize, ViInt32 *reliability,
                                                     ViInt32 results[], ViInt32 *returnedValues) {
    return integers({instrumentHandle, "READ:BLU:MEAS%ld:MEV:FRAN:BRAT:CURR?", instance},
                    {arraySize, reliability, results, returnedValues, 5});
}

ViStatus ondrim_FetchMEvalMeasBasicRateFrequencyRange(ViSession instrumentHandle, ViInt32 instance,
                                                      ViInt32 arraySize, ViInt32 *reliability,
                                                      ViInt32 results[], ViInt32 *returnedValues) {
    return ondrim_ReadMEvalMeasBasicRateFrequencyRange(instrumentHandle, instance, arraySize,
                                                       reliability, results, returnedValues);
}

ViStatus ondrim_QueryMEvalMeasBasicRateFrequencyRange(ViSession instrumentHandle, ViInt32 instance,
                                                      ViInt32 arraySize, ViInt32 *reliability,
                                                      ViInt32 results[], ViInt32 *returnedValues) {
    return verdicts({instrumentHandle, "CALC:BLU:MEAS%ld:MEV:FRAN:BRAT:CURR?", instance},
                    {arraySize, reliability, results, returnedValues, 5});
}
