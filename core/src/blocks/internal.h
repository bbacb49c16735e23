// The block transfers' own steps. Private to the core.
#pragma once

#include <cstdio>

#include "errors/fail.h"
#include "kvcore/blocks.h"

// An indefinite block's data into an open host file: everything up to the end of the
// message, whose final line feed is the terminator and not stored.
KV_NODISCARD ViStatus KvCoreInt_ReadDataToMessageEndToFile(ViSession io, FILE *file,
                                                           ViInt64 *written);

// Runs `transfer` (a callable returning ViStatus) with the termination character switched
// off on a session that relies on it (not vxiCapable), so that line-feed bytes inside block
// data do not end a read, and switches it back on afterwards. A failure to switch it off
// ends the call before any read; a failure to switch it back on is the result only when
// the transfer itself succeeded.
template <typename Transfer>
KV_NODISCARD ViStatus KvCoreInt_WithTermCharSuspended(ViSession io, const KvSession &session,
                                                      Transfer &&transfer) {
    if (session.vxiCapable) return transfer();
    ViStatus status = viSetAttribute(io, VI_ATTR_TERMCHAR_EN, VI_FALSE);
    if (status < VI_SUCCESS) return status;
    const ViStatus result = transfer();
    return kverrors::firstFailure(result, viSetAttribute(io, VI_ATTR_TERMCHAR_EN, VI_TRUE));
}
