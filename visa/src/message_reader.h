// Reading one message (or part of it) with VISA's termination rules: the termination
// character when enabled, END where the interface has it, the count, or the timeout.
#pragma once

#include "fd_channel.h"
#include "input_buffer.h"
#include "session_settings.h"
#include "transport.h"

namespace ondri::visa {

// VI_SUCCESS_TERM_CHAR, VI_SUCCESS (END), VI_SUCCESS_MAX_CNT or an error; `count` is the
// number of bytes stored in buf in every case.
IoResult readMessage(Transport &transport, InputBuffer &input, const SessionSettings &settings,
                     ViByte *buf, std::size_t count, const Deadline &deadline);

} // namespace ondri::visa
