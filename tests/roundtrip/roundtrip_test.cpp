// Each read-write and write-only measurement attribute against zarnemu: its default and a
// second valid value set on instance 3 through the generic attribute functions, read back
// where it is readable, with no error left in the instrument's queue.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "attribute_round_trip.h"
#include "emulator_session.h"
#include "attr_table.h"

namespace {

using roundtrip::text;

// Sets writable attributes and sends event commands on instance 3, then checks how the emulator
// took them. The value-parameterized test handles one writable table record per run and leaves the
// work to roundTripRecord. The plain test first proves that its function table covers the event
// records, then calls the functions in table order, so each measurement is initiated before it is
// stopped and aborted.
constexpr char kRepCap[] = "i3";

std::vector<const KvAttrProperties *> writableRecords() {
    return roundtrip::writableRecords<roundtrip::MeasurementDriver>(ondrim::attr::kAttributeTable);
}

class AttributeRoundTrip
    : public roundtrip::WithEmulator<testing::TestWithParam<const KvAttrProperties *>> {
protected:
    std::string describe(ViStatus status) { return emulator->describe(status); }
    void expectNoQueuedError() { emulator->expectNoQueuedError(); }
};

TEST_P(AttributeRoundTrip, DefaultAndSecondValueAreAcceptedAndReadBack) {
    ASSERT_NE(io(), 0u);
    roundtrip::roundTripRecord(*emulator, *GetParam(), kRepCap, "CTRL2");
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
    // This loop sends nothing. It looks up a function for each event record, and an event added to
    // the attribute table without an entry above fails here by name.
    for (const KvAttrProperties *record : ondrim::attr::kAttributeTable) {
        const KvAttrProperties &r = *record;
        if (r.dataType != KV_VAL_EVENT || r.attributeId == kSystemPreset) continue;
        const EventFunction *f = nullptr;
        for (const EventFunction &e : kEventFunctions)
            if (e.id == r.attributeId) f = &e;
        ASSERT_NE(f, nullptr) << r.attributeName << " has no function here";
    }
    for (const EventFunction &e : kEventFunctions) {
        // Puts the attribute id into the failure output, since the status alone does not tell
        // which function was called.
        SCOPED_TRACE(e.id);
        const ViStatus status = e.send(io(), 3);
        EXPECT_EQ(status, VI_SUCCESS) << describe(status);
        // The queue is checked inside the loop so that a leftover error is reported against the
        // event that caused it.
        expectNoQueuedError();
    }
}

INSTANTIATE_TEST_SUITE_P(MeasurementTable, AttributeRoundTrip, testing::ValuesIn(writableRecords()),
                         [](const auto &test) {
                             // Parameter names must be unique and made of letters, digits or
                             // underscores, so record 1150133 becomes A1150133.
                             return "A" + std::to_string(test.param->attributeId);
                         });

} // namespace
