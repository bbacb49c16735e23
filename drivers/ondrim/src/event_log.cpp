// The instrument's event log: all entries, or the last one, with their time stamps,
// categories and messages (the readers of the driver-common layer). A piece of text that no
// longer fits the caller's buffer is dropped whole.
#include "ondri_common/event_log.h"
#include "ondrim.h"

ViStatus ondrim_QueryEventLogAllEntries(ViSession instrumentHandle, ViInt32 instance,
                                        ViInt32 arraySize, ViInt32 bufferSize, ViChar timeStamp[],
                                        ViInt32 eventCategory[], ViChar message[],
                                        ViInt32 *numberOfEntries) {
    return ondri::queryEventLogAll(instrumentHandle, instance, arraySize, bufferSize, timeStamp,
                                   eventCategory, message, numberOfEntries, ondri::Overflow::Drop);
}

ViStatus ondrim_QueryEventLogLastEntry(ViSession instrumentHandle, ViInt32 instance,
                                       ViInt32 timestampBufferSize, ViInt32 eventBufferSize,
                                       ViChar timeStamp[], ViInt32 *category, ViChar event[]) {
    return ondri::queryEventLogLast(instrumentHandle, instance, timestampBufferSize,
                                    eventBufferSize, timeStamp, category, event);
}
