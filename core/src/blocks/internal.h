// The block transfers' own steps. Private to the core.
#pragma once

#include <cstdio>

#include "kvcore/blocks.h"

// An indefinite block's data into an open host file: everything up to the end of the
// message, whose final line feed is the terminator and not stored.
ViStatus KvCoreInt_ReadDataToMessageEndToFile(ViSession io, FILE *file, ViInt64 *written);

// While alive, switches the termination character off on a session that relies on it
// (not vxiCapable), so that line-feed bytes inside block data do not end a read; switches
// it back on at the end of the scope.
class KvTermCharSuspension {
public:
    KvTermCharSuspension(ViSession io, const KvSession *session);
    ~KvTermCharSuspension();
    KvTermCharSuspension(const KvTermCharSuspension &) = delete;
    KvTermCharSuspension &operator=(const KvTermCharSuspension &) = delete;

private:
    ViSession io_;
    bool active_;
};
