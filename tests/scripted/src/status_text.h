// Status descriptions: the shared VISA status table when it is linked in, else a plain
// "Unknown status value" text.
#ifndef ONDRI_TESTS_SCRIPTED_STATUS_TEXT_H
#define ONDRI_TESTS_SCRIPTED_STATUS_TEXT_H

#include <visa/visa.h>

namespace scripted {

// Fills desc (256 bytes) and returns VI_SUCCESS, or VI_WARN_UNKNOWN_STATUS for a code
// without a description.
ViStatus describeStatus(ViStatus status, ViChar desc[256]);

} // namespace scripted

#endif
