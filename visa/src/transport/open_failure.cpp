#include "open_failure.h"

#include <cstring>

namespace ondri::visa {
namespace {

thread_local std::string gOpenFailure;

} // namespace

void clearOpenFailure() { gOpenFailure.clear(); }

void setOpenFailure(std::string reason) {
    if (gOpenFailure.empty()) gOpenFailure = std::move(reason);
}

const std::string &openFailure() { return gOpenFailure; }

std::string systemReason(int error) {
    char text[128] = {};
    // The GNU form returns the text, which may not be the buffer.
    return ::strerror_r(error, text, sizeof text);
}

} // namespace ondri::visa
