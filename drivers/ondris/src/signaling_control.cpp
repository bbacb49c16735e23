// Signaling control: the generator state, the signaling actions, the state queries of the
// connection state machine, the device refresh and the event log. The driver keeps no
// connection state: every state is read from the instrument, every action is one command.
#include <string>

#include "attr_values.h"
#include "ondri_common/event_log.h"
#include "ondri_common/frame.h"
#include "ondri_common/instance_event.h"
#include "ondri_common/result_readers.h"
#include "ondris.h"

using ondri::ExportFrame;
using ondri::results::compose;
using ondri::results::discreteValue;

namespace {

constexpr bool kCheckStatus = true;

// A state attribute read into `state` (parameter 3, "State"), with or without a closing
// status check of the function's own.
ViStatus readState(ViSession io, ViInt32 instance, ViAttr id, ViInt32 *state, bool checkStatus) {
    ExportFrame frame(io);
    frame.instance(instance).get(3, "State", id, state);
    if (checkStatus) frame.checkStatus();
    return frame.result();
}

} // namespace

ViStatus ondris_ConfigureGeneratorState(ViSession instrumentHandle, ViInt32 instance,
                                        ViBoolean enable) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Enable", ONDRIS_ATTR_SIGNALING_GENERATOR_STATE, enable)
        .checkStatus()
        .result();
}

ViStatus ondris_QueryGeneratorState(ViSession instrumentHandle, ViInt32 instance,
                                    ViBoolean *mainState, ViInt32 *subState) {
    ExportFrame frame(instrumentHandle);
    frame.instanceNumber(instance)
        .notNull(3, "Main State", mainState)
        .notNull(4, "Sub State", subState);
    const std::string command = compose("FETC:BLU:SIGN{instance}:CONN:STAT:ALL?", {instance});
    return frame
        .run([&] {
            // A simulated instrument has no state to answer: its generator is off, as the
            // state attributes read in simulation.
            if (KvCore_Simulating(instrumentHandle)) {
                *mainState = VI_FALSE;
                *subState = 0;
                return static_cast<ViStatus>(VI_SUCCESS);
            }
            char reply[KV_ATTR_RESPONSE_SIZE] = {};
            ViInt32 length = 0;
            ViStatus status = KvCore_Query(instrumentHandle, command.c_str(), VI_TRUE, sizeof reply,
                                           reply, &length);
            if (status < VI_SUCCESS) return status;
            // "<main>,<sub-state>": the main state is -1 when it is neither word; a missing
            // field or an unknown sub-state (the rest of the line) is the instrument-state
            // error.
            const std::string_view text(reply);
            const size_t comma = text.find(',');
            *mainState = static_cast<ViBoolean>(
                discreteValue(ondris::attr::kGeneratorMainState, text.substr(0, comma)));
            const std::string_view sub =
                comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
            *subState = discreteValue(ondris::attr::kBrEdrState, sub.substr(0, sub.find('\n')));
            if (comma == std::string_view::npos || *subState < 0)
                return ondri::results::unexpectedState(instrumentHandle, command.c_str(), reply);
            return status;
        })
        .checkStatus()
        .result();
}

ViStatus ondris_SignalingAction(ViSession instrumentHandle, ViInt32 instance, ViInt32 action) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "action", ONDRIS_ATTR_SIGNALING_ACTION, action)
        .result();
}

ViStatus ondris_QuerySignalingState(ViSession instrumentHandle, ViInt32 instance, ViInt32 *state) {
    return readState(instrumentHandle, instance, ONDRIS_ATTR_QUERY_SIGNALING_STATE, state,
                     kCheckStatus);
}

ViStatus ondris_QuerySignalingBREDRState(ViSession instrumentHandle, ViInt32 instance,
                                         ViInt32 *state) {
    return readState(instrumentHandle, instance, ONDRIS_ATTR_QUERY_SIGNALING_BR_EDR_STATE, state,
                     !kCheckStatus);
}

ViStatus ondris_QuerySignalingLEState(ViSession instrumentHandle, ViInt32 instance,
                                      ViInt32 *state) {
    return readState(instrumentHandle, instance, ONDRIS_ATTR_QUERY_SIGNALING_LE_STATE, state,
                     !kCheckStatus);
}

ViStatus ondris_QueryConnectionSignalingLEState(ViSession instrumentHandle, ViInt32 instance,
                                                ViInt32 *state) {
    return readState(instrumentHandle, instance, ONDRIS_ATTR_QUERY_CONNECTION_LE_STATE, state,
                     !kCheckStatus);
}

ViStatus ondris_RefreshConnectionDevices(ViSession instrumentHandle, ViInt32 instance) {
    return ondri::sendInstanceEvent(instrumentHandle, instance,
                                    ONDRIS_ATTR_CONNECTION_REFRESH_DEVICES);
}

ViStatus ondris_CleanEventLog(ViSession instrumentHandle, ViInt32 instance) {
    return ondri::sendInstanceEvent(instrumentHandle, instance, ONDRIS_ATTR_CLEAN_EVENT_LOG);
}

// A piece of text that no longer fits the caller's buffer is cut at its end.
ONDRI_EVENT_LOG_ALL_EXPORT(ondris_QueryEventLogAllEntries, ondri::Overflow::Cut)
ONDRI_EVENT_LOG_LAST_EXPORT(ondris_QueryEventLogLastEntry)
