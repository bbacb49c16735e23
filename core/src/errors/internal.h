// The core status table, searched by the status descriptions. Private to the core.
#pragma once

#include <cstddef>

#include "kvcore/errors.h"

// The core status table, in search order: `count` entries of code and text.
struct KvStatusTableView {
    const KvStatusTableEntry *entries;
    size_t count;
};
KvStatusTableView KvCoreInt_CoreStatusTable();
// Text of the first entry of the core status table with this code, or null.
const char *KvCoreInt_FindCoreStatusText(ViStatus status);
