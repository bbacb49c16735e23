/*
 * Runs a query whose reply is a list of numbers and copies what fits into the caller's array. The
 * two public queries differ in the core parser they pass to queryArray, which parses, copies and
 * then checks the instrument status on the caller's frame. Call arrayOutput first: the copy relies
 * on its checks for a size of at least 0 and a destination that is not null.
 */
#include "reply_arrays.h"

#include <algorithm>

namespace ondris {

namespace {

template <typename T, typename Query>
ondri::ExportFrame &queryArray(ondri::ExportFrame &frame, const std::string &command,
                               ViInt32 arraySize, T values[], Query query) {
    return frame
        .run([&] {
            KvMallocBuffer<T> parsed;
            ViInt32 count = 0;
            const ViStatus status = query(frame.io(), command.c_str(), parsed.out(), &count);
            // A failed query leaves before the copy, so the caller's array stays as it was.
            if (status < VI_SUCCESS) return status;
            // With 20 numbers parsed and an arraySize of 8, 8 are copied; a null buffer copies
            // nothing.
            if (parsed.get() != nullptr)
                std::copy_n(parsed.get(), std::clamp(count, 0, arraySize), values);
            return status;
        })
        .checkStatus();
}

} // namespace

ondri::ExportFrame &queryReals(ondri::ExportFrame &frame, const std::string &command,
                               ViInt32 arraySize, ViReal64 values[]) {
    return queryArray(frame, command, arraySize, values,
                      [](ViSession io, const char *text, ViReal64 **array, ViInt32 *count) {
                          return QueryFloatArray(io, text, 0, '\0', nullptr, nullptr, array, count);
                      });
}

ondri::ExportFrame &queryIntegers(ondri::ExportFrame &frame, const std::string &command,
                                  ViInt32 arraySize, ViInt32 values[]) {
    return queryArray(frame, command, arraySize, values,
                      [](ViSession io, const char *text, ViInt32 **array, ViInt32 *count) {
                          return QueryIntegerArray(io, text, 0, '\0', nullptr, nullptr, array,
                                                   count);
                      });
}

ondri::ExportFrame &arrayOutput(ondri::ExportFrame &frame, ViInt32 position, ViInt32 arraySize,
                                const void *values, const char *name) {
    return frame.rangeMin(position, "Array Size", arraySize, 0).notNull(position + 1, name, values);
}

} // namespace ondris
