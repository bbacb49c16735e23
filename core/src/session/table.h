// The process-wide session table of this library (internal to the core).
#pragma once

#include <array>
#include <memory>
#include <mutex>

#include "kvcore/types.h"

struct KvSessionTable {
    std::mutex lock;
    std::array<std::unique_ptr<KvSession>, KV_MAX_SESSIONS> slots;
    ViInt32 count = -1;
};

KvSessionTable &KvCoreInt_SessionTable();

// Number of occupied slots; -1 while the table was never used.
ViInt32 KvCoreInt_SessionCount();

// Under the table lock: the record of a handle, or null.
KvSession *KvCoreInt_FindSessionLocked(KvSessionTable &table, ViSession io);
