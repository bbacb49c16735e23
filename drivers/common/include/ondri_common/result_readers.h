// Reading measurement replies: one line of comma-separated fields whose first field is the
// reliability indicator. One reader per reply layout, and the frame of a result function
// (instance, segment and result-type checks, null checks, the composed query, the reader,
// the optional closing status check) written once, so that every exported result function
// is one line naming its command, its reader and the result types it allows.
//
//   return ondri::results::values(
//       {io, "FETC:BLU:MEAS%ld:MEV:MOD:BRAT:%s?", instance, choose(resultType, allow(0, 1, 2))},
//       {arraySize, reliability, results, returnedValues, 6});
//
// Command templates hold "%ld" for the instance (and the segment of list results, in that
// order) and "%s" for the result-type word; they are filled in by the readers, never passed
// to a printf-style function.
#pragma once

#include <string>
#include <string_view>

#include "kvcore/kvcore.h"

namespace ondri::results {

// The drivers' own statuses for replies (the same codes in both drivers).
inline constexpr ViStatus kInstrumentState = KV_STATUS(0xBFFC2003u);
inline constexpr ViStatus kIncorrectResponse = KV_STATUS(0xBFFC2002u);

// Word tables, each closed by a null entry.
extern const ViConstString kResultTypeWords[];    // CURR AVER MAX MIN SDEV XMAX XMIN
extern const ViConstString kIqWords[];            // IQAB IQD IQER
extern const ViConstString kVerdictWords[];       // OK ULEU ULEL
extern const ViConstString kMainStateWords[];     // OFF RDY RUN
extern const ViConstString kSyncStateWords[];     // PEND ADJ INV
extern const ViConstString kResourceStateWords[]; // QUE ACT INV

// The index of `word` in a null-closed table (whole word, case-sensitive, first match), or -1.
ViInt32 wordIndex(const ViConstString *table, std::string_view word);
// The number of entries of a null-closed table.
ViInt32 wordCount(const ViConstString *table);

// A set of allowed indexes, e.g. allow(0, 1, 2, 3, 5, 6).
template <typename... Index> constexpr ViUInt32 allow(Index... index) {
    return ((1u << index) | ... | 0u);
}

// The result-type parameter of a function: its value, the indexes it may take, its position
// and display name, and the words it selects. A function whose command has no "%s" has no
// choice (allowed 0) and ignores whatever value it was given.
struct Choice {
    ViInt32 value = 0;
    ViUInt32 allowed = 0;
    ViInt32 position = 3;
    const char *name = "Result Type";
    const ViConstString *words = kResultTypeWords;
};
constexpr Choice choose(ViInt32 value, ViUInt32 allowed, ViInt32 position = 3) {
    return Choice{value, allowed, position, "Result Type", kResultTypeWords};
}
constexpr Choice chooseIq(ViInt32 value, ViUInt32 allowed) {
    return Choice{value, allowed, 3, "IQ Constellation", kIqWords};
}

// What a result function sends: the template, the instance, the result type, for list
// results the segment (1..48, parameter 3), and whether a closing status check follows the
// reader's own.
struct Request {
    ViSession io;
    const char *command;
    ViInt32 instance;
    Choice choice = {};
    ViInt32 segment = 0; // 0: not a list result
    bool extraCheck = false;
};

// The outputs of the array readers. `resultsPosition` is the parameter position of the
// results array, for its null check.
template <typename T> struct Array {
    ViInt32 arraySize;
    ViInt32 *reliability;
    T *results;
    ViInt32 *returnedValues;
    ViInt32 resultsPosition;
};

// The ACP readers: fixed fields after the reliability indicator, then the array. `first` is
// the position of the first fixed output; the array follows the fixed outputs.
template <typename Fixed, typename Element> struct AcpOutputs {
    ViInt32 arraySize;
    ViInt32 *reliability;
    Fixed *outOfTolerance; // null for the LE layouts, which have no such field
    Fixed *nominalPower;
    ViInt32 *numberOfExceptions;
    Element *results;
    ViInt32 *returnedValues;
    ViInt32 first;
};

// The pair readers: two values after the reliability indicator, nothing else.
template <typename First> struct Pair {
    ViInt32 *reliability;
    First *nominalPower;
    ViInt32 *numberOfExceptions;
    ViInt32 first; // position of nominalPower
};

// The readers, each with its function's whole frame.
ViStatus values(const Request &request, Array<ViReal64> out);  // numbers
ViStatus verdicts(const Request &request, Array<ViInt32> out); // OK / ULEU / ULEL
ViStatus integers(const Request &request, Array<ViInt32> out); // numbers, truncated
ViStatus acp(const Request &request, AcpOutputs<ViReal64, ViReal64> out);
ViStatus acpVerdicts(const Request &request, AcpOutputs<ViInt32, ViInt32> out);
ViStatus acpLe(const Request &request, AcpOutputs<ViInt32, ViInt32> out);
ViStatus acpLeVerdicts(const Request &request, AcpOutputs<ViInt32, ViInt32> out);
ViStatus pair(const Request &request, Pair<ViReal64> out);
ViStatus pairVerdicts(const Request &request, Pair<ViInt32> out);

// Measurement states: a query whose reply is three state words.
struct StateOutputs {
    ViInt32 *mainState;
    ViInt32 *syncState;
    ViInt32 *resourcesState;
};
// "OFF|RDY|RUN,PEND|ADJ|INV,QUE|ACT|INV": each word is stored as soon as it is found; a
// missing field or an unknown word (stored as -1) ends the reading with kInstrumentState.
ViStatus stateList(ViSession io, const char *command, ViInt32 instance, StateOutputs out,
                   bool checkStatus);
// A single main-state word read as a reply of unknown length, after the status check.
ViStatus mainState(ViSession io, const char *command, ViInt32 instance, ViInt32 *state);

// Shared pieces for the drivers' own multi-field replies.

// Fields of a reply separated by any of `separators`; the text need not be terminated.
class Fields {
public:
    Fields(std::string_view text, std::string_view separators = ",\n")
        : rest_(text), separators_(separators), done_(text.empty()) {}
    // The next field; false when the text has no further field.
    bool next(std::string_view &field);

private:
    std::string_view rest_;
    std::string_view separators_;
    bool done_;
};

// The template with its "%ld" placeholders replaced by the numbers and its "%s"
// placeholders by the words, each in order.
std::string compose(const char *command, std::initializer_list<long> numbers,
                    std::initializer_list<const char *> words = {});

// Refuses an index that would select no entry of a null-closed word table, whatever the
// range checking (KV_ERROR_INVALID_PARAMETER).
ViStatus checkTableIndex(ViSession io, ViInt32 value, const ViConstString *table);

// A reply read whole into one buffer that grows with it, released on every path.
struct Reply {
    KvMallocText text;
    ViInt32 length = 0;
    std::string_view view() const {
        return text.get() ? std::string_view(text.get(), static_cast<size_t>(length))
                          : std::string_view();
    }
};
// Sends `command` and reads the whole reply; its final line feed is removed.
ViStatus queryReply(ViSession io, const std::string &command, Reply &reply);

// Records the incorrect-response failure of a reply to `command`.
ViStatus incorrectResponse(ViSession io, const std::string &command, const char *what);

// Records the instrument-state failure of an unexpected reply to `command`.
ViStatus unexpectedState(ViSession io, const char *command, const char *reply);

// A number truncated towards zero to 32 bits; a value outside that range (or not a
// number) gives -2147483648.
ViInt32 truncateToInt32(ViReal64 value);

} // namespace ondri::results
