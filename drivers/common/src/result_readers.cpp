// The readers of measurement replies and the frame of the result functions.
#include "ondri_common/result_readers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <new>
#include <vector>

#include "ondri_common/frame.h"

namespace ondri::results {

namespace {

constexpr const char kQueryName[] = "KvCore_QueryViStringUnknownLength";

constexpr size_t kShownFieldLength = 40;

// The numeric fields must be numbers (or the instrument's number words) as a whole; each
// parser leaves its output as it was and returns false otherwise.
bool toInt32(std::string_view field, ViInt32 &value) {
    return KvCoreInt_ParseStrictViInt32(field.data(), field.data() + field.size(), &value);
}
bool toReal64(std::string_view field, ViReal64 &value) {
    return KvCoreInt_ParseStrictViReal64(field.data(), field.data() + field.size(), &value);
}
ViInt32 toVerdict(std::string_view field) { return wordIndex(kVerdictWords, field); }

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// "#H", optional white space, 1 to kAddressDigits hexadecimal digits, optional white space:
// the digits are copied with a terminator. A field without "#H" is no address and leaves the
// output as it was; any other text after "#H" is refused.
bool toAddress(std::string_view field, ViChar *text) {
    if (field.substr(0, 2) != "#H") return true;
    field.remove_prefix(2);
    while (!field.empty() && isSpace(field.front())) field.remove_prefix(1);
    size_t digits = 0;
    while (digits < field.size() && isHexDigit(field[digits])) ++digits;
    if (digits == 0 || digits > kAddressDigits) return false;
    for (char c : field.substr(digits))
        if (!isSpace(c)) return false;
    field.copy(text, digits);
    text[digits] = '\0';
    return true;
}

// Where a refused field stands: the reliability indicator, a fixed field by its name, or a
// value of the array by its position from 1.
struct FieldPlace {
    const char *fixed = nullptr;
    ViInt32 element = 0;
};
constexpr FieldPlace kReliabilityPlace{};

// A field that is not of its kind, and where it stands.
struct Refusal {
    bool found = false;
    std::string_view field;
    FieldPlace place;
};

// The incorrect-response failure of a field that is not of its kind (a number, or an address).
ViStatus notANumber(ViSession io, const std::string &command, std::string_view field,
                    FieldPlace place, Kind kind = Kind::Real) {
    std::string what = "'" + std::string(field.substr(0, kShownFieldLength));
    what += field.size() > kShownFieldLength ? "...' as " : "' as ";
    if (place.fixed)
        what += std::string("field '") + place.fixed + "'";
    else if (place.element > 0)
        what += "result value " + std::to_string(place.element);
    else
        what += "the reliability indicator";
    what += kind == Kind::Address ? ", not an address" : ", not a number";
    return incorrectResponse(io, command, what.c_str());
}

// A value outside the word table can never select a word, whatever the range checking.
ViStatus outsideTable(ViSession io, ViInt32 value, ViInt32 count) {
    KvCoreInt_RecordError(io, VI_FALSE, KV_ERROR_INVALID_PARAMETER, 0, KV_ELABORATION_SIZE,
                          "Index %ld is outside the table of %ld entries", static_cast<long>(value),
                          static_cast<long>(count));
    return KV_ERROR_INVALID_PARAMETER;
}

// A value that selects none of the function's commands.
ViStatus withoutCommand(ViSession io, ViInt32 value) {
    KvCoreInt_RecordError(io, VI_FALSE, KV_ERROR_INVALID_PARAMETER, 0, KV_ELABORATION_SIZE,
                          "Value %ld selects no command of this function",
                          static_cast<long>(value));
    return KV_ERROR_INVALID_PARAMETER;
}

// The range validator over the allowed range next to the value.
ViStatus checkAllowedRange(ViSession io, const Choice &choice) {
    const ViInt32 v = choice.value;
    ViInt32 low = 0;
    while (low < 32 && !((choice.allowed >> low) & 1u)) ++low;
    ViInt32 high = low;
    while (high + 1 < 32 && (choice.allowed >> (high + 1)) & 1u) ++high;
    if (v > high) {
        ViInt32 next = high + 1;
        while (next < 32 && !((choice.allowed >> next) & 1u)) ++next;
        if (next < 32) {
            low = next;
            high = next;
            while (high + 1 < 32 && (choice.allowed >> (high + 1)) & 1u) ++high;
        }
    }
    return InvalidViInt32Range(io, v, low, high);
}

// The allowed indexes form one or two ranges; a value outside them is reported against the
// range next to it, by the core's range validator.
ViStatus checkChoice(ViSession io, const Choice &choice) {
    const ViInt32 count = wordCount(choice.words);
    const ViInt32 v = choice.value;
    if (v >= 0 && v < 32 && (choice.allowed >> v) & 1u) return VI_SUCCESS;
    ViStatus status = choice.validator == Validator::Value ? InvalidViInt32Value(io, v)
                                                           : checkAllowedRange(io, choice);
    if (status == VI_SUCCESS && (v - choice.base < 0 || v - choice.base >= count))
        status = outsideTable(io, v - choice.base, count);
    if (status == VI_SUCCESS && choice.allowedOnly) status = withoutCommand(io, v);
    return status;
}

// The checks of the request before anything is sent (instance, segment, result type) and
// the composed command in `command`.
ExportFrame &prepare(ExportFrame &frame, const Request &request, std::string &command) {
    frame.instanceNumber(request.instance);
    if (request.segment != nullptr)
        frame.range(3, "Segment", *request.segment, kSegmentMin, kSegmentMax);
    if (request.choice.allowed != 0)
        frame.param(request.choice.position, request.choice.name,
                    [&] { return checkChoice(request.io, request.choice); });
    if (frame.failed()) return frame;
    const char *word = request.choice.allowed != 0
                           ? request.choice.words[request.choice.value - request.choice.base]
                           : nullptr;
    const long numbers[] = {request.instance, request.segment != nullptr ? *request.segment : 0};
    const std::span<const long> given(numbers, request.segment != nullptr ? 2 : 1);
    const std::span<const char *const> words(&word, word != nullptr ? 1 : 0);
    // The shapes check their rows' templates when they are compiled; a request whose shape
    // gives other numbers or words than its template was checked for is the driver's fault.
    if (!request.command.fits(given.size(), words.size()))
        return frame.run([] { return VI_ERROR_SYSTEM_ERROR; });
    command = fillTemplate(request.command.text(), given, words);
    return frame;
}

// The reply of a field reader, fetched by the layout's transport.
class FieldReply {
public:
    // Sends the command and reads the reply; an empty reply is an incorrect response.
    ViStatus fetch(ViSession io, const std::string &command, const Layout &layout) {
        if (layout.transport == Transport::OperationComplete) {
            std::memset(bounded_, 0, sizeof bounded_);
            ViInt32 length = 0;
            ViStatus status = QueryWithOpc(io, command.c_str(), VI_FALSE, layout.opcTimeout,
                                           VI_TRUE, sizeof bounded_, bounded_, &length);
            if (status < VI_SUCCESS) return status;
            if (layout.simulatedValue && KvCore_Simulating(io)) {
                text_ = kSimulatedReply;
                return VI_SUCCESS;
            }
            if (bounded_[0] == '\0') return incorrectResponse(io, command, "an empty reply");
            text_ = bounded_;
            return VI_SUCCESS;
        }
        ViStatus status = queryReply(io, command, whole_);
        if (status < VI_SUCCESS) return status;
        if (whole_.length == 0) return incorrectResponse(io, command, "an empty reply");
        text_ = whole_.view();
        return VI_SUCCESS;
    }
    std::string_view text() const { return text_; }

private:
    static constexpr ViInt32 kBoundedSize = 4096;
    // The simulated reply of a layout whose array holds one value 0.
    static constexpr const char kSimulatedReply[] = "0,0";
    Reply whole_;
    char bounded_[kBoundedSize]; // cleared before each use
    std::string_view text_;
};

// Stores one field into its output by the field's kind (`words` for a Word field); false,
// with the output untouched, for a field that is not of its kind.
bool storeField(Target target, Kind kind, ViInt32 at, std::string_view field,
                const ViConstString *words = nullptr) {
    switch (kind) {
    case Kind::Real:
        return toReal64(field, target.real[at]);
    case Kind::Integer:
        return toInt32(field, target.integer[at]);
    case Kind::Verdict:
        target.integer[at] = toVerdict(field);
        return true;
    case Kind::Truncated: {
        ViReal64 value = 0;
        if (!toReal64(field, value)) return false;
        target.integer[at] = truncateToInt32(value);
        return true;
    }
    case Kind::Word:
        target.integer[at] = wordIndex(words, field);
        return true;
    case Kind::Address:
        return toAddress(field, target.text);
    }
    return false;
}

// A field read ahead of its output (or in place of an output the caller left null): a real,
// an address, or an integer for the other kinds.
struct ParsedField {
    ViReal64 real = 0;
    ViInt32 integer = 0;
    ViChar text[kAddressBufferSize] = {};
    Target target(Kind kind) {
        if (kind == Kind::Real) return Target(&real);
        if (kind == Kind::Address) return Target(text);
        return Target(&integer);
    }
};

void copyField(Target target, Kind kind, ViInt32 at, const ParsedField &parsed) {
    if (kind == Kind::Real)
        target.real[at] = parsed.real;
    else if (kind == Kind::Address)
        std::memcpy(target.text, parsed.text, std::strlen(parsed.text) + 1);
    else
        target.integer[at] = parsed.integer;
}

void clearField(Target target, Kind kind, ViInt32 at) {
    if (kind == Kind::Real)
        target.real[at] = 0;
    else
        target.integer[at] = 0;
}

// The array's fields, at most `capacity` of them, each handed to `store` until it refuses
// one. Fields beyond the capacity are dropped unread.
struct ArrayFields {
    ViInt32 count = 0;     // the fields stored
    bool refused = false;  // the field after them was refused
    std::string_view last; // the refused field
};
template <typename Store> ArrayFields storeFields(Fields &fields, ViInt32 capacity, Store store) {
    ArrayFields array;
    while (array.count < capacity && fields.next(array.last)) {
        if (!store(array.count, array.last)) {
            array.refused = true;
            break;
        }
        ++array.count;
    }
    return array;
}

// An array of reals: runs of plain decimal fields are read in bulk, every other field goes
// through the strict parser as storeField takes it, so the words, forms and refusals are
// those of storeFields.
ArrayFields storeReals(Fields &fields, ViInt32 capacity, ViReal64 *values) {
    ArrayFields array;
    while (array.count < capacity) {
        array.count += fields.nextPlainDecimals(values + array.count, capacity - array.count);
        if (array.count == capacity || !fields.next(array.last)) break;
        if (!toReal64(array.last, values[array.count])) {
            array.refused = true;
            break;
        }
        ++array.count;
    }
    return array;
}

// The outputs as the fields are read: a missing field, or a field not of its kind, ends the
// reading before the check (when `check` asks for one). A field whose output is null is read
// and checked all the same.
ViStatus storeAsRead(ViSession io, const std::string &command, const Layout &layout,
                     const FieldOutputs &out, Fields &fields, bool check) {
    const Target *target = out.fields.begin();
    std::string_view field;
    for (const Field &expected : layout.fields) {
        ParsedField scratch;
        const Target output =
            target->pointer() != nullptr ? *target : scratch.target(expected.kind);
        ++target;
        if (!fields.next(field)) {
            if (!layout.padMissing) return incorrectResponse(io, command, expected.missing);
            if (output.real) *output.real = kNotAvailable;
            continue;
        }
        if (!storeField(output, expected.kind, 0, field, expected.words))
            return notANumber(io, command, field, {expected.name}, expected.kind);
    }
    if (layout.hasArray) {
        const ArrayFields array =
            layout.array == Kind::Real
                ? storeReals(fields, out.arraySize, out.results.real)
                : storeFields(fields, out.arraySize, [&](ViInt32 at, std::string_view v) {
                      return storeField(out.results, layout.array, at, v);
                  });
        if (array.refused) {
            if (out.returnedValues) *out.returnedValues = array.count;
            return notANumber(io, command, array.last, {nullptr, array.count + 1});
        }
        ViInt32 count = array.count;
        std::string_view beyond;
        if (layout.count == Count::Sent)
            while (fields.next(beyond)) ++count;
        if (out.returnedValues) *out.returnedValues = count;
    }
    return check ? KvCore_CheckStatus(io) : VI_SUCCESS;
}

// The outputs after a successful check, all of them or none. The fields are parsed as they
// are read and kept until then, never more than the reply has, so a large arraySize costs
// no memory of its own. A numeric field that is no number ends the reading; it is reported
// after the check, as a missing field is.
ViStatus storeAfterCheck(ViSession io, const std::string &command, const Layout &layout,
                         const FieldOutputs &out, Fields &fields) {
    std::vector<ParsedField> fixed, elements;
    Refusal refused;
    try {
        std::string_view field;
        while (!refused.found && fixed.size() < layout.fields.size() && fields.next(field)) {
            const Field &expected = layout.fields[fixed.size()];
            if (!storeField(fixed.emplace_back().target(expected.kind), expected.kind, 0, field,
                            expected.words)) {
                refused = {true, field, {expected.name}};
            }
        }
        if (layout.hasArray && !refused.found) {
            const ArrayFields array =
                storeFields(fields, out.arraySize, [&](ViInt32, std::string_view v) {
                    return storeField(elements.emplace_back().target(layout.array), layout.array, 0,
                                      v);
                });
            if (array.refused) {
                refused = {true, array.last, {nullptr, array.count + 1}};
                elements.pop_back();
            }
            if (out.returnedValues) *out.returnedValues = static_cast<ViInt32>(elements.size());
        }
    } catch (const std::bad_alloc &) {
        KvCore_SetErrorInfo(io, VI_FALSE, KV_ERROR_ALLOC, 0, "");
        return KV_ERROR_ALLOC;
    }
    const ViStatus status = KvCore_CheckStatus(io);
    if (status < VI_SUCCESS) return status;
    if (refused.found) return notANumber(io, command, refused.field, refused.place);
    if (fixed.size() < layout.fields.size()) return incorrectResponse(io, command, layout.missing);
    const Target *target = out.fields.begin();
    for (size_t i = 0; i < fixed.size(); ++i)
        copyField(*target++, layout.fields[i].kind, 0, fixed[i]);
    if (layout.hasArray) {
        for (ViInt32 i = 0; i < out.arraySize; ++i) {
            if (static_cast<size_t>(i) < elements.size())
                copyField(out.results, layout.array, i, elements[static_cast<size_t>(i)]);
            else
                clearField(out.results, layout.array, i);
        }
    }
    return status;
}

// Reads the reply, splits off the reliability indicator and stores the layout's outputs.
ViStatus readReply(ViSession io, const std::string &command, const Layout &layout,
                   const FieldOutputs &out) {
    FieldReply reply;
    ViStatus status = reply.fetch(io, command, layout);
    if (status < VI_SUCCESS) return status;
    ViStatus checked = VI_SUCCESS;
    if (layout.store == Store::CheckFirst) {
        checked = KvCore_CheckStatus(io);
        if (checked < VI_SUCCESS) return checked;
    }
    Fields fields(reply.text());
    std::string_view head;
    fields.next(head);
    ViInt32 reliability = 0;
    if (!toInt32(head, reliability)) return notANumber(io, command, head, kReliabilityPlace);
    if (out.reliability) *out.reliability = reliability;
    switch (layout.store) {
    case Store::AsRead:
        return storeAsRead(io, command, layout, out, fields, true);
    case Store::AfterCheck:
        return storeAfterCheck(io, command, layout, out, fields);
    case Store::CheckFirst:
        status = storeAsRead(io, command, layout, out, fields, false);
        return status < VI_SUCCESS ? status : checked;
    }
    return status;
}

} // namespace

ViInt32 wordIndex(const ViConstString *table, std::string_view word) {
    for (ViInt32 i = 0; table[i] != nullptr; ++i)
        if (word == table[i]) return i;
    return -1;
}

ViInt32 wordCount(const ViConstString *table) {
    ViInt32 n = 0;
    while (table[n] != nullptr) ++n;
    return n;
}

ViStatus unexpectedState(ViSession io, const char *command, const char *reply) {
    KvCoreInt_RecordError(io, VI_FALSE, kInstrumentState, 0, KV_ELABORATION_SIZE,
                          "Unexpected reply '%s' to query '%s'", reply, command);
    return kInstrumentState;
}

ViStatus checkTableIndex(ViSession io, ViInt32 value, const ViConstString *table) {
    const ViInt32 count = wordCount(table);
    return value >= 0 && value < count ? VI_SUCCESS : outsideTable(io, value, count);
}

ExportFrame &checkedIndex(ExportFrame &frame, ViInt32 position, const char *name, ViInt32 value,
                          ViInt32 maximum, const ViConstString *table) {
    return frame.range(position, name, value, 0, maximum).param(position, name, [&] {
        return checkTableIndex(frame.io(), value, table);
    });
}

ViInt32 discreteValue(const KvDiscreteRangeTable &table, std::string_view word) {
    for (ViInt32 i = 0; i < table.count; ++i)
        if (table.entries[i].cmdString != nullptr && word == table.entries[i].cmdString)
            return table.entries[i].value;
    return -1;
}

bool Fields::next(std::string_view &field) {
    if (done_) return false;
    size_t end = rest_.find_first_of(separators_);
    field = rest_.substr(0, end);
    if (end == std::string_view::npos) {
        done_ = true;
        rest_ = {};
    } else {
        rest_.remove_prefix(end + 1);
    }
    return true;
}

ViInt32 Fields::nextPlainDecimals(ViReal64 values[], ViInt32 capacity) {
    if (done_ || capacity <= 0 || separators_.find(',') == std::string_view::npos) return 0;
    const char *first = rest_.data();
    const char *last = first + rest_.size();
    const char *end = last;
    const ViInt32 count = KvCoreInt_ReadPlainDecimalFields(first, last, values, capacity, &end);
    if (count == 0) return 0;
    if (end == last) {
        done_ = true;
        rest_ = {};
    } else {
        rest_.remove_prefix(static_cast<size_t>(end + 1 - first));
    }
    return count;
}

ViStatus queryReply(ViSession io, const std::string &command, Reply &reply) {
    ViStatus status = KvCore_Write(io, command.c_str());
    if (status < VI_SUCCESS)
        return KvCore_ElaborateIoError(io, status, kQueryName, command.c_str());
    status = KvCore_ReadViStringUnknownLength(io, VI_TRUE, reply.text.out(), &reply.length);
    if (status < VI_SUCCESS)
        return KvCore_ElaborateIoError(io, status, kQueryName, command.c_str());
    if (reply.length > 0 && reply.text.get()[reply.length - 1] == '\n')
        reply.text.get()[--reply.length] = '\0';
    return VI_SUCCESS;
}

ViStatus incorrectResponse(ViSession io, const std::string &command, const char *what) {
    KvCore_NoteReplyRefused(io); // its own reply may still be on its way
    KvCoreInt_RecordError(io, VI_FALSE, kIncorrectResponse, 0, KV_ELABORATION_SIZE,
                          "Query '%s' returned %s", command.c_str(), what);
    return kIncorrectResponse;
}

ViInt32 truncateToInt32(ViReal64 value) {
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return static_cast<ViInt32>(-2147483647 - 1);
    return static_cast<ViInt32>(std::trunc(value));
}

ViStatus readFields(const Request &request, const Layout &layout, const FieldOutputs &out) {
    ExportFrame frame(request.io);
    std::string command;
    prepare(frame, request, command);
    ViInt32 position = out.first;
    const Target *target = out.fields.begin();
    for (const Field &field : layout.fields) {
        const void *pointer = (target++)->pointer();
        if (!field.optional) frame.notNull(position, field.name, pointer);
        ++position;
    }
    if (layout.hasArray) frame.notNull(position, "Results", out.results.pointer());
    frame.run([&] { return readReply(request.io, command, layout, out); });
    if (request.extraCheck) frame.checkStatus();
    return frame.result();
}

namespace {

constexpr Field kAcpFields[] = {
    {"Out Of Tolerance", Kind::Real, "no out-of-tolerance field"},
    {"Nominal Power", Kind::Real, "no nominal-power field"},
    {"Number Of Exceptions", Kind::Integer, "no exception-count field"},
};
constexpr Field kAcpVerdictFields[] = {
    {"Out Of Tolerance", Kind::Verdict, "no out-of-tolerance field"},
    {"Nominal Power", Kind::Verdict, "no nominal-power field"},
    {"Number Of Exceptions", Kind::Verdict, "no exception-count field"},
};
constexpr Field kAcpLeFields[] = {
    {"Nominal Power", Kind::Integer, "no nominal-power field"},
    {"Number Of Exceptions", Kind::Integer, "no exception-count field"},
};
constexpr Field kAcpLeRealFields[] = {
    {"Nominal Power", Kind::Real, "no nominal-power field"},
    {"Number Of Exceptions", Kind::Integer, "no exception-count field"},
};
constexpr Field kAcpLeVerdictFields[] = {
    {"Nominal Power", Kind::Verdict, "no nominal-power field"},
    {"Number Of Exceptions", Kind::Verdict, "no exception-count field"},
};
constexpr Field kPairFields[] = {
    {"Nominal Power", Kind::Real},
    {"Number Of Exceptions", Kind::Truncated},
};
constexpr Field kPairVerdictFields[] = {
    {"Nominal Power", Kind::Verdict},
    {"Number Of Exceptions", Kind::Verdict},
};
constexpr const char kFewerThanTwo[] = "fewer than two values";

const Layout kValues{{}, true, Kind::Real};
const Layout kVerdicts{{}, true, Kind::Verdict};
// Collected and stored only after a successful status check, zero beyond the reply.
const Layout kIntegers{{}, true, Kind::Truncated, Store::AfterCheck};
const Layout kAcp{kAcpFields, true, Kind::Real};
const Layout kAcpVerdicts{kAcpVerdictFields, true, Kind::Verdict};
const Layout kAcpLe{kAcpLeFields, true, Kind::Integer};
const Layout kAcpLeReal{kAcpLeRealFields, true, Kind::Real};
const Layout kAcpLeVerdicts{kAcpLeVerdictFields, true, Kind::Verdict};
// Sent with operation-complete synchronisation and the session's OPC timeout.
const Layout kPair{kPairFields,  false, Kind::Real, Store::AfterCheck, Transport::OperationComplete,
                   kFewerThanTwo};
const Layout kPairVerdicts{kPairVerdictFields, false,        Kind::Real, Store::AfterCheck,
                           Transport::Query,   kFewerThanTwo};
// The signaling RX-quality layouts.
constexpr ViInt32 kSynchronisedTimeout = 10000;
const Layout kSynchronisedValues{
    {},      true,        Kind::Real,           Store::AsRead, Transport::OperationComplete,
    nullptr, Count::Sent, kSynchronisedTimeout, true};
const Layout kSynchronisedVerdicts{
    {},      true,          Kind::Verdict,       Store::AsRead, Transport::OperationComplete,
    nullptr, Count::Stored, kSynchronisedTimeout};

template <typename T> FieldOutputs arrayOutputs(const Array<T> &out) {
    return {out.reliability,    {}, out.results, out.arraySize, out.returnedValues,
            out.resultsPosition};
}

template <typename Fixed, typename Element>
FieldOutputs acpOutputs(const AcpOutputs<Fixed, Element> &out,
                        std::initializer_list<Target> fields) {
    return {out.reliability, fields, out.results, out.arraySize, out.returnedValues, out.first};
}

} // namespace

ViStatus checkedFields(const Request &request, std::span<const Field> fields, ViInt32 *reliability,
                       std::initializer_list<Target> outputs, ViInt32 first) {
    const Layout layout{fields, false, Kind::Real, Store::CheckFirst};
    return readFields(request, layout, {reliability, outputs, nullptr, 0, nullptr, first});
}

ViStatus values(const Request &request, Array<ViReal64> out) {
    return readFields(request, kValues, arrayOutputs(out));
}

ViStatus verdicts(const Request &request, Array<ViInt32> out) {
    return readFields(request, kVerdicts, arrayOutputs(out));
}

ViStatus synchronisedValues(const Request &request, Array<ViReal64> out, ViInt32 maximum) {
    out.arraySize = std::min(out.arraySize, maximum);
    return readFields(request, kSynchronisedValues, arrayOutputs(out));
}

ViStatus synchronisedVerdicts(const Request &request, Array<ViInt32> out, ViInt32 maximum) {
    out.arraySize = std::min(out.arraySize, maximum);
    return readFields(request, kSynchronisedVerdicts, arrayOutputs(out));
}

ViStatus integers(const Request &request, Array<ViInt32> out) {
    return readFields(request, kIntegers, arrayOutputs(out));
}

ViStatus acp(const Request &request, AcpOutputs<ViReal64, ViReal64> out) {
    return readFields(
        request, kAcp,
        acpOutputs(out, {out.outOfTolerance, out.nominalPower, out.numberOfExceptions}));
}

ViStatus acpVerdicts(const Request &request, AcpOutputs<ViInt32, ViInt32> out) {
    return readFields(
        request, kAcpVerdicts,
        acpOutputs(out, {out.outOfTolerance, out.nominalPower, out.numberOfExceptions}));
}

ViStatus acpLe(const Request &request, AcpOutputs<ViInt32, ViInt32> out) {
    return readFields(request, kAcpLe, acpOutputs(out, {out.nominalPower, out.numberOfExceptions}));
}

ViStatus acpLeReal(const Request &request, AcpOutputs<ViReal64, ViReal64> out) {
    return readFields(request, kAcpLeReal,
                      acpOutputs(out, {out.nominalPower, out.numberOfExceptions}));
}

ViStatus acpLeVerdicts(const Request &request, AcpOutputs<ViInt32, ViInt32> out) {
    return readFields(request, kAcpLeVerdicts,
                      acpOutputs(out, {out.nominalPower, out.numberOfExceptions}));
}

ViStatus pair(const Request &request, Pair<ViReal64> out) {
    return readFields(request, kPair,
                      {out.reliability,
                       {out.nominalPower, out.numberOfExceptions},
                       nullptr,
                       0,
                       nullptr,
                       out.first});
}

ViStatus pairVerdicts(const Request &request, Pair<ViInt32> out) {
    return readFields(request, kPairVerdicts,
                      {out.reliability,
                       {out.nominalPower, out.numberOfExceptions},
                       nullptr,
                       0,
                       nullptr,
                       out.first});
}

ViStatus stateList(ViSession io, CheckedTemplate<1, 0> command, ViInt32 instance, StateOutputs out,
                   bool checkStatus) {
    static constexpr StateVocabulary kMeasurement{
        {kMainStateWords, kSyncStateWords, kResourceStateWords},
        {"Main State", "Sync State", "Resources State"},
        true};
    return stateList(io, command, instance, out, kMeasurement, checkStatus);
}

ViStatus stateList(ViSession io, CheckedTemplate<1, 0> command, ViInt32 instance, StateOutputs out,
                   const StateVocabulary &vocabulary, bool checkStatus) {
    ExportFrame frame(io);
    frame.instanceNumber(instance)
        .notNull(3, vocabulary.names[0], out.mainState)
        .notNull(4, vocabulary.names[1], out.syncState)
        .notNull(5, vocabulary.names[2], out.resourcesState);
    const std::string query = compose(command, {instance});
    frame.run([&] {
        char reply[KV_ATTR_RESPONSE_SIZE] = {};
        ViInt32 length = 0;
        ViStatus status = KvCore_Query(io, query.c_str(), VI_TRUE, sizeof reply, reply, &length);
        if (status < VI_SUCCESS) return status;
        if (vocabulary.checkBeforeReading) {
            status = KvCore_CheckStatus(io);
            if (status < VI_SUCCESS) return status;
        }
        Fields fields(reply);
        ViInt32 *outputs[] = {out.mainState, out.syncState, out.resourcesState};
        for (size_t i = 0; i < 3; ++i) {
            std::string_view word;
            if (!fields.next(word)) return unexpectedState(io, query.c_str(), reply);
            *outputs[i] = wordIndex(vocabulary.tables[i], word);
            if (*outputs[i] < 0 && vocabulary.unknownFails)
                return unexpectedState(io, query.c_str(), reply);
        }
        return status;
    });
    if (checkStatus) frame.checkStatus();
    return frame.result();
}

ViStatus mainState(ViSession io, CheckedTemplate<1, 0> command, ViInt32 instance, ViInt32 *state) {
    ExportFrame frame(io);
    frame.instanceNumber(instance).notNull(3, "Main State", state);
    const std::string query = compose(command, {instance});
    frame.run([&] {
        Reply reply;
        ViStatus status = queryReply(io, query, reply);
        if (status < VI_SUCCESS) return status;
        status = KvCore_CheckStatus(io);
        if (status < VI_SUCCESS) return status;
        if (reply.length == 0) return incorrectResponse(io, query, "an empty reply");
        std::string_view word;
        Fields(reply.view()).next(word);
        *state = wordIndex(kMainStateWords, word);
        return status;
    });
    return frame.result();
}

void copyCut(ViChar *buffer, ViInt32 size, std::string_view field) {
    if (size <= 0) return;
    const size_t length = std::min(field.size(), static_cast<size_t>(size) - 1);
    std::memcpy(buffer, field.data(), length);
    buffer[length] = '\0';
}

} // namespace ondri::results
