// Reading measurement replies: one line of comma-separated fields whose first field is the
// reliability indicator. One reader for every reply layout, each layout a field list
// (the typed fields after the reliability indicator, then an optional array), and the frame
// of a result function (instance, segment and result-type checks, null checks, the composed
// query, the reader, the optional closing status check) written once, so that every exported
// result function is one row naming its command, its layout and the result types it allows.
//
//   return ondri::results::values(
//       {io, "FETC:BLU:MEAS{instance}:MEV:MOD:BRAT:{type}?", instance,
//        choose(resultType, allow(0, 1, 2))},
//       {arraySize, reliability, results, returnedValues, 6});
//
// Command templates name their placeholders (ondri_common/command_template.h): "{instance}"
// (and "{Segment}" for list results) for the numbers, one name such as "{type}" for the chosen
// word; each row's template is checked against its shape when it is compiled.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "kvcore/kvcore.h"
#include "ondri_common/command_template.h"
#include "ondri_common/frame.h"

namespace ondri::results {

using ondri::compose;

// The drivers' own statuses for replies (the same codes in both drivers).
inline constexpr ViStatus kInstrumentState = KV_STATUS(0xBFFC2003u);
inline constexpr ViStatus kIncorrectResponse = KV_STATUS(0xBFFC2002u);

// Word tables, each closed by a null entry.
inline constexpr ViConstString kResultTypeWords[] = {"CURR", "AVER", "MAX",  "MIN",
                                                     "SDEV", "XMAX", "XMIN", nullptr};
inline constexpr ViConstString kIqWords[] = {"IQAB", "IQD", "IQER", nullptr};
inline constexpr ViConstString kVerdictWords[] = {"OK", "ULEU", "ULEL", nullptr};
inline constexpr ViConstString kMainStateWords[] = {"OFF", "RDY", "RUN", nullptr};
inline constexpr ViConstString kSyncStateWords[] = {"PEND", "ADJ", "INV", nullptr};
inline constexpr ViConstString kResourceStateWords[] = {"QUE", "ACT", "INV", nullptr};

// The index of `word` in a null-closed table (whole word, case-sensitive, first match), or -1.
ViInt32 wordIndex(const ViConstString *table, std::string_view word);
// The number of entries of a null-closed table.
ViInt32 wordCount(const ViConstString *table);

// A set of allowed indexes, e.g. allow(0, 1, 2, 3, 5, 6).
template <typename... Index> constexpr ViUInt32 allow(Index... index) {
    return ((1u << index) | ... | 0u);
}

// The core's validator that refuses a choice outside the allowed indexes while range
// checking is on.
enum class Validator {
    Range, // InvalidViInt32Range over the allowed range next to the value
    Value, // InvalidViInt32Value
};

// The result-type parameter of a function: its value, the indexes it may take, its position
// and display name, and the words it selects. A function whose command has no word
// placeholder has no choice (allowed 0) and ignores whatever value it was given. With
// `allowedOnly` a value outside the allowed indexes is refused whatever the range checking,
// for a function that has no command for it.
struct Choice {
    ViInt32 value = 0;
    ViUInt32 allowed = 0;
    ViInt32 position = 3;
    const char *name = "Result Type";
    const ViConstString *words = kResultTypeWords;
    ViInt32 base = 0; // the value that selects words[0]
    Validator validator = Validator::Range;
    bool allowedOnly = false;
};
constexpr Choice choose(ViInt32 value, ViUInt32 allowed, ViInt32 position = 3) {
    return Choice{value, allowed, position, "Result Type", kResultTypeWords};
}
constexpr Choice chooseIq(ViInt32 value, ViUInt32 allowed) {
    return Choice{value, allowed, 3, "IQ Constellation", kIqWords};
}

// A selector parameter of its own vocabulary (parameter 3): its display name, its words and
// the value of the first word; the values base..base + words - 1 are allowed.
struct Selector {
    const char *name;
    const ViConstString *words;
    ViInt32 base;
    ViUInt32 allowed;
};
constexpr Choice choose(ViInt32 value, const Selector &selector) {
    return Choice{value, selector.allowed, 3, selector.name, selector.words, selector.base};
}

// What a result function sends: the template, the instance, the result type, for list
// results the segment (1..48, parameter 3), and whether a closing status check follows the
// reader's own.
struct Request {
    ViSession io;
    CommandTemplate command; // checked for the numbers and word the request gives
    ViInt32 instance;
    Choice choice = {};
    const ViInt32 *segment = nullptr; // null: not a list result
    bool extraCheck = false;
};

// Whether a closing status check follows the reader's own (the rows of the result tables).
inline constexpr bool kReaderCheck = false;
inline constexpr bool kExtraCheck = true;

// How a field of a reply becomes a number. The reliability indicator and the fields of the
// numeric kinds must each be one number as a whole (<NRf>, white space around it allowed)
// or one of the instrument's number words, the integers also a #H/#Q/#O/#B radix form;
// any other text is an incorrect response naming the query and the field.
enum class Kind {
    Real,      // a number (ViReal64)
    Integer,   // a whole number (ViInt32)
    Verdict,   // an index of kVerdictWords, -1 for another word (ViInt32)
    Truncated, // a number truncated towards zero to 32 bits (ViInt32)
    Word,      // an index of the field's own word table, -1 for another word (ViInt32)
    Address,   // "#H" and 1 to 12 hexadecimal digits, stored as the digits (ViChar[13]); a
               // field without "#H" leaves the output as it was
};

// The digits of an Address field at most, and the buffer they need.
inline constexpr size_t kAddressDigits = 12;
inline constexpr size_t kAddressBufferSize = kAddressDigits + 1;

// A typed field after the reliability indicator: its display name (for the null check of its
// output), the text of the failure when the reply ends before it, the words of a Word field,
// and whether its output may be null (the field is still read and checked).
struct Field {
    const char *name;
    Kind kind;
    const char *missing = "fewer fields than the layout has";
    const ViConstString *words = nullptr;
    bool optional = false;
};

// When the outputs are written.
enum class Store {
    AsRead,     // each output as its field is read; a missing field, or a field that is no
                // number, ends the reading before the status check
    AfterCheck, // all outputs once the status check succeeded, and only if no field is
                // missing or no number; the array is then filled to its size, zero beyond
                // the reply
    CheckFirst, // the status check before the reply is parsed (a failure writes nothing);
                // then each output as its field is read, as AsRead
};

// How the reply is fetched.
enum class Transport {
    Query,             // written, then read whole whatever its length
    OperationComplete, // with operation-complete synchronisation, into a bounded buffer
};

// What the count of array elements reports.
enum class Count {
    Stored, // the elements stored into the array
    Sent,   // the elements the reply holds, also those beyond the array
};

// A reply layout: the reliability indicator, `fields` in order, then an array of `array`
// elements when `hasArray`. A new layout is one more constant of this type, e.g.
//
//   constexpr Field kRateFields[] = {{"Rate", Kind::Real}, {"Frames", Kind::Truncated}};
//   const Layout kRate{kRateFields};
//   return readFields(request, kRate, {reliability, {rate, frames}, nullptr, 0, nullptr, 4});
struct Layout {
    std::span<const Field> fields;
    bool hasArray = false;
    Kind array = Kind::Real;
    Store store = Store::AsRead;
    Transport transport = Transport::Query;
    const char *missing = nullptr; // AfterCheck: the failure when any field is missing
    Count count = Count::Stored;
    ViInt32 opcTimeout = 0;      // OperationComplete: the time-out in ms, 0 the session's
    bool simulatedValue = false; // in simulation the array holds one value 0
    // A Real field missing from the reply stores kNotAvailable instead of failing.
    bool padMissing = false;
};

// The instrument's number for a value that is not available.
inline constexpr ViReal64 kNotAvailable = 9.91e37;

// An output of a field reader: a real or an integer (by the kind of its field).
struct Target {
    ViReal64 *real = nullptr;
    ViInt32 *integer = nullptr;
    ViChar *text = nullptr;
    Target(std::nullptr_t) {}
    Target(ViReal64 *p) : real(p) {}
    Target(ViInt32 *p) : integer(p) {}
    Target(ViChar *p) : text(p) {}
    const void *pointer() const {
        if (real) return real;
        if (integer) return integer;
        return text;
    }
};

// The caller's outputs of one layout. The fixed outputs and then the array are the parameters
// from `first` on, in layout order, each checked for null; the reliability indicator and the
// count of array elements are optional.
struct FieldOutputs {
    ViInt32 *reliability;
    std::initializer_list<Target> fields; // one per field of the layout
    Target results = nullptr;             // the array, when the layout has one
    ViInt32 arraySize = 0;
    ViInt32 *returnedValues = nullptr;
    ViInt32 first = 0;
};

// The one reader of measurement replies, with its function's whole frame.
ViStatus readFields(const Request &request, const Layout &layout, const FieldOutputs &out);

// Fixed fields after the reliability indicator, read once the status check succeeded
// (Store::CheckFirst); the outputs are the parameters from `first` on.
ViStatus checkedFields(const Request &request, std::span<const Field> fields, ViInt32 *reliability,
                       std::initializer_list<Target> outputs, ViInt32 first);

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

// The layouts of the measurement driver, each a field list over readFields.
ViStatus values(const Request &request, Array<ViReal64> out);  // numbers
ViStatus verdicts(const Request &request, Array<ViInt32> out); // OK / ULEU / ULEL
ViStatus integers(const Request &request, Array<ViInt32> out); // numbers, truncated
ViStatus acp(const Request &request, AcpOutputs<ViReal64, ViReal64> out);
ViStatus acpVerdicts(const Request &request, AcpOutputs<ViInt32, ViInt32> out);
ViStatus acpLe(const Request &request, AcpOutputs<ViInt32, ViInt32> out);
// The LE ACP reply as the instrument sends it: nominal power and powers unrounded.
ViStatus acpLeReal(const Request &request, AcpOutputs<ViReal64, ViReal64> out);
ViStatus acpLeVerdicts(const Request &request, AcpOutputs<ViInt32, ViInt32> out);
ViStatus pair(const Request &request, Pair<ViReal64> out);
ViStatus pairVerdicts(const Request &request, Pair<ViInt32> out);

// The RX-quality replies of the signaling driver, sent with operation-complete
// synchronisation and a time-out of 10000 ms; at most `maximum` elements are stored (fewer
// when arraySize is smaller).
// Numbers; the count of array elements is the number the reply holds, which can exceed the
// elements stored. In simulation the array is one value 0.
ViStatus synchronisedValues(const Request &request, Array<ViReal64> out, ViInt32 maximum);
// Verdict words as indexes (-1 for another word); the count is the number stored.
ViStatus synchronisedVerdicts(const Request &request, Array<ViInt32> out, ViInt32 maximum);

// Measurement states: a query whose reply is three state words.
struct StateOutputs {
    ViInt32 *mainState;
    ViInt32 *syncState;
    ViInt32 *resourcesState;
};
// The words and display names of a state list, whether an unknown word ends the reading
// (else it is stored as -1), and whether the status check runs between the query and the
// reading (a failed check then ends the call before the reply is read).
struct StateVocabulary {
    const ViConstString *tables[3];
    const char *names[3]; // of the outputs, parameters 3..5
    bool unknownFails;
    bool checkBeforeReading = false;
};
// "OFF|RDY|RUN,PEND|ADJ|INV,QUE|ACT|INV": each word is stored as soon as it is found; a
// missing field or an unknown word (stored as -1) ends the reading with kInstrumentState.
ViStatus stateList(ViSession io, CheckedTemplate<1, 0> command, ViInt32 instance, StateOutputs out,
                   bool checkStatus);
// The same over another vocabulary; a missing field ends the reading with kInstrumentState.
ViStatus stateList(ViSession io, CheckedTemplate<1, 0> command, ViInt32 instance, StateOutputs out,
                   const StateVocabulary &vocabulary, bool checkStatus);
// A single main-state word read as a reply of unknown length, after the status check.
ViStatus mainState(ViSession io, CheckedTemplate<1, 0> command, ViInt32 instance, ViInt32 *state);

// Shared pieces for the drivers' own multi-field replies.

// Fields of a reply separated by any of `separators`; the text need not be terminated.
class Fields {
public:
    Fields(std::string_view text, std::string_view separators = ",\n")
        : rest_(text), separators_(separators), done_(text.empty()) {}
    // The next field; false when the text has no further field.
    bool next(std::string_view &field);
    // The next fields while they are plain decimal numbers ending at a comma or at the end
    // of the text (KvCoreInt_ReadPlainDecimalFields), at most `capacity` of them, into
    // `values`; returns how many. A field of another form is left for next().
    ViInt32 nextPlainDecimals(ViReal64 values[], ViInt32 capacity);

private:
    std::string_view rest_;
    std::string_view separators_;
    bool done_;
};

// Refuses an index that would select no entry of a null-closed word table, whatever the
// range checking (KV_ERROR_INVALID_PARAMETER).
ViStatus checkTableIndex(ViSession io, ViInt32 value, const ViConstString *table);

// An index parameter into a word table: 0..maximum while range checking is on, and always an
// entry of the table; refused with the parameter's position and display name.
ExportFrame &checkedIndex(ExportFrame &frame, ViInt32 position, const char *name, ViInt32 value,
                          ViInt32 maximum, const ViConstString *table);

// The value of the entry of a discrete table whose mnemonic is `word` (whole word,
// case-sensitive), or -1.
ViInt32 discreteValue(const KvDiscreteRangeTable &table, std::string_view word);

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

// Copies `field` into a buffer of `size` bytes, cut to fit and terminated (nothing for a
// size below 1).
void copyCut(ViChar *buffer, ViInt32 size, std::string_view field);

// A number truncated towards zero to 32 bits; a value outside that range (or not a
// number) gives -2147483648.
ViInt32 truncateToInt32(ViReal64 value);

} // namespace ondri::results
