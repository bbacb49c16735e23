// Every RX-quality result export of the signaling driver as a call row, built from the
// driver's own result table (drivers/ondris/src/results_rx_quality.def): each shape becomes a
// call with the caller's buffers and the first value its selector allows, next to the row's
// template, the word that value selects, the reader and the most elements it keeps, so that
// a new row is exercised by every suite that walks kRxqCalls.
#pragma once

#include "ondri_common/result_readers.h"
#include "ondris.h"
#include "rx_quality_selectors.h"

namespace ondriscalls {

using namespace ondris::rxq;

// The caller's side of any result export: arrays of `size` elements and the two counts.
struct RxqBuffers {
    ViInt32 size;
    ViReal64 *values;
    ViInt32 *verdicts;
    ViInt32 *reliability;
    ViInt32 *returned;
};

// How a row's reply is read.
enum class Reader {
    Values,   // numbers, synchronised; the count is what the reply holds
    Verdicts, // verdict words, synchronised; the count is what was stored
    Trace,    // numbers read whole, then one more status check
};

struct RxqCall {
    const char *name; // the export without the driver's prefix
    ViStatus (*call)(ViSession io, ViInt32 instance, const RxqBuffers &b);
    const char *command; // the row's template
    const char *word;    // the word the call selects, or null
    Reader reader;
    ViInt32 maximum; // the most elements kept (0: as many as the array holds)
    // A selected row's selector and its call with any selector value; null for the others.
    const ondri::results::Selector *selector = nullptr;
    ViStatus (*callWith)(ViSession io, ViInt32 instance, ViInt32 value,
                         const RxqBuffers &b) = nullptr;
};

constexpr const char *withoutPrefix(const char *name) { return name + sizeof("ondris_") - 1; }
// The first value a selector allows, and its word.
constexpr ViInt32 firstValue(const ondri::results::Selector &selector) { return selector.base; }
constexpr const char *firstWord(const ondri::results::Selector &selector) {
    return selector.words[0];
}

#define ONDRIS_RXQ_ROW(name, command, word, reader, maximum, ...)                                  \
    {withoutPrefix(#name),                                                                         \
     [](ViSession io, ViInt32 instance, const RxqBuffers &b) { return name(__VA_ARGS__); },        \
     command,                                                                                      \
     word,                                                                                         \
     reader,                                                                                       \
     maximum},
// A selected row: the first value's call, then the selector and the call with any value.
#define ONDRIS_RXQ_SELECTED_ROW(name, command, selector, reader, maximum, ...)                     \
    {withoutPrefix(#name),                                                                         \
     [](ViSession io, ViInt32 instance, const RxqBuffers &b) {                                     \
         const ViInt32 value = firstValue(selector);                                               \
         return name(__VA_ARGS__);                                                                 \
     },                                                                                            \
     command,                                                                                      \
     firstWord(selector),                                                                          \
     reader,                                                                                       \
     maximum,                                                                                      \
     &selector,                                                                                    \
     [](ViSession io, ViInt32 instance, ViInt32 value, const RxqBuffers &b) {                      \
         return name(__VA_ARGS__);                                                                 \
     }},
#define ONDRIS_RXQ_VALUES(name, command, maximum)                                                  \
    ONDRIS_RXQ_ROW(name, command, nullptr, Reader::Values, maximum, io, instance, b.size,          \
                   b.reliability, b.values, b.returned)
#define ONDRIS_RXQ_VERDICTS(name, command, maximum)                                                \
    ONDRIS_RXQ_ROW(name, command, nullptr, Reader::Verdicts, maximum, io, instance, b.size,        \
                   b.reliability, b.verdicts, b.returned)
#define ONDRIS_RXQ_SELECTED_VALUES(name, command, selector, maximum)                               \
    ONDRIS_RXQ_SELECTED_ROW(name, command, selector, Reader::Values, maximum, io, instance, value, \
                            b.size, b.reliability, b.values, b.returned)
#define ONDRIS_RXQ_SELECTED_VERDICTS(name, command, selector, maximum)                             \
    ONDRIS_RXQ_SELECTED_ROW(name, command, selector, Reader::Verdicts, maximum, io, instance,      \
                            value, b.size, b.reliability, b.verdicts, b.returned)
#define ONDRIS_RXQ_TRACE(name, command, selector)                                                  \
    ONDRIS_RXQ_SELECTED_ROW(name, command, selector, Reader::Trace, 0, io, instance, value,        \
                            b.size, b.reliability, b.values, b.returned)

inline const RxqCall kRxqCalls[] = {
#include "results_rx_quality.def"
};

#undef ONDRIS_RXQ_ROW
#undef ONDRIS_RXQ_SELECTED_ROW
#undef ONDRIS_RXQ_VALUES
#undef ONDRIS_RXQ_VERDICTS
#undef ONDRIS_RXQ_SELECTED_VALUES
#undef ONDRIS_RXQ_SELECTED_VERDICTS
#undef ONDRIS_RXQ_TRACE

} // namespace ondriscalls
