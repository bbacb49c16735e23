/* Symbolic names and descriptions of the VISA completion and error codes. */
#ifndef ONDRI_VISA_STATUS_TEXT_H
#define ONDRI_VISA_STATUS_TEXT_H

#include <visa/visa.h>

#if defined(__cplusplus)
extern "C" {
#endif

/* Fills desc with "NAME: text." for every code of visa.h and returns VI_SUCCESS; for a code
 * it does not know it writes "Unknown status value 0x...." and returns
 * VI_WARN_UNKNOWN_STATUS. desc receives at most 256 bytes including the terminating NUL. */
ViStatus ondriVisaDescribeStatus(ViStatus status, ViChar desc[256]);

#if defined(__cplusplus)
}
#endif

#endif
