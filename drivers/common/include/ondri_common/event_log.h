// The instrument's signaling event log, read by both drivers: all entries, or the last one,
// with their time stamps, categories and messages. The frame of the exports (instance check,
// null checks of parameters 5..8, the query, the status check) is written here once.
#pragma once

#include "kvcore/kvcore.h"

namespace ondri {

// The event categories; a category word outside the table is stored as -1.
inline constexpr ViConstString kEventCategoryWords[] = {"INFO", "WARN", "ERR", "CONT", nullptr};

// How a text list treats a piece that no longer fits its buffer.
enum class Overflow {
    Drop, // the piece and all later ones are dropped; the text keeps whole pieces
    Cut,  // the piece is cut at the buffer's end and nothing more is appended
};

// "SENS:BLU:SIGN<instance>:ELOG:ALL?": at most arraySize entries; time stamps and messages
// joined by "," into buffers of bufferSize bytes, the categories into eventCategory.
ViStatus queryEventLogAll(ViSession io, ViInt32 instance, ViInt32 arraySize, ViInt32 bufferSize,
                          ViChar timeStamp[], ViInt32 eventCategory[], ViChar message[],
                          ViInt32 *numberOfEntries, Overflow overflow);

// "SENS:BLU:SIGN<instance>:ELOG:LAST?": time stamp, category and event of the last entry,
// the texts cut to their buffers; a reply of fewer than three fields is the
// instrument-state error.
ViStatus queryEventLogLast(ViSession io, ViInt32 instance, ViInt32 timestampBufferSize,
                           ViInt32 eventBufferSize, ViChar timeStamp[], ViInt32 *category,
                           ViChar event[]);

} // namespace ondri

// The two event-log exports of a driver, as rows: the definitions have C linkage, as their
// declarations in the driver's header, so a row whose parameters differ does not compile.
#define ONDRI_EVENT_LOG_ALL_EXPORT(name, overflow)                                                 \
    extern "C" ViStatus name(ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize,      \
                             ViInt32 bufferSize, ViChar timeStamp[], ViInt32 eventCategory[],      \
                             ViChar message[], ViInt32 *numberOfEntries) {                         \
        return ondri::queryEventLogAll(instrumentHandle, instance, arraySize, bufferSize,          \
                                       timeStamp, eventCategory, message, numberOfEntries,         \
                                       overflow);                                                  \
    }
#define ONDRI_EVENT_LOG_LAST_EXPORT(name)                                                          \
    extern "C" ViStatus name(ViSession instrumentHandle, ViInt32 instance,                         \
                             ViInt32 timestampBufferSize, ViInt32 eventBufferSize,                 \
                             ViChar timeStamp[], ViInt32 *category, ViChar event[]) {              \
        return ondri::queryEventLogLast(instrumentHandle, instance, timestampBufferSize,           \
                                        eventBufferSize, timeStamp, category, event);              \
    }
