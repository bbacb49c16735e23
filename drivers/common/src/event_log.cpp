// The signaling event log: all entries, or the last one.
#include "ondri_common/event_log.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "ondri_common/frame.h"
#include "ondri_common/result_readers.h"

namespace ondri {

namespace {

using results::compose;
using results::copyCut;
using results::Fields;
using results::wordIndex;

// Text gathered into a caller buffer of `size` bytes: pieces separated by commas, as long as
// they fit; the first piece that does not fit is dropped or cut, and nothing follows it.
class CommaList {
public:
    CommaList(ViChar *buffer, ViInt32 size, Overflow overflow)
        : buffer_(buffer), size_(size > 0 ? static_cast<size_t>(size) : 0), overflow_(overflow) {
        if (size_ > 0) buffer_[0] = '\0';
    }
    void add(std::string_view piece) {
        if (full_ || size_ == 0) return;
        const size_t separator = length_ > 0 ? 1 : 0;
        const size_t room = size_ - 1 - length_;
        if (separator + piece.size() > room) {
            full_ = true;
            if (overflow_ == Overflow::Drop || room <= separator) return;
            piece = piece.substr(0, room - separator);
        }
        if (separator) buffer_[length_++] = ',';
        std::memcpy(buffer_ + length_, piece.data(), piece.size());
        length_ += piece.size();
        buffer_[length_] = '\0';
    }

private:
    ViChar *buffer_;
    size_t size_;
    Overflow overflow_;
    size_t length_ = 0;
    bool full_ = false;
};

} // namespace

ViStatus queryEventLogAll(ViSession io, ViInt32 instance, ViInt32 arraySize, ViInt32 bufferSize,
                          ViChar timeStamp[], ViInt32 eventCategory[], ViChar message[],
                          ViInt32 *numberOfEntries, Overflow overflow) {
    ExportFrame frame(io);
    frame.instanceNumber(instance)
        .notNull(5, "Time Stamp", timeStamp)
        .notNull(6, "Event Category", eventCategory)
        .notNull(7, "Message", message)
        .notNull(8, "Number Of Entries", numberOfEntries);
    const std::string command = compose("SENS:BLU:SIGN{instance}:ELOG:ALL?", {instance});
    results::Reply reply;
    frame.run([&] { return results::queryReply(io, command, reply); }).checkStatus();
    if (frame.failed()) return frame.result();

    CommaList stamps(timeStamp, bufferSize, overflow);
    CommaList messages(message, bufferSize, overflow);
    // Entries may be separated by line ends of either form; a CR LF pair is one separator.
    std::string entriesText(reply.view());
    for (size_t at = entriesText.find("\r\n"); at != std::string::npos;
         at = entriesText.find("\r\n", at))
        entriesText.erase(at, 1);
    Fields fields(entriesText, ",\r\n");
    ViInt32 entries = 0;
    std::string_view stamp, category, text;
    // Only complete entries count: a last group without its category or message is dropped.
    while (entries < arraySize && fields.next(stamp) && fields.next(category) &&
           fields.next(text)) {
        stamps.add(stamp);
        eventCategory[entries] = wordIndex(kEventCategoryWords, category);
        messages.add(text);
        ++entries;
    }
    *numberOfEntries = entries;
    return frame.result();
}

ViStatus queryEventLogLast(ViSession io, ViInt32 instance, ViInt32 timestampBufferSize,
                           ViInt32 eventBufferSize, ViChar timeStamp[], ViInt32 *category,
                           ViChar event[]) {
    ExportFrame frame(io);
    frame.instanceNumber(instance)
        .notNull(5, "Time Stamp", timeStamp)
        .notNull(6, "Category", category)
        .notNull(7, "Event", event);
    const std::string command = compose("SENS:BLU:SIGN{instance}:ELOG:LAST?", {instance});
    return frame
        .run([&] {
            char reply[KV_ATTR_RESPONSE_SIZE] = {};
            ViInt32 length = 0;
            ViStatus status =
                KvCore_Query(io, command.c_str(), VI_TRUE, sizeof reply, reply, &length);
            if (status < VI_SUCCESS) return status;
            // Time stamp up to the first comma, category up to a comma or line feed, and
            // the rest of the reply as the event text.
            std::string_view rest(reply);
            const size_t first = rest.find(',');
            if (first == std::string_view::npos)
                return results::unexpectedState(io, command.c_str(), reply);
            copyCut(timeStamp, timestampBufferSize, rest.substr(0, first));
            rest.remove_prefix(first + 1);
            const size_t second = rest.find_first_of(",\n");
            if (second == std::string_view::npos)
                return results::unexpectedState(io, command.c_str(), reply);
            *category = wordIndex(kEventCategoryWords, rest.substr(0, second));
            copyCut(event, eventBufferSize, rest.substr(second + 1));
            return status;
        })
        .checkStatus()
        .result();
}

} // namespace ondri
