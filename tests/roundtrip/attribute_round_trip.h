// One writable attribute record through a driver's generic attribute functions: its
// default and a second valid value set, each read back where the record is readable, with
// no error left in the instrument's queue. `Driver` names the functions (emulator_session.h);
// a driver without Int64 access sets `kInt64 = false`.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "emulator_session.h"
#include "kvcore/kvcore.h"

namespace roundtrip {

constexpr ViAttr kFirstDriverAttribute = 1150001;

// The driver's own records (not the core's inherent ones) that a value can be written to:
// read-write and write-only, events left out, and Int64 records only where `Driver` has
// Int64 access.
template <class Driver, class Table>
std::vector<const KvAttrProperties *> writableRecords(const Table &table) {
    std::vector<const KvAttrProperties *> records;
    for (const KvAttrProperties *r : table)
        if (r->attributeId >= kFirstDriverAttribute && r->dataType != KV_VAL_EVENT &&
            (r->dataType != KV_VAL_INT64 || Driver::kInt64) &&
            (r->access == KV_VAL_READ_WRITE || r->access == KV_VAL_WRITE_ONLY))
            records.push_back(r);
    return records;
}

// The value after the default that the record accepts: the next discrete entry (the only
// one again where there is one), the far end of the limits, the other coerced value, or
// the default moved by one where nothing bounds it.
inline ViReal64 secondNumber(const KvAttrProperties &r, ViReal64 first) {
    if (r.discreteRangeTable && r.discreteRangeTable->count > 0) {
        const KvDiscreteRangeTable &t = *r.discreteRangeTable;
        for (ViInt32 k = 0; k < t.count; ++k)
            if (t.entries[k].value == first) return t.entries[(k + 1) % t.count].value;
        return t.entries[0].value;
    }
    if (r.rangeLimits) {
        const ViReal64 top = r.rangeLimits->maxValue, bottom = r.rangeLimits->minValue;
        return first != top ? top : bottom;
    }
    if (r.coercedRangeTable && r.coercedRangeTable->count > 1)
        return r.coercedRangeTable->values[r.coercedRangeTable->values[0] == first ? 1 : 0];
    return first + 1;
}

template <class Driver, typename T, typename Set, typename Get>
void roundTripValue(const DriverSession<Driver> &session, T value, Set set, Get get,
                    bool readable) {
    SCOPED_TRACE(std::to_string(value));
    ViStatus status = set(value);
    EXPECT_EQ(status, VI_SUCCESS) << session.describe(status);
    session.expectNoQueuedError();
    if (!readable || status != VI_SUCCESS) return;
    T back{};
    status = get(&back);
    ASSERT_EQ(status, VI_SUCCESS) << session.describe(status);
    if constexpr (std::is_floating_point_v<T>)
        EXPECT_NEAR(back, value, 1e-9 * std::max(1.0, std::fabs(value)));
    else
        EXPECT_EQ(back, value);
    session.expectNoQueuedError();
}

// `secondText` is the second value of a String record.
template <class Driver>
void roundTripRecord(const DriverSession<Driver> &session, const KvAttrProperties &r,
                     const char *repCapName, const char *secondText) {
    const ViSession io = session.io();
    const ViAttr id = r.attributeId;
    const bool readable = r.access == KV_VAL_READ_WRITE;
    ViString repCap = text(repCapName);
    switch (r.dataType) {
    case KV_VAL_INT32: {
        auto set = [&](ViInt32 v) { return Driver::setInt32(io, repCap, id, v); };
        auto get = [&](ViInt32 *v) { return Driver::getInt32(io, repCap, id, v); };
        roundTripValue(session, r.defaultInt32, set, get, readable);
        roundTripValue(session, static_cast<ViInt32>(secondNumber(r, r.defaultInt32)), set, get,
                       readable);
        return;
    }
    case KV_VAL_INT64:
        if constexpr (Driver::kInt64) {
            auto set = [&](ViInt64 v) { return Driver::setInt64(io, repCap, id, v); };
            auto get = [&](ViInt64 *v) { return Driver::getInt64(io, repCap, id, v); };
            roundTripValue(session, r.defaultInt64, set, get, readable);
            roundTripValue(session, r.defaultInt64 + 1, set, get, readable);
            return;
        }
        break;
    case KV_VAL_REAL64: {
        auto set = [&](ViReal64 v) { return Driver::setReal64(io, repCap, id, v); };
        auto get = [&](ViReal64 *v) { return Driver::getReal64(io, repCap, id, v); };
        roundTripValue(session, r.defaultReal64, set, get, readable);
        roundTripValue(session, secondNumber(r, r.defaultReal64), set, get, readable);
        return;
    }
    case KV_VAL_BOOLEAN: {
        auto set = [&](ViBoolean v) { return Driver::setBoolean(io, repCap, id, v); };
        auto get = [&](ViBoolean *v) { return Driver::getBoolean(io, repCap, id, v); };
        roundTripValue(session, r.defaultBoolean, set, get, readable);
        roundTripValue(session, static_cast<ViBoolean>(r.defaultBoolean ? VI_FALSE : VI_TRUE), set,
                       get, readable);
        return;
    }
    case KV_VAL_STRING:
        for (const char *value : {r.defaultString ? r.defaultString : "", secondText}) {
            SCOPED_TRACE(value);
            ViStatus status = Driver::setString(io, repCap, id, text(value));
            EXPECT_EQ(status, VI_SUCCESS) << session.describe(status);
            session.expectNoQueuedError();
            if (!readable) continue;
            char back[256] = {};
            status = Driver::getString(io, repCap, id, sizeof back, back);
            EXPECT_EQ(status, VI_SUCCESS) << session.describe(status);
            EXPECT_STREQ(back, value);
            session.expectNoQueuedError();
        }
        return;
    }
    ADD_FAILURE() << "no round trip for data type " << r.dataType;
}

} // namespace roundtrip
