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
constexpr char kState[] = "State";
}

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
            char reply[KV_ATTR_RESPONSE_SIZE] = {};
            ViInt32 length = 0;
            ViStatus status = KvCore_Query(instrumentHandle, command.c_str(), VI_TRUE,
                                           sizeof reply, reply, &length);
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
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .get(3, kState, ONDRIS_ATTR_QUERY_SIGNALING_STATE, state)
        .checkStatus()
        .result();
}

ViStatus ondris_QuerySignalingBREDRState(ViSession instrumentHandle, ViInt32 instance,
                                         ViInt32 *state) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .get(3, kState, ONDRIS_ATTR_QUERY_SIGNALING_BR_EDR_STATE, state)
        .result();
}

ViStatus ondris_QuerySignalingLEState(ViSession instrumentHandle, ViInt32 instance,
                                      ViInt32 *state) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .get(3, kState, ONDRIS_ATTR_QUERY_SIGNALING_LE_STATE, state)
        .result();
}

ViStatus ondris_QueryConnectionSignalingLEState(ViSession instrumentHandle, ViInt32 instance,
                                                ViInt32 *state) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .get(3, kState, ONDRIS_ATTR_QUERY_CONNECTION_LE_STATE, state)
        .result();
}

ViStatus ondris_RefreshConnectionDevices(ViSession instrumentHandle, ViInt32 instance) {
    return ondri::sendInstanceEvent(instrumentHandle, instance, ONDRIS_ATTR_CONNECTION_REFRESH_DEVICES);
}

ViStatus ondris_CleanEventLog(ViSession instrumentHandle, ViInt32 instance) {
    return ondri::sendInstanceEvent(instrumentHandle, instance, ONDRIS_ATTR_CLEAN_EVENT_LOG);
}

// A piece of text that no longer fits the caller's buffer is cut at its end.
ViStatus ondris_QueryEventLogAllEntries(ViSession instrumentHandle, ViInt32 instance,
                                        ViInt32 arraySize, ViInt32 bufferSize, ViChar timeStamp[],
                                        ViInt32 eventCategory[], ViChar message[],
                                        ViInt32 *numberOfEntries) {
    return ondri::queryEventLogAll(instrumentHandle, instance, arraySize, bufferSize, timeStamp,
                                   eventCategory, message, numberOfEntries, ondri::Overflow::Cut);
}

ViStatus ondris_QueryEventLogLastEntry(ViSession instrumentHandle, ViInt32 instance,
                                       ViInt32 timestampBufferSize, ViInt32 eventBufferSize,
                                       ViChar timeStamp[], ViInt32 *category, ViChar event[]) {
    return ondri::queryEventLogLast(instrumentHandle, instance, timestampBufferSize,
                                    eventBufferSize, timeStamp, category, event);
}
