// The state queries of the measurements: main, synchronisation and resource state as
// indexes into their word tables.
#include "ondri_common/result_readers.h"
#include "ondrim.h"

using ondri::results::stateList;

namespace {
// Passed as the last argument of stateList. Written as a name so that the calls below show which
// queries ask for the status check and which one, the RX quality list, turns it off.
constexpr bool kCheckStatus = true;
}

// Fills the three outputs in the order of the braced list, which has to stay main,
// synchronisation, resource. Both PER queries below call this function, so a change to its command
// or its status check changes three exports.
ViStatus ondrim_QueryMEvalMeasurementStatus(ViSession instrumentHandle, ViInt32 instance,
                                            ViInt32 *mainState, ViInt32 *syncState,
                                            ViInt32 *resourcesState) {
    return stateList(instrumentHandle, "FETC:BLU:MEAS{instance}:MEV:STAT:ALL?", instance,
                     {mainState, syncState, resourcesState}, kCheckStatus);
}

// The PER states are read through the multi-evaluation state query.
ViStatus ondrim_QueryPERMeasurementStatus(ViSession instrumentHandle, ViInt32 instance,
                                          ViInt32 *mainState, ViInt32 *syncState,
                                          ViInt32 *resourcesState) {
    return ondrim_QueryMEvalMeasurementStatus(instrumentHandle, instance, mainState, syncState,
                                              resourcesState);
}

ViStatus ondrim_QueryPERSearchMeasurementStatus(ViSession instrumentHandle, ViInt32 instance,
                                                ViInt32 *mainState, ViInt32 *syncState,
                                                ViInt32 *resourcesState) {
    return ondrim_QueryMEvalMeasurementStatus(instrumentHandle, instance, mainState, syncState,
                                              resourcesState);
}

ViStatus ondrim_QueryTRXMeasurementStatus(ViSession instrumentHandle, ViInt32 instance,
                                          ViInt32 *mainState, ViInt32 *syncState,
                                          ViInt32 *resourcesState) {
    return stateList(instrumentHandle, "FETC:BLU:MEAS{instance}:TRX:STAT:ALL?", instance,
                     {mainState, syncState, resourcesState}, kCheckStatus);
}

ViStatus ondrim_FetchRXQualityStateList(ViSession instrumentHandle, ViInt32 instance,
                                        ViInt32 *mainState, ViInt32 *syncState,
                                        ViInt32 *resourceState) {
    // The negated flag passes false, so this list is read without the status check that the
    // multi-evaluation and TRX lists ask for.
    return stateList(instrumentHandle, "FETC:BLU:MEAS{instance}:RXQ:STAT:ALL?", instance,
                     {mainState, syncState, resourceState}, !kCheckStatus);
}

ViStatus ondrim_FetchRXQualityState(ViSession instrumentHandle, ViInt32 instance,
                                    ViInt32 *mainState) {
    // The qualified name is needed: the output parameter is also called mainState and hides the
    // reader function inside this body. This query leaves out ALL and has the main state as its
    // one output.
    return ondri::results::mainState(instrumentHandle, "FETC:BLU:MEAS{instance}:RXQ:STAT?",
                                     instance, mainState);
}
