// The configuration functions that compose their own commands or parse multi-field replies,
// and the state queries, against zarnemu: accepted, parsed, nothing left in the error queue.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "emulator_session.h"

namespace {

// One test case: a driver call on an open session, returning the driver's status. The name becomes
// part of the test's name, so it must be unique and hold only letters, digits and underscores.
struct Composed {
    const char *name;
    std::function<ViStatus(ViSession)> call;
};

// Receives the states of several queries below. The values are not checked, only that the reply
// could be parsed.
ViInt32 g_states[3];
// The length must match the count of 4 passed with it.
ViBoolean g_usage[4] = {1, 0, 1, 0};
// Lengths and slots belong together by index: 27 with 1 slot, 183 with 3, 339 with 5.
ViInt32 g_basicLengths[3] = {27, 183, 339}, g_basicSlots[3] = {1, 3, 5};
ViInt32 g_edrLengths[6] = {54, 83, 367, 552, 1021, 1021}, g_edrSlots[6] = {1, 1, 3, 3, 5, 5};

// Every entry uses instance 3 of the same emulator, so settings stay in force from one entry to
// the next. An entry that checks values must set them itself, so that it also passes when run
// alone.
const Composed kComposed[] = {
    {"StandAloneScenario",
     [](ViSession io) { return ondrim_ConfigureAnalyzerStandAloneScenario(io, 3, 0, 0); }},
    {"SignalRoutingReadsBackTheScenario",
     [](ViSession io) {
         // 61 and 3 differ from the zeros the entry above sets and from the -2 placeholders, so a
         // stale or unwritten result shows up.
         ViStatus s = ondrim_ConfigureAnalyzerStandAloneScenario(io, 3, 61, 3);
         // Errors are negative in VISA. Returning here keeps the read-back checks from adding
         // failures that only follow from this one.
         if (s < VI_SUCCESS) return s;
         ViInt32 scenario = -2, rx = -2, converter = -2;
         char controller[256] = {};
         s = ondrim_QuerySignalRouting(io, 3, &scenario, controller, &rx, &converter);
         EXPECT_EQ(scenario, 1);
         EXPECT_EQ(rx, 61);
         EXPECT_EQ(converter, 3);
         return s;
     }},
    {"BasicBurstSettings",
     [](ViSession io) {
         return ondrim_ConfigureInputSignalBasicBurstSettings(io, 3, 1, 0, g_basicLengths,
                                                              g_basicSlots);
     }},
    {"EDRBurstSettings",
     [](ViSession io) {
         return ondrim_ConfigureInputSignalEDRBurstSettings(io, 3, 2, g_edrLengths, g_edrSlots);
     }},
    {"CTEAntennaSettings",
     [](ViSession io) {
         return ondrim_ConfigureInputSignalLowEnergyCTEAntennaSettings(io, 3, 3, -1.5, 0, 2.25);
     }},
    {"RXQualitySignalRoute",
     [](ViSession io) { return ondrim_ConfigureRXQualitySignalRoute(io, 3, 0, 0); }},
    {"RXQualitySignalRouteUsage",
     [](ViSession io) { return ondrim_ConfigureRXQualitySignalRouteUsage(io, 3, 0, 4, g_usage); }},
    {"DUTCOMPortsCatalog",
     [](ViSession io) {
         char catalog[256] = {};
         return ondrim_QueryDUTCOMPortsCatalog(io, 3, sizeof catalog, catalog);
     }},
    {"EUTResult",
     [](ViSession io) {
         ViInt32 result = -1;
         return ondrim_QueryEUTResult(io, 3, &result);
     }},
    {"EventLogAllEntries",
     [](ViSession io) {
         char stamps[512] = {}, messages[512] = {};
         ViInt32 categories[8] = {}, entries = -1;
         // 8 is the room in categories. Only one text size is passed, so keep stamps and messages
         // equally large.
         ViStatus s = ondrim_QueryEventLogAllEntries(io, 3, 8, sizeof stamps, stamps, categories,
                                                     messages, &entries);
         // The count starts at -1, so this proves it was written; an empty log with 0 entries
         // passes.
         EXPECT_GE(entries, 0);
         return s;
     }},
    {"MEvalState",
     [](ViSession io) {
         return ondrim_QueryMEvalMeasurementStatus(io, 3, &g_states[0], &g_states[1], &g_states[2]);
     }},
    {"TRXState",
     [](ViSession io) {
         return ondrim_QueryTRXMeasurementStatus(io, 3, &g_states[0], &g_states[1], &g_states[2]);
     }},
    {"RXQualityStateList",
     [](ViSession io) {
         return ondrim_FetchRXQualityStateList(io, 3, &g_states[0], &g_states[1], &g_states[2]);
     }},
    {"RXQualityState",
     [](ViSession io) { return ondrim_FetchRXQualityState(io, 3, &g_states[0]); }},
};

// The session is static in the base class: opened once before the first entry and closed after the
// last.
class ComposedCommands : public roundtrip::WithEmulator<testing::TestWithParam<Composed>> {};

TEST_P(ComposedCommands, AreAcceptedAndParsed) {
    // The handle is 0 when no session could be opened; stopping here keeps the driver from being
    // called with it.
    ASSERT_NE(io(), 0u);
    const ViStatus status = GetParam().call(io());
    EXPECT_EQ(status, VI_SUCCESS) << emulator->describe(status);
    // A call can return success while the instrument has queued an error. Asking after each entry
    // ties that error to the call that caused it.
    emulator->expectNoQueuedError();
}

INSTANTIATE_TEST_SUITE_P(Configuration, ComposedCommands, testing::ValuesIn(kComposed),
                         [](const auto &test) { return std::string(test.param.name); });

} // namespace
