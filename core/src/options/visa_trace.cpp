/*
 * Passes a trace destination to the VISA library as a session attribute and turns a refusal into a
 * recorded error.
 */
#include "options/visa_trace.h"

#include <visa/ondri_visa_ext.h>

#include <cstdint>

namespace kvoptions {

ViStatus applyVisaTrace(ViSession io, const std::string &destination) {
    if (KvCore_Simulating(io)) return VI_SUCCESS;
    // The attribute's value is the address of the caller's string, which in the option pass lives
    // only as long as its token.
    const ViStatus status = viSetAttribute(
        io, ONDRI_VISA_ATTR_TRACE,
        static_cast<ViAttrState>(reinterpret_cast<std::uintptr_t>(destination.c_str())));
    if (status >= VI_SUCCESS || status == VI_ERROR_NSUP_ATTR) return VI_SUCCESS;
    KvCoreInt_RecordError(io, VI_TRUE, status, 0, KV_ELABORATION_SIZE,
                          "Option string token 'VisaTrace', value '%.254s': the VISA library "
                          "cannot trace to it.",
                          destination.c_str());
    return status;
}

} // namespace kvoptions
