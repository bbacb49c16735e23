/*
 * Describes a status through the shared table when built with it, and otherwise writes the code as
 * eight hex digits and returns VI_WARN_UNKNOWN_STATUS.
 */
#include "status_text.h"

#include <cstdio>

#if defined(ONDRI_SCRIPTED_HAVE_STATUS_TEXT)
#include <ondri_visa/status_text.h>
#endif

namespace scripted {

ViStatus describeStatus(ViStatus status, ViChar desc[256]) {
#if defined(ONDRI_SCRIPTED_HAVE_STATUS_TEXT)
    return ondriVisaDescribeStatus(status, desc);
#else
    std::snprintf(desc, 256, "Unknown status value 0x%08X", static_cast<unsigned>(status));
    return VI_WARN_UNKNOWN_STATUS;
#endif
}

} // namespace scripted
