/*
 * Reports a client's arrival and departure to the shared instrument, each under the instrument's
 * mutex, and builds input framers from the configured size limits.
 */
#include "client_presence.h"

#include <mutex>

namespace zarnemu {

ClientPresence::ClientPresence(Instrument &instrument) : instrument_(instrument) {
    std::lock_guard lock(instrument_.mutex());
    instrument_.clientConnected();
}

ClientPresence::~ClientPresence() {
    std::lock_guard lock(instrument_.mutex());
    instrument_.clientDisconnected();
}

InputFramer clientInputFramer(const Options &options) {
    return InputFramer(options.maxMessageText, options.maxBlockBytes, options.maxMessageBytes);
}

} // namespace zarnemu
