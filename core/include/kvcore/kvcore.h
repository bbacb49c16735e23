// The driver core engine: every concern's operations.
#pragma once

#include "kvcore/types.h"
#include "kvcore/status.h"
#include "kvcore/session.h"
#include "kvcore/errors.h"
#include "kvcore/attrstore.h"
#include "kvcore/options.h"
#include "kvcore/io.h"
#include "kvcore/convert.h"
#include "kvcore/format.h"
#include "kvcore/repcap.h"
#include "kvcore/attr.h"
#include "kvcore/sync.h"
#include "kvcore/blocks.h"
#include "kvcore/modelcheck.h"
#include "kvcore/ident.h"
