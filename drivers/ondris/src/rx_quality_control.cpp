// Start, stop and abort of the RX-quality measurements and their states: the rows of
// rx_quality_control.def, and the combined BER state query. The driver keeps no measurement
// state; every state is read from the instrument.
#include "ondri_common/frame.h"
#include "ondri_common/instance_event.h"
#include "ondri_common/result_readers.h"
#include "ondris.h"

#define ONDRIS_INSTANCE_EVENT(name, event) ONDRI_INSTANCE_EVENT_EXPORT(name, event)
#define ONDRIS_MEASUREMENT_STATE(name, state)                                                      \
    extern "C" ViStatus name(ViSession instrumentHandle, ViInt32 instance, ViInt32 *measStatus) {  \
        return ondri::ExportFrame(instrumentHandle)                                                \
            .instance(instance)                                                                    \
            .get(3, "Meas Status", state, measStatus)                                              \
            .result();                                                                             \
    }

#include "rx_quality_control.def"

namespace {

const ViConstString kBerMeasurementWords[] = {"OFF", "RUN", "RDY", nullptr};
const ViConstString kBerSyncWords[] = {"INV", "PEND", "ADJ", nullptr};
const ViConstString kBerResourceWords[] = {"INV", "QUE", "ACT", nullptr};
// An unknown word is stored as -1; a missing field is the instrument-state error. The status
// check runs before the reply is read.
const ondri::results::StateVocabulary kBerStates{
    {kBerMeasurementWords, kBerSyncWords, kBerResourceWords},
    {"Meas Status", "Sync State", "Resource State"},
    false,
    true};
constexpr bool kClosingCheck = false;

} // namespace

ViStatus ondris_QueryRXQualityBERStateAll(ViSession instrumentHandle, ViInt32 instance,
                                          ViInt32 *measStatus, ViInt32 *syncState,
                                          ViInt32 *resourceState) {
    return ondri::results::stateList(instrumentHandle, "FETC:BLU:SIGN{instance}:RXQ:BER:STAT:ALL?",
                                     instance, {measStatus, syncState, resourceState}, kBerStates,
                                     kClosingCheck);
}
