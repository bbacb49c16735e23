// Why the last viOpen of the calling thread failed, in words: the part of the name that is
// wrong, or the host, port and the system's reason. Read with the resource manager's
// attribute ONDRI_VISA_ATTR_OPEN_FAILURE.
#pragma once

#include <string>

namespace ondri::visa {

void clearOpenFailure();
// Keeps the first reason given since the last clear: the most specific one.
void setOpenFailure(std::string reason);
const std::string &openFailure();

// The system's text for an errno value, e.g. "Connection refused".
std::string systemReason(int error);

} // namespace ondri::visa
