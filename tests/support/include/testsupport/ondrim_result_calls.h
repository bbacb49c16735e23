// Every result export of the measurement driver as a call row, built from the driver's own
// result tables (drivers/ondrim/src/results_*.def): each shape of those tables becomes a call
// with the caller's buffers, segment 1 for list results and the first result type the row
// allows, next to the row's template, so that a new row is exercised by every suite that
// walks kResultCalls.
#pragma once

#include "ondri_common/result_readers.h"
#include "ondrim.h"
#include "result_fields.h"

namespace ondrimcalls {

using ondri::results::allow;
using ondri::results::kExtraCheck;
using ondri::results::kReaderCheck;
using ondri::results::Validator;

// The caller's side of any result export: the arrays (of `size` elements) and the single
// outputs of the ACP and pair layouts.
struct ResultBuffers {
    // Capacity handed to the export for whichever array the row uses, so both values and integers
    // need room for this many elements.
    ViInt32 size;
    // The yield shapes store a single number in the first element, so this must point to at least
    // one element even when no array is read.
    ViReal64 *values;
    // Takes verdicts as well as plain integers, since both travel as ViInt32.
    ViInt32 *integers;
    // Passed by every shape below, so it must point to a valid element whichever row is called.
    ViInt32 *reliability;
    // Element count reported by the array shapes; single, pair, text and yield rows do not pass it
    // and leave it untouched.
    ViInt32 *returned;
    // The yield shapes also borrow these two for their first two numbers, and the real-valued pair
    // and LE layouts use only nominal.
    ViReal64 *tolerance, *nominal;          // ACP and pair layouts of numbers
    ViInt32 *toleranceIndex, *nominalIndex; // of verdicts and integers
    // Doubles as the result output of the single-value shapes, so what it holds after a call
    // depends on the row.
    ViInt32 *exceptions;
    ViChar *text; // an address: ondri::results::kAddressBufferSize bytes
};

// The row macros fill this by position, so reordering or inserting a field means changing
// ONDRIM_RESULT_ROW and ONDRIM_RESULT_TEXT, which lists the fields itself.
struct ResultCall {
    const char *name; // the export without the driver's prefix
    // A plain function pointer, so the lambdas in the macros must stay free of captures;
    // everything they need arrives through these parameters.
    ViStatus (*call)(ViSession io, ViInt32 instance, const ResultBuffers &b);
    const char *command;         // the row's template
    // Null also for shapes that take a type argument but have no word expected for it.
    const char *word;            // the word the call chooses, or null
    bool extraCheck;             // a closing status check follows the reader's own
    // Among the shapes here only ONDRIM_RESULT_PAIR sets this.
    bool operationComplete;      // sent with operation-complete synchronisation
    // Only ONDRIM_RESULT_TEXT supplies one; the other rows end before this field and keep null.
    const char *reply = nullptr; // a reply whose value the row stores, where "0,1,2,3,4" is none
};

// The lowest index of an allowed set (0 for none).
constexpr ViInt32 firstAllowed(ViUInt32 allowed) {
    // Stopping at 31 keeps the shift inside the 32-bit range. For allowed = 12 (binary 1100), bits
    // 0 and 1 are clear, so the result is 2; a set holding only bit 31 ends at 31.
    ViInt32 index = 0;
    while (index < 31 && allowed != 0 && !((allowed >> index) & 1u)) ++index;
    return index;
}

// sizeof counts the terminating null, so 8 - 1 skips the seven characters of the prefix. The
// result points into the same literal, and the name must really start with that prefix.
constexpr const char *withoutPrefix(const char *name) { return name + sizeof("ondrim_") - 1; }

// The word a row's first allowed index chooses.
constexpr const char *typeWord(ViUInt32 allowed) {
    // The index that is sent also picks the word, so the lowest allowed index must lie inside the
    // word table.
    return ondri::results::kResultTypeWords[firstAllowed(allowed)];
}
constexpr const char *iqWord(ViUInt32 allowed) {
    // IQ rows index their own word list; the same index would pick from a different vocabulary in
    // typeWord.
    return ondri::results::kIqWords[firstAllowed(allowed)];
}
constexpr const char *packetKindWord(ViUInt32 allowed) {
    return ondrim::results::kPacketKindWords[firstAllowed(allowed)];
}

// The trailing arguments are pasted into the lambda body, which is why the shapes can write io,
// instance and b there. The expansion ends with a comma, so rows in the .def files follow each
// other without separators.
#define ONDRIM_RESULT_ROW(name, command, word, check, opc, ...)                                    \
    {withoutPrefix(#name),                                                                         \
     [](ViSession io, [[maybe_unused]] ViInt32 instance,                                           \
        [[maybe_unused]] const ResultBuffers &b) { return name(__VA_ARGS__); },                    \
     command,                                                                                      \
     word,                                                                                         \
     check,                                                                                        \
     opc},
// For rows with no word to choose and no operation-complete synchronisation.
#define ONDRIM_RESULT_CALL(name, command, check, ...)                                              \
    ONDRIM_RESULT_ROW(name, command, nullptr, check, false, __VA_ARGS__)
// Takes the word from the same allowed set that the shape passes through firstAllowed, so the
// argument and the expected word cannot drift apart.
#define ONDRIM_RESULT_TYPED_CALL(name, command, allowed, check, ...)                               \
    ONDRIM_RESULT_ROW(name, command, typeWord(allowed), check, false, __VA_ARGS__)
// Expands to four arguments in the order the array exports take them; kind is the name of a
// ResultBuffers member, values or integers.
#define ONDRIM_RESULT_ARRAY(b, kind) b.size, b.reliability, b.kind, b.returned
// Carries a comma inside a single macro argument. Writing a literal comma after the 0 in the ACP
// shapes would split the argument and shift tolerance, nominal and kind by one.
#define ONDRIM_COMMA ,

// Expands to name(io, instance, b.size, b.reliability, b.values, b.returned), the base the other
// array shapes vary.
#define ONDRIM_RESULT_VALUES(name, command, check)                                                 \
    ONDRIM_RESULT_CALL(name, command, check, io, instance, ONDRIM_RESULT_ARRAY(b, values))
// The type goes between the instance and the array: an allowed set of 6 passes 1 and expects the
// type word at index 1.
#define ONDRIM_RESULT_VALUES_TYPED(name, command, allowed, check)                                  \
    ONDRIM_RESULT_TYPED_CALL(name, command, allowed, check, io, instance, firstAllowed(allowed),   \
                             ONDRIM_RESULT_ARRAY(b, values))
// The export has a type parameter, but the row expects no word for it, so 0 is passed.
#define ONDRIM_RESULT_VALUES_UNUSED_TYPE(name, command, check)                                     \
    ONDRIM_RESULT_CALL(name, command, check, io, instance, 0, ONDRIM_RESULT_ARRAY(b, values))
// Same as the typed shape except that this export takes its type after the array outputs.
#define ONDRIM_RESULT_VALUES_TYPE_LAST(name, command, allowed, check)                              \
    ONDRIM_RESULT_TYPED_CALL(name, command, allowed, check, io, instance,                          \
                             ONDRIM_RESULT_ARRAY(b, values), firstAllowed(allowed))
// Goes straight to ONDRIM_RESULT_ROW because ONDRIM_RESULT_TYPED_CALL would look the word up in
// the result-type list.
#define ONDRIM_RESULT_VALUES_IQ(name, command, allowed, check)                                     \
    ONDRIM_RESULT_ROW(name, command, iqWord(allowed), check, false, io, instance,                  \
                      firstAllowed(allowed), ONDRIM_RESULT_ARRAY(b, values))
// Differs from the values shape only in the output array.
#define ONDRIM_RESULT_VERDICTS(name, command, check)                                               \
    ONDRIM_RESULT_CALL(name, command, check, io, instance, ONDRIM_RESULT_ARRAY(b, integers))
#define ONDRIM_RESULT_VERDICTS_TYPED(name, command, allowed, check)                                \
    ONDRIM_RESULT_TYPED_CALL(name, command, allowed, check, io, instance, firstAllowed(allowed),   \
                             ONDRIM_RESULT_ARRAY(b, integers))
// Integers use the verdict call unchanged, because both fill the ViInt32 array.
#define ONDRIM_RESULT_INTEGERS(name, command, check) ONDRIM_RESULT_VERDICTS(name, command, check)
#define ONDRIM_RESULT_INTEGERS_TYPED(name, command, allowed, check)                                \
    ONDRIM_RESULT_VERDICTS_TYPED(name, command, allowed, check)
// The literal 1 is the segment, placed between the instance and the array.
#define ONDRIM_RESULT_LIST_VALUES(name, command, check)                                            \
    ONDRIM_RESULT_CALL(name, command, check, io, instance, 1, ONDRIM_RESULT_ARRAY(b, values))
// The segment comes before the type, so the two integers must not be swapped.
#define ONDRIM_RESULT_LIST_VALUES_TYPED(name, command, allowed, check)                             \
    ONDRIM_RESULT_TYPED_CALL(name, command, allowed, check, io, instance, 1,                       \
                             firstAllowed(allowed), ONDRIM_RESULT_ARRAY(b, values))
// The ACP layouts: numbers, or verdicts in the integer outputs; `type` is the result-type
// argument of the shapes that take one ("0,") or nothing.
#define ONDRIM_RESULT_ACP_CALL(name, command, check, type, tolerance, nominal, kind)               \
    ONDRIM_RESULT_CALL(name, command, check, io, instance, type b.size, b.reliability,             \
                       b.tolerance, b.nominal, b.exceptions, b.kind, b.returned)
// The empty argument makes type vanish, so b.size directly follows the instance.
#define ONDRIM_RESULT_ACP(name, command, check)                                                    \
    ONDRIM_RESULT_ACP_CALL(name, command, check, , tolerance, nominal, values)
#define ONDRIM_RESULT_ACP_UNUSED_TYPE(name, command, check)                                        \
    ONDRIM_RESULT_ACP_CALL(name, command, check, 0 ONDRIM_COMMA, tolerance, nominal, values)
#define ONDRIM_RESULT_ACP_VERDICTS(name, command, check)                                           \
    ONDRIM_RESULT_ACP_CALL(name, command, check, , toleranceIndex, nominalIndex, integers)
// Combines the placeholder type 0 with the integer outputs in place of the real ones.
#define ONDRIM_RESULT_ACP_VERDICTS_UNUSED_TYPE(name, command, check)                               \
    ONDRIM_RESULT_ACP_CALL(name, command, check, 0 ONDRIM_COMMA, toleranceIndex, nominalIndex,     \
                           integers)
// Has no tolerance output: only nominal and exceptions precede the array.
#define ONDRIM_RESULT_ACP_LE(name, command, check)                                                 \
    ONDRIM_RESULT_CALL(name, command, check, io, instance, b.size, b.reliability, b.nominalIndex,  \
                       b.exceptions, b.integers, b.returned)
#define ONDRIM_RESULT_ACP_LE_REAL(name, command, check)                                            \
    ONDRIM_RESULT_CALL(name, command, check, io, instance, b.size, b.reliability, b.nominal,       \
                       b.exceptions, b.values, b.returned)
#define ONDRIM_RESULT_ACP_LE_VERDICTS(name, command, check)                                        \
    ONDRIM_RESULT_ACP_LE(name, command, check)
// Has neither array nor count, and uses the full row macro because it must set the
// operation-complete flag.
#define ONDRIM_RESULT_PAIR(name, command, check)                                                   \
    ONDRIM_RESULT_ROW(name, command, nullptr, check, true, io, instance, b.reliability, b.nominal, \
                      b.exceptions)
#define ONDRIM_RESULT_PAIR_VERDICTS(name, command, check)                                          \
    ONDRIM_RESULT_CALL(name, command, check, io, instance, b.reliability, b.nominalIndex,          \
                       b.exceptions)

// The single values: word and integer outputs in `exceptions`, reals in `tolerance`,
// `nominal` and the first of `values`.
#define ONDRIM_RESULT_SINGLE(name, command, field, check)                                          \
    ONDRIM_RESULT_CALL(name, command, check, io, instance, b.reliability, b.exceptions)
// The field and validator columns are accepted because the table's rows carry them, but this
// expansion ignores them.
#define ONDRIM_RESULT_SINGLE_BY_PACKET(name, command, field, allowed, validator, check)            \
    ONDRIM_RESULT_ROW(name, command, packetKindWord(allowed), check, false, io, instance,          \
                      firstAllowed(allowed), b.reliability, b.exceptions)
// Written out in full because ONDRIM_RESULT_ROW has no place for a reply. The sample value is a #H
// hexadecimal number, since the default numeric reply would not suit a text output.
#define ONDRIM_RESULT_TEXT(name, command, field, check)                                            \
    {withoutPrefix(#name),                                                                         \
     [](ViSession io, ViInt32 instance, const ResultBuffers &b) {                                  \
         return name(io, instance, b.reliability, b.text);                                         \
     },                                                                                            \
     command,                                                                                      \
     nullptr,                                                                                      \
     check,                                                                                        \
     false,                                                                                        \
     "0,#H1A2B3C4D5E6F\n"},
// Three real outputs in a row: tolerance, nominal, then the first element of values.
#define ONDRIM_RESULT_YIELDS(name, command, check)                                                 \
    ONDRIM_RESULT_CALL(name, command, check, io, instance, b.reliability, b.tolerance, b.nominal,  \
                       b.values)
#define ONDRIM_RESULT_PATTERN_YIELD(name, command, check) ONDRIM_RESULT_YIELDS(name, command, check)
// Passes the same outputs as ONDRIM_RESULT_PAIR, but without operation-complete synchronisation.
#define ONDRIM_RESULT_PAIR_OPTIONAL(name, command, check)                                          \
    ONDRIM_RESULT_CALL(name, command, check, io, instance, b.reliability, b.nominal, b.exceptions)

// Each include expands its rows right here, so the shape macros must be defined above and can be
// dropped only afterwards. Row order follows the include order, and a table row using a shape with
// no macro here fails to compile instead of being skipped.
inline const ResultCall kResultCalls[] = {
#include "results_modulation.def"
#include "results_spectrum.def"
#include "results_power_vs_time.def"
#include "results_traces.def"
#include "results_list.def"
#include "results_detected.def"
#include "results_rx_quality.def"
#include "results_per.def"
#include "results_trx.def"
};

#undef ONDRIM_RESULT_ROW
#undef ONDRIM_RESULT_CALL
#undef ONDRIM_RESULT_TYPED_CALL
#undef ONDRIM_RESULT_ARRAY
#undef ONDRIM_COMMA
#undef ONDRIM_RESULT_ACP_CALL
#undef ONDRIM_RESULT_VALUES
#undef ONDRIM_RESULT_VALUES_TYPED
#undef ONDRIM_RESULT_VALUES_UNUSED_TYPE
#undef ONDRIM_RESULT_VALUES_TYPE_LAST
#undef ONDRIM_RESULT_VALUES_IQ
#undef ONDRIM_RESULT_VERDICTS
#undef ONDRIM_RESULT_VERDICTS_TYPED
#undef ONDRIM_RESULT_INTEGERS
#undef ONDRIM_RESULT_INTEGERS_TYPED
#undef ONDRIM_RESULT_LIST_VALUES
#undef ONDRIM_RESULT_LIST_VALUES_TYPED
#undef ONDRIM_RESULT_ACP
#undef ONDRIM_RESULT_ACP_UNUSED_TYPE
#undef ONDRIM_RESULT_ACP_VERDICTS
#undef ONDRIM_RESULT_ACP_VERDICTS_UNUSED_TYPE
#undef ONDRIM_RESULT_ACP_LE
#undef ONDRIM_RESULT_ACP_LE_REAL
#undef ONDRIM_RESULT_ACP_LE_VERDICTS
#undef ONDRIM_RESULT_PAIR
#undef ONDRIM_RESULT_PAIR_VERDICTS
#undef ONDRIM_RESULT_SINGLE
#undef ONDRIM_RESULT_SINGLE_BY_PACKET
#undef ONDRIM_RESULT_TEXT
#undef ONDRIM_RESULT_YIELDS
#undef ONDRIM_RESULT_PATTERN_YIELD
#undef ONDRIM_RESULT_PAIR_OPTIONAL

} // namespace ondrimcalls
