// Initialisation and close of a driver session.
#include "ondri_common/driver.h"

namespace ondri {

namespace {

// Opens and closes driver sessions by normalising the arguments and passing them to the core. A
// null handle pointer is recorded under VI_NULL, as there is no session yet to hold the error.
ViStatus nullHandle(ViStatus parameterCode) {
    KvCore_SetErrorInfo(VI_NULL, VI_TRUE, KV_ERROR_INVALID_PARAMETER, parameterCode,
                        "Null address for Instrument Handle");
    return KV_ERROR_INVALID_PARAMETER;
}

// The flags count as set only when they equal VI_TRUE exactly.
ViBoolean exactlyTrue(ViBoolean flag) { return flag == VI_TRUE ? VI_TRUE : VI_FALSE; }

} // namespace

ViStatus init(const Driver &driver, ViConstRsrc resourceName, ViBoolean idQuery,
              ViBoolean resetDevice, ViSession *instrumentHandle) {
    // Checked here although initWithOptions checks it too, because the handle is parameter 4 of
    // this function and parameter 5 of that one.
    if (!instrumentHandle) return nullHandle(VI_ERROR_PARAMETER4);
    return initWithOptions(driver, resourceName, idQuery, resetDevice, "", instrumentHandle);
}

ViStatus initWithOptions(const Driver &driver, ViConstRsrc resourceName, ViBoolean idQuery,
                         ViBoolean resetDevice, ViConstString optionString,
                         ViSession *instrumentHandle) {
    if (!instrumentHandle) return nullHandle(VI_ERROR_PARAMETER5);
    // A flag of 2 is passed on as VI_FALSE, and a null option string as an empty one.
    return KvCore_InitDriverSession(driver.descriptor, resourceName, exactlyTrue(idQuery),
                                    exactlyTrue(resetDevice), optionString ? optionString : "",
                                    instrumentHandle);
}

ViStatus close(ViSession instrumentHandle) { return KvCore_CloseSession(instrumentHandle); }

} // namespace ondri
