// The float and integer array queries: a response of either form, comma-separated text or
// a binary block, becomes a newly allocated array (malloc; the caller frees it with free()).
// Blocks of single floats are widened into the array while they are read; every other
// response is read whole by the block reader and then becomes, or is converted into, the
// array.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "convert/singles.h"
#include "errors/fail.h"
#include "kvcore/kvcore.h"
#include "sync/internal.h"

namespace {

// The frame in whose name failures of a synchronised array query are elaborated.
constexpr char kOpcQueryName[] = "KvCoreInt_QueryUnknownLengthWithOpc";

// The response as the block reader handed it over; freed unless it became the array.
struct Response {
    KvMallocText data;
    ViInt32 length = 0;
    ViInt32 kind = 0;
};

// The array a query produced; freed unless it was handed to the caller.
template <typename T> struct Result {
    KvMallocBuffer<T> array;
    ViInt32 count = 0;
};

template <size_t Width> void reverseGroups(ViChar *data, size_t groups) {
    for (size_t g = 0; g < groups; ++g) {
        ViChar *group = data + g * Width;
        for (size_t i = 0; i < Width / 2; ++i) std::swap(group[i], group[Width - 1 - i]);
    }
}

// A block whose values already have the array's width becomes the array itself, after
// swapped values are put into host order.
template <typename T> void adoptBlock(Response &response, bool swapped, T **array, ViInt32 *count) {
    size_t values = static_cast<size_t>(response.length) / sizeof(T);
    if (swapped) reverseGroups<sizeof(T)>(response.data.get(), values);
    *count = static_cast<ViInt32>(values);
    *array = reinterpret_cast<T *>(response.data.release());
}

ViStatus floatsFromBlock(ViSession io, ViInt32 format, Response &response, ViReal64 **array,
                         ViInt32 *count) {
    switch (format) {
    case KV_BIN_FLOAT_SINGLE:
    case KV_BIN_FLOAT_SINGLE_SWAPPED:
        return KvCore_ConvertBlockToViReal64Array(
            io, reinterpret_cast<const ViByte *>(response.data.get()), response.length, array,
            count, format == KV_BIN_FLOAT_SINGLE_SWAPPED ? VI_TRUE : VI_FALSE);
    case KV_BIN_FLOAT_DOUBLE:
    case KV_BIN_FLOAT_DOUBLE_SWAPPED:
        adoptBlock(response, format == KV_BIN_FLOAT_DOUBLE_SWAPPED, array, count);
        return VI_SUCCESS;
    default:
        return kverrors::fail(
            io, kverrors::Earlier::Keep, VI_ERROR_NSUP_MODE,
            "QueryFloatArray: Unsupported mode of conversion BinDataBlock -> FloatArray[]");
    }
}

ViStatus integersFromBlock(ViSession io, ViInt32 format, Response &response, ViInt32 **array,
                           ViInt32 *count) {
    if (format != KV_BIN_INT32 && format != KV_BIN_INT32_SWAPPED)
        return kverrors::fail(
            io, kverrors::Earlier::Keep, VI_ERROR_NSUP_MODE,
            "QueryIntegerArray: Unsupported mode of conversion BinDataBlock -> Integer32Array[]");
    adoptBlock(response, format == KV_BIN_INT32_SWAPPED, array, count);
    return VI_SUCCESS;
}

// Single floats become twice their bytes as ViReal64 values, so they are widened as they
// arrive instead of being held whole first.
bool singlesFormat(const KvSession &session) {
    return session.binFloatFormat == KV_BIN_FLOAT_SINGLE ||
           session.binFloatFormat == KV_BIN_FLOAT_SINGLE_SWAPPED;
}

ViStatus readSingles(ViSession io, const KvSession &session, ViReal64 **array, ViInt32 *count) {
    return kvconvert::readSinglesResponse(
        io, session, session.binFloatFormat == KV_BIN_FLOAT_SINGLE_SWAPPED, array, count);
}

// What differs between the two queries.
template <typename T> struct ArrayQuery {
    const char *name;
    ViInt32 KvSession::*formatSetting;
    ViStatus (*fromBlock)(ViSession, ViInt32, Response &, T **, ViInt32 *);
    ViStatus (*fromText)(ViSession, ViConstString, T **, ViInt32 *);
    // Whether the session's format is read straight into the array (null: never), and the
    // reader that does it.
    bool (*streams)(const KvSession &);
    ViStatus (*readStreamed)(ViSession, const KvSession &, T **, ViInt32 *);
};

const ArrayQuery<ViReal64> floatQuery{"QueryFloatArray", &KvSession::binFloatFormat,
                                      floatsFromBlock,   Kv_ConvertCsvStringToViReal64Array,
                                      singlesFormat,     readSingles};
const ArrayQuery<ViInt32> integerQuery{"QueryIntegerArray",
                                       &KvSession::binIntegerFormat,
                                       integersFromBlock,
                                       KvCore_Convert_String_To_ViInt32Array,
                                       nullptr,
                                       nullptr};

template <typename T>
ViStatus simulatedArray(ViSession io, const ArrayQuery<T> &query, T **array, ViInt32 *count) {
    auto *one = static_cast<T *>(std::malloc(sizeof(T)));
    if (one == nullptr)
        return kverrors::fail(io, kverrors::Earlier::Keep, KV_ERROR_ALLOC,
                              "%s: Allocation of the simulated array", query.name);
    *one = T{};
    *array = one;
    *count = 1;
    return VI_SUCCESS;
}

// The optional text header in front of the data, read up to its stop character, which the
// terminator replaces.
ViStatus readTextHeader(ViSession io, ViInt32 headerLength, ViChar headerStop, ViChar header[]) {
    if (headerLength <= 0) return VI_SUCCESS;
    ViInt32 readCount = 0;
    ViStatus status = KvCore_ReadUpToCharacter(io, headerStop, headerLength, header, &readCount);
    if (status < VI_SUCCESS) return status;
    if (readCount > 0) header[readCount - 1] = '\0';
    return VI_SUCCESS;
}

template <typename T>
ViStatus convertResponse(ViSession io, const ArrayQuery<T> &query, const KvSession &session,
                         Response &response, T **array, ViInt32 *count) {
    switch (response.kind) {
    case KV_BLOCK_DEFINITE:
    case KV_BLOCK_INDEFINITE:
        return query.fromBlock(io, session.*query.formatSetting, response, array, count);
    case KV_BLOCK_EMPTY:
        return query.fromText(io, "", array, count);
    default:
        if (!response.data) return query.fromText(io, "", array, count);
        KvCore_TrimAndUnquote(response.data.get(), 0);
        return query.fromText(io, response.data.get(), array, count);
    }
}

// Reading the response of one query: the optional text header, then the data, straight
// into the array or whole into `response` for converting once the exchange is over.
template <typename T> struct ResponseReading {
    const ArrayQuery<T> &query;
    const KvSession &session;
    ViInt32 headerLength;
    ViChar headerStop;
    ViChar *header;
    Response &response;
    Result<T> &result;

    bool streamed() const { return query.streams != nullptr && query.streams(session); }

    ViStatus operator()(ViSession io) const {
        ViStatus status = readTextHeader(io, headerLength, headerStop, header);
        if (status < VI_SUCCESS) return status;
        if (streamed()) return query.readStreamed(io, session, result.array.out(), &result.count);
        return ReadBinaryDataBlock(io, VI_FALSE, &response.kind, response.data.out(),
                                   &response.length);
    }

    ViStatus finish(ViSession io) const {
        if (streamed()) return VI_SUCCESS;
        return convertResponse(io, query, session, response, result.array.out(), &result.count);
    }
};

// The query with operation-complete synchronisation, followed by the status check.
template <typename T>
ViStatus synchronisedExchange(ViSession io, KvSession *session, ViConstString command,
                              ViInt32 opcTimeoutMs, const ResponseReading<T> &reading) {
    if (command[0] == '\0') return KV_ERROR_INVALID_VALUE;
    const ViInt32 timeoutMs = KvCoreInt_ResolveOpcTimeout(session, opcTimeoutMs);
    ViStatus status =
        KvCoreInt_SynchronisedQuery(io, session, command, VI_TRUE, timeoutMs, reading);
    return KvCore_ElaborateIoError(io, status, kOpcQueryName, command);
}

template <typename T>
ViStatus plainExchange(ViSession io, ViConstString command, const ResponseReading<T> &reading) {
    ViStatus status = KvCore_Write(io, command);
    if (status < VI_SUCCESS) return status;
    return reading(io);
}

template <typename T>
ViStatus queryArray(ViSession io, const ArrayQuery<T> &query, ViConstString command,
                    ViInt32 headerLength, ViChar headerStop, ViChar header[],
                    const ViInt32 *opcTimeout, T **array, ViInt32 *count) {
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return status;
    if (array == nullptr || count == nullptr || command == nullptr ||
        (headerLength > 0 && header == nullptr))
        return kverrors::fail(io, kverrors::Earlier::Keep, KV_ERROR_NULL_POINTER,
                              "%s: NULL command, header, array or count pointer", query.name);
    if (KvCore_Simulating(io)) return simulatedArray(io, query, array, count);

    Response response;
    Result<T> result;
    const ResponseReading<T> reading{query,  *session, headerLength, headerStop,
                                     header, response, result};
    status = opcTimeout ? synchronisedExchange(io, session, command, *opcTimeout, reading)
                        : plainExchange(io, command, reading);
    if (status < VI_SUCCESS) return status;
    ViStatus converted = reading.finish(io);
    if (converted < VI_SUCCESS) return converted;
    *array = result.array.release();
    *count = result.count;
    return status;
}

} // namespace

ViStatus QueryFloatArray(ViSession io, ViConstString command, ViInt32 headerLength,
                         ViChar headerStop, ViChar header[], const ViInt32 *opcTimeout,
                         ViReal64 **array, ViInt32 *count) {
    return queryArray(io, floatQuery, command, headerLength, headerStop, header, opcTimeout, array,
                      count);
}

ViStatus QueryIntegerArray(ViSession io, ViConstString command, ViInt32 headerLength,
                           ViChar headerStop, ViChar header[], const ViInt32 *opcTimeout,
                           ViInt32 **array, ViInt32 *count) {
    return queryArray(io, integerQuery, command, headerLength, headerStop, header, opcTimeout,
                      array, count);
}
