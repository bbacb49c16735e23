// One client connection: reads program messages, executes them, and sends the replies,
// applying the injected faults. Returns when the client disconnects, a fault drops the
// connection, or the server stops (the wake descriptor becomes readable).
#pragma once

#include <atomic>

#include "command_tree.h"
#include "instrument.h"

namespace zarnemu {

struct ConnectionContext {
    Instrument &instrument;
    const CommandTree &tree;
    const std::atomic<bool> &stop;
    int wakeFd; // readable once the server stops
};

// Serves the client on `fd` and closes it.
void serveConnection(int fd, const ConnectionContext &context);

} // namespace zarnemu
