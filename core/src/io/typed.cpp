// One-value queries: the response is read into a short buffer and converted.
#include "kvcore/kvcore.h"

namespace {

constexpr ViInt32 kValueResponseSize = 64;

// The frame of every typed query: an unknown handle is refused (the simulation check
// alone would answer VI_TRUE for it); simulation yields a fixed value without traffic;
// otherwise `readValue` queries and converts, and the value is stored only on success
// and only when the caller asked for it.
template <typename T, typename ReadValue>
ViStatus typedQuery(ViSession io, T *value, T simulated, ReadValue readValue) {
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return status;
    T result = simulated;
    if (!KvCore_Simulating(io)) status = readValue(&result);
    if (status >= VI_SUCCESS && value) *value = result;
    return status;
}

} // namespace

ViStatus KvCore_QueryViBoolean(ViSession io, ViConstString command, ViBoolean *value) {
    return typedQuery<ViBoolean>(io, value, VI_FALSE, [&](ViBoolean *result) {
        ViChar response[kValueResponseSize];
        ViStatus status = KvCore_Query(io, command, VI_TRUE, sizeof response, response, nullptr);
        if (status >= VI_SUCCESS) *result = KvCore_ParseViBoolean(response);
        return status;
    });
}

ViStatus KvCore_QueryViInt32(ViSession io, ViConstString command, ViInt32 *value) {
    return typedQuery<ViInt32>(io, value, 1, [&](ViInt32 *result) {
        ViChar response[kValueResponseSize];
        ViInt32 count = 0;
        ViStatus status = KvCore_Query(io, command, VI_FALSE, sizeof response, response, &count);
        if (status < VI_SUCCESS) return status;
        return Convert_BinOrAsciiData_To_ScalarInteger(io, reinterpret_cast<ViByte *>(response),
                                                       count, result);
    });
}

ViStatus KvCore_QueryViReal64(ViSession io, ViConstString command, ViReal64 *value) {
    return typedQuery<ViReal64>(io, value, 1.0, [&](ViReal64 *result) {
        ViChar response[kValueResponseSize];
        ViInt32 count = 0;
        ViStatus status = KvCore_Query(io, command, VI_FALSE, sizeof response, response, &count);
        if (status < VI_SUCCESS) return status;
        return Convert_BinOrAsciiData_To_ScalarFloat(io, reinterpret_cast<ViByte *>(response),
                                                     count, result);
    });
}
