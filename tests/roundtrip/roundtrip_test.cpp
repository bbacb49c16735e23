// Each read-write and write-only measurement attribute against zarnemu: its default and a
// second valid value set on instance 3 through the generic attribute functions, read back
// where it is readable, with no error left in the instrument's queue.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "emulator_session.h"
#include "attr_table.h"

namespace {

using roundtrip::text;

constexpr ViAttr kFirstMeasurementAttribute = 1150001;
constexpr char kRepCap[] = "i3";

bool writable(const KvAttrProperties &r) {
    return r.attributeId >= kFirstMeasurementAttribute && r.dataType != KV_VAL_EVENT &&
           (r.access == KV_VAL_READ_WRITE || r.access == KV_VAL_WRITE_ONLY);
}

std::vector<const KvAttrProperties *> writableRecords() {
    std::vector<const KvAttrProperties *> records;
    for (const KvAttrProperties *r : ondrim::attr::kAttributeTable)
        if (writable(*r)) records.push_back(r);
    return records;
}

// The value after the default that the record accepts: the next discrete entry, the far end
// of the limits, the other Boolean, or the default moved by one where nothing bounds it.
ViReal64 secondNumber(const KvAttrProperties &r, ViReal64 first) {
    if (r.discreteRangeTable && r.discreteRangeTable->count > 1) {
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

class AttributeRoundTrip
    : public roundtrip::WithEmulator<testing::TestWithParam<const KvAttrProperties *>> {
protected:
    std::string describe(ViStatus status) { return emulator->describe(status); }
    void expectNoQueuedError() { emulator->expectNoQueuedError(); }

    template <typename T, typename Set, typename Get>
    void roundTrip(T value, Set set, Get get, bool readable) {
        SCOPED_TRACE(std::to_string(value));
        ViStatus status = set(value);
        EXPECT_EQ(status, VI_SUCCESS) << describe(status);
        expectNoQueuedError();
        if (!readable || status != VI_SUCCESS) return;
        T back{};
        status = get(&back);
        ASSERT_EQ(status, VI_SUCCESS) << describe(status);
        if constexpr (std::is_floating_point_v<T>)
            EXPECT_NEAR(back, value, 1e-9 * std::max(1.0, std::fabs(value)));
        else
            EXPECT_EQ(back, value);
        expectNoQueuedError();
    }
};

TEST_P(AttributeRoundTrip, DefaultAndSecondValueAreAcceptedAndReadBack) {
    ASSERT_NE(io(), 0u);
    const KvAttrProperties &r = *GetParam();
    const ViAttr id = r.attributeId;
    const bool readable = r.access == KV_VAL_READ_WRITE;
    ViString repCap = text(kRepCap);
    switch (r.dataType) {
    case KV_VAL_INT32: {
        auto set = [&](ViInt32 v) { return ondrim_SetAttributeViInt32(io(), repCap, id, v); };
        auto get = [&](ViInt32 *v) { return ondrim_GetAttributeViInt32(io(), repCap, id, v); };
        roundTrip(r.defaultInt32, set, get, readable);
        roundTrip(static_cast<ViInt32>(secondNumber(r, r.defaultInt32)), set, get, readable);
        break;
    }
    case KV_VAL_INT64: {
        auto set = [&](ViInt64 v) { return ondrim_SetAttributeViInt64(io(), repCap, id, v); };
        auto get = [&](ViInt64 *v) { return ondrim_GetAttributeViInt64(io(), repCap, id, v); };
        roundTrip(r.defaultInt64, set, get, readable);
        roundTrip(r.defaultInt64 + 1, set, get, readable);
        break;
    }
    case KV_VAL_REAL64: {
        auto set = [&](ViReal64 v) { return ondrim_SetAttributeViReal64(io(), repCap, id, v); };
        auto get = [&](ViReal64 *v) { return ondrim_GetAttributeViReal64(io(), repCap, id, v); };
        roundTrip(r.defaultReal64, set, get, readable);
        roundTrip(secondNumber(r, r.defaultReal64), set, get, readable);
        break;
    }
    case KV_VAL_BOOLEAN: {
        auto set = [&](ViBoolean v) { return ondrim_SetAttributeViBoolean(io(), repCap, id, v); };
        auto get = [&](ViBoolean *v) { return ondrim_GetAttributeViBoolean(io(), repCap, id, v); };
        roundTrip(r.defaultBoolean, set, get, readable);
        roundTrip(static_cast<ViBoolean>(r.defaultBoolean ? VI_FALSE : VI_TRUE), set, get,
                  readable);
        break;
    }
    case KV_VAL_STRING: {
        for (const char *value : {r.defaultString ? r.defaultString : "", "CTRL2"}) {
            SCOPED_TRACE(value);
            ViStatus status = ondrim_SetAttributeViString(io(), repCap, id, text(value));
            EXPECT_EQ(status, VI_SUCCESS) << describe(status);
            expectNoQueuedError();
            if (!readable) continue;
            char back[256] = {};
            status = ondrim_GetAttributeViString(io(), repCap, id, sizeof back, back);
            EXPECT_EQ(status, VI_SUCCESS) << describe(status);
            EXPECT_STREQ(back, value);
            expectNoQueuedError();
        }
        break;
    }
    default:
        FAIL() << "no round trip for data type " << r.dataType;
    }
}

// The event records, each sent by its exported function on instance 3.
struct EventFunction {
    ViAttr id;
    ViStatus (*send)(ViSession, ViInt32);
};
const EventFunction kEventFunctions[] = {
    {1150133, ondrim_RefreshDUTDevices}, {1150135, ondrim_ResetEUT},
    {1150143, ondrim_CleanEventLog},     {1150023, ondrim_MEvalMeasInit},
    {1150025, ondrim_MEvalMeasStop},     {1150024, ondrim_MEvalMeasAbort},
    {1150115, ondrim_TRXMeasInit},       {1150117, ondrim_TRXMeasStop},
    {1150116, ondrim_TRXMeasAbort},      {1150118, ondrim_RXQualityMeasInit},
    {1150120, ondrim_RXQualityMeasStop}, {1150119, ondrim_RXQualityMeasAbort},
    {1150154, ondrim_PERMeasInit},       {1150156, ondrim_PERMeasStop},
    {1150155, ondrim_PERMeasAbort},      {1150168, ondrim_PERMeasSearchInit},
    {1150170, ondrim_PERMeasSearchStop}, {1150169, ondrim_PERMeasSearchAbort},
};
constexpr ViAttr kSystemPreset = 1150029; // sent by ondrim_Preset, not per instance

TEST_F(AttributeRoundTrip, EveryInstanceEventIsAcceptedThroughItsFunction) {
    ASSERT_NE(io(), 0u);
    for (const KvAttrProperties *record : ondrim::attr::kAttributeTable) {
        const KvAttrProperties &r = *record;
        if (r.dataType != KV_VAL_EVENT || r.attributeId == kSystemPreset) continue;
        const EventFunction *f = nullptr;
        for (const EventFunction &e : kEventFunctions)
            if (e.id == r.attributeId) f = &e;
        ASSERT_NE(f, nullptr) << r.attributeName << " has no function here";
    }
    for (const EventFunction &e : kEventFunctions) {
        SCOPED_TRACE(e.id);
        const ViStatus status = e.send(io(), 3);
        EXPECT_EQ(status, VI_SUCCESS) << describe(status);
        expectNoQueuedError();
    }
}

INSTANTIATE_TEST_SUITE_P(MeasurementTable, AttributeRoundTrip, testing::ValuesIn(writableRecords()),
                         [](const auto &test) {
                             return "A" + std::to_string(test.param->attributeId);
                         });

} // namespace
