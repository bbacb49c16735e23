// Bounded copies of texts into caller buffers.
#include <cstring>

#include "kvcore/kvcore.h"

// Copies as much of a text as the buffer holds and returns the full length, so a result not below
// a positive bufferSize means a cut copy.
size_t KvCoreInt_CopyCut(ViChar buffer[], ViInt32 bufferSize, const char *text) {
    if (!text) text = "";
    size_t length = std::strlen(text);
    if (!buffer || bufferSize <= 0) return length;
    size_t copied =
        length < static_cast<size_t>(bufferSize) ? length : static_cast<size_t>(bufferSize) - 1;
    std::memcpy(buffer, text, copied);
    buffer[copied] = '\0';
    return length;
}
