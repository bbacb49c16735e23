// The readers of measurement replies and the frame of the result functions.
#include "ondri_common/result_readers.h"

#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "ondri_common/frame.h"

namespace ondri::results {

const ViConstString kResultTypeWords[] = {"CURR", "AVER", "MAX",  "MIN",
                                          "SDEV", "XMAX", "XMIN", nullptr};
const ViConstString kIqWords[] = {"IQAB", "IQD", "IQER", nullptr};
const ViConstString kVerdictWords[] = {"OK", "ULEU", "ULEL", nullptr};
const ViConstString kMainStateWords[] = {"OFF", "RDY", "RUN", nullptr};
const ViConstString kSyncStateWords[] = {"PEND", "ADJ", "INV", nullptr};
const ViConstString kResourceStateWords[] = {"QUE", "ACT", "INV", nullptr};

namespace {

constexpr ViInt32 kSegmentMin = 1;
constexpr ViInt32 kSegmentMax = 48;
constexpr const char kQueryName[] = "KvCore_QueryViStringUnknownLength";

ViInt32 toInt32(std::string_view field) {
    return KvCoreInt_ParseViInt32(field.data(), field.data() + field.size());
}
ViReal64 toReal64(std::string_view field) {
    return KvCoreInt_ParseViReal64(field.data(), field.data() + field.size());
}
ViInt32 toVerdict(std::string_view field) { return wordIndex(kVerdictWords, field); }

// A value outside the word table can never select a word, whatever the range checking.
ViStatus outsideTable(ViSession io, ViInt32 value, ViInt32 count) {
    KvCoreInt_RecordError(io, VI_FALSE, KV_ERROR_INVALID_PARAMETER, 0, KV_ELABORATION_SIZE,
                          "Index %ld is outside the table of %ld entries", static_cast<long>(value),
                          static_cast<long>(count));
    return KV_ERROR_INVALID_PARAMETER;
}

// The allowed indexes form one or two ranges; a value outside them is reported against the
// range next to it, by the core's range validator.
ViStatus checkChoice(ViSession io, const Choice &choice) {
    const ViInt32 count = wordCount(choice.words);
    const ViInt32 v = choice.value;
    if (v >= 0 && v < 32 && (choice.allowed >> v) & 1u)
        return VI_SUCCESS;
    ViInt32 low = 0;
    while (low < 32 && !((choice.allowed >> low) & 1u))
        ++low;
    ViInt32 high = low;
    while (high + 1 < 32 && (choice.allowed >> (high + 1)) & 1u)
        ++high;
    if (v > high) {
        ViInt32 next = high + 1;
        while (next < 32 && !((choice.allowed >> next) & 1u))
            ++next;
        if (next < 32) {
            low = next;
            high = next;
            while (high + 1 < 32 && (choice.allowed >> (high + 1)) & 1u)
                ++high;
        }
    }
    ViStatus status = InvalidViInt32Range(io, v, low, high);
    if (status == VI_SUCCESS && (v < 0 || v >= count))
        status = outsideTable(io, v, count);
    return status;
}

// The checks of the request before anything is sent (instance, segment, result type) and
// the composed command in `command`.
ExportFrame &prepare(ExportFrame &frame, const Request &request, std::string &command) {
    frame.instanceNumber(request.instance);
    if (request.segment != 0)
        frame.range(3, "Segment", request.segment, kSegmentMin, kSegmentMax);
    if (request.choice.allowed != 0)
        frame.param(request.choice.position, request.choice.name,
                    [&] { return checkChoice(request.io, request.choice); });
    if (frame.failed())
        return frame;
    const char *word =
        request.choice.allowed != 0 ? request.choice.words[request.choice.value] : nullptr;
    const long instance = request.instance, segment = request.segment;
    if (word != nullptr)
        command = segment != 0 ? compose(request.command, {instance, segment}, {word})
                               : compose(request.command, {instance}, {word});
    else
        command = segment != 0 ? compose(request.command, {instance, segment})
                               : compose(request.command, {instance});
    return frame;
}

// Reads the reply and splits off the reliability indicator.
ViStatus readHead(ViSession io, const std::string &command, Reply &reply, Fields &fields,
                  ViInt32 *reliability) {
    ViStatus status = queryReply(io, command, reply);
    if (status < VI_SUCCESS)
        return status;
    if (reply.length == 0)
        return incorrectResponse(io, command, "an empty reply");
    fields = Fields(reply.view());
    std::string_view head;
    fields.next(head);
    if (reliability)
        *reliability = toInt32(head);
    return VI_SUCCESS;
}

// Stores the remaining fields into at most `capacity` elements; returns how many. Fields
// beyond the capacity are dropped.
template <typename Store> ViInt32 storeFields(Fields &fields, ViInt32 capacity, Store store) {
    ViInt32 count = 0;
    std::string_view field;
    while (count < capacity && fields.next(field))
        store(count++, field);
    return count;
}

// The whole frame of a reader: the request's checks, the reader's null checks, the query
// and parsing of `body`, the extra closing check, the unlock.
template <typename Checks, typename Body>
ViStatus framed(const Request &request, Checks checks, Body body) {
    ExportFrame frame(request.io);
    std::string command;
    prepare(frame, request, command);
    checks(frame);
    frame.run([&] { return body(command); });
    if (request.extraCheck)
        frame.checkStatus();
    return frame.result();
}

// Reads the reliability indicator and at most `capacity` further fields through `store`,
// reports how many were stored and runs the reader's status check.
template <typename Store>
ViStatus readArray(ViSession io, const std::string &command, ViInt32 capacity, ViInt32 *reliability,
                   ViInt32 *returnedValues, Store store) {
    Reply reply;
    Fields fields({});
    ViStatus status = readHead(io, command, reply, fields, reliability);
    if (status < VI_SUCCESS)
        return status;
    const ViInt32 n = storeFields(fields, capacity, store);
    if (returnedValues)
        *returnedValues = n;
    return KvCore_CheckStatus(io);
}

template <typename T, typename Convert>
ViStatus arrayReader(const Request &request, Array<T> out, Convert convert) {
    return framed(
        request, [&](ExportFrame &f) { f.notNull(out.resultsPosition, "Results", out.results); },
        [&](const std::string &command) {
            return readArray(request.io, command, out.arraySize, out.reliability,
                             out.returnedValues,
                             [&](ViInt32 at, std::string_view v) { out.results[at] = convert(v); });
        });
}

// How the fields of an ACP layout become numbers.
template <typename Fixed, typename Element> struct AcpLayout {
    bool tolerance; // an out-of-tolerance field comes first
    Fixed (*fixed)(std::string_view);
    ViInt32 (*exceptions)(std::string_view);
    Element (*element)(std::string_view);
};

template <typename Fixed, typename Element>
ViStatus acpReader(const Request &request, AcpOutputs<Fixed, Element> out,
                   AcpLayout<Fixed, Element> layout) {
    const ViInt32 shift = layout.tolerance ? 1 : 0;
    auto checks = [&](ExportFrame &f) {
        if (layout.tolerance)
            f.notNull(out.first, "Out Of Tolerance", out.outOfTolerance);
        f.notNull(out.first + shift, "Nominal Power", out.nominalPower);
        f.notNull(out.first + shift + 1, "Number Of Exceptions", out.numberOfExceptions);
        f.notNull(out.first + shift + 2, "Results", out.results);
    };
    return framed(request, checks, [&](const std::string &command) {
        Reply reply;
        Fields fields({});
        ViStatus status = readHead(request.io, command, reply, fields, out.reliability);
        if (status < VI_SUCCESS)
            return status;
        std::string_view field;
        if (layout.tolerance) {
            if (!fields.next(field))
                return incorrectResponse(request.io, command, "no out-of-tolerance field");
            *out.outOfTolerance = layout.fixed(field);
        }
        if (!fields.next(field))
            return incorrectResponse(request.io, command, "no nominal-power field");
        *out.nominalPower = layout.fixed(field);
        if (!fields.next(field))
            return incorrectResponse(request.io, command, "no exception-count field");
        *out.numberOfExceptions = layout.exceptions(field);
        ViInt32 n = storeFields(fields, out.arraySize, [&](ViInt32 at, std::string_view v) {
            out.results[at] = layout.element(v);
        });
        if (out.returnedValues)
            *out.returnedValues = n;
        return KvCore_CheckStatus(request.io);
    });
}

constexpr ViInt32 kPairReplySize = 4096;

// Reads at most two values after the reliability indicator; `count` tells how many.
template <typename T, typename Read>
ViStatus readTwo(const Request &request, Pair<T> out, Read read) {
    auto checks = [&](ExportFrame &f) {
        f.notNull(out.first, "Nominal Power", out.nominalPower);
        f.notNull(out.first + 1, "Number Of Exceptions", out.numberOfExceptions);
    };
    return framed(request, checks, [&](const std::string &command) {
        T two[2] = {};
        ViInt32 count = 0;
        ViStatus status = read(command, two, count);
        if (status < VI_SUCCESS)
            return status;
        if (count < 2)
            return incorrectResponse(request.io, command, "fewer than two values");
        *out.nominalPower = two[0];
        *out.numberOfExceptions =
            static_cast<ViInt32>(truncateToInt32(static_cast<ViReal64>(two[1])));
        return status;
    });
}

} // namespace

ViInt32 wordIndex(const ViConstString *table, std::string_view word) {
    for (ViInt32 i = 0; table[i] != nullptr; ++i)
        if (word == table[i])
            return i;
    return -1;
}

ViInt32 wordCount(const ViConstString *table) {
    ViInt32 n = 0;
    while (table[n] != nullptr)
        ++n;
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

bool Fields::next(std::string_view &field) {
    if (done_)
        return false;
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

std::string compose(const char *command, std::initializer_list<long> numbers,
                    std::initializer_list<const char *> words) {
    std::string text;
    const long *number = numbers.begin();
    const char *const *word = words.begin();
    for (const char *c = command; *c != '\0'; ++c) {
        if (std::strncmp(c, "%ld", 3) == 0 && number != numbers.end()) {
            text += std::to_string(*number++);
            c += 2;
        } else if (std::strncmp(c, "%s", 2) == 0 && word != words.end()) {
            text += *word++;
            c += 1;
        } else {
            text += *c;
        }
    }
    return text;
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
    KvCoreInt_RecordError(io, VI_FALSE, kIncorrectResponse, 0, KV_ELABORATION_SIZE,
                          "Query '%s' returned %s", command.c_str(), what);
    return kIncorrectResponse;
}

ViInt32 truncateToInt32(ViReal64 value) {
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return static_cast<ViInt32>(-2147483647 - 1);
    return static_cast<ViInt32>(std::trunc(value));
}

ViStatus values(const Request &request, Array<ViReal64> out) {
    return arrayReader(request, out, toReal64);
}

ViStatus verdicts(const Request &request, Array<ViInt32> out) {
    return arrayReader(request, out, toVerdict);
}

ViStatus integers(const Request &request, Array<ViInt32> out) {
    // Collected as numbers and stored only after a successful status check, zero beyond the
    // reply. The scratch holds the values the reply has, never more than its fields, so a
    // large arraySize costs no memory of its own.
    return framed(
        request, [&](ExportFrame &f) { f.notNull(out.resultsPosition, "Results", out.results); },
        [&](const std::string &command) -> ViStatus {
            std::vector<ViReal64> collected;
            ViStatus status = VI_SUCCESS;
            try {
                status = readArray(
                    request.io, command, out.arraySize, out.reliability, out.returnedValues,
                    [&](ViInt32, std::string_view v) { collected.push_back(toReal64(v)); });
            } catch (const std::bad_alloc &) {
                KvCore_SetErrorInfo(request.io, VI_FALSE, KV_ERROR_ALLOC, 0, "");
                return KV_ERROR_ALLOC;
            }
            if (status < VI_SUCCESS)
                return status;
            for (ViInt32 i = 0; i < out.arraySize; ++i)
                out.results[i] =
                    static_cast<size_t>(i) < collected.size() ? truncateToInt32(collected[i]) : 0;
            return status;
        });
}

ViStatus acp(const Request &request, AcpOutputs<ViReal64, ViReal64> out) {
    return acpReader(request, out,
                     AcpLayout<ViReal64, ViReal64>{true, toReal64, toInt32, toReal64});
}

ViStatus acpVerdicts(const Request &request, AcpOutputs<ViInt32, ViInt32> out) {
    return acpReader(request, out,
                     AcpLayout<ViInt32, ViInt32>{true, toVerdict, toVerdict, toVerdict});
}

ViStatus acpLe(const Request &request, AcpOutputs<ViInt32, ViInt32> out) {
    return acpReader(request, out, AcpLayout<ViInt32, ViInt32>{false, toInt32, toInt32, toInt32});
}

ViStatus acpLeVerdicts(const Request &request, AcpOutputs<ViInt32, ViInt32> out) {
    return acpReader(request, out,
                     AcpLayout<ViInt32, ViInt32>{false, toVerdict, toVerdict, toVerdict});
}

ViStatus pair(const Request &request, Pair<ViReal64> out) {
    // Sent with operation-complete synchronisation and the session's OPC timeout.
    return readTwo(request, out, [&](const std::string &command, ViReal64 two[2], ViInt32 &count) {
        char reply[kPairReplySize] = {};
        ViInt32 length = 0;
        ViStatus status = QueryWithOpc(request.io, command.c_str(), VI_FALSE, 0, VI_TRUE,
                                       sizeof reply, reply, &length);
        if (status < VI_SUCCESS)
            return status;
        if (reply[0] == '\0')
            return incorrectResponse(request.io, command, "an empty reply");
        Fields fields(reply);
        std::string_view head;
        fields.next(head);
        if (out.reliability)
            *out.reliability = toInt32(head);
        count =
            storeFields(fields, 2, [&](ViInt32 at, std::string_view v) { two[at] = toReal64(v); });
        return KvCore_CheckStatus(request.io);
    });
}

ViStatus pairVerdicts(const Request &request, Pair<ViInt32> out) {
    return readTwo(request, out, [&](const std::string &command, ViInt32 two[2], ViInt32 &count) {
        return readArray(request.io, command, 2, out.reliability, &count,
                         [&](ViInt32 at, std::string_view v) { two[at] = toVerdict(v); });
    });
}

ViStatus stateList(ViSession io, const char *command, ViInt32 instance, StateOutputs out,
                   bool checkStatus) {
    ExportFrame frame(io);
    frame.instanceNumber(instance)
        .notNull(3, "Main State", out.mainState)
        .notNull(4, "Sync State", out.syncState)
        .notNull(5, "Resources State", out.resourcesState);
    const std::string query = compose(command, {instance});
    frame.run([&] {
        char reply[KV_ATTR_RESPONSE_SIZE] = {};
        ViInt32 length = 0;
        ViStatus status = KvCore_Query(io, query.c_str(), VI_TRUE, sizeof reply, reply, &length);
        if (status < VI_SUCCESS)
            return status;
        Fields fields(reply);
        const ViConstString *tables[] = {kMainStateWords, kSyncStateWords, kResourceStateWords};
        ViInt32 *outputs[] = {out.mainState, out.syncState, out.resourcesState};
        for (size_t i = 0; i < 3; ++i) {
            std::string_view word;
            if (!fields.next(word))
                return unexpectedState(io, query.c_str(), reply);
            *outputs[i] = wordIndex(tables[i], word);
            if (*outputs[i] < 0)
                return unexpectedState(io, query.c_str(), reply);
        }
        return status;
    });
    if (checkStatus)
        frame.checkStatus();
    return frame.result();
}

ViStatus mainState(ViSession io, const char *command, ViInt32 instance, ViInt32 *state) {
    ExportFrame frame(io);
    frame.instanceNumber(instance).notNull(3, "Main State", state);
    const std::string query = compose(command, {instance});
    frame.run([&] {
        Reply reply;
        ViStatus status = queryReply(io, query, reply);
        if (status < VI_SUCCESS)
            return status;
        status = KvCore_CheckStatus(io);
        if (status < VI_SUCCESS)
            return status;
        if (reply.length == 0)
            return incorrectResponse(io, query, "an empty reply");
        std::string_view word;
        Fields(reply.view()).next(word);
        *state = wordIndex(kMainStateWords, word);
        return status;
    });
    return frame.result();
}

} // namespace ondri::results
