// The instrument's event log: all entries, or the last one, with their time stamps,
// categories and messages (the readers of the driver-common layer). A piece of text that no
// longer fits the caller's buffer is dropped whole.
#include "ondri_common/event_log.h"
#include "ondrim.h"

ONDRI_EVENT_LOG_ALL_EXPORT(ondrim_QueryEventLogAllEntries, ondri::Overflow::Drop)
ONDRI_EVENT_LOG_LAST_EXPORT(ondrim_QueryEventLogLastEntry)
