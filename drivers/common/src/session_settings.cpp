// Session settings without instrument traffic: timeouts and the flag setters.
#include "ondri_common/driver.h"
#include "ondri_common/frame.h"

namespace ondri {

namespace {

// The flag setters take no session lock: they hold the record, store one field of it and
// return the status of the handle lookup.
template <typename Store> ViStatus storeInSession(ViSession io, Store &&store) {
    const KvSessionHold hold(io);
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status == VI_SUCCESS) store(*session);
    return status;
}

} // namespace

ViStatus setVisaTimeout(ViSession instrumentHandle, ViUInt32 visaTimeout) {
    return ExportFrame(instrumentHandle)
        .run([&]() -> ViStatus { return KvCore_SetVisaTimeout(instrumentHandle, visaTimeout); })
        .result();
}

ViStatus getVisaTimeout(ViSession instrumentHandle, ViUInt32 *visaTimeout) {
    return ExportFrame(instrumentHandle)
        .run([&]() -> ViStatus { return KvCore_GetVisaTimeout(instrumentHandle, visaTimeout); })
        .result();
}

ViStatus setOpcTimeout(ViSession instrumentHandle, ViUInt32 opcTimeout) {
    return ExportFrame(instrumentHandle)
        .run([&]() -> ViStatus {
            return KvCore_SetAttributeViInt32(instrumentHandle, "", KV_ATTR_OPC_TIMEOUT, 0,
                                              static_cast<ViInt32>(opcTimeout));
        })
        .result();
}

ViStatus getOpcTimeout(ViSession instrumentHandle, ViUInt32 *timeout) {
    ViInt32 value = 0;
    return ExportFrame(instrumentHandle)
        .notNull(2, "Null address for Timeout", timeout)
        .run([&]() -> ViStatus {
            ViStatus status =
                KvCore_GetAttributeViInt32(instrumentHandle, "", KV_ATTR_OPC_TIMEOUT, 0, &value);
            if (status >= VI_SUCCESS) *timeout = static_cast<ViUInt32>(value);
            return status;
        })
        .result();
}

ViStatus setCheckOption(ViSession instrumentHandle, ViBoolean optionChecking) {
    return storeInSession(instrumentHandle,
                          [&](KvSession &s) { s.optionChecking = optionChecking; });
}

ViStatus configureErrorChecking(ViSession instrumentHandle, ViBoolean optionChecking,
                                ViBoolean rangeChecking, ViBoolean statusChecking) {
    const KvSessionHold hold(instrumentHandle);
    ViStatus status = setCheckOption(instrumentHandle, optionChecking);
    if (status < VI_SUCCESS) return status;
    status = KvCore_SetAttributeViBoolean(instrumentHandle, "", KV_ATTR_QUERY_INSTRUMENT_STATUS, 0,
                                          statusChecking);
    if (status < VI_SUCCESS) return status;
    return KvCore_SetAttributeViBoolean(instrumentHandle, "", KV_ATTR_RANGE_CHECK, 0,
                                        rangeChecking);
}

ViStatus configureAutoSystemErrQuery(ViSession instrumentHandle, ViBoolean autoSystErrQuery) {
    return storeInSession(instrumentHandle,
                          [&](KvSession &s) { s.autoSystemErrorQuery = autoSystErrQuery; });
}

ViStatus configureMultiThreadLocking(ViSession instrumentHandle, ViBoolean multiThreadLocking) {
    return storeInSession(instrumentHandle,
                          [&](KvSession &s) { s.multiThreadLocking = multiThreadLocking; });
}

} // namespace ondri
